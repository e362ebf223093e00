// Escaping of player-supplied texts before they reach a page.
#include "statsgen/site/html_escape.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/test_support.h"

namespace {

struct EscapeCase {
  std::string in;
  std::string out;
};

TEST(HtmlEscape, ReplacesTheFiveMarkupCharactersOnly) {
  const EscapeCase cases[] = {
      {"", ""},
      {"Plain Name", "Plain Name"},
      {"<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
      {"Tom & \"Jerry\"", "Tom &amp; &quot;Jerry&quot;"},
      {"&amp;", "&amp;amp;"},                 // an entity in a name is text, not markup
      {"N\xB0 1 \xE9t\xE9", "N\xB0 1 \xE9t\xE9"},  // Latin-1 bytes pass unchanged
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vortally::HtmlEscape(c.in), c.out) << c.in;
  }
}

// Pages are ISO-8859-1: a UTF-8 name shows its Latin-1 letters as bytes and
// every other character as a numeric reference; a Latin-1 name is unchanged.
TEST(HtmlEscape, Utf8NamesBecomeLatin1PageText) {
  const EscapeCase cases[] = {
      {"J\xC3\xBCrgen Gr\xC3\xB6\xC3\x9F" "e", "J\xFCrgen Gr\xF6\xDF" "e"},
      {"\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA", "&#1048;&#1075;&#1088;&#1086;&#1082;"},
      {"Bl\xC3\xA5haj\xE2\x84\xA2", "Bl\xE5haj&#8482;"},
      {"GG \xF0\x9F\x98\x80", "GG &#128512;"},
      {"\xC2\x80\xC2\xA0", "&#128;\xA0"},  // a C1 control is a reference too
      {"<\xC3\xA9\"&'>", "&lt;\xE9&quot;&amp;&#39;&gt;"},
      // Not UTF-8, so Latin-1: "Ã¼" stays two letters, as today.
      {"J\xC3\xBC\xFF", "J\xC3\xBC\xFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vortally::HtmlEscape(c.in), c.out) << c.in;
  }
  vortest::TempDir dir;
  const auto file = dir / "out.txt";
  std::FILE* out = std::fopen(file.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  for (const auto& c : cases) vortally::WriteHtmlEscaped(out, c.in);
  std::fclose(out);
  std::string expected;
  for (const auto& c : cases) expected += c.out;
  EXPECT_EQ(vortest::ReadFile(file), expected);
}

TEST(HtmlEscape, StreamWriterMatchesTheStringForm) {
  vortest::TempDir dir;
  const auto file = dir / "out.txt";
  std::FILE* out = std::fopen(file.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  vortally::WriteHtmlEscaped(out, "a<b>&c'd\"");
  vortally::WriteHtmlEscaped(out, "|tail");
  std::fclose(out);
  EXPECT_EQ(vortest::ReadFile(file), "a&lt;b&gt;&amp;c&#39;d&quot;|tail");
}

}  // namespace
