// Whole ngStats runs: a real Unreal Tournament log and a hand-made 16-bit
// log with kills through the built program (meta log, notes lists, the end
// of the run on a corrupt player number), and the real log through the
// family in-process to see what it learnt.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ngstats_harness.h"
#include "preparser/parser_family.h"
#include "support/test_support.h"

namespace {

using ngtest::Frag;
using ngtest::Suicide;
using ngtest::Utf16Log;
using vortest::ReadFile;
using vortest::RunProgram;
using vortest::SplitLines;
using vortest::TempDir;
using vortest::WriteFile;

const char kRealLog[] = "Unreal.ngLog.2019.01.26.14.40.19.7777.log";
const char kHeader[] = "Unreal Tournament\n1\t1\t1\t1\t1\t1\t1\t0\t0\t0\t0\t0\t0\t\n";

std::filesystem::path RealLogFixture() {
  return std::filesystem::path(VOR_FIXTURES) / "ngstats" / kRealLog;
}

// Sixteen records: two players, two kills, a head shot, two suicides and a
// team kill. Player 5's name carries a Latin-1 e-acute.
const char kKillsLog[] =
    "0.00\tinfo\tLog_Standard\tngLog\n"
    "0.00\tinfo\tLog_Version\t1.2\n"
    "0.00\tinfo\tGame_Name\tUnreal Tournament\n"
    "0.00\tinfo\tAbsolute_Time\t2001.10.21.20.30.00.000.2.0\n"
    "0.00\tmap\tName\tDM-Deck16][.unr\n"
    "0.00\tmap\tTitle\tDeck16][\n"
    "0.00\tgame\tGameClass\tBotpack.DeathMatchPlus\n"
    "2.10\tplayer\tConnect\tBob\t3\tFalse\n"
    "2.40\tplayer\tConnect\tRen\xE9"
    "e\t5\tFalse\n"
    "12.50\tkill\t3\tFlak Cannon\t5\tEnforcer\n"
    "30.20\tkill\t5\tSniper Rifle\t3\tDouble Enforcers\n"
    "30.20\theadshot\t5\t3\n"
    "61.30\tsuicide\t5\tRocket Launcher\tRocketDeath\tSelf\n"
    "95.00\tsuicide\t3\tNone\tFell\tNone\n"
    "3700.75\tteamkill\t3\tMinigun\t5\tPulse Gun\n"
    "3710.00\tgame_end\tfraglimit\n";

const std::string kRenee =
    "Ren\xE9"
    "e";

// The meta lines of kKillsLog as map run `run`, with the weapon and suicide
// columns given by `text` (indexes, or names in notes mode).
std::vector<std::string> KillsMeta(const std::string& run, const std::vector<std::string>& text) {
  const std::string map = run + "@Deck16][";
  return {Frag("20011021203012", map, kRenee, "Bob", text[0], text[1]),
          Frag("20011021203030", map, "Bob", kRenee, text[2], text[3]),
          Frag("20011021203030", map, "Bob", kRenee, text[4], text[4]),
          Suicide("20011021203101", map, kRenee, text[5]),
          Suicide("20011021203135", map, "Bob", text[6]),
          Frag("20011021213140", map, kRenee, "Bob", text[7], text[8])};
}

const std::vector<std::string> kIndexes = {"2", "7", "15", "10", "16", "23", "1", "4", "1"};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(NgStatsRun, RealLogParsesWithoutErrors) {
  TempDir dir;
  std::filesystem::copy_file(RealLogFixture(), dir / kRealLog);
  const auto result = RunProgram(VORPREP_BIN, {"-ut", kRealLog}, dir.path());
  EXPECT_EQ(result.exitCode, 0) << result.out;
  // Its log version is 0.4.2, which draws the version warning; nothing else
  // is reported, and with no kill records there is no meta line.
  EXPECT_TRUE(Has(result.out,
                  "UT-Version-Err: ngStats Log Version 0.4.2 has changed, was 1.2!\n"
                  "                Might cause problems... please report the version on the Vorstats issue tracker.\n"))
      << result.out;
  EXPECT_FALSE(Has(result.out, "UT-Name-Err")) << result.out;
  EXPECT_FALSE(Has(result.out, "UT-Weap-Err")) << result.out;
  EXPECT_FALSE(Has(result.out, "Enviro-Err")) << result.out;
  EXPECT_TRUE(Has(result.out,
                  "    Parse: Frag Lines:       0 (  0 Lines were banned)  Log Lines:     109\n"))
      << result.out;
  EXPECT_EQ(ReadFile(dir / "Unreal.ngLog.2019.01.26.14.40.19.7777.mlg"), kHeader);
}

TEST(NgStatsRun, RealLogTeachesMapPlayersAndStartTime) {
  TempDir dir;
  std::filesystem::copy_file(RealLogFixture(), dir / kRealLog);
  auto path = std::make_unique<vorprep::ParseRun>();
  path->gameMode = 14;
  path->logFileName = (dir / kRealLog).string();
  path->logFileCount = 1;
  path->logFileNo = 1;
  vorprep::NgStatsFamily family;
  vorprep_test::CaptureRun([&] { vorprep::readLOGparse(family, *path); });
  EXPECT_EQ(path->mapCount, 1);
  EXPECT_EQ(path->mapName, "Stalwart XL");
  EXPECT_EQ(family.players().playerName[0], "El-Chapo");
  EXPECT_EQ(family.players().playerName[1], "ch33rs");
  EXPECT_EQ(family.players().playerName[2], "");
  EXPECT_EQ(path->logDate, (std::array<std::int32_t, 6>{2019, 1, 26, 14, 40, 19}));
  EXPECT_EQ(path->totalLogLines, 109);
}

TEST(NgStatsRun, SixteenBitLogWithKills) {
  TempDir dir;
  WriteFile(dir / "kills.log", Utf16Log(kKillsLog));
  const auto result = RunProgram(VORPREP_BIN, {"-ut", "kills.log"}, dir.path());
  EXPECT_EQ(result.exitCode, 0) << result.out;
  EXPECT_TRUE(Has(result.out,
                  "    Parse: Frag Lines:       6 (  0 Lines were banned)  Log Lines:      16\n"))
      << result.out;
  EXPECT_FALSE(Has(result.out, "Err")) << result.out;
  std::vector<std::string> expected = SplitLines(kHeader);
  for (const std::string& line : KillsMeta("1", kIndexes)) expected.push_back(line);
  EXPECT_EQ(SplitLines(ReadFile(dir / "kills.mlg")), expected);
}

// A real log and the hand-made one in one run: one meta log, and the map
// run number goes on from the first log's start time to the second's.
TEST(NgStatsRun, TwoLogsShareOneMetaLog) {
  TempDir dir;
  std::filesystem::copy_file(RealLogFixture(), dir / kRealLog);
  WriteFile(dir / "kills.log", Utf16Log(kKillsLog, /*byteOrderMark=*/false));
  const auto result = RunProgram(VORPREP_BIN, {"-ut", kRealLog, "kills.log"}, dir.path());
  EXPECT_EQ(result.exitCode, 0) << result.out;
  EXPECT_TRUE(Has(result.out, "\nTotal: Frag Lines:       6  Log lines:     125\n")) << result.out;
  std::vector<std::string> expected = SplitLines(kHeader);
  for (const std::string& line : KillsMeta("2", kIndexes)) expected.push_back(line);
  EXPECT_EQ(SplitLines(ReadFile(dir / "ut.mlg")), expected);
}

TEST(NgStatsRun, NotesModeListsWhatTheLogHeld) {
  TempDir dir;
  WriteFile(dir / "kills.log", Utf16Log(kKillsLog));
  const auto result = RunProgram(VORPREP_BIN, {"-notes", "-ut", "kills.log"}, dir.path());
  EXPECT_EQ(result.exitCode, 0) << result.out;
  EXPECT_TRUE(Has(result.out,
                  "\nParse 2: Ripping Meta Log Lines appart & Generating Player and Map Lists\n"
                  "\n"
                  "    Writing Extra Meta Log File... <kills.mpl>\n"
                  "    Writing Extra Meta Log File... <kills.mwp>\n"
                  "    Writing Extra Meta Log File... <kills.mmp>\n"
                  "    Writing Extra Meta Log File... <kills.mit>\n"
                  "    Writing Extra Meta Log File... <kills.mdt>\n"))
      << result.out;
  const std::vector<std::string> names = {"Enforcer",     "Flak Cannon", "Double Enforcers",
                                          "Sniper Rifle", "Head Shot",   "Failed Rocket Jump.",
                                          "Fell.",        "Pulse Gun",   "Minigun"};
  std::vector<std::string> expected = SplitLines(kHeader);
  for (const std::string& line : KillsMeta("1", names)) expected.push_back(line);
  EXPECT_EQ(SplitLines(ReadFile(dir / "kills.mlg")), expected);

  EXPECT_EQ(ReadFile(dir / "kills.mpl"), "Bob\n" + kRenee + "\n");
  EXPECT_EQ(ReadFile(dir / "kills.mwp"),
            "Minigun\nEnforcer\nPulse Gun\nFlak Cannon\nSniper Rifle\nDouble Enforcers\n"
            "Head Shot\n");
  EXPECT_EQ(ReadFile(dir / "kills.mmp"), "1@Deck16][\n");
  EXPECT_EQ(ReadFile(dir / "kills.mit"), "");
  EXPECT_EQ(ReadFile(dir / "kills.mdt"), "Fell.\nFailed Rocket Jump.\n");
}

// A player number outside 0..2047 in a kill, head shot or suicide record
// means a corrupt log: the run ends with exit status 1, and like every run
// that fails it leaves no meta log of its own (the meta lines written before
// the record are not published).
TEST(NgStatsRun, PlayerNumberOutsideTheRangeEndsTheRun) {
  const struct {
    const char* record;
    const char* message;
  } cases[] = {
      {"40.00\tkill\t2048\tFlak Cannon\t5\tEnforcer",
       "UT-Name-Err(2): Player number frag 2048>2048 error.\n"},
      {"40.00\tkill\t3\tFlak Cannon\t2048\tEnforcer",
       "UT-Name-Err(2): Player number frag 2048>2048 error.\n"},
      {"40.00\theadshot\t3\t-1", "UT-Name-Err(3): Player number frag -1>2048 error.\n"},
      {"40.00\tsuicide\t2048\tNone\tFell\tNone",
       "UT-Name-Err(4): Player number frag 2048>2048 error.\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string log = std::string(kKillsLog, std::string(kKillsLog).find("30.20")) +
                            c.record + "\n95.00\tsuicide\t3\tNone\tFell\tNone\n";
    WriteFile(dir / "bad.log", Utf16Log(log));
    const auto result = RunProgram(VORPREP_BIN, {"-ut", "bad.log"}, dir.path());
    EXPECT_EQ(result.exitCode, 1) << c.record;
    EXPECT_TRUE(Has(result.out, c.message)) << result.out;
    EXPECT_FALSE(Has(result.out, "Parse: Frag Lines")) << result.out;
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.mlg")) << c.record;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1)
        << "only the log";
  }
}

}  // namespace
