// Frag and suicide lines of the Half-Life family: the meta line of a frag,
// name cleaning per mode, quoted weapon names, pattern order, map changes,
// notes mode, empty names and the ban filter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_capture.h"
#include "preparser/player_lists.h"
#include "tests/preparser/halflife_harness.h"

namespace {

using hltest::Columns;
using hltest::HalfLifeHarness;

TEST(HalfLifeFrag, CrowbarFragGivesTheWholeMetaLine) {
  HalfLifeHarness run(1);
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:08:01: \"Bob<12><WON:345><Blue>\" killed "
                     "\"Al<13><WON:346><Red>\" with \"crowbar\"\n"),
            1);
  const std::vector<std::string> lines = run.metaLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "20011021180801\t0@Unknown\tAl\tBob\t\t\t0\t\t\t\t\t\t\t");
}

struct NameCase {
  int mode;
  const char* line;
  const char* victim;  // column 2
  const char* killer;  // column 3
  const char* suicide;  // column 4
  const char* weapon;   // column 6
};

// Tags cut, bracket groups removed or kept, as each mode's logs need.
TEST(HalfLifeFrag, NamesAreCleanedAsTheModeRequires) {
  const NameCase cases[] = {
      // Three tags; the bracket group goes from frag names only.
      {1, "\"(1)Bob<12><WON:345><Blue>\" killed \"Al <13><WON:346><Red>\" with \"crowbar\"", "Al",
       "Bob", "", "0"},
      {1, "\"(1)Bob<12><WON:345><Blue>\" committed suicide with \"grenade\"", "(1)Bob", "(1)Bob",
       "4", ""},
      // Mode 6 also removes it from suicide names.
      {6, "\"(1)Bob<12><WON:345><Blue>\" committed suicide with \"rocket\"", "Bob", "Bob", "11",
       ""},
      // One tag: a three-tag name keeps two of them, in square brackets.
      {9, "\"(1)Bob<12>\" killed \"Al<13>\" with crowbar", "Al", "(1)Bob", "", "0"},
      {9, "\"Bob<12><WON:345><Blue>\" killed \"Al<13><WON:346><Red>\" with tank", "Al[13][WON:346]",
       "Bob[12][WON:345]", "", "14"},
      // A suicide name ends at its last '<'.
      {9, "\"Bob<x<12>\" killed self with grenade", "Bob[x", "Bob[x", "4", ""},
      // Two tags.
      {26, "\"(1)Bob<12><Red>\" killed \"Al<13><Blue>\" (weapon \"m16\")", "Al", "Bob", "", "16"},
      {26, "\"Bob<12><WON:345><Red>\" killed \"Al<13><Blue>\" (weapon \"m16\")", "Al", "Bob[12]", "",
       "16"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + ": " + c.line);
    HalfLifeHarness run(c.mode);
    EXPECT_EQ(run.feed(std::string("L 10/21/2001 - 18:08:01: ") + c.line), 1);
    const std::vector<std::string> lines = run.metaLines();
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<std::string> columns = Columns(lines[0]);
    EXPECT_EQ(columns[2], c.victim);
    EXPECT_EQ(columns[3], c.killer);
    EXPECT_EQ(columns[4], c.suicide);
    EXPECT_EQ(columns[6], c.weapon);
  }
}

// Mode 6 patterns name the weapon without quotes; a log line that quotes it
// matches through the quoted form, and the quotes leave the line before the
// names are taken (the warning shows the line as it was handed on).
TEST(HalfLifeFrag, QuotedWeaponMatchesAndIsUnquoted) {
  HalfLifeHarness run(6);
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:08:01: \"Bob<12><WON:345><Blue>\" killed "
                     "\"Al<13><WON:346><Red>\" with \"axe\""),
            1);
  const std::string out = run.feedCapturing(
      {"L 10/21/2001 - 18:08:02: \"<12><WON:345><Blue>\" killed \"Al<13><WON:346><Red>\" with \"axe\""});
  EXPECT_EQ(out,
            "Warning: A player's frag/death name is empty! Ignoring line:\n"
            "  L 10/21/2001 - 18:08:02: \"<12><WON:345><Blue>\" killed \"Al<13><WON:346><Red>\" "
            "with axe\n");
  const std::vector<std::string> lines = run.metaLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "20011021180801\t0@Unknown\tAl\tBob\t\t\t2\t\t\t\t\t\t\t");
}

TEST(HalfLifeFrag, EmptySuicideNameIsReported) {
  HalfLifeHarness run(1);
  const std::string line = "L 10/21/2001 - 18:08:01: \" <12><WON:345><Blue>\" committed suicide with \"grenade\"";
  EXPECT_EQ(run.feedCapturing({line}),
            "Warning: A player's suicide name is empty! Ignoring line:\n  " + line + "\n");
  EXPECT_TRUE(run.metaLines().empty());
}

// "killed by world with headshot" holds pattern 23 (killed @ with headshot,
// a frag) and pattern 32 (a suicide): the higher index decides.
TEST(HalfLifeFrag, HigherIndexedPatternWins) {
  HalfLifeHarness run(8);
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:08:01: \"Bob<12><WON:345><CT>\" killed by world with headshot"), 1);
  const std::vector<std::string> lines = run.metaLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "20011021180801\t0@Unknown\tBob\tBob\t5\t\t\t\t\t\t\t\t\t");
}

