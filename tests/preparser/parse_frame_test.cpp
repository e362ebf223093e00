// The shared per-file parse frame, driven by a small family of the test's
// own: meta log naming, header once, whole lines, input decoding, the write
// step, and the failures that must not leave a meta log behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console_capture.h"
#include "words_family.h"
#include "preparser/log_frame.h"
#include "preparser/meta_writer.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"
#include "preparser/player_lists.h"
#include "preparser/text_cleanup.h"
#include "support/meta_text.h"
#include "support/test_support.h"

namespace {

using vorprep::MetaFile;
using vorprep::ParseRun;
using vortest::ReadFile;
using vortest::TempDir;
using vortest::WriteFile;

using wordstest::WordsFamily;

// Frags dated 2001-10-21.
WordsFamily kWords("20011021000000");

std::unique_ptr<ParseRun> NewRun(int mode, int files) {
  auto path = std::make_unique<ParseRun>();
  vorprep::InitializePathVars(*path);
  path->gameMode = mode;
  path->logFileCount = files;
  kWords.rawLines.clear();
  kWords.preparedLines.clear();
  return path;
}

// Parses file `number` of the run, capturing what the frame prints.
std::string ParseFile(vorprep::LogFamily& family, ParseRun& path, const std::string& name,
                      int number) {
  if (number == 1) path.firstLogFileName = name;
  path.logFileNo = number;
  path.logFileName = name;
  path.filters.bannedLines = 0;
  return vorprep_test::CaptureRun([&] { vorprep::readLOGparse(family, path); }).text;
}

TEST(ParseFrame, OneFileWritesHeaderAndMetaLines) {
  TempDir dir;
  const std::string log = (dir / "a.log").string();
  WriteFile(log, "MAP crossfire\nbob al\n# note\nal bob");
  auto path = NewRun(1, 1);
  const std::string out = ParseFile(kWords, *path, log, 1);
  EXPECT_EQ(out, "    Writing Meta Log File... <" + (dir / "a.mlg").string() + ">\n"
                 "    Parse: Frag Lines:       2 (  0 Lines were banned)  Log Lines:       4\n");
  EXPECT_EQ(path->metaFileName, (dir / "a.mlg").string());
  EXPECT_EQ(ReadFile(dir / "a.mlg"), vortest::MetaHeader(vor::kModeHalfLife) +
                                         vortest::FragText("20011021000000", "1@crossfire", "bob", "al", "0") +
                                         vortest::FragText("20011021000000", "1@crossfire", "al", "bob", "0"));
  EXPECT_EQ(path->totalFragLines, 2);
  EXPECT_EQ(path->totalLogLines, 4);
  EXPECT_EQ(kWords.preparedLines.size(), 3u);  // the comment never reached ripLogline
}

TEST(ParseFrame, SeveralFilesShareOneMetaLogWithOneHeader) {
  TempDir dir;
  std::filesystem::create_directory(dir / "logs");
  const std::string logs = (dir / "logs").string();
  WriteFile(logs + "/1.log", "MAP one\nbob al\n");
  WriteFile(logs + "/2.log", "MAP two\nal bob\n");
  WriteFile(logs + "/3.log", "carl dave\nMAP three\ndave carl\n");
  auto path = NewRun(2, 3);  // Quake II: no clock column in the header flags
  const std::string meta = logs + "/q2.mlg";
  EXPECT_EQ(ParseFile(kWords, *path, logs + "/1.log", 1),
            "    Info: ALL log files will be dumped into: " + meta + "\n"
            "    Writing Meta Log File... <" + meta + ">\n"
            "    Parse: Frag Lines:       1 (  0 Lines were banned)  Log Lines:       2\n");
  EXPECT_EQ(ParseFile(kWords, *path, logs + "/2.log", 2),
            "    Appending Meta Log File... <" + meta + ">\n"
            "    Parse: Frag Lines:       1 (  0 Lines were banned)  Log Lines:       2\n");
  EXPECT_EQ(ParseFile(kWords, *path, logs + "/3.log", 3),
            "    Appending Meta Log File... <" + meta + ">\n"
            "    Parse: Frag Lines:       2 (  0 Lines were banned)  Log Lines:       3\n");
  // The map number before "@" keeps rising from one file to the next.
  const std::string when = "20011021000000";
  using vortest::FragText;
  EXPECT_EQ(ReadFile(meta), vortest::MetaHeader(vor::kModeQuake2) + FragText(when, "1@one", "bob", "al", "0") +
                                FragText(when, "2@two", "al", "bob", "0") +
                                FragText(when, "2@two", "carl", "dave", "0") +
                                FragText(when, "3@three", "dave", "carl", "0"));
  EXPECT_EQ(path->totalFragLines, 4);
  EXPECT_EQ(path->totalLogLines, 7);
  EXPECT_FALSE(std::filesystem::exists(logs + "/1.mlg"));
}

TEST(ParseFrame, FileNamesLongerThan255CharactersAreKeptWhole) {
  TempDir dir;
  std::filesystem::path deep = dir.path();
  for (int i = 0; i < 6; ++i) deep /= std::string(60, static_cast<char>('a' + i));
  std::filesystem::create_directories(deep);
  const std::string log = (deep / "server.log").string();
  ASSERT_GT(log.size(), 300u);
  WriteFile(log, "bob al\n");
  auto path = NewRun(1, 1);
  ParseFile(kWords, *path, log, 1);
  EXPECT_EQ(path->metaFileName, (deep / "server.mlg").string());
  EXPECT_EQ(vortest::SplitLines(ReadFile(deep / "server.mlg")).size(), 3u);
}

TEST(ParseFrame, FirstFileOverwritesAnOldMetaLog) {
  TempDir dir;
  const std::string log = (dir / "a.log").string();
  WriteFile(dir / "a.mlg", "old content that must go\n");
  WriteFile(log, "");
  auto path = NewRun(23, 1);
  ParseFile(kWords, *path, log, 1);
  EXPECT_EQ(ReadFile(dir / "a.mlg"), "QuakeWorld\n0\t0\t1\t1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t\n");
}

TEST(ParseFrame, LinesArriveWholeWithTheirLineEnds) {
  TempDir dir;
  const std::string log = (dir / "long.log").string();
  const std::string longName(70000, 'n');  // longer than any read piece
  WriteFile(log, "a\tb\r\n\n" + longName + " killer\n" + "last line without end");
  auto path = NewRun(1, 1);
  ParseFile(kWords, *path, log, 1);
  ASSERT_EQ(kWords.rawLines.size(), 4u);
  EXPECT_EQ(kWords.rawLines[0], "a\tb\r\n");
  EXPECT_EQ(kWords.rawLines[1], "\n");
  EXPECT_EQ(kWords.rawLines[2], longName + " killer\n");
  EXPECT_EQ(kWords.rawLines[3], "last line without end");
  EXPECT_EQ(kWords.preparedLines[0], "a b");
  EXPECT_EQ(path->totalLogLines, 4);
  EXPECT_EQ(path->logLineNo, 4);
}

TEST(ParseFrame, ALineLongerThanTheCapArrivesInParts) {
  // 3 MB of one line: three parts of 1 MB (the last one with the line
  // end), each a log line, as a reader with a line buffer of 1 MB takes
  // them; the line is never held whole. A line of exactly the cap and its
  // line end: the line, then its line end alone.
  ASSERT_EQ(vorprep::kMaxLineBytes, std::size_t{1} << 20);
  TempDir dir;
  const std::string log = (dir / "long.log").string();
  const std::size_t cap = vorprep::kMaxLineBytes;
  WriteFile(log, "first\n" + std::string(3 * cap - 1, 'x') + "\n" + std::string(cap, 'y') + "\nlast\n");
  auto path = NewRun(1, 1);
  ParseFile(kWords, *path, log, 1);
  ASSERT_EQ(kWords.rawLines.size(), 1u + 3u + 2u + 1u);
  EXPECT_EQ(kWords.rawLines[1], std::string(cap, 'x'));
  EXPECT_EQ(kWords.rawLines[2], std::string(cap, 'x'));
  EXPECT_EQ(kWords.rawLines[3], std::string(cap - 1, 'x') + "\n");
  EXPECT_EQ(kWords.rawLines[4], std::string(cap, 'y'));
  EXPECT_EQ(kWords.rawLines[5], "\n");
  EXPECT_EQ(kWords.rawLines[6], "last\n");
  EXPECT_EQ(path->totalLogLines, 7);

  // The test knob: parts of 4 bytes.
  WriteFile(log, "abcdefghij\nkl");
  path = NewRun(1, 1);
  path->lineBytes = 4;
  ParseFile(kWords, *path, log, 1);
  EXPECT_EQ(kWords.rawLines, (std::vector<std::string>{"abcd", "efgh", "ij\n", "kl"}));
}

// Narrows UTF-16LE text (with its byte-order mark) by dropping zero bytes.
class WideWordsFamily : public WordsFamily {
 public:
  bool decodesInput() const override { return true; }
  void decodeInput(std::string& bytes) override { vorprep::RipOutTheZeroBytes(bytes); }
};

TEST(ParseFrame, FamilyCanDecodeTheInputBeforeLinesAreSplit) {
  TempDir dir;
  const std::string log = (dir / "wide.log").string();
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "player" + std::to_string(i) + " killer\r\n";
  std::string wide = "\xFF\xFE";
  for (char c : text) {
    wide.push_back(c);
    wide.push_back('\0');
  }
  ASSERT_GT(wide.size(), 2u * 65536);  // several read pieces
  WriteFile(log, wide);
  WideWordsFamily wideWords;
  auto path = NewRun(14, 1);
  ParseFile(wideWords, *path, log, 1);
  ASSERT_EQ(wideWords.rawLines.size(), 5000u);
  EXPECT_EQ(wideWords.rawLines[0], "\xFF\xFEplayer0 killer\r\n");
  EXPECT_EQ(wideWords.rawLines[4999], "player4999 killer\r\n");
  for (const std::string& line : wideWords.rawLines) ASSERT_EQ(line.find('\0'), std::string::npos);
  EXPECT_EQ(path->totalFragLines, 5000);
}

// The frame's step for a family's line: nothing for no line, the ban filter
// on the columns the line names (counted), the map run column on writing.
TEST(ParseFrame, WriteStepFiltersTheNamedColumnsAndSetsTheMapRun) {
  TempDir dir;
  const std::string meta = (dir / "x.mlg").string();
  WriteFile(dir / "banlist.txt", "bob\n");
  ParseRun path;
  vorprep_test::CaptureRun([&] { vorprep::readBanListFrom((dir / "banlist.txt").string(), path.filters); });
  path.mapCount = 3;
  path.mapName = "Crossfire";
  MetaFile file;
  ASSERT_TRUE(file.open(meta, false));

  EXPECT_EQ(vorprep::writeFragLine(nullptr, file, path), 0);
  vorprep::FragLine line;
  line.meta[vor::kColVictim] = "Al";
  line.meta[vor::kColKiller] = "Bob";
  line.meta[vor::kColFragWeapon] = "5";
  line.banTest(vor::kColVictim);  // only Al is tested
  EXPECT_EQ(vorprep::writeFragLine(&line, file, path), 1);
  line.banTest(vor::kColVictim, vor::kColKiller);
  EXPECT_EQ(vorprep::writeFragLine(&line, file, path), 0);
  EXPECT_EQ(path.filters.bannedLines, 1);
  EXPECT_EQ(path.filters.banHits, std::vector<std::int32_t>{1});
  line.banNames = 0;  // the family applied the filter itself
  path.mapName = "Bounce";
  EXPECT_EQ(vorprep::writeFragLine(&line, file, path), 1);
  EXPECT_EQ(path.filters.bannedLines, 1);
  ASSERT_TRUE(file.close());
  EXPECT_EQ(ReadFile(meta), "\t3@Crossfire\tAl\tBob\t\t\t5\t\t\t\t\t\t\t\n"
                            "\t3@Bounce\tAl\tBob\t\t\t5\t\t\t\t\t\t\t\n");
}

TEST(ParseFrame, SharedLinePreparation) {
  const struct {
    std::string in;
    std::string blanked;  // blankTabsAndCutLineEnd
    std::string cut;      // cutLineEnd
  } cases[] = {
      {"a\tb\r\n", "a b", "a\tb"},
      {"a\tb\rc\td\n", "a b", "a\tb"},  // ends at the first CR or LF
      {"\t\t", "  ", "\t\t"},
      {"\n", "", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    std::string blanked = c.in, cut = c.in;
    vorprep::blankTabsAndCutLineEnd(blanked);
    vorprep::cutLineEnd(cut);
    EXPECT_EQ(blanked, c.blanked);
    EXPECT_EQ(cut, c.cut);
  }
}

// Runs the frame on `log` with a console of the test's own.
vorprep_test::Captured ParseCaptured(vorprep::LogFamily& family, const std::string& log) {
  auto path = NewRun(1, 1);
  path->logFileNo = 1;
  path->logFileName = log;
  path->firstLogFileName = log;
  return vorprep_test::CaptureRun([&] { vorprep::readLOGparse(family, *path); });
}

TEST(ParseFrame, FamilyThatIsNotBuiltEndsTheRunWithoutMetaLog) {
  TempDir dir;
  const std::string log = (dir / "a.log").string();
  WriteFile(log, "bob al\n");
  class MissingFamily : public WordsFamily {
    const char* name() const override { return "Missing"; }
    bool built() const override { return false; }
  } missing;
  const auto captured = ParseCaptured(missing, log);
  EXPECT_EQ(captured.endCode, 1);
  EXPECT_NE(captured.text.find("the Missing log parser is not part of this build"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "a.mlg"));
}

TEST(ParseFrame, UnreadableLogOrMetaLogEndsTheRun) {
  TempDir dir;
  const std::string missing = (dir / "none.log").string();
  auto captured = ParseCaptured(kWords, missing);
  EXPECT_EQ(captured.endCode, 1);
  EXPECT_EQ(captured.text, "Can't open >>read<< your log file...\n  <" + missing + ">\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "none.mlg"));

  // The meta log's name is taken by a directory.
  const std::string log = (dir / "b.log").string();
  WriteFile(log, "bob al\n");
  std::filesystem::create_directory(dir / "b.mlg");
  captured = ParseCaptured(kWords, log);
  EXPECT_EQ(captured.endCode, 1);
  EXPECT_EQ(captured.text, "Can't open >>write<< write Meta Log file...\n  <" +
                               (dir / "b.mlg").string() + ">\n");
}

}  // namespace
