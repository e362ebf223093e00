// The Tribes family: mission changes, the client table from connect lines,
// and kill lines resolved through it into frags and suicides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family_harness.h"
#include "preparser/tribes_parser.h"

namespace {

using familytest::FamilyHarness;
using familytest::MetaLine;

constexpr int kTribes = 24;

std::string Frag(const std::string& victim, const std::string& killer, const std::string& weapon,
                 const std::string& map = "0@Unknown") {
  return MetaLine({"", map, victim, killer, "", "", weapon});
}

std::string Suicide(const std::string& name, const std::string& kind,
                    const std::string& map = "0@Unknown") {
  return MetaLine({"", map, name, name, kind});
}

const std::vector<std::string> kClients = {
    "CONNECT: 5 \"Bob\" IP:10.0.0.5:1234",
    "CONNECT: 7 \"Al\" IP:10.0.0.7:1234",
};

struct KillCase {
  std::string kill;
  std::string expected;  // the meta line, or empty when none is written
  std::string printed;   // what the line prints (it is log line 3)
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << testing::PrintToString(c.kill); }

class TribesKills : public testing::TestWithParam<KillCase> {};

TEST_P(TribesKills, KillLineAfterTwoConnects) {
  const KillCase& c = GetParam();
  FamilyHarness harness(kTribes);
  std::vector<std::string> lines = kClients;
  lines.push_back(c.kill);
  EXPECT_EQ(harness.feedCapturing(lines), c.printed);
  const std::vector<std::string> meta = harness.metaLines();
  if (c.expected.empty()) {
    EXPECT_TRUE(meta.empty()) << meta[0];
  } else {
    ASSERT_EQ(meta.size(), 1u);
    EXPECT_EQ(meta[0], c.expected);
  }
}

const std::string kIgnoring = "                Ignoring line 3: >";

INSTANTIATE_TEST_SUITE_P(
    Kills, TribesKills,
    testing::Values(
        // First id 0: a suicide of the second; damage type 3 is suicide
        // pattern 17, suicide index 2.
        KillCase{"GAME: kill 0 5 3", Suicide("Bob", "2"), ""},
        // Both ids equal: also a suicide.
        KillCase{"GAME: kill 5 5 3", Suicide("Bob", "2"), ""},
        // The last suicide number, 15, is suicide index 10.
        KillCase{"GAME: kill 0 5 15", Suicide("Bob", "10"), ""},
        // A frag of 7 on 5 with weapon 1; tabs are blanks.
        KillCase{"GAME: kill 7\t5 1", Frag("Bob", "Al", "1"), ""},
        KillCase{"GAME: kill 7 5 14", Frag("Bob", "Al", "14"), ""},
        // 8 is no suicide number, 15 no frag number.
        KillCase{"GAME: kill 5 5 8", "",
                 "Tribes-Warning: Frag/Suicide not recognized!\n" + kIgnoring +
                     "GAME: kill 5 5 8<\n"},
        KillCase{"GAME: kill 7 5 15", "",
                 "Tribes-Warning: Frag/Suicide not recognized!\n" + kIgnoring +
                     "GAME: kill 7 5 15<\n"},
        // Unknown killer: reported up to id 7999, silently dropped above.
        KillCase{"GAME: kill 9 5 1", "",
                 "Tribes-Warning: The 1st id number 9 corresponds with no known name!\n" +
                     kIgnoring + "GAME: kill 9 5 1<\n"},
        KillCase{"GAME: kill 7999 5 1", "",
                 "Tribes-Warning: The 1st id number 7999 corresponds with no known name!\n" +
                     kIgnoring + "GAME: kill 7999 5 1<\n"},
        KillCase{"GAME: kill 8000 5 1", "", ""},
        // Unknown victim, in a frag and in a suicide.
        KillCase{"GAME: kill 7 9 1", "",
                 "Tribes-Warning: The 2nd id number 9 corresponds with no known name!\n" +
                     kIgnoring + "GAME: kill 7 9 1<\n"},
        KillCase{"GAME: kill 0 9 0", "",
                 "Tribes-Warning: The 2nd id number 9 corresponds with no known name!\n" +
                     kIgnoring + "GAME: kill 0 9 0<\n"},
        // No readable damage type, or -1: dropped without a word.
        KillCase{"GAME: kill 7 5", "", ""},
        KillCase{"GAME: kill 7 5 -1", "", ""}));

TEST(Tribes, MissionLinesStartMapRuns) {
  FamilyHarness harness(kTribes);
  std::vector<std::string> lines = kClients;
  const std::vector<std::string> more = {
      "GAME: kill 7 5 1",
      // The character after the name (here a full stop) is dropped.
      "Changing to mission raindance.", "GAME: kill 7 5 1",
      "Cmission: Broadside", "GAME: kill 7 5 1",
      "Cmission: ", "GAME: kill 7 5 1"};
  lines.insert(lines.end(), more.begin(), more.end());
  harness.feedAll(lines);
  EXPECT_EQ(harness.metaLines(),
            (std::vector<std::string>{Frag("Bob", "Al", "1", "0@Unknown"),
                                      Frag("Bob", "Al", "1", "1@Raindance"),
                                      Frag("Bob", "Al", "1", "2@Broadside"),
                                      Frag("Bob", "Al", "1", "3@Unknown")}));
}

TEST(Tribes, ReconnectUnderANewNameRenamesLaterLinesOnly) {
  FamilyHarness harness(kTribes);
  std::vector<std::string> lines = kClients;
  const std::vector<std::string> more = {
      "GAME: kill 7 5 2",
      // Only the first word of a name with blanks; brackets neutralised.
      "CONNECT: 5 \"<Big> Bob\" IP:10.0.0.5:1234", "GAME: kill 7 5 2", "GAME: kill 5 7 2",
      // An empty name changes nothing.
      "CONNECT: 5 \"\" IP:10.0.0.5:1234", "GAME: kill 0 5 0"};
  lines.insert(lines.end(), more.begin(), more.end());
  harness.feedAll(lines);
  EXPECT_EQ(harness.metaLines(),
            (std::vector<std::string>{Frag("Bob", "Al", "2"), Frag("[Big]", "Al", "2"),
                                      Frag("Al", "[Big]", "2"), Suicide("[Big]", "0")}));
}

TEST(Tribes, NotesModeWritesNamesAndMarksThem) {
  FamilyHarness harness(kTribes, /*notes=*/true);
  std::vector<std::string> lines = kClients;
  lines.push_back("GAME: kill 7 5 1");
  lines.push_back("GAME: kill 0 7 3");
  harness.feedAll(lines);
  EXPECT_EQ(harness.metaLines(),
            (std::vector<std::string>{Frag("Bob", "Al", "Weapon 1"), Suicide("Al", "Suicide 3")}));
  EXPECT_EQ(harness.path().weaponSeen[1], 1);
  EXPECT_EQ(harness.path().damageSeen[2], 1);
  EXPECT_EQ(harness.path().weaponSeen[2] + harness.path().damageSeen[1], 0);
}

TEST(Tribes, ThousandsOfClientsLoseNoLine) {
  FamilyHarness harness(kTribes);
  constexpr int kClientCount = 3000;
  std::vector<std::string> lines;
  for (int id = 1; id <= kClientCount; ++id)
    lines.push_back("CONNECT: " + std::to_string(id) + " \"P" + std::to_string(id) + "\" IP:x");
  // Kills among the first and the last clients to connect.
  lines.push_back("GAME: kill 1 3000 4");
  lines.push_back("GAME: kill 1025 1024 4");
  lines.push_back("GAME: kill 0 2999 4");
  EXPECT_EQ(harness.feedCapturing(lines), "");
  EXPECT_EQ(harness.metaLines(),
            (std::vector<std::string>{Frag("P3000", "P1", "4"), Frag("P1024", "P1025", "4"),
                                      Suicide("P2999", "3")}));
}

TEST(Tribes, ClientsCarryOverToTheNextFileOfARunOnly) {
  FamilyHarness first(kTribes);
  first.feedAll(kClients);

  // The second file of the same run still knows the clients.
  vorprep::ParseRun& path = first.path();
  path.logFileNo = 2;
  auto& tribes = dynamic_cast<vorprep::TribesFamily&>(first.family());
  tribes.prepareFile(path);
  ASSERT_NE(tribes.t_clientName(5), nullptr);
  EXPECT_EQ(*tribes.t_clientName(5), "Bob");

  // The first file of a run starts with an empty table.
  path.logFileNo = 1;
  tribes.prepareFile(path);
  EXPECT_EQ(tribes.t_clientName(5), nullptr);
}

}  // namespace
