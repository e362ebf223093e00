// Buddy comparison tables: the value bands and their legend, the ten kinds of
// figures, the notices, and the empty cases, against HTML worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game_catalogue.h"
#include "statsgen/site/colour_classes.h"
#include "statsgen/site/tables.h"
#include "tables_fixture.h"
#include "console_capture.h"

namespace {

using namespace tablestest;
using vortally::BuddyTableVariant;
using enum vortally::BuddyTableVariant;
using vortally::cINVintensity;
using vortally::cspectrum;

// Class name of intensity grade `grade`. In these tests grade 0 is the top band and grade 9 a
// value below every band.
std::string Heat(int grade) { return cINVintensity[grade]; }

// A value cell coloured by the grade of the band the value falls in.
std::string Graded(int grade, int v) {
  return "<td align=right class=" + Heat(grade) + "><span class=small>" + std::to_string(v) +
         "</span></td>";
}
// Cells of the derived rows (Incidents, Netto, Netto%) carry no grade and print any value,
// negative ones included.
std::string Plain(int v) { return "<td align=right class=sbg>" + std::to_string(v) + "</td>"; }
// A cell holding 0 prints as an uncoloured blank.
const std::string kZero = "<td class=sbg>&nbsp;</td>";

// Expected table head: one numbered column per buddy in its spectrum class, then the sum heading
// and the Intensity heading.
std::string Head(const std::string& title, const std::string& sumHeading, int columns) {
  std::string html =
      "<table align=center border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
      "  <tr><td class=title>Comparison&nbsp;&nbsp;-&nbsp;&nbsp;" +
      title +
      "</td></tr>\n"
      "  <tr><td nowrap>\n"
      "  <table cellpadding=1 cellspacing=1 border=0 bgcolor=#000000>\n"
      "    <tr>\n"
      "    <td colspan=2 class=sbg>&nbsp;</td>\n";
  for (int c = 0; c < columns; ++c) {
    const std::string cell = "<td align=right width=15 class=" + std::string(cspectrum[c]) +
                             "><span class=small>" + std::to_string(c + 1) + "</span></td>";
    // Even-index cells start with an indent and end with a newline; odd ones are appended bare.
    // The newline added after the loop then ends the last line.
    html += c % 2 == 0 ? "    " + cell + "\n" : cell;
  }
  return html +
         "\n"
         "    <td align=center class=sbg><span class=blue>&nbsp;&nbsp;" +
         sumHeading +
         "&nbsp;&nbsp;</span></td>\n"
         "    <td align=center class=sbg><em>&nbsp;&nbsp;Intensity&nbsp;&nbsp;</em></td></tr>\n";
}

// One data row; `cells` are already joined with their leading blanks.
std::string Row(const std::string& name, int number, const std::string& cells, long sum,
                int legendGrade, const std::string& legend) {
  // The row number is passed in rather than counted, so rows left out keep their gaps. The last
  // cell is the legend band of this display position, with that band's grade.
  return "    <tr>\n"
         "    <td align=right nowrap class=sbg>&nbsp;" +
         name +
         "&nbsp;</td>\n"
         "    <td align=right class=sbg>" +
         std::to_string(number) + "</td>\n" + cells +
         "\n"
         "    <td align=right class=sbg>" +
         std::to_string(sum) +
         "&nbsp;</td>\n"
         "    <td align=center class=" +
         Heat(legendGrade) + "><span class=small>" + legend + "</span></td></tr>\n";
}

std::string Bottom(const std::vector<long>& sums) {
  std::string html =
      "    <tr>\n"
      "    <td align=right colspan=2 class=sbg><span class=blue>&nbsp;Player Sums&nbsp;</span>"
      "</td>\n";
  long total = 0;
  for (std::size_t c = 0; c < sums.size(); ++c) {
    const std::string cell = "<td align=right class=" + std::string(cspectrum[c]) +
                             "><span class=small>" + std::to_string(sums[c]) + "</span></td>";
    // Same pairing as the head, so the expected bottom row lines up with it. The total is the sum
    // of all column sums.
    html += c % 2 == 0 ? "    " + cell + "\n" : cell;
    total += sums[c];
  }
  return html +
         "\n"
         "    <td align=right class=sbg><span class=blue><b>" +
         std::to_string(total) +
         "&nbsp;</b></span></td>\n"
         "    <td class=bg>&nbsp;</td></tr>\n"
         "  </table>\n  </td></tr>\n</table>\n";
}

std::string Show(const StatsInfo& g, const vortally::BuddyMatrixDims& dims,
                 const std::vector<std::string>& rowNames, const vortally::CountMatrix& cells) {
  return Capture([&](std::FILE* out) {
    // Prints one matrix with Frags as both title and sum heading, and returns the captured page.
    vortally::TableBuddyShowMatrix(out, g, dims, {"Frags", "Frags", "Player Sums"}, rowNames,
                                   cells);
  });
}

std::string Calc(const StatsInfo& g, BuddyTableVariant variant) {
  // Builds and prints the table of one variant from the run's buddies and players.
  return Capture(
      [&](std::FILE* out) { vortally::TableBuddyCalcMatrix(out, g, g.players, variant); });
}

TEST(TableBuddyShowMatrix, FourUsedRowsUpToTenGiveFourBandsAndKeepRowNumberGaps) {
  // Rows 1, 2, 4, 5 hold values, row 3 none: bands 8-10, 6-7, 3-5, 1-2 with
  // grades 0, 2, 5, 7; the third buddy has nothing at all.
  const StatsInfo g = MakeRun(1);
  // Indexed column first: cells[1][4] = 8 is the second buddy's value in row W5.
  const vortally::CountMatrix cells = {{10, 3, 0, 1, 0}, {0, 6, 0, 2, 8}, {0, 0, 0, 0, 0}};
  const std::string html = Show(g, {3, 5, 0}, {"W1", "W2", "W3", "W4", "W5"}, cells);
  // Row sums are 10, 9, 3 and 8, and the column sums are 14 and 16. Each value takes the grade of
  // its band; for example, 3 lies in 3-5, grade 5. The legend cell follows display order instead:
  // the first shown row carries the top band and the fourth the lowest, whatever values the row
  // holds.
  EXPECT_EQ(
      html,
      Head("Frags", "Frags", 3) +
          Row("W1", 1, "    " + Graded(0, 10) + "    " + kZero + "    " + kZero, 10, 0, "8-10") +
          Row("W2", 2, Graded(5, 3) + Graded(2, 6) + kZero, 9, 2, "6-7") +
          Row("W4", 4, "    " + Graded(7, 1) + "    " + Graded(7, 2) + "    " + kZero, 3, 5,
              "3-5") +
          Row("W5", 5, kZero + Graded(0, 8) + kZero, 8, 7, "1-2") + Bottom({14, 16, 0}));
}

TEST(TableBuddyShowMatrix, EmptyMatrixOrNothingToShow) {
  const StatsInfo g = MakeRun(1);
  // No columns: nothing on the page; without buddies configured (the
  // default) that is no error and nothing is printed, with buddies it is.
  vortest::ConsoleCapture capture;
  // Zero columns with four rows produce no table.
  std::string page = Show(g, {0, 4, 0}, {"a", "b", "c", "d"}, {});
  EXPECT_EQ(capture.take(), "");
  EXPECT_EQ(page, "");
  StatsInfo withBuddies = MakeRun(1);
  withBuddies.buddyCount = 2;
  page = Show(withBuddies, {0, 4, 0}, {"a", "b", "c", "d"}, {});
  // With buddies configured, an empty matrix is reported on the console, and the page still gets
  // nothing.
  EXPECT_EQ(capture.take(), "Error: TableBuddyShowMatrix matrix size is size 0x4!\n");
  EXPECT_EQ(page, "");

  // All cells 0: the head and a bottom row of zero sums, no data rows.
  EXPECT_EQ(Show(g, {2, 3, 0}, {"a", "b", "c"}, {{0, 0, 0}, {0, 0, 0}}),
            Head("Frags", "Frags", 2) + Bottom({0, 0}));
}

// Two buddies chosen from three players, the second buddy first in the array.
StatsInfo BuddyRun(std::int32_t m) {
  // Players are Bea (0), Other (1) and Al (2). buddies[0] = 2 puts Al in column 1 and Bea in
  // column 2, and Other gets no column.
  StatsInfo g = MakeRun(m);
  AddPlayer(g, "Bea");
  AddPlayer(g, "Other");
  AddPlayer(g, "Al");
  g.buddyCount = 2;
  g.buddies[0] = 2;
  g.buddies[1] = 0;
  return g;
}

TEST(TableBuddyCalcMatrix, OverviewKeepsDerivedRowsOutOfColoursAndPlayerSums) {
  // Half-Life logs no events, so the Events row stays empty and is not shown.
  StatsInfo g = BuddyRun(1);
  PlInfo& al = *g.players[2];
  al.weaponFrags[0] = 4;
  al.weaponFrags[2] = 2;
  al.weaponDeaths[1] = 12;
  al.suicidesPerType[0] = 1;
  PlInfo& bea = *g.players[0];
  bea.weaponFrags[0] = 3;
  bea.weaponDeaths[0] = 1;
  // Al: 6, 12, 1, incidents 19, netto -7, netto% -700/19 = -36.
  // Bea: 3, 1, 0, incidents 4, netto 2, netto% 50.
  // Six used rows, top 12: bands 11-12, 9-10, 7-8, 5-6, 3-4, 1-2 with
  // grades 0, 1, 3, 5, 6, 8.
  EXPECT_EQ(Calc(g, kBuddyOverview),
            Head("Overview", "Data", 2) +
                Row("Frags", 1, "    " + Graded(5, 6) + "    " + Graded(6, 3), 9, 0, "11-12") +
                Row("Deaths", 2, Graded(0, 12) + Graded(8, 1), 13, 1, "9-10") +
                Row("Suicides", 3, Graded(8, 1) + kZero, 1, 3, "7-8") +
                Row("Incidents", 5, Plain(19) + Plain(4), 23, 5, "5-6") +
                Row("Netto", 6, Plain(-7) + Plain(2), -5, 6, "3-4") +
                Row("Netto%", 7, "    " + Plain(-36) + "    " + Plain(50), 14, 8, "1-2") +
                Bottom({19, 4}));
}

TEST(TableBuddyCalcMatrix, OverviewShowsEventsOnlyWhenTheLogHasThem) {
  StatsInfo g = BuddyRun(47);
  g.players[2]->weaponFrags[0] = 2;
  g.players[2]->eventsPerType[3] = 5;
  // Game mode 47 with metadata[11] set shows the Events row, and its 5 events add to Al's column
  // sum.
  g.metadata[11] = 1;
  const std::string withEvents = Calc(g, kBuddyOverview);
  EXPECT_NE(withEvents.find("&nbsp;Events&nbsp;"), std::string::npos);
  // Player Sums count the events: 2 + 5.
  EXPECT_NE(withEvents.find("    <td align=right class=" + std::string(cspectrum[0]) +
                            "><span class=small>7</span></td>\n"),
            std::string::npos);

  // With the flag cleared the row is gone, even though the player still has events.
  g.metadata[11] = 0;
  EXPECT_EQ(Calc(g, kBuddyOverview).find("&nbsp;Events&nbsp;"), std::string::npos);
}

TEST(TableBuddyCalcMatrix, WeaponRowsAreNamedAndNumberedByTheVocabulary) {
  StatsInfo g = BuddyRun(1);
  g.players[2]->weaponFrags[0] = 4;
  // Weapon index 3 is shown as row 4 under its vocabulary name; weapon rows nobody used are left
  // out.
  g.players[0]->weaponFrags[3] = 2;
  const std::string first = vortally::WeaponName(1, 0);
  const std::string fourth = vortally::WeaponName(1, 3);
  // Two used rows, top 4: bands 3-4 (grade 0) and 1-2 (grade 5).
  EXPECT_EQ(Calc(g, kBuddyFrags), Head("Frags", "Frags", 2) +
                            Row(first, 1, "    " + Graded(0, 4) + "    " + kZero, 4, 0, "3-4") +
                            Row(fourth, 4, "    " + kZero + "    " + Graded(5, 2), 2, 5, "1-2") +
                            Bottom({4, 2}));
  // The deaths variant carries its own title.
  EXPECT_NE(Calc(g, kBuddyDeaths).find("Comparison&nbsp;&nbsp;-&nbsp;&nbsp;Deaths</td>"), std::string::npos);
}

TEST(TableBuddyCalcMatrix, NegativeEventScoresFallIntoNoBand) {
  StatsInfo g = BuddyRun(47);
  g.metadata[11] = g.metadata[12] = 1;
  // eventScore is in tenths, so 15 shows as ( 1.5) and -20 as (-2.0) in the row label.
  g.eventScore[0] = 15;
  g.eventScore[1] = -20;
  g.players[2]->eventsPerType[0] = 3;  // 3 x 1.5 = 4.5, cut to 4
  g.players[2]->eventsPerType[1] = 2;  // 2 x -2.0 = -4
  const std::string html = Calc(g, kBuddyEventPoints);
  const std::string e0 = vortally::EventName(47, 0);
  const std::string e1 = vortally::EventName(47, 1);
  // Two used rows, top 4: bands 3-4 (grade 0) and 1-2 (grade 5); -4 takes grade 9.
  EXPECT_NE(html.find(Row(e0 + " ( 1.5)", 1, "    " + Graded(0, 4) + "    " + kZero, 4, 0, "3-4")),
            std::string::npos);
  EXPECT_NE(html.find(Row(e1 + " (-2.0)", 2, Graded(9, -4) + kZero, -4, 5, "1-2")),
            std::string::npos);
  // Al's points 4 and -4 sum to 0, so both column sums and the total are 0. The -4 row still
  // carries the second legend band 1-2, because the legend follows display order.
  EXPECT_NE(html.find(Bottom({0, 0})), std::string::npos);
}

TEST(TableBuddyCalcMatrix, MissingDataAndUnbuiltKindsWriteNotices) {
  StatsInfo g = BuddyRun(47);
  // The notice names the game from the game table entry for mode 47.
  const std::string game = vor::game[47];
  struct Case {
    BuddyTableVariant variant;
    std::array<int, 4> flags;  // metadata 9, 10, 11, 12
    std::string notice;
  };
  // Each kind checks its own flag: Events fails with metadata 12 cleared, EventPoints with 11, and
  // Roles with 10. The streak and placement kinds print the "yet" notice, with a leading blank,
  // even when every flag is cleared.
  const std::vector<Case> cases = {
      {kBuddyEvents, {1, 1, 1, 0}, "[Not available for " + game + " - no event data!]\n"},
      {kBuddyEventPoints, {1, 1, 0, 1}, "[Not available for " + game + " - no event data!]\n"},
      {kBuddyRoles, {1, 0, 1, 1}, "[Not available for " + game + " - no role data!]\n"},
      {kBuddyFragStreaks, {1, 1, 1, 1}, " [Not available for " + game + " - yet :)]\n"},
      {kBuddyDeathStreaks, {1, 1, 1, 1}, " [Not available for " + game + " - yet :)]\n"},
      {kBuddyPlacedAt, {0, 0, 0, 0}, " [Not available for " + game + " - yet :)]\n"},
  };
  for (const Case& c : cases) {
    // Each case overwrites all four flags, so nothing carries over from the case before.
    for (int k = 0; k < 4; ++k) g.metadata[9 + k] = c.flags[k];
    EXPECT_EQ(Calc(g, c.variant), c.notice) << "variant " << c.variant;
  }
}

TEST(TableBuddyCalcMatrix, RolesNobodyPlayedGiveOnlyHeadAndZeroSums) {
  StatsInfo g = BuddyRun(47);
  // With metadata 9 and 10 set and no roles played, the table has only the head and zero sums.
  g.metadata[9] = g.metadata[10] = 1;
  EXPECT_EQ(Calc(g, kBuddyRoles), Head("Roles", "Roles", 2) + Bottom({0, 0}));

  // Role 1 is shown as row 2 in Bea's column. One used row with a top value of 3 gives the single
  // band 1-3 at grade 0.
  g.players[0]->roleIncidents[1] = 3;
  const std::string html = Calc(g, kBuddyRoles);
  EXPECT_NE(html.find(Row(vortally::RoleName(47, 1), 2, kZero + Graded(0, 3), 3, 0, "1-3")),
            std::string::npos);
}

TEST(TableBuddyCalcMatrix, NoBuddiesLeaveThePageEmpty) {
  StatsInfo g = BuddyRun(1);
  g.buddyCount = 0;
  vortest::ConsoleCapture capture;
  // With buddyCount 0 the variant writes no table at all.
  EXPECT_EQ(Calc(g, kBuddyFrags), "");
  // No buddies is the default: no error message on the console.
  EXPECT_EQ(capture.take(), "");
}

}  // namespace
