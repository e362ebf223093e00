// The built Vorprep given broken and hostile logs: empty files, binary
// garbage, NUL bytes, 16-bit text, a 50 MB line, every kind of line end and
// numbers beyond 32 bits. Each case ends with a clear outcome, and the meta
// log is always a header followed by whole meta lines, also when a run fails
// half-way.
#include <gtest/gtest.h>
#include <utime.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "common/game_catalogue.h"
#include "support/test_support.h"

namespace {

using vortest::ReadFile;
using vortest::RunProgram;
using vortest::RunResult;
using vortest::TempDir;
using vortest::WriteFile;

const std::string kSamples = std::string(VOR_SOURCE_DIR) + "/samples/";

std::string Header(int mode) {
  std::string text = std::string(vor::game[mode]) + "\n";
  for (int k = 0; k < vor::kMetaFlags; ++k) text += std::to_string(vor::metadata[mode][k]) + "\t";
  return text + "\n";
}

int ModeOf(const std::string& gameSwitch) {
  for (int m = 0; m < vor::kGameModes; ++m)
    if (gameSwitch == vor::gameopt[m]) return m;
  return -1;
}

// Everything after the header: lines of exactly 13 tab-terminated fields.
void ExpectWholeMetaLines(const std::string& meta, int mode) {
  const std::string header = Header(mode);
  ASSERT_EQ(meta.substr(0, header.size()), header);
  const std::string body = meta.substr(header.size());
  ASSERT_TRUE(body.empty() || body.back() == '\n') << "last meta line cut off";
  for (const std::string& line : vortest::SplitLines(body)) {
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 13) << line;
    EXPECT_EQ(line.back(), '\t') << line;
  }
}

// Sets the modification time of `file` to the local time 21 October 2001,
// 18:08:01, the date base of the logs without dates of their own.
void SetLogDate(const std::filesystem::path& file) {
  std::tm when{};
  when.tm_year = 101;
  when.tm_mon = 9;
  when.tm_mday = 21;
  when.tm_hour = 18;
  when.tm_min = 8;
  when.tm_sec = 1;
  when.tm_isdst = -1;
  const utimbuf times{std::mktime(&when), std::mktime(&when)};
  ASSERT_EQ(utime(file.c_str(), &times), 0);
}

std::string Utf16(const std::string& text, bool bigEndian, bool mark) {
  std::string wide = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
  for (char c : text) {
    if (bigEndian) wide.push_back('\0');
    wide.push_back(c);
    if (!bigEndian) wide.push_back('\0');
  }
  return wide;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

const char kKill[] =
    "L 10/21/2001 - 18:00:30: \"Gordon<1><WON:1100231><>\" killed \"Barney<2><WON:1100574><>\" with "
    "\"crowbar\"";
const char kKillMeta[] = "20011021180030\t0@Unknown\tBarney\tGordon\t\t\t0\t\t\t\t\t\t\t\n";

TEST(HostileLog, EmptyLogGivesTheHeaderOnly) {
  for (const char* gameSwitch : {"-u", "-hl", "-q2", "-hr2", "-ut", "-q3a", "-qw", "-t"}) {
    SCOPED_TRACE(gameSwitch);
    TempDir dir;
    WriteFile(dir / "empty.log", "");
    const RunResult run = RunProgram(VORPREP_BIN, {gameSwitch, "empty.log"}, dir.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("    Parse: Frag Lines:       0 (  0 Lines were banned)  Log Lines:       0\n"),
              std::string::npos);
    EXPECT_EQ(ReadFile(dir / "empty.mlg"), Header(ModeOf(gameSwitch)));
  }
}

TEST(HostileLog, BinaryGarbageEndsNormallyInEveryMode) {
  // 200 KB of every byte value, in an order that no log has, over several
  // read pieces.
  std::string garbage;
  std::uint32_t state = 12345;
  for (int i = 0; i < 200000; ++i) {
    state = state * 1103515245u + 12345u;
    garbage.push_back(static_cast<char>(state >> 23));
  }
  TempDir dir;
  WriteFile(dir / "garbage.log", garbage);
  for (int mode = 0; mode < vor::kGameModes; ++mode) {
    SCOPED_TRACE(vor::gameopt[mode]);
    const RunResult run = RunProgram(VORPREP_BIN, {vor::gameopt[mode], "garbage.log"}, dir.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("    Parse: Frag Lines: "), std::string::npos);
    ExpectWholeMetaLines(ReadFile(dir / "garbage.mlg"), mode);
  }
}

TEST(HostileLog, NulBytesAreDroppedWithAWarningNamingTheLine) {
  TempDir dir;
  const std::string kill = kKill;
  std::string log = "L 10/21/2001 - 18:00:00: Loading map \"crossfire\"\n";
  log += Replace(kill, "Gordon", std::string("Gor\0don", 7)) + "\n";
  log += Replace(kill, "killed", std::string("kil\0\0led", 8)) + "\n";
  WriteFile(dir / "nul.log", log);
  const RunResult run = RunProgram(VORPREP_BIN, {"-hl", "nul.log"}, dir.path());
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("    Warning: <nul.log> line 2: NUL bytes are no text; they were dropped.\n"),
            std::string::npos);
  const std::string line = Replace(kKillMeta, "Unknown", "Crossfire");
  EXPECT_EQ(ReadFile(dir / "nul.mlg"), Header(1) + line + line);
}

