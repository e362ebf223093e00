// Cleaning of raw log pieces before lines are split: lone carriage returns,
// CRLF pairs cut apart by a piece boundary, NUL bytes and 16-bit marks.
#include "preparser/log_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The text LogText makes of `pieces`, cleaned in order, then finished.
std::string Clean(vorprep::LogText& text, const std::vector<std::string>& pieces) {
  std::string all;
  for (std::string piece : pieces) {
    text.clean(piece);
    all += piece;
  }
  return all + text.finish();
}

TEST(LogText, LoneCarriageReturnsEndLinesAndCrlfStaysWhole) {
  struct Case {
    std::vector<std::string> pieces;
    std::string text;
  };
  const Case cases[] = {
      {{"a\rb\r\nc\r"}, "a\nb\r\nc\n"},
      // A CR at the end of a piece waits for the next one.
      {{"a\r", "\nb"}, "a\r\nb"},
      {{"a\r", "b"}, "a\nb"},
      {{"a\r", "\r", "\n"}, "a\n\r\n"},
      {{"a\r", ""}, "a\n"},
      {{"\r\r\n\r"}, "\n\r\n\n"},
  };
  for (const Case& c : cases) {
    vorprep::LogText text(true);
    EXPECT_EQ(Clean(text, c.pieces), c.text) << c.text;
  }
}

TEST(LogText, EightBitLogsLoseNulBytesAndTheWideMark) {
  vorprep::LogText narrow(true);
  EXPECT_EQ(Clean(narrow, {"one\n", std::string("two\nth\0ree\n\0", 12)}), "one\ntwo\nthree\n");
  EXPECT_EQ(narrow.firstNulLine(), 3);
  EXPECT_FALSE(narrow.wide());

  vorprep::LogText wide(true);
  EXPECT_EQ(Clean(wide, {std::string("\xFF\xFEh\0i\0\r\0\n\0", 10), std::string("\xFF\xFE", 2)}),
            "hi\r\n\xFF\xFE");
  EXPECT_TRUE(wide.wide());

  // A family with a decoder of its own gets its bytes as they are.
  vorprep::LogText own(false);
  EXPECT_EQ(Clean(own, {std::string("\xFF\xFEh\0", 4)}), std::string("\xFF\xFEh\0", 4));
  EXPECT_EQ(own.firstNulLine(), 0);
}

}  // namespace
