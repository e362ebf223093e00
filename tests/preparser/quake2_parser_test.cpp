// The Quake II family line by line: frag and suicide sentences, the names
// cut out of them, the marker lines of each mode and the order in which the
// obituary patterns are tried.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "preparser/meta_writer.h"
#include "preparser/parse_run.h"
#include "preparser/quake2_parser.h"
#include "support/meta_text.h"
#include "support/test_support.h"

namespace {

using vorprep::ParseRun;

struct Parsed {
  std::vector<std::string> meta;  // meta lines, header excluded
  std::unique_ptr<ParseRun> run;
};

// Feeds `lines` (each given a line end) through the family as one log file
// of game mode `mode` and returns the meta lines it wrote.
Parsed Parse(int mode, const std::vector<std::string>& lines, bool notes = false) {
  Parsed result;
  result.run = std::make_unique<ParseRun>();
  ParseRun& path = *result.run;
  vorprep::InitializePathVars(path);
  path.gameMode = mode;
  path.notesMode = notes ? 1 : 0;
  path.logFileNo = 1;
  path.logFileCount = 1;

  vortest::TempDir dir;
  const std::string metaName = (dir / "out.mlg").string();
  vorprep::MetaFile metaFile;
  EXPECT_TRUE(metaFile.open(metaName, false));
  vorprep::Quake2Family family;
  family.prepareFile(path);
  for (const std::string& text : lines) {
    std::string line = text + "\r\n";
    if (family.prepareLine(line, path)) {
      vorprep::writeFragLine(family.ripLogline(line, path), metaFile, path);
    }
  }
  EXPECT_TRUE(metaFile.close());
  result.meta = vortest::SplitLines(vortest::ReadFile(metaName));
  return result;
}

// A meta line of this family as SplitLines returns it (no line end): no
// clock, so column 0 is empty.
using vortest::WithoutLineEnd;

std::string Frag(const std::string& map, const std::string& victim, const std::string& killer,
                 const std::string& weapon) {
  return WithoutLineEnd(vortest::FragText("", map, victim, killer, weapon));
}

std::string Suicide(const std::string& map, const std::string& name, const std::string& kind) {
  return WithoutLineEnd(vortest::SuicideText("", map, name, kind));
}

struct LineCase {
  int mode;
  std::string line;
  std::string expected;  // the meta line, or empty when none is written
};

// Names the case in test output by its mode and line.
void PrintTo(const LineCase& c, std::ostream* os) { *os << "mode " << c.mode << ": " << c.line; }

class Quake2Lines : public testing::TestWithParam<LineCase> {};

TEST_P(Quake2Lines, OneLineGivesItsMetaLine) {
  const LineCase& c = GetParam();
  const Parsed parsed = Parse(c.mode, {c.line});
  if (c.expected.empty()) {
    EXPECT_TRUE(parsed.meta.empty()) << parsed.meta[0];
  } else {
    ASSERT_EQ(parsed.meta.size(), 1u);
    EXPECT_EQ(parsed.meta[0], c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, Quake2Lines,
    testing::Values(
        // Quake II: the final full stop is no part of the killer's name.
        LineCase{2, "Al was railed by Bob.", Frag("0@Unknown", "Al", "Bob", "8")},
        // The suffix "'s rocket" is cut from the end by its length.
        LineCase{2, "Al ate Bob's rocket.", Frag("0@Unknown", "Al", "Bob", "6")},
        LineCase{2, "Al tried to put the pin back in.", Suicide("0@Unknown", "Al", "1")},
        // Names keep inner blanks, lose outer ones and their HTML brackets.
        LineCase{2, "  Big <Al>  was railed by  Bob ", Frag("0@Unknown", "Big [Al]", "Bob", "8")},
        // Both " was railed by " (16) and the suicide " tripped on his own
        // grenade." (17) are in the line: the lower index decides.
        LineCase{2, "Al was railed by Bob tripped on his own grenade.",
                 Frag("0@Unknown", "Al", "Bob tripped on his own grenade", "8")},
        // A line that only names one player is refused by the alias stage.
        LineCase{2, " was railed by Bob.", ""},
        LineCase{2, "Al says hello.", ""},
        // Rocket Arena II drops the final full stop as well.
        LineCase{3, "Al takes Bob's lead.", Frag("0@Unknown", "Al", "Bob", "1")},
        // Daikatana: the name after the phrase is the victim.
        LineCase{18, "Al was sliced open by Bob", Frag("0@Unknown", "Bob", "Al", "3")},
        // Quake 3 Test: ESC colour codes go with the character after them.
        LineCase{7, "\0331Al was railed by Bob\0337", Frag("0@Unknown", "Al", "Bob", "5")},
        LineCase{7, "\0332Al cratered.", Suicide("0@Unknown", "Al", "1")},
        // Team Fortress: the Quake character set is mapped to plain text.
        LineCase{10, "\301l gets sawn in half by B\357b", Frag("0@Unknown", "Al", "Bob", "0")},
        // Hexen II: the invincibility phrases (52, 53) are never tried.
        LineCase{13, "Al got KO'd by Bob's fists of fury!", Frag("0@Unknown", "Al", "Bob", "0")},
        LineCase{13, "The power of invincibility reflects Bob's telefrag", ""},
        // Tribes 2: "LOG: " is dropped and names end before their "(pl" tag.
        LineCase{36, "LOG: Al (pl 3) killed by Bob (pl 5) using disc", Frag("0@Unknown", "Al", "Bob", "2")},
        LineCase{36, "LOG: Al (pl 3) committed suicide (CTRL-K)", Suicide("0@Unknown", "Al", "0")},
        // Weapons Factory: tab-separated records, the victim after the first
        // tab; tabs are not turned into blanks.
        LineCase{21, "Bob\tAl\tKill\tAK47\t1\t", Frag("0@Unknown", "Al", "Bob", "0")},
        LineCase{21, "Al\t\tSuicide\tAK47\t-1\t", Suicide("0@Unknown", "Al", "0")}));

TEST(Quake2Markers, RoundEndsCountMapsWithoutNamingThem) {
  const Parsed parsed = Parse(2, {"Al was railed by Bob.", "Timelimit hit.", "Al was railed by Bob.",
                                  "Fraglimit hit.", "Al tried to put the pin back in."});
  EXPECT_EQ(parsed.meta, (std::vector<std::string>{Frag("0@Unknown", "Al", "Bob", "8"),
                                                   Frag("1@Unknown", "Al", "Bob", "8"),
                                                   Suicide("2@Unknown", "Al", "1")}));
}

const std::string kSeparator = "\035" + std::string(35, '\036') + "\037";

TEST(Quake2Markers, TeamFortressTakesOnlyTheFirstTitleAfterASeparator) {
  const std::string frag = "Al gets sawn in half by Bob";
  const Parsed parsed = Parse(10, {"\002the Slipgate Complex", frag, kSeparator, frag,
                                   "\002the Abyss", frag, "\002e1m2", frag});
  EXPECT_EQ(parsed.meta, (std::vector<std::string>{Frag("0@Unknown", "Al", "Bob", "0"),
                                                   Frag("1@Unknown", "Al", "Bob", "0"),
                                                   Frag("1@The Abyss", "Al", "Bob", "0"),
                                                   Frag("1@The Abyss", "Al", "Bob", "0")}));
}

TEST(Quake2Markers, HexenTakesEveryTitle) {
  const std::string frag = "Al got KO'd by Bob's fists of fury!";
  const std::vector<std::string> lines = {"\002the Mill", frag, kSeparator, "\002", frag,
                                          "\002demo2", frag};
  const std::vector<std::string> expected = {Frag("0@The Mill", "Al", "Bob", "0"),
                                             Frag("1@Unknown", "Al", "Bob", "0"),
                                             Frag("1@Demo2", "Al", "Bob", "0")};
  EXPECT_EQ(Parse(13, lines).meta, expected);
  // SIN reads its level changes with the same markers.
  const std::string sinFrag = "Al was knocked out by Bob";
  EXPECT_EQ(Parse(4, {"\002the Mill", sinFrag, kSeparator, sinFrag}).meta,
            (std::vector<std::string>{Frag("0@The Mill", "Al", "Bob", "0"),
                                      Frag("1@The Mill", "Al", "Bob", "0")}));
}

TEST(Quake2Markers, MapNamesFollowTheirMarkers) {
  struct Case {
    int mode;
    std::vector<std::string> lines;  // markers, then one frag
    std::string map;                 // column 1 of the frag
  };
  const std::string aq2Frag = "Al got his ass kicked by Bob";
  const Case cases[] = {
      // Action Quake II: the closing full stop is dropped; Fraglimit hit.
      // counts a map as well.
      {12, {"Next map in rotation is q2dm1.", aq2Frag}, "0@Q2dm1"},
      {12, {"Fraglimit hit.", "Next map was voted on and is city3.", aq2Frag}, "1@City3"},
      {12, {"Roundlimit hit.", "Timelimit hit.", aq2Frag}, "2@Unknown"},
      {12, {"Next map in rotation is ", aq2Frag}, "0@Unknown"},
      {44, {"Timelimit hit.", "Next map in rotation is urban.", "Al was knocked out by Bob"},
       "1@Urban"},
      // Kingpin: the text after the marker, unchanged.
      {11, {"Fraglimit hit.", "DM changelevel: kpdm1", "Al was mashed by Bob"}, "1@Kpdm1"},
      // Tribes 2: a mission start counts and names the map.
      {36, {"LOG: LOADING MISSION: Katabatic", "LOG: Al killed by Bob using disc"}, "1@Katabatic"},
      // Quake 3 Test and Daikatana only count.
      {7, {"Bob hit the fraglimit.", "Al was railed by Bob"}, "1@Unknown"},
      {18, {"Time has expired!", "The score limit has been reached!", "Al was sliced open by Bob"},
       "2@Unknown"},
      // Weapons Factory: the map is the first field after tab, tab, "Map", tab.
      {21, {"\t\tMap\twfctf1\t\t12.5", "Bob\tAl\tKill\tAK47\t1\t"}, "0@Wfctf1"},
  };
  for (const Case& c : cases) {
    const Parsed parsed = Parse(c.mode, c.lines);
    ASSERT_EQ(parsed.meta.size(), 1u) << "mode " << c.mode << ": " << c.lines[0];
    const std::string column1 = parsed.meta[0].substr(1, parsed.meta[0].find('\t', 1) - 1);
    EXPECT_EQ(column1, c.map) << "mode " << c.mode << ": " << c.lines[0];
  }
}

TEST(Quake2NotesMode, WeaponAndSuicideNamesReplaceTheIndexes) {
  const Parsed parsed =
      Parse(2, {"Al was railed by Bob.", "Al tried to put the pin back in."}, /*notes=*/true);
  EXPECT_EQ(parsed.meta,
            (std::vector<std::string>{Frag("0@Unknown", "Al", "Bob", "Railgun"),
                                      Suicide("0@Unknown", "Al", "Tried to put the pin back in.")}));
  EXPECT_EQ(parsed.run->weaponSeen[8], 1);
  EXPECT_EQ(parsed.run->weaponSeen[6], 0);
  EXPECT_EQ(parsed.run->damageSeen[1], 1);
}

}  // namespace
