// Whole Vorprep runs of the Half-Life family: several log files sharing one
// meta log with rising map runs, and an excerpt of a real Counter-Strike 1.6
// log through both Counter-Strike modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

using vortest::ReadFile;
using vortest::RunProgram;
using vortest::SplitLines;
using vortest::TempDir;
using vortest::WriteFile;

std::vector<std::string> MetaLinesOf(const std::filesystem::path& metaLog) {
  std::vector<std::string> lines = SplitLines(ReadFile(metaLog));
  if (lines.size() >= 2) lines.erase(lines.begin(), lines.begin() + 2);  // the header
  return lines;
}

TEST(HalfLifeRun, MapRunsKeepRisingAcrossLogFiles) {
  TempDir dir;
  WriteFile(dir / "a.log",
            "L 10/21/2001 - 18:00:00: Log file started (file \"logs/L1021000.log\")\n"
            "L 10/21/2001 - 18:00:01: Loading map \"crossfire\"\n"
            "L 10/21/2001 - 18:08:01: \"Bob<12><WON:345><>\" killed \"Al<13><WON:346><>\" with \"crowbar\"\n"
            "L 10/21/2001 - 18:20:00: Log file started (file \"logs/L1021001.log\")\n"
            "L 10/21/2001 - 18:20:01: Loading map \"datacore\"\n"
            "L 10/21/2001 - 18:21:01: \"Bob<12><WON:345><>\" committed suicide with \"grenade\"\n");
  WriteFile(dir / "b.log",
            "L 10/22/2001 - 19:00:00: Log file started (file \"logs/L1022000.log\")\r\n"
            "L 10/22/2001 - 19:00:01: Loading map \"crossfire\"\r\n"
            "L 10/22/2001 - 19:00:01: \"Al<13><WON:346><>\"\tkilled \"Bob<12><WON:345><>\" with \"9mmAR\"\r\n");
  const vortest::RunResult result = RunProgram(VORPREP_BIN, {"-hl", "a.log", "b.log"}, dir.path());
  EXPECT_EQ(result.exitCode, 0) << result.out;
  EXPECT_NE(result.out.find("    Writing Meta Log File... <hl.mlg>\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("    Appending Meta Log File... <hl.mlg>\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\nTotal: Frag Lines:       3  Log lines:       9\n"), std::string::npos)
      << result.out;

  const std::vector<std::string> all = SplitLines(ReadFile(dir / "hl.mlg"));
  const std::vector<std::string> expected = {
      "Half-Life",
      "1\t1\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t0\t",
      "20011021180801\t1@Crossfire\tAl\tBob\t\t\t0\t\t\t\t\t\t\t",
      "20011021182101\t2@Datacore\tBob\tBob\t4\t\t\t\t\t\t\t\t\t",
      // The tab between name and "killed" became a blank; CR LF is no part of it.
      "20011022190001\t3@Crossfire\tBob\tAl\t\t\t3\t\t\t\t\t\t\t",
  };
  EXPECT_EQ(all, expected);
}

// Lines 1-2, 183-215 and 229-240 of a real CS 1.6 log (see the fixture's
// SOURCE.md). Expected lines worked out from the log lines, the three kills
// with the CS 1.6 weapon "galil" included.
class HalfLifeRealCounterStrike : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir_ / "L0000000.log", ReadFile(std::string(VOR_FIXTURES) + "/halflife/cs16_dust2_excerpt.log"));
  }

  std::vector<std::string> run(const std::string& mode, const std::string& parseLine) {
    const vortest::RunResult result = RunProgram(VORPREP_BIN, {mode, "L0000000.log"}, dir_.path());
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_NE(result.out.find(parseLine), std::string::npos) << result.out;
    return MetaLinesOf(dir_ / "L0000000.mlg");
  }

  TempDir dir_;
};

std::string Frag(const std::string& time, const std::string& victim, const std::string& killer,
                 const std::string& weapon, const std::string& victimRole = "",
                 const std::string& killerRole = "") {
  return "20130805" + time + "\t1@De_dust2\t" + victim + "\t" + killer + "\t\t\t" + weapon + "\t\t\t" +
         victimRole + "\t" + killerRole + "\t\t\t";
}

std::string Event(const std::string& time, const std::string& player, const std::string& role,
                  const std::string& event) {
  return "20130805" + time + "\t1@De_dust2\t" + player + "\t" + player + "\t\t\t\t\t\t" + role + "\t" +
         role + "\t" + event + "\t\t";
}

// The record that marks `player` a bot (his id is BOT).
std::string Bot(const std::string& player) { return "#bot\t" + player + "\t"; }

