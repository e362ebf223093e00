// Vorprep on the logs today's Quake III engine servers write (hand-written
// fixtures in tests/fixtures/quake3/): every clock form, OSP's real game
// dates, Team Arena's and Urban Terror 4.x's means of death, and the report
// of means that no pattern knows. Expected lines are worked out by hand
// from the fixture lines; the comments give the arithmetic.
#include <gtest/gtest.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Every fixture is dated 19 March 2020, 12:00:00 UTC, and the programs run
// in UTC.
constexpr std::time_t kFileDate = 1584619200;

class Quake3Today : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("TZ", "UTC", 1);
    tzset();
  }

  // Runs Vorprep with `option` on the fixture; returns the meta log's lines.
  std::vector<std::string> Run(const std::string& option, const std::string& fixture) {
    const fs::path target = dir_ / fixture;
    fs::copy_file(fs::path(VOR_FIXTURES) / "quake3" / fixture, target);
    const utimbuf times{kFileDate, kFileDate};
    EXPECT_EQ(utime(target.c_str(), &times), 0);
    run_ = vortest::RunProgram(VORPREP_BIN, {option, fixture}, dir_.path());
    EXPECT_EQ(run_.exitCode, 0) << run_.out;
    fs::path meta = target;
    meta.replace_extension(".mlg");
    return vortest::SplitLines(vortest::ReadFile(meta));
  }

  bool Printed(const std::string& text) const { return run_.out.find(text) != std::string::npos; }

  vortest::TempDir dir_;
  vortest::RunResult run_;
};

const std::string kArenaHeader = "Quake III Arena";
const std::string kUrbanHeader = "Urban Terror for Q3A";
const std::string kFlags = "1\t1\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t0\t";

std::string Frag(const std::string& when, const std::string& map, const std::string& victim,
                 const std::string& killer, const std::string& weapon) {
  return when + "\t" + map + "\t" + victim + "\t" + killer + "\t\t\t" + weapon + "\t\t\t\t\t\t\t";
}

std::string Suicide(const std::string& when, const std::string& map, const std::string& name,
                    const std::string& kind) {
  return when + "\t" + map + "\t" + name + "\t" + name + "\t" + kind + "\t\t\t\t\t\t\t\t\t";
}

TEST_F(Quake3Today, EveryClockFormGivesWholeSecondsAndBanksEachGame) {
  const auto meta = Run("-q3a", "clock_forms.log");
  // Banked time before each game: 0, 754 (12:34), 60755 (+ 1000:01),
  // 60878 (+ 2:03), 71187 (+ 10309 s); the file date is 12:00:00.
  const std::vector<std::string> expected = {
      kArenaHeader,
      kFlags,
      Frag("20200319120105", "1@Q3dm1", "Bob", "Alice", "9"),      //  1:05 = 65 s
      Frag("20200319121234", "1@Q3dm1", "Alice", "Bob", "6"),      // 12:34 = 754 s
      Frag("20200320045233", "2@Q3dm2", "Bob", "Alice", "0"),      // 754 + 59999 = 16:52:33
      Frag("20200320045235", "2@Q3dm2", "Alice", "Bob", "2"),      // 754 + 60001
      Frag("20200320045438", "3@Pro-q3dm6", "Bob", "Alice", "8"),  // 60755 + 123
      Frag("20200320045513", "4@Q3dm17", "Alice", "Bob", "9"),     // 60878 + 35
      Frag("20200320074627", "4@Q3dm17", "Bob", "Alice", "6"),     // 60878 + 10309 = 19:46:27
      Frag("20200320074636", "5@Cpm22", "Bob", "Alice", "5"),      // 71187 + 9
      Frag("20200320074810", "5@Cpm22", "Alice", "Bob", "0"),      // 71187 + 103
  };
  EXPECT_EQ(meta, expected);
  // Only the two lines run together have no clock; the empty line is silent.
  EXPECT_TRUE(Printed("Warning: The Line contains no ':' for 'ripOutTimeInSeconds'... ignoring it...\n"
                      " < 26  0:00 ------------------------------------------------------------>\n"))
      << run_.out;
  EXPECT_EQ(run_.out.find("Warning"), run_.out.rfind("Warning")) << run_.out;
  EXPECT_TRUE(Printed("    Parse: Frag Lines:       9 (  0 Lines were banned)  Log Lines:      18\n"))
      << run_.out;
}

