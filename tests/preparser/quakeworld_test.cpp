// The QuakeWorld family: killer and victim between three backslashes, frags
// and suicides with the constant weapon and suicide type, map run 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family_harness.h"
#include "preparser/player_lists.h"
#include "preparser/quakeworld_parser.h"

namespace {

using familytest::FamilyHarness;
using familytest::MetaLine;

constexpr int kQuakeWorld = 23;

struct LineCase {
  std::string line;
  std::string expected;  // the meta line, or empty when none is written
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << testing::PrintToString(c.line); }

class QuakeWorldLines : public testing::TestWithParam<LineCase> {};

TEST_P(QuakeWorldLines, OneLineGivesItsMetaLine) {
  const LineCase& c = GetParam();
  FamilyHarness harness(kQuakeWorld);
  // A map count left over from elsewhere never shows: every line is run 0.
  harness.path().mapCount = 7;
  harness.path().mapName = "E1m1";
  harness.feedAll({c.line});
  const std::vector<std::string> meta = harness.metaLines();
  if (c.expected.empty()) {
    EXPECT_TRUE(meta.empty()) << meta[0];
  } else {
    ASSERT_EQ(meta.size(), 1u);
    EXPECT_EQ(meta[0], c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, QuakeWorldLines,
    testing::Values(
        // Killer first, victim second.
        LineCase{"\\Alice\\Bob\\", MetaLine({"", "0@Unknown", "Bob", "Alice", "", "", "0"})},
        LineCase{"\\Alice\\Alice\\", MetaLine({"", "0@Unknown", "Alice", "Alice", "0"})},
        // Names that differ only in case are two players.
        LineCase{"\\alice\\Alice\\", MetaLine({"", "0@Unknown", "Alice", "alice", "", "", "0"})},
        // Empty killer: no meta line.
        LineCase{"\\\\Bob\\", ""},
        // Quake characters mapped, brackets neutralised, outer blanks and
        // tabs gone.
        LineCase{"\\ <\341l>\t\\B\357b \\\r",
                 MetaLine({"", "0@Unknown", "Bob", "[al]", "", "", "0"})}));

TEST(QuakeWorld, LinesWithoutExactlyThreeBackslashesAreReported) {
  FamilyHarness harness(kQuakeWorld);
  const std::string out = harness.feedCapturing({"\\A\\B\\C\\", "", "\\A\\B"});
  EXPECT_EQ(out,
            "The line: >>>\\A\\B\\C\\<<< does not contain 3 \\'s!\n   Ignoring the line.\n"
            "The line: >>><<< does not contain 3 \\'s!\n   Ignoring the line.\n"
            "The line: >>>\\A\\B<<< does not contain 3 \\'s!\n   Ignoring the line.\n");
  EXPECT_TRUE(harness.metaLines().empty());
}

TEST(QuakeWorld, NotesModeWritesNamesAndMarksTheWeaponOnEveryLine) {
  FamilyHarness harness(kQuakeWorld, /*notes=*/true);
  harness.feedAll({"\\Al\\Al\\"});
  // A suicide alone marks the weapon, and never a damage type.
  EXPECT_EQ(harness.path().weaponSeen[0], 1);
  EXPECT_EQ(harness.path().damageSeen[0], 0);
  harness.feedAll({"\\Al\\Bo\\"});
  EXPECT_EQ(harness.metaLines(),
            (std::vector<std::string>{MetaLine({"", "0@Unknown", "Al", "Al", "Suicide"}),
                                      MetaLine({"", "0@Unknown", "Bo", "Al", "", "", "Frag"})}));
}

TEST(QuakeWorld, AliasesMakeASuicideAndBannedPlayersDropTheLine) {
  FamilyHarness harness(kQuakeWorld);
  vorprep::ParseRun& path = harness.path();
  vortest::TempDir dir;
  vortest::WriteFile(dir / "alias.txt", "Alice\nal\n");
  vortest::WriteFile(dir / "banlist.txt", "cheat\n");
  vorprep_test::CaptureRun([&] {
    vorprep::readAliasListFrom((dir / "alias.txt").string(), path.filters);
    vorprep::readBanListFrom((dir / "banlist.txt").string(), path.filters);
  });

  EXPECT_EQ(harness.feedAll({"\\AL\\Alice\\", "\\Cheater\\Bob\\", "\\Bob\\Cheater\\"}), 1);
  EXPECT_EQ(harness.metaLines(),
            (std::vector<std::string>{MetaLine({"", "0@Unknown", "Alice", "Alice", "0"})}));
  EXPECT_EQ(path.filters.aliasRenamed, 1);
  // Banned as killer and as victim.
  EXPECT_EQ(path.filters.bannedLines, 2);
}

}  // namespace