TEST(HostileLog, LfCrlfAndLoneCrLineEndsReadAlike) {
  struct Case {
    const char* gameSwitch;
    const char* sample;
  };
  for (const Case& c : {Case{"-hl", "hl/L1021000.log"}, Case{"-q2", "q2/lithium_dm.log"},
                        Case{"-q3a", "q3a/escherspace_railgun.log"}}) {
    SCOPED_TRACE(c.gameSwitch);
    const std::string text = ReadFile(kSamples + c.sample);
    ASSERT_EQ(text.find('\r'), std::string::npos);
    TempDir dir;
    std::vector<std::string> metas;
    for (const char* end : {"\n", "\r\n", "\r"}) {
      WriteFile(dir / "x.log", Replace(text, "\n", end));
      SetLogDate(dir / "x.log");
      const RunResult run = RunProgram(VORPREP_BIN, {c.gameSwitch, "x.log"}, dir.path());
      EXPECT_EQ(run.exitCode, 0);
      metas.push_back(ReadFile(dir / "x.mlg"));
    }
    EXPECT_GT(metas[0].size(), Header(ModeOf(c.gameSwitch)).size());
    EXPECT_EQ(metas[1], metas[0]);
    EXPECT_EQ(metas[2], metas[0]);
  }
}

TEST(HostileLog, SixteenBitLogIsReadAsEightBitText) {
  const std::string text = ReadFile(kSamples + "hl/L1021000.log");
  TempDir dir;
  WriteFile(dir / "plain.log", text);
  ASSERT_EQ(RunProgram(VORPREP_BIN, {"-hl", "plain.log"}, dir.path()).exitCode, 0);
  const std::string plain = ReadFile(dir / "plain.mlg");

  struct Case {
    bool bigEndian;
    bool mark;
    const char* warning;
  };
  for (const Case& c : {Case{false, true, "    Warning: <w.log> is 16-bit text; it was read as 8-bit text.\n"},
                        Case{true, true, "    Warning: <w.log> is 16-bit text; it was read as 8-bit text.\n"},
                        Case{false, false, "    Warning: <w.log> line 1: NUL bytes are no text; they were dropped.\n"}}) {
    SCOPED_TRACE(c.warning);
    WriteFile(dir / "w.log", Utf16(Replace(text, "\n", "\r\n"), c.bigEndian, c.mark));
    const RunResult run = RunProgram(VORPREP_BIN, {"-hl", "w.log"}, dir.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find(c.warning), std::string::npos);
    EXPECT_EQ(ReadFile(dir / "w.mlg"), plain);
  }
}