TEST_F(Quake3Today, OspGamesAreDatedFromTheirServerTime) {
  const auto meta = Run("-q3a", "osp_servertime.log");
  // Game 2: "ServerTime: 20180816162625" at clock 2.5, so its clock 0 is
  // 16:26:23. Game 3 has no ServerTime: the file date plus the banked
  // 86401 s (the clock at the end of game 2) plus its clock.
  const std::vector<std::string> expected = {
      kArenaHeader,
      kFlags,
      Frag("20180816162708", "2@Q3dm17", "Xaero", "Anarki", "9"),  // 16:26:23 + 45
      Suicide("20180816162710", "2@Q3dm17", "Anarki", "6"),        // + 47, trigger hurt
      Suicide("20180816163335", "2@Q3dm17", "Mynx", "7"),          // + 432, own rocket splash
      Frag("20180817162622", "2@Q3dm17", "Mynx", "Xaero", "5"),    // + 86399
      Frag("20200320120013", "3@Q3dm6", "Xaero", "Anarki", "0"),   // 12:00:00 + 86401 + 12
  };
  EXPECT_EQ(meta, expected);
  // The team change is no kill and nothing to report.
  EXPECT_FALSE(Printed("Fragline not recognized")) << run_.out;
  EXPECT_FALSE(Printed("Warning")) << run_.out;
  EXPECT_FALSE(Printed("Unknown means of death")) << run_.out;
}

TEST_F(Quake3Today, TeamArenaMinesAndKamikazeAreFragsOrSuicides) {
  const auto meta = Run("-q3a", "team_arena.log");
  const std::vector<std::string> expected = {
      kArenaHeader,
      kFlags,
      Frag("20200319120010", "1@Mpteam1", "Bob", "Alice", "19"),  // Kamikaze
      Suicide("20200319120020", "1@Mpteam1", "Bob", "14"),        // own kamikaze
      Frag("20200319120030", "1@Mpteam1", "Alice", "Bob", "20"),  // Juiced Mine
      Suicide("20200319120040", "1@Mpteam1", "Alice", "15"),      // own juiced mine
      Frag("20200319120050", "1@Mpteam1", "Bob", "Alice", "15"),  // Proximity Mine
      Suicide("20200319120100", "1@Mpteam1", "Bob", "13"),        // own proximity mine
      Suicide("20200319120110", "1@Mpteam1", "Alice", "5"),       // falling
  };
  EXPECT_EQ(meta, expected);
  EXPECT_TRUE(Printed("Fragline not recognized: Kill: 0 1 99: Alice killed Bob by <bad obituary>\n"))
      << run_.out;
  EXPECT_TRUE(Printed("Fragline not recognized: Kill: 0 1 16: Alice killed Bob by MOD_LAVA\n"))
      << run_.out;
  // After the file's summary: every unknown means with its count, the most
  // frequent first.
  EXPECT_TRUE(Printed("    Parse: Frag Lines:       7 (  0 Lines were banned)  Log Lines:      11\n"
                      "    Unknown means of death: <bad obituary> (2), MOD_LAVA (1)\n"))
      << run_.out;
}

TEST_F(Quake3Today, UrbanTerrorFourWeaponsAndDeaths) {
  const auto meta = Run("-urb", "urt43.log");
  const std::string map = "1@Ut4_turnpike";
  std::vector<std::string> expected = {kUrbanHeader, kFlags};
  // Lines 0:01 to 0:14 are frags, alternately by Alice and by Bob; the
  // weapon at 0:05 is the HK69 launcher (5), the one before it its direct
  // hit (19); the others are the new weapons 16 to 28 in order.
  const char* weapons[] = {"16", "17", "18", "19", "5",  "20", "21",
                           "22", "23", "24", "25", "26", "27", "28"};
  for (int i = 0; i < 14; ++i) {
    const std::string when = "202003191200" + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
    expected.push_back(i % 2 == 0 ? Frag(when, map, "Bob", "Alice", weapons[i])
                                  : Frag(when, map, "Alice", "Bob", weapons[i]));
  }
  // Sploded, slapped, smited, bombed, nuked by <world>; the flag and water
  // by <non-client>; Bob's own HK69 direct hit.
  expected.push_back(Suicide("20200319120015", map, "Alice", "14"));
  expected.push_back(Suicide("20200319120016", map, "Bob", "15"));
  expected.push_back(Suicide("20200319120017", map, "Alice", "16"));
  expected.push_back(Suicide("20200319120018", map, "Bob", "17"));
  expected.push_back(Suicide("20200319120019", map, "Alice", "18"));
  expected.push_back(Suicide("20200319120020", map, "Bob", "19"));
  expected.push_back(Suicide("20200319120021", map, "Bob", "13"));
  expected.push_back(Suicide("20200319120022", map, "Bob", "20"));
  EXPECT_EQ(meta, expected);
  EXPECT_FALSE(Printed("Fragline not recognized")) << run_.out;
  EXPECT_FALSE(Printed("Unknown means of death")) << run_.out;
  EXPECT_TRUE(Printed("    Parse: Frag Lines:      22 (  0 Lines were banned)  Log Lines:      26\n"))
      << run_.out;
}

}  // namespace
