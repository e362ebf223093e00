// Reading a log file, or a byte range of it, in 64 KB blocks: the lines and
// the whole-line views must be those of the text read at once, wherever a
// block boundary falls, and a range that cannot be read is a failure.
#include "preparser/log_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_support.h"
#include "words_family.h"

namespace {

// About 215 KB of lines of 1 to 300 characters (so block boundaries fall
// inside lines), one line of 140,000 characters (a whole block inside it), and
// a last line without a line end.
std::string ManyLines() {
  std::string text;
  for (int i = 0; text.size() < 200000; ++i) {
    text += std::string(i == 500 ? 140000 : 1 + (i * 37) % 300, static_cast<char>('a' + i % 26)) + "\n";
  }
  return text + "last line";
}

// The lines of `text`, each with its line end.
std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
    lines.emplace_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

struct OpenFile {
  explicit OpenFile(const std::string& name) : file(std::fopen(name.c_str(), "rb")) {}
  ~OpenFile() {
    if (file != nullptr) std::fclose(file);
  }
  std::FILE* file;
};

TEST(LogBlocks, LinesAndWholeLineViewsAcrossBlockBoundaries) {
  const std::string text = ManyLines();
  ASSERT_GT(text.size(), 3 * vorprep::kReadPiece);
  vortest::TempDir dir;
  vortest::WriteFile(dir / "a.log", text);
  wordstest::WordsFamily family;

  {
    OpenFile log((dir / "a.log").string());
    vorprep::LogText clean(true);
    vorprep::LogBlocks blocks(log.file, family, clean, vorprep::LogBlocks::kToFileEnd, true);
    std::string block, pending, line;
    std::vector<std::string> lines;
    EXPECT_TRUE(vorprep::forEachBlockLine(blocks, block, pending, line, [&](std::string& l) { lines.push_back(l); }));
    EXPECT_EQ(lines, LinesOf(text));
  }
  {
    OpenFile log((dir / "a.log").string());
    vorprep::LogText clean(true);
    vorprep::LogBlocks blocks(log.file, family, clean, vorprep::LogBlocks::kToFileEnd, true);
    std::string block, pending;
    std::string joined;
    int views = 0;
    EXPECT_TRUE(vorprep::forEachBlockText(blocks, block, pending, [&](std::string_view lines) {
      ++views;
      // Whole lines only; just the file's unended last line stands alone.
      if (lines.back() != '\n') {
        EXPECT_EQ(lines, "last line");
      }
      joined += lines;
    }));
    EXPECT_EQ(joined, text);
    EXPECT_GE(views, 4);
  }
}

// The lines of `text` as a reader with a line buffer of `maxLine` bytes
// takes them: a longer line in parts of maxLine bytes from its start.
std::vector<std::string> PartsOf(std::string_view text, std::size_t maxLine) {
  std::vector<std::string> parts;
  for (const std::string& line : LinesOf(text))
    for (std::size_t at = 0; at < line.size(); at += maxLine) parts.push_back(line.substr(at, maxLine));
  return parts;
}

TEST(LogBlocks, LinesLongerThanTheCapArriveInParts) {
  // The 140,000-character line of ManyLines is longer than a block; caps
  // below a block, of a block and just above it; parts of lines in both
  // forms, split at the same places.
  const std::string text = ManyLines();
  vortest::TempDir dir;
  vortest::WriteFile(dir / "a.log", text);
  wordstest::WordsFamily family;
  for (const std::size_t maxLine : {std::size_t{7}, std::size_t{61}, std::size_t{300}, std::size_t{4096},
                                    vorprep::kReadPiece, vorprep::kReadPiece + 1, std::size_t{140001}}) {
    const std::vector<std::string> expected = PartsOf(text, maxLine);
    {
      OpenFile log((dir / "a.log").string());
      vorprep::LogText clean(true);
      vorprep::LogBlocks blocks(log.file, family, clean, vorprep::LogBlocks::kToFileEnd, true);
      std::string block, pending, line;
      std::vector<std::string> lines;
      EXPECT_TRUE(vorprep::forEachBlockLine(
          blocks, block, pending, line,
          [&](std::string& l) { lines.push_back(l); },
          maxLine));
      EXPECT_TRUE(lines == expected) << "lines, cap " << maxLine;
    }
    {
      OpenFile log((dir / "a.log").string());
      vorprep::LogText clean(true);
      vorprep::LogBlocks blocks(log.file, family, clean, vorprep::LogBlocks::kToFileEnd, true);
      std::string block, pending;
      std::vector<std::string> lines;
      EXPECT_TRUE(vorprep::forEachBlockText(
          blocks, block, pending,
          [&](std::string_view view) {
            for (const std::string& l : LinesOf(view)) {
              // A view holds whole lines, or one part of a line alone.
              if (l.size() == maxLine && l.back() != '\n') {
                EXPECT_EQ(view.size(), maxLine);
              }
              lines.push_back(l);
            }
          },
          maxLine));
      EXPECT_TRUE(lines == expected) << "views, cap " << maxLine;
    }
  }
  // The default cap leaves every line of a normal log whole.
  EXPECT_EQ(PartsOf(text, vorprep::kMaxLineBytes), LinesOf(text));
}

TEST(LogBlocks, ARangeReadsItsOwnLinesAndAShortFileFails) {
  const std::string text = ManyLines();
  vortest::TempDir dir;
  vortest::WriteFile(dir / "a.log", text);
  wordstest::WordsFamily family;
  // From the line end after byte 70,000 to the one after byte 150,000.
  const std::size_t begin = text.find('\n', 70000) + 1;
  const std::size_t end = text.find('\n', 150000) + 1;

  OpenFile log((dir / "a.log").string());
  ASSERT_EQ(std::fseek(log.file, static_cast<long>(begin), SEEK_SET), 0);
  vorprep::LogText clean(true, false);
  vorprep::LogBlocks blocks(log.file, family, clean, end - begin, false);
  std::string block, pending, line;
  std::vector<std::string> lines;
  EXPECT_TRUE(vorprep::forEachBlockLine(blocks, block, pending, line, [&](std::string& l) { lines.push_back(l); }));
  EXPECT_EQ(lines, LinesOf(std::string_view(text).substr(begin, end - begin)));

  // A range that runs past the end of the file (the file has become
  // shorter): the lines read are handed on, then the read fails.
  OpenFile shorter((dir / "a.log").string());
  ASSERT_EQ(std::fseek(shorter.file, static_cast<long>(begin), SEEK_SET), 0);
  vorprep::LogText cleanToo(true, false);
  vorprep::LogBlocks past(shorter.file, family, cleanToo, text.size(), false);
  std::size_t handed = 0;
  EXPECT_FALSE(vorprep::forEachBlockLine(past, block, pending, line, [&](std::string&) { ++handed; }));
  EXPECT_EQ(handed, LinesOf(std::string_view(text).substr(begin)).size() - 1);  // not the unended last line
}

}  // namespace