TEST(HostileLog, FiftyMegabyteLineAndALastLineWithoutLineEnd) {
  TempDir dir;
  WriteFile(dir / "big.log", "L 10/21/2001 - 18:00:00: " + std::string(50'000'000, 'a') + "\n" + kKill);
  const RunResult run = RunProgram(VORPREP_BIN, {"-hl", "big.log"}, dir.path());
  EXPECT_EQ(run.exitCode, 0);
  // The long line (25 + 50,000,000 + 1 bytes) is read in 48 parts of at
  // most 1 MB (47 full ones and 716,954 bytes), each a log line; then the
  // kill.
  EXPECT_NE(run.out.find("    Parse: Frag Lines:       1 (  0 Lines were banned)  Log Lines:      49\n"),
            std::string::npos);
  EXPECT_EQ(ReadFile(dir / "big.mlg"), Header(1) + kKillMeta);
}

TEST(HostileLog, GameClockBeyond32BitsStopsAtTheLimit) {
  // 2147483647 seconds (the largest long) after 21 October 2001, 18:08:01 is
  // 24855 days, 3:14:07 later: 68 years with 17 leap days are 24837 days,
  // 18 more days give 8 November 2069, at 21:22:08.
  const std::string limit = "20691108212208\t1@Q3dm17\tOrbb\tMynx\t\t\t9\t\t\t\t\t\t\t\n";
  const std::string init = "  0:00 InitGame: \\mapname\\q3dm17\n";
  const std::string kill = " Kill: 1 2 10: Mynx killed Orbb by MOD_RAILGUN\n";
  struct Case {
    const char* name;
    std::string log;
  };
  for (const Case& c : {
           Case{"clock of 11 digits", init + "99999999999:05" + kill},
           // 35791394:07 is the largest long in seconds; twice banked by a
           // clock back at 0:00, the time would pass it.
           Case{"banked clock", init + "35791394:07 say: a\n  0:00 say: b\n35791394:07 say: c\n  0:00 say: d\n  0:01" + kill},
       }) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteFile(dir / "q3.log", c.log);
    SetLogDate(dir / "q3.log");
    const RunResult run = RunProgram(VORPREP_BIN, {"-q3a", "q3.log"}, dir.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(ReadFile(dir / "q3.mlg"), Header(16) + limit);
  }
}

TEST(HostileLog, KillLineEndingAtItsNumbersColon) {
  // Kill lines cut off right after the colon that ends their numbers, with
  // nothing or one blank behind it; the next whole Kill line is still read.
  const std::string init = "  0:00 InitGame: \\mapname\\q3dm17\n";
  const std::string kill = "  0:05 Kill: 1 2 10: Mynx killed Orbb by MOD_RAILGUN\n";
  for (const char* cut : {"  0:01 Kill: 1022 2 3:\n", "  0:01 Kill: 1022 2 3: \n", "  0:01 Kill: 1022 2 3:"}) {
    SCOPED_TRACE(cut);
    TempDir dir;
    const bool last = std::string(cut).back() != '\n';
    WriteFile(dir / "q3.log", last ? init + kill + cut : init + cut + kill);
    SetLogDate(dir / "q3.log");
    const RunResult run = RunProgram(VORPREP_BIN, {"-q3a", "q3.log"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // 18:08:01 plus the clock of 0:05.
    EXPECT_EQ(ReadFile(dir / "q3.mlg"), Header(16) + "20011021180806\t1@Q3dm17\tOrbb\tMynx\t\t\t9\t\t\t\t\t\t\t\n");
  }
}

// A 16-bit ngStats log: tab-separated records, CRLF line ends.
std::string NgStatsLog(const std::vector<std::string>& records) {
  std::string text;
  for (const std::string& record : records) text += record + "\r\n";
  return Utf16(text, false, true);
}

TEST(HostileLog, AliasOrBanListThatCannotBeReadEndsTheRun) {
  for (const char* list : {"alias.txt", "banlist.txt"}) {
    SCOPED_TRACE(list);
    TempDir dir;
    WriteFile(dir / "a.log", std::string(kKill) + "\n");
    std::filesystem::create_directory(dir / list);
    const RunResult run = RunProgram(VORPREP_BIN, {"-hl", "a.log"}, dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find(std::string(list) == "alias.txt" ? "Error during ALIAS read...\n" : "Error during BAN read...\n"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.mlg"));
  }
}

TEST(HostileLog, FullDiskEndsTheRunWithAMessage) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempDir dir;
  WriteFile(dir / "a.log", std::string(kKill) + "\n");
  std::filesystem::create_symlink("/dev/full", dir / "a.mlg");
  const RunResult run = RunProgram(VORPREP_BIN, {"-hl", "a.log"}, dir.path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("Error during Meta Log write...\n  <a.mlg>\n"), std::string::npos);
}

TEST(HostileLog, NgStatsStartYearAtTheLimitOfALong) {
  // The year is taken as it stands; 12.5 seconds after 20:30:00 is 20:30:12.
  TempDir dir;
  WriteFile(dir / "ut.log",
            NgStatsLog({"0.00\tinfo\tAbsolute_Time\t2147483647.10.21.20.30.00.000.2", "2.10\tplayer\tConnect\tBob\t3\tFalse",
                        "2.40\tplayer\tConnect\tRen\t5\tFalse", "12.50\tkill\t3\tFlak Cannon\t5\tEnforcer"}));
  const RunResult run = RunProgram(VORPREP_BIN, {"-ut", "ut.log"}, dir.path());
  EXPECT_EQ(run.exitCode, 0);
  const std::vector<std::string> lines = vortest::SplitLines(ReadFile(dir / "ut.mlg"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2].substr(0, 31), "21474836471021203012\t1@Unknown\t");
}

// A run that fails publishes nothing: the meta log of the run before stays
// as it was, and no temporary file of the run remains.
void ExpectPreviousMetaLogOnly(const TempDir& dir, const std::string& meta, std::size_t files) {
  EXPECT_EQ(ReadFile(dir / meta), "previous\n");
  EXPECT_EQ(static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir.path()),
                                                   std::filesystem::directory_iterator())),
            files);
}