TEST_F(HalfLifeRealCounterStrike, ClassicMode) {
  // Weapons: usp 9, ak47 10, sg552 11, deagle 12, p228 16, ump45 26,
  // galil 27.
  const std::vector<std::string> expected = {
      Frag("205050", "Chris_Rock", "Fuzzy Logic", "12"),
      Frag("205103", "Make my Day", "Blah", "9"),
      Frag("205114", "Stacy_Keech", "Jet_Li", "12"),
      Frag("205121", "Blah", "Jet_Li", "12"),
      Frag("205122", "Jet_Li", "Quentin_Tarantino", "16"),
      Frag("205158", "Fuzzy Logic", "Quentin_Tarantino", "16"),
      Frag("205235", "Marylin_Monroe", "Quentin_Tarantino", "16"),
      Frag("205516", "Polymorph", "Heather_Graham", "27"),
      Frag("205517", "Stacy_Keech", "Jet_Li", "11"),
      Frag("205519", "Jet_Li", "Will_Smith", "26"),
      Frag("205520", "L33t B0t", "Sigourney_Weaver", "27"),
      Frag("205524", "Blah", "Sigourney_Weaver", "27"),
      Frag("205526", "Will_Smith", "Marylin_Monroe", "10"),
      Frag("205555", "Quentin_Tarantino", "Fuzzy Logic", "11"),
      // Every player but Blah (STEAM_0:0:67410624) is a bot, in the order
      // they first appear; no id names two players, so no name changes.
      Bot("Chris_Rock"), Bot("Fuzzy Logic"), Bot("Make my Day"), Bot("Stacy_Keech"),
      Bot("Jet_Li"), Bot("Quentin_Tarantino"), Bot("Marylin_Monroe"), Bot("Polymorph"),
      Bot("Heather_Graham"), Bot("Will_Smith"), Bot("L33t B0t"), Bot("Sigourney_Weaver"),
  };
  EXPECT_EQ(run("-cs", "    Parse: Frag Lines:      14 (  0 Lines were banned)  Log Lines:      47\n"),
            expected);
}

TEST_F(HalfLifeRealCounterStrike, EventMode) {
  // Weapons: ak47 0, deagle 3, p228 15, sg552 19, ump45 21, usp 22,
  // galil 24.
  // Roles: CT 101, TERRORIST 202. Events: Spawned_With_The_Bomb 3,
  // Got_The_Bomb 4, Dropped_The_Bomb 5, Planted_The_Bomb 6, team chat 15,
  // Target_Bombed 49, Terrorists_Win 50.
  const std::string ct = "101", t = "202";
  const std::vector<std::string> expected = {
      Event("205030", "Make my Day", t, "3"),
      Frag("205050", "Chris_Rock", "Fuzzy Logic", "3", ct, t),
      Frag("205103", "Make my Day", "Blah", "22", t, ct),
      Event("205103", "Make my Day", t, "5"),
      Event("205107", "Blah", ct, "15"),
      Frag("205114", "Stacy_Keech", "Jet_Li", "3", ct, t),
      Frag("205121", "Blah", "Jet_Li", "3", ct, t),
      Frag("205122", "Jet_Li", "Quentin_Tarantino", "15", t, ct),
      Event("205136", "Marylin_Monroe", t, "4"),
      Event("205158", "Marylin_Monroe", t, "6"),
      Frag("205158", "Fuzzy Logic", "Quentin_Tarantino", "15", t, ct),
      Frag("205235", "Marylin_Monroe", "Quentin_Tarantino", "15", t, ct),
      Event("205243", "***TERRORIST***", t, "49"),
      Event("205248", "Make my Day", t, "3"),
      Event("205454", "Jet_Li", t, "3"),
      Frag("205516", "Polymorph", "Heather_Graham", "24", ct, t),
      Frag("205517", "Stacy_Keech", "Jet_Li", "19", ct, t),
      Frag("205519", "Jet_Li", "Will_Smith", "21", t, ct),
      Event("205519", "Jet_Li", t, "5"),
      Frag("205520", "L33t B0t", "Sigourney_Weaver", "24", ct, t),
      Frag("205524", "Blah", "Sigourney_Weaver", "24", ct, t),
      Frag("205526", "Will_Smith", "Marylin_Monroe", "0", ct, t),
      Event("205528", "Marylin_Monroe", t, "4"),
      Frag("205555", "Quentin_Tarantino", "Fuzzy Logic", "19", ct, t),
      Event("205555", "***TERRORIST***", t, "50"),
      // The team's pseudo-player carries no id; the bots in order of appearance.
      Bot("Make my Day"), Bot("Chris_Rock"), Bot("Fuzzy Logic"), Bot("Stacy_Keech"),
      Bot("Jet_Li"), Bot("Quentin_Tarantino"), Bot("Marylin_Monroe"), Bot("Polymorph"),
      Bot("Heather_Graham"), Bot("Will_Smith"), Bot("L33t B0t"), Bot("Sigourney_Weaver"),
  };
  EXPECT_EQ(run("-cse", "    Parse: Frag Lines:      25 (  0 Lines were banned)  Log Lines:      47\n"),
            expected);
}

}  // namespace
