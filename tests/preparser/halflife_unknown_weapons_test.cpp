// Whole Vorprep runs: kill and suicide lines whose weapon no pattern knows
// give no meta line but are counted, and after each log file one line names
// them. Lines dropped for a stated reason (no team tag) stay silent.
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

// One meta line of the fixture's map run: 13 columns, each followed by a tab.
std::string Meta(const std::string& time, const std::string& victim, const std::string& killer,
                 const std::string& suicide, const std::string& weapon, const std::string& victimRole = "",
                 const std::string& killerRole = "", const std::string& event12 = "") {
  return "20130805" + time + "\t1@De_dust2\t" + victim + "\t" + killer + "\t" + suicide + "\t\t" + weapon +
         "\t\t\t" + victimRole + "\t" + killerRole + "\t\t" + event12 + "\t";
}

// See tests/fixtures/halflife/unknown_weapons/SOURCE.md. Unknown in both
// modes: shield (lines 3, 5, 10), m79 (line 6), tank (line 8).
const std::string kReport =
    "    Parse: Frag Lines:       4 (  0 Lines were banned)  Log Lines:      13\n"
    "    Unknown weapons: shield (3), m79 (1), tank (1)\n";

class UnknownWeaponsRun : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir_ / "L0805064.log",
              ReadFile(std::string(VOR_FIXTURES) + "/halflife/unknown_weapons/cs16_unknown_weapons.log"));
  }
  std::vector<std::string> run(const std::string& mode) {
    const vortest::RunResult result = RunProgram(VORPREP_BIN, {mode, "L0805064.log"}, dir_.path());
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_NE(result.out.find(kReport), std::string::npos) << result.out;
    // The one report line and no other word about the lines.
    EXPECT_EQ(result.out.find("Unknown weapons:"), result.out.rfind("Unknown weapons:")) << result.out;
    EXPECT_EQ(result.out.find("Warning"), std::string::npos) << result.out;
    return MetaLinesOf(dir_ / "L0805064.mlg");
  }
  TempDir dir_;
};

TEST_F(UnknownWeaponsRun, ClassicMode) {
  // galil 27, ak47 10 (no team needed), world 7, famas 28.
  const std::vector<std::string> expected = {
      Meta("205105", "Ann", "Bea", "", "27"),
      Meta("205120", "Bea", "Cid", "", "10"),
      Meta("205130", "Ann", "Ann", "7", ""),
      Meta("205150", "Ann", "Dan", "", "28"),
  };
  EXPECT_EQ(run("-cs"), expected);
}

TEST_F(UnknownWeaponsRun, EventMode) {
  // galil 24; Cid's ak47 kill has no team tag and is dropped silently; world
  // 3; the galil attack is event 54; Dan's famas kill of his team mate is
  // "Friendly Fire Frag" (53). Roles: CT 101, TERRORIST 202.
  const std::vector<std::string> expected = {
      Meta("205105", "Ann", "Bea", "", "24", "101", "202"),
      Meta("205130", "Ann", "Ann", "3", "", "101", "101"),
      Meta("205140", "Bea", "Ann", "", "", "202", "101", "54"),
      Meta("205150", "Ann", "Dan", "", "", "101", "101", "53"),
  };
  EXPECT_EQ(run("-cse"), expected);
}

// The other Half-Life modes report too, per log file: the counts start
// again with each file.
TEST(UnknownWeaponsOtherModes, HalfLifeReportsEachFile) {
  TempDir dir;
  WriteFile(dir / "a.log",
            "L 10/21/2001 - 18:00:00: Log file started (file \"logs/L1021000.log\")\n"
            "L 10/21/2001 - 18:08:01: \"Bob<12><WON:345><>\" killed \"Al<13><WON:346><>\" with \"gauss\"\n"
            "L 10/21/2001 - 18:08:02: \"Bob<12><WON:345><>\" killed \"Al<13><WON:346><>\" with \"crowbar\"\n"
            "L 10/21/2001 - 18:08:03: \"Al<13><WON:346><>\" killed \"Bob<12><WON:345><>\" with \"gauss\"\n");
  WriteFile(dir / "b.log",
            "L 10/22/2001 - 19:00:01: \"Al<13><WON:346><>\" committed suicide with \"egon\"\n"
            "L 10/22/2001 - 19:00:02: \"Al<13><WON:346><>\" committed suicide with \"world\"\n");
  WriteFile(dir / "c.log", "L 10/23/2001 - 19:00:01: \"Al<13><WON:346><>\" killed \"Bob<12><WON:345><>\" with \"357\"\n");
  const vortest::RunResult result = RunProgram(VORPREP_BIN, {"-hl", "a.log", "b.log", "c.log"}, dir.path());
  EXPECT_EQ(result.exitCode, 0) << result.out;
  const std::string a = "    Parse: Frag Lines:       1 (  0 Lines were banned)  Log Lines:       4\n"
                        "    Unknown weapons: gauss (2)\n";
  const std::string b = "    Parse: Frag Lines:       1 (  0 Lines were banned)  Log Lines:       2\n"
                        "    Unknown weapons: egon (1)\n";
  // Nothing unknown in c.log, the last file: no report line before the
  // run's total.
  const std::string c = "    Parse: Frag Lines:       1 (  0 Lines were banned)  Log Lines:       1\n"
                        "\nTotal: Frag Lines:";
  const auto atA = result.out.find(a), atB = result.out.find(b), atC = result.out.find(c);
  EXPECT_NE(atA, std::string::npos) << result.out;
  EXPECT_NE(atB, std::string::npos) << result.out;
  EXPECT_NE(atC, std::string::npos) << result.out;
  EXPECT_LT(atA, atB);
  EXPECT_LT(atB, atC);
}

}  // namespace