TEST(HostileLog, FailedRunKeepsThePreviousMetaLog) {
  {
    SCOPED_TRACE("log file missing");
    TempDir dir;
    WriteFile(dir / "a.log", std::string(kKill) + "\n");
    WriteFile(dir / "hl.mlg", "previous\n");
    const RunResult run = RunProgram(VORPREP_BIN, {"-hl", "a.log", "missing.log"}, dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("Can't open >>read<< your log file...\n  <missing.log>\n"), std::string::npos);
    ExpectPreviousMetaLogOnly(dir, "hl.mlg", 2);
  }
  {
    SCOPED_TRACE("second log file is a directory");
    TempDir dir;
    WriteFile(dir / "a.log", std::string(kKill) + "\n");
    std::filesystem::create_directory(dir / "d.log");
    WriteFile(dir / "hl.mlg", "previous\n");
    const RunResult run = RunProgram(VORPREP_BIN, {"-hl", "a.log", "d.log"}, dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("Error during log read...\n"), std::string::npos);
    ExpectPreviousMetaLogOnly(dir, "hl.mlg", 3);
  }
  {
    // A player number of 33 bits is no player number (it must not wrap to
    // player 3): the run ends there with the record's error.
    SCOPED_TRACE("ngStats player number beyond 32 bits");
    TempDir dir;
    WriteFile(dir / "ut.log",
              NgStatsLog({"0.00\tinfo\tAbsolute_Time\t2001.10.21.20.30.00.000.2", "2.10\tplayer\tConnect\tBob\t3\tFalse",
                          "2.40\tplayer\tConnect\tRen\t5\tFalse", "12.50\tkill\t3\tFlak Cannon\t5\tEnforcer",
                          "12.60\tkill\t4294967299\tFlak Cannon\t5\tEnforcer",
                          "12.70\tkill\t5\tFlak Cannon\t3\tEnforcer"}));
    WriteFile(dir / "ut.mlg", "previous\n");
    const RunResult run = RunProgram(VORPREP_BIN, {"-ut", "ut.log"}, dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("UT-Name-Err(2): Player number frag "), std::string::npos);
    ExpectPreviousMetaLogOnly(dir, "ut.mlg", 2);
  }
}

}  // namespace
