/*
 * Checks the meta line and its helpers. A meta line is thirteen columns, each ended by a tab, with
 * the line ended by a newline. formatMetaLine writes it, and splitMetaLine and parseMetaLine read
 * it back. The helpers read single columns: the "run@name" map field, index numbers and 14-digit
 * dates. The player records "#aka" and "#bot" share the file with meta lines.
 */
#include "common/meta_line.h"

#include <gtest/gtest.h>

#include <string>

#include "common/game_catalogue.h"

namespace {

using vor::MetaFields;
using vor::MetaLine;

// A Half-Life frag line as the writer builds it.
MetaLine halfLifeFrag() {
  // Only the date, map run, victim, killer and weapon columns are filled; the other eight stay
  // empty.
  MetaLine line;
  line[vor::kColDate] = "20010805205000";
  line[vor::kColMapRun] = "3@Crossfire";
  line[vor::kColVictim] = "Bob";
  line[vor::kColKiller] = "Alice";
  line[vor::kColFragWeapon] = "7";
  return line;
}

TEST(MetaLine, FormatsThirteenTabTerminatedFields) {
  // Empty columns show as bare tabs. Here the killer is field index 3 and the weapon "7" index 6;
  // the seven tabs after it end field 6 and the six empty fields 7 to 12.
  EXPECT_EQ(vor::formatMetaLine(halfLifeFrag()), "20010805205000\t3@Crossfire\tBob\tAlice\t\t\t7\t\t\t\t\t\t\t\n");
  EXPECT_EQ(vor::formatMetaLine(MetaLine{}), std::string(13, '\t') + "\n");
}

TEST(MetaLine, WrittenLineReadsBackUnchanged) {
  MetaLine unreal;
  // Each field gets its own text, so two swapped columns would fail the comparison.
  for (int c = 0; c < vor::kMetaColumns; ++c) unreal.field[c] = "f" + std::to_string(c);
  for (const MetaLine& line : {halfLifeFrag(), unreal, MetaLine{}}) {
    const std::string text = vor::formatMetaLine(line);
    auto back = vor::parseMetaLine(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(back->field, line.field) << text;
  }
}

TEST(MetaLine, SplitAcceptsLineEndsAndRejectsWrongTabCounts) {
  // Exactly 13 tabs are accepted, ended by "\n", by "\r\n" or by nothing; 12, 14 or none are
  // rejected.
  const std::string twelve(12, '\t'), thirteen(13, '\t'), fourteen(14, '\t');
  struct Case {
    std::string text;
    bool ok;
  } cases[] = {
      {vor::formatMetaLine(halfLifeFrag()), true},
      {"20010805205000\t3@Crossfire\tBob\tAlice\t\t\t7\t\t\t\t\t\t\t\r\n", true},
      {"20010805205000\t3@Crossfire\tBob\tAlice\t\t\t7\t\t\t\t\t\t\t", true},  // last line, no end
      {thirteen, true},
      {twelve + "\n", false},
      {fourteen + "\n", false},
      {"", false},
  };
  for (const Case& c : cases) {
    MetaFields fields;
    // Split and parse must accept and reject the same texts.
    EXPECT_EQ(vor::splitMetaLine(c.text, fields), c.ok) << c.text;
    EXPECT_EQ(vor::parseMetaLine(c.text).has_value(), c.ok) << c.text;
  }
  MetaFields fields;
  ASSERT_TRUE(vor::splitMetaLine(cases[1].text, fields));
  EXPECT_EQ(fields[vor::kColKiller], "Alice");
  EXPECT_EQ(fields[vor::kColFragWeapon], "7");
  EXPECT_EQ(fields[vor::kColEventTwo], "");
}

TEST(MetaLine, ClearEmptiesEveryField) {
  MetaLine line = halfLifeFrag();
  line.clear();
  EXPECT_EQ(line.field, MetaLine{}.field);
}

TEST(MetaLine, HeaderNamesTheGameAndItsFlags) {
  std::string out;
  vor::appendMetaHeader(vor::kModeHalfLife, out);
  // The header is the game name on one line, then the mode's thirteen metadata flags, each
  // followed by a tab.
  EXPECT_EQ(out, "Half-Life\n1\t1\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t0\t\n");
  EXPECT_EQ(vor::countTabs(out), 13);
}

TEST(MetaLine, MapRunWrittenAndReadBack) {
  std::string field;
  // appendMapRun adds to the field rather than replacing it, so the second call leaves
  // "12@q2dm1-4@".
  vor::appendMapRun(12, "q2dm1", field);
  EXPECT_EQ(field, "12@q2dm1");
  vor::appendMapRun(-4, "", field);
  EXPECT_EQ(field, "12@q2dm1-4@");

  struct Case {
    std::string_view field;
    std::int32_t run;
    std::string_view name;
  } cases[] = {
      {"12@q2dm1", 12, "q2dm1"},
      {"q2dm1", 0, "q2dm1"},       // no "@": no number, the whole text is the name
      {"Bob@dm1", 0, "dm1"},       // no number before the "@"
      {"3@a@b", 3, "a@b"},         // the first "@" divides
      {"-4@x", -4, "x"},
      {"7@", 7, ""},
      {"99999999999@big", 2147483647, "big"},  // saturates
  };
  for (const Case& c : cases) {
    // The number before the first "@" is the run and the rest is the name. Text without a number
    // gives run 0. Text without an "@" is all name. A number too large for int32 gives 2147483647.
    const vor::MapRun run = vor::parseMapRun(c.field);
    EXPECT_EQ(run.run, c.run) << c.field;
    EXPECT_EQ(run.name, c.name) << c.field;
  }
}

TEST(MetaLine, NumberColumnsAsRead) {
  struct Case {
    std::string_view field;
    std::int32_t index;
  } cases[] = {
      {"", -1}, {"0", 0}, {"17", 17}, {"-1", -1}, {"117", 117}, {"x", 0}, {" 5", 5}, {"8z", 8},
  };
  // Empty gives -1; otherwise leading blanks are skipped and leading digits read, so "x" gives 0
  // and "8z" gives 8.
  for (const Case& c : cases) EXPECT_EQ(vor::metaIndex(c.field), c.index) << c.field;

  struct DateCase {
    std::string_view field;
    std::int32_t day, time;
  } dates[] = {
      {"20010805205000", 20010805, 205000},
      {"20010805", 20010805, 0},   // no time of day
      {"2001", 2001, 0},
      {"", 0, 0},
      {"20010805000009", 20010805, 9},
  };
  for (const DateCase& c : dates) {
    // The first eight digits are the day and the rest the time, so a field of eight or fewer
    // digits has time 0.
    const vor::MetaDate date = vor::parseMetaDate(c.field);
    EXPECT_EQ(date.day, c.day) << c.field;
    EXPECT_EQ(date.time, c.time) << c.field;
  }
}

TEST(PlayerRecord, WrittenAndReadBack) {
  using vor::PlayerRecord;
  using vor::PlayerRecordKind;
  std::string out;
  vor::appendPlayerRecord({PlayerRecordKind::kAlsoKnownAs, "Ann", "Annie"}, out);
  vor::appendPlayerRecord({PlayerRecordKind::kBot, "Sarge", ""}, out);
  // Each record is its tag, a name and, for "#aka" only, a second name, every field ended by a
  // tab.
  EXPECT_EQ(out, "#aka\tAnn\tAnnie\t\n#bot\tSarge\t\n");
  EXPECT_EQ(vor::parsePlayerRecord("#aka\tAnn\tAnnie\t\n"),
            (PlayerRecord{PlayerRecordKind::kAlsoKnownAs, "Ann", "Annie"}));
  EXPECT_EQ(vor::parsePlayerRecord("#bot\tSarge\t\r\n"), (PlayerRecord{PlayerRecordKind::kBot, "Sarge", ""}));
  EXPECT_TRUE(vor::isPlayerRecordLine("#bot\tSarge\t\n"));
  EXPECT_FALSE(vor::isPlayerRecordLine("20010805205000\t3@Crossfire\t"));
  EXPECT_FALSE(vor::isPlayerRecordLine(""));
}

TEST(PlayerRecord, MalformedRecordsAreRejected) {
  for (const char* line : {"#aka\tAnn\t\n", "#aka\tAnn\t\t\n", "#aka\t\tAnnie\t\n", "#bot\t\t\n",
                           "#bot\tSarge\tx\t\n", "#bot\tSarge", "#ban\tSarge\t\n", "#", ""}) {
    // Rejected: a missing or empty name, a "#bot" with a second field, an unknown tag, no closing
    // tab, and empty text.
    EXPECT_FALSE(vor::parsePlayerRecord(line).has_value()) << line;
  }
}

}  // namespace