// Log start counts a map run; Loading map names it (first letter upper
// case). Only the modes of the short keyword set echo the line.
TEST(HalfLifeFrag, LoadingMapSetsTheMapAndIsEchoedByShortSetModes) {
  const std::string loading = "L 10/21/2001 - 18:00:00: Loading map \"crossfire\"";
  struct Case {
    int mode;
    std::string echo;
    std::string frag;
  };
  const Case cases[] = {
      {1, "", "\"Bob<12><WON:345><Blue>\" killed \"Al<13><WON:346><Red>\" with \"crowbar\""},
      {9, loading + "\n", "\"Bob<12>\" killed \"Al<13>\" with crowbar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    HalfLifeHarness run(c.mode);
    EXPECT_EQ(run.feedCapturing({"L 10/21/2001 - 18:00:00: Log file started (file \"x.log\")", loading}),
              c.echo);
    EXPECT_EQ(run.path().mapName, "Crossfire");
    EXPECT_EQ(run.path().mapCount, 1);
    EXPECT_EQ(run.feed("L 10/21/2001 - 18:08:01: " + c.frag), 1);
    const std::vector<std::string> lines = run.metaLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Columns(lines[0])[1], "1@Crossfire");
  }
}

// A keyword line produces no meta line even when it also holds a frag
// phrase. A Loading map line longer than the keyword names the map with
// whatever follows the keyword, even nothing; only a line that is the bare
// keyword gives "Unknown".
TEST(HalfLifeFrag, KeywordLinesProduceNoMetaLine) {
  HalfLifeHarness run(1);
  run.path().mapName = "Crossfire";
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:00:00: Loading map \"\" \"Bob<1><2><3>\" killed "
                     "\"Al<4><5><6>\" with \"crowbar\""),
            0);
  // The quotes at both ends go: two in front, one at the end.
  EXPECT_EQ(run.path().mapName, " \"Bob<1><2><3>\" killed \"Al<4><5><6>\" with \"crowbar");
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:00:00: Loading map \"\""), 0);
  EXPECT_EQ(run.path().mapName, "");
  run.path().mapName = "Crossfire";
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:00:00: Loading map "), 0);
  EXPECT_EQ(run.path().mapName, "");
  EXPECT_EQ(run.feed("Loading map "), 0);
  EXPECT_EQ(run.path().mapName, "Unknown");
  EXPECT_TRUE(run.metaLines().empty());
}

// A matched line without the date prefix gets an empty column 0.
TEST(HalfLifeFrag, LineWithoutDatePrefixHasEmptyDate) {
  HalfLifeHarness run(1);
  EXPECT_EQ(run.feed("\"Bob<1><2><3>\" killed \"Al<4><5><6>\" with \"crowbar\""), 1);
  const std::vector<std::string> lines = run.metaLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "\t0@Unknown\tAl\tBob\t\t\t0\t\t\t\t\t\t\t");
}

TEST(HalfLifeFrag, NotesModeWritesNamesAndMarksThem) {
  HalfLifeHarness run(1, /*notes=*/true);
  run.feed("L 10/21/2001 - 18:08:01: \"Bob<12><WON:345><Blue>\" killed \"Al<13><WON:346><Red>\" with \"bolt\"");
  run.feed("L 10/21/2001 - 18:08:02: \"Bob<12><WON:345><Blue>\" committed suicide with \"grenade\"");
  const std::vector<std::string> lines = run.metaLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "20011021180801\t0@Unknown\tAl\tBob\t\t\tCrossbow\t\t\t\t\t\t\t");
  EXPECT_EQ(lines[1], "20011021180802\t0@Unknown\tBob\tBob\tCaught own grenade.\t\t\t\t\t\t\t\t\t");
  for (int i = 0; i < 14; ++i) EXPECT_EQ(run.path().weaponSeen[i], i == 5 ? 1 : 0) << i;
  for (int i = 0; i < 13; ++i) EXPECT_EQ(run.path().damageSeen[i], i == 4 ? 1 : 0) << i;
}

// A banned frag writes nothing, and the next line's meta line carries
// nothing of it.
TEST(HalfLifeFrag, BannedFragLeavesNothingBehind) {
  HalfLifeHarness run(1);
  vortest::TempDir dir;
  vortest::WriteFile(dir / "banlist.txt", "bob\n");
  vorprep_test::CaptureRun([&] { vorprep::readBanListFrom((dir / "banlist.txt").string(), run.path().filters); });

  EXPECT_EQ(run.feed("L 10/21/2001 - 18:08:01: \"Bob<12><WON:345><Blue>\" killed "
                     "\"Al<13><WON:346><Red>\" with \"crowbar\""),
            0);
  EXPECT_EQ(run.path().filters.bannedLines, 1);
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:08:02: \"Cy<14><WON:347><Red>\" committed suicide with \"grenade\""),
            1);
  const std::vector<std::string> lines = run.metaLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "20011021180802\t0@Unknown\tCy\tCy\t4\t\t\t\t\t\t\t\t\t");
}

TEST(HalfLifeFrag, UnknownLinesAreIgnored) {
  HalfLifeHarness run(8);
  EXPECT_EQ(run.feedCapturing({"L 08/05/2013 - 20:55:16: \"Heather_Graham<10><BOT><TERRORIST>\" "
                               "killed \"Polymorph<11><BOT><CT>\" with \"shield\"",
                               "L 08/05/2013 - 20:50:36: World triggered \"Round_Start\"", ""}),
            "");
  EXPECT_TRUE(run.metaLines().empty());
}

}  // namespace
