// Ranking matrix, ranked player list and ranking summary, checked against
// HTML written out by hand from small ranked runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statsgen/site/colour_classes.h"
#include "statsgen/site/tables.h"
#include "tables_fixture.h"

namespace {

using namespace tablestest;
using vortally::RankedListVariant;
using enum vortally::RankedListVariant;
using vortally::RankingMatrixVariant;
using enum vortally::RankingMatrixVariant;
using vortally::cINVintensity;

// Heat indexes cINVintensity directly, so callers pass a table entry, not a grade. Place colours
// use the grade itself, so place 1 is Heat(0). The intensity variants' worked comments map grade 6
// to entry 3 and grade 0 to entry 9, that is, entry = 9 minus grade. The tests only pass 0 to 9.
std::string Heat(int grade) { return cINVintensity[grade]; }

// A run whose first players are ranked with the given frag matrix.
StatsInfo RankedRun(const std::vector<std::string>& names, const vortally::CountMatrix& matrix) {
  // Players are appended in the order of names, so player k owns row and column k of the matrix.
  StatsInfo g = MakeRun(1);
  for (const auto& name : names) AddPlayer(g, name);
  g.rankMatrix = matrix;
  // rankedCount comes from the matrix, not from the names. With fewer matrix rows than names, only
  // the first names count as ranked.
  g.rankedCount = static_cast<std::int32_t>(matrix.size());
  // 100 is above every player count used here, so no table is cut until a test lowers rankShown,
  // as ShowsAtMostRankShownPlayers does with 2.
  g.rankShown = 100;
  // With showRank at 1 the summary prints scores. CensoredScoresAndEmptySumsShowNoFigures sets it
  // to 0 to get -censored- cells instead.
  g.showRank = 1;
  return g;
}

// Hands the run's own player list to the writer and returns everything it printed, so a whole
// variant can be compared as one string.
std::string Matrix(const StatsInfo& g, RankingMatrixVariant variant) {
  return Capture([&](std::FILE* out) { vortally::TableRankingMatrix(out, g, g.players, variant); });
}

// --- Matrix ------------------------------------------------------------------

// A fragged B three times, B fragged A once.
const vortally::CountMatrix kThreeOne = {{0, 3}, {1, 0}};

// This header is shared by both intensity variants. It hard-codes 2 ranked players and column
// numbers 1 and 2, so it only fits two-player runs such as kThreeOne.
std::string IntensityHead(const std::string& word) {
  return "<table align=center border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
         "  <tr><td class=title>\n"
         "     <span class=blue>" +
         word +
         "</span> Matrix for the\n"
         "     <span class=blue>2</span> ranked players with the most incidents vs. ranked, most first"
         "</td></tr>\n"
         "  <tr><td nowrap>\n"
         "  <table cellpadding=1 cellspacing=1 border=0>\n"
         "    <tr>\n"
         "    <td align=center colspan=2 class=sbg>Player</td>\n"
         "    <td align=right width=15 class=sbg><span class=small>1</span></td>\n"
         "    <td align=right width=15 class=sbg><span class=small>2</span></td>\n"
         "\n"
         "    <td align=center class=sbg><span class=blue>&nbsp;Frags&nbsp;</span></td></tr>\n";
}

// Builds one right-aligned small-text cell with a colour class. It is used alike for row numbers,
// matrix entries and the Deaths row.
std::string Cell(const std::string& cls, const std::string& v) {
  return "<td align=right class=" + cls + "><span class=small>" + v + "</span></td>";
}

// In the intensity variants the diagonal stays uncoloured and empty.
const std::string kBlankDiagonal = "<td align=right class=text>&nbsp;</td>";

// Intensity rows number their player with a plain sbg cell, whereas the plain variants colour that
// number by place.
std::string RowHead(const std::string& name, int number) {
  return "    <tr>\n    <td align=right nowrap class=sbg data-player>&nbsp;" + name + "&nbsp;</td>" +
         Cell("sbg", std::to_string(number)) + "\n";
}

// Holds a player's row sum against the shown ranked players.
std::string RowTail(const std::string& sum) {
  return "\n    <td align=center class=sbg><span class=small>" + sum + "</span></td></tr>\n";
}

// Builds the Deaths row: the column sums, then the grand total. For kThreeOne, column 1 is 0 + 1 =
// 1, column 2 is 3 + 0 = 3, and the total is 4.
std::string Bottom(const std::string& k1, const std::string& k2, const std::string& total) {
  return "    <tr>\n"
         "    <td align=right colspan=2 class=sbg><span class=blue>Deaths&nbsp;</span></td>\n"
         "    " +
         Cell("sbg", k1) +
         "\n"
         "    " +
         Cell("sbg", k2) +
         "\n"
         "\n"
         "    <td align=center class=sbg><span class=blue><b>" +
         total +
         "</b></span></td></tr>\n"
         "  </table>\n"
         "</td></tr>\n</table>\n";
}

TEST(TableRankingMatrix, IntensityRankingGradesFromSmallestToLargestCell) {
  // a = 3, b = 1, D1 = 0.3: the 3 has grade 6 (entry 3), the 1 grade 0 (entry 9).
  const StatsInfo g = RankedRun({"A<1>", "B"}, kThreeOne);
  // The raw name A<1> must come out escaped as A&lt;1&gt;. The row sums are 3 for A and 1 for B.
  EXPECT_EQ(Matrix(g, kMatrixIntensityFrags), IntensityHead("Intensity Ranking") + RowHead("A&lt;1&gt;", 1) + "    " +
                              kBlankDiagonal + "    " + Cell(Heat(3), "3") + RowTail("3") +
                              RowHead("B", 2) + "    " + Cell(Heat(9), "1") + "    " +
                              kBlankDiagonal + RowTail("1") + Bottom("1", "3", "4"));
}

TEST(TableRankingMatrix, IntensityDifferenceGradesTheBalance) {
  // a = 2, b = -2, D1 = 0.5: +2 has grade 8 (entry 1), -2 grade 0 (entry 9).
  const StatsInfo g = RankedRun({"A", "B"}, kThreeOne);
  // Each cell is a player's frags minus the opposite frags: A on B gives 3 - 1 = 2, and B on A
  // gives 1 - 3 = -2. So the Deaths row holds -2 and 2 and totals 0.
  EXPECT_EQ(Matrix(g, kMatrixIntensityDifference), IntensityHead("Intensity Difference") + RowHead("A", 1) + "    " +
                              kBlankDiagonal + "    " + Cell(Heat(1), "2") + RowTail("2") +
                              RowHead("B", 2) + "    " + Cell(Heat(9), "-2") + "    " +
                              kBlankDiagonal + RowTail("-2") + Bottom("-2", "2", "0"));
}

TEST(TableRankingMatrix, PlainVariantsColourByPlaceAndShowSuicidesAndMissingPairs) {
  // A killed himself once; A and C never met; B and C fragged each other twice.
  StatsInfo g = RankedRun({"A", "B", "C"}, {{-1, 3, 0}, {1, 0, 2}, {0, 2, 0}});
  // Rows by incidents, places otherwise: A 3rd, B 1st, C 2nd. A tenth of 3
  // places is 0.3: place 1 has grade 0, place 2 grade 3, place 3 grade 6.
  g.players[0]->rankPos = 2;
  // rankPos is zero-based: 0 is first place and is printed as place 1.
  g.players[1]->rankPos = 0;
  g.players[2]->rankPos = 1;
  const std::string frags = Matrix(g, kMatrixFrags);
  // Number cells, diagonal and row sums carry the colour of the player's place.
  EXPECT_NE(frags.find("    <td align=right width=15 class=" + Heat(3) +
                       "><span class=small>3</span></td>\n"),
            std::string::npos);
  // In row A, the number cell and the -1 suicide on the diagonal both take A's place-3 colour,
  // grade 6. The 3 frags on B stay sbg, and the never-met C is an empty sbg cell. The row sum of 3
  // leaves the suicide out.
  EXPECT_NE(frags.find("&nbsp;A&nbsp;</td>" + Cell(Heat(6), "1") + "\n    " + Cell(Heat(6), "-1") +
                       "    " + Cell("sbg", "3") +
                       "    <td class=sbg>&nbsp;</td>\n"
                       "    <td align=center class=" +
                       Heat(6) + "><span class=small>3</span></td></tr>\n"),
            std::string::npos);
  // The diagonal of a player without suicides is an empty coloured cell.
  EXPECT_NE(frags.find("    " + Cell(Heat(0), "&nbsp;") + "    " + Cell("sbg", "2") + "\n"),
            std::string::npos);
  // Deaths of A: |-1| + 1 + 0 = 2; B: 3 + 2 = 5; C: 2; total 9.
  EXPECT_NE(frags.find("    " + Cell(Heat(6), "2") + "\n    " + Cell(Heat(0), "5") + "\n    " +
                       Cell(Heat(3), "2") +
                       "\n\n    <td align=center class=sbg><span class=blue>"
                       "<b>9</b></span></td></tr>\n"),
            std::string::npos);

  // Renders the same run with the Difference variant, which keeps the place colours but prints
  // each pair's balance instead of frags.
  const std::string difference = Matrix(g, kMatrixDifference);
  EXPECT_NE(difference.find("<span class=blue>Difference</span>"), std::string::npos);
  // Row C: against A never met (blank), against B even (0), diagonal blank.
  EXPECT_NE(difference.find("&nbsp;C&nbsp;</td>" + Cell(Heat(3), "3") + "\n" +
                            "    <td align=right class=sbg>&nbsp;</td>    " + Cell("sbg", "0") +
                            "    " + Cell(Heat(3), "&nbsp;") + "\n"),
            std::string::npos);
  // Both variants must pass the fixture's TablesBalanced check.
  for (const std::string& html : {frags, difference}) EXPECT_TRUE(TablesBalanced(html));
}

TEST(TableRankingMatrix, PlaceColoursDoNotComeBackAfterTenRows) {
  // Twelve players whose places run against the rows: row 1 is 12th, row 12
  // first. A tenth of 12 places is 1.2: place 12 has grade 9, places 1 and 2
  // grade 0, place 3 grade 1 (2 / 1.2 = 1.67).
  std::vector<std::string> names;
  // Names run from P1 to P12, so each name tells its row number.
  for (int i = 0; i < 12; ++i) names.push_back("P" + std::to_string(i + 1));
  // Uses an all-zero 12 by 12 matrix, because only the colours of the number cells matter here.
  StatsInfo g = RankedRun(names, vortally::CountMatrix(12, vortally::Counts(12, 0)));
  // Row i gets place 12 - i. P1 is place 12 with grade floor(11 / 1.2) = 9. P10 is place 3 with
  // grade 1. P11 is place 2 with grade floor(1 / 1.2) = 0.
  for (int i = 0; i < 12; ++i) g.players[i]->rankPos = 11 - i;
  const std::string html = Matrix(g, kMatrixFrags);
  // P1 opens the table yet holds the last place, so it carries the top grade.
  EXPECT_NE(html.find("&nbsp;P1&nbsp;</td>" + Cell(Heat(9), "1") + "\n"), std::string::npos);
  EXPECT_NE(html.find("&nbsp;P10&nbsp;</td>" + Cell(Heat(1), "10") + "\n"), std::string::npos);
  // Row 11 no longer takes row 1's colour again.
  EXPECT_NE(html.find("&nbsp;P11&nbsp;</td>" + Cell(Heat(0), "11") + "\n"), std::string::npos);
  EXPECT_NE(html.find("&nbsp;P12&nbsp;</td>" + Cell(Heat(0), "12") + "\n"), std::string::npos);
  // Even with no incidents at all, all 12 ranked players are counted in the title.
  EXPECT_NE(html.find("<span class=blue>12</span> ranked players with the most incidents vs. ranked"),
            std::string::npos);
}

TEST(TableRankingMatrix, ShowsAtMostRankShownPlayers) {
  // Frags by player: A has 3 + 1 = 4, B has 1 + 2 = 3, and C has 4 + 2 = 6.
  StatsInfo g = RankedRun({"A", "B", "C"}, {{0, 3, 1}, {1, 0, 2}, {4, 2, 0}});
  // With only two places shown, the title says 2 and row C is gone, even though C has the most
  // frags.
  g.rankShown = 2;
  const std::string html = Matrix(g, kMatrixFrags);
  EXPECT_NE(html.find("<span class=blue>2</span> ranked players"), std::string::npos);
  EXPECT_EQ(html.find("&nbsp;C&nbsp;"), std::string::npos);
  // Row A sums only its frags on B.
  EXPECT_NE(
      html.find("<td align=center class=" + Heat(0) + "><span class=small>3</span></td></tr>"),
      std::string::npos);
}

// --- Player list ---------------------------------------------------------------

std::string ListCell(int number, const std::string& cls, const std::string& name) {
  // Prints the number cell in bold in the player's place colour, then the name cell marked
  // data-player.
  return "<td align=right width=15 class=" + cls + "><span class=small><b>&nbsp;" +
         std::to_string(number) + "&nbsp;</b></span></td><td nowrap class=small data-player>&nbsp;&nbsp;" +
         name + "&nbsp;&nbsp;</td>";
}
// Pads the unused slots of the last column. Its name cell carries no data-player mark.
const std::string kEmptyListCell = "<td class=small>&nbsp;</td><td nowrap class=small>&nbsp;</td>";

// Hands the run's own player list to the writer. The variant decides the order and which players
// appear.
std::string List(const StatsInfo& g, RankedListVariant variant) {
  return Capture(
      [&](std::FILE* out) { vortally::TableRankingPlayerList(out, g, g.players, variant); });
}

TEST(TableRankingPlayerList, SevenPlayersRunDownThreeColumnsInNameOrder) {
  StatsInfo g = RankedRun({"Gus", "Ann", "Fay", "Bob", "Eve", "Cid", "Dan"},
                          vortally::CountMatrix(7, vortally::Counts(7, 0)));
  // Places as the rows; numbered by row, each wears his place's colour: a
  // tenth of 7 places is 0.7, so places 1 to 7 have grades 0, 1, 2, 4, 5, 7, 8.
  for (int i = 0; i < 7; ++i) g.players[i]->rankPos = i;
  // One Number/Player heading pair is printed per column, three times here.
  const std::string heading =
      "    <td align=center class=sbg>N\260</td><td align=center class=sbg>Player</td>\n";
  // The names sort to Ann, Bob, Cid, Dan, Eve, Fay, Gus and fill the columns top to bottom. Seven
  // names over 3 columns need 3 rows, so column 3 holds only Gus plus two empty cells. Ann, index
  // 1, is place 2 with grade floor(1 / 0.7) = 1.
  EXPECT_EQ(List(g, kListByNumber),
            "<table border=1 cellpadding=1 cellspacing=0 align=center bgcolor=#000000>\n"
            "  <tr><td class=title>Ranked Player List&nbsp;&nbsp;-&nbsp;&nbsp;Top "
            "<span class=blue>7</span></td></tr>\n"
            "  <tr><td nowrap>\n"
            "  <table cellpadding=1 cellspacing=1 border=0 bgcolor=#000000>\n"
            "    <tr>\n" +
                heading + heading + heading +
                "    </tr>\n"
                "    <tr>" +
                ListCell(2, Heat(1), "Ann") + ListCell(7, Heat(8), "Dan") +
                ListCell(1, Heat(0), "Gus") +
                "</tr>\n"
                "    <tr>" +
                ListCell(4, Heat(4), "Bob") + ListCell(5, Heat(5), "Eve") + kEmptyListCell +
                "</tr>\n"
                "    <tr>" +
                ListCell(6, Heat(7), "Cid") + ListCell(3, Heat(2), "Fay") + kEmptyListCell +
                "</tr>\n"
                "  </table>\n  </td></tr>\n</table>\n");
}

TEST(TableRankingPlayerList, PlacesAreGradedByTheirTenthOfTheRanking) {
  std::vector<std::string> names;
  // Names run from P10 to P29, so every name has two digits.
  for (int i = 0; i < 20; ++i) names.push_back("P" + std::to_string(10 + i));
  StatsInfo g = RankedRun(names, vortally::CountMatrix(20, vortally::Counts(20, 0)));
  for (int i = 0; i < 20; ++i) g.players[i]->rankPos = 19 - i;  // P29 is best
  const std::string html = List(g, kListByPlace);
  // step 2: places 1 and 2 take grade 0, place 20 grade 9.
  EXPECT_NE(html.find(ListCell(1, Heat(0), "P29")), std::string::npos);
  EXPECT_NE(html.find(ListCell(2, Heat(0), "P28")), std::string::npos);
  // Place 3 gets grade floor(2 / 2) = 1, the first place past the shared grade 0.
  EXPECT_NE(html.find(ListCell(3, Heat(1), "P27")), std::string::npos);
  EXPECT_NE(html.find(ListCell(20, Heat(9), "P10")), std::string::npos);

  // Variant 2 lists the first five players, each in the colour of his tenth
  // of all 20 ranked (as the matrices beside it): place 8 has grade
  // 7 / 2 = 3, place 18 grade 17 / 2 = 8.
  g.rankShown = 5;
  // For the shown variant, P10 moves to place 8 and P11 to place 1, while P12 stays at place 18.
  g.players[0]->rankPos = 7;
  g.players[1]->rankPos = 0;
  const std::string shown = List(g, kListShown);
  EXPECT_NE(shown.find("Top <span class=blue>5</span>"), std::string::npos);
  EXPECT_NE(shown.find(ListCell(8, Heat(3), "P10")), std::string::npos);
  EXPECT_NE(shown.find(ListCell(1, Heat(0), "P11")), std::string::npos);
  EXPECT_NE(shown.find(ListCell(18, Heat(8), "P12")), std::string::npos);
  // P15 is the sixth player of the list, beyond the five shown.
  EXPECT_EQ(shown.find("P15"), std::string::npos);
}

TEST(TableRankingPlayerList, FewerThanOneColumnPairIsTakenAsOne) {
  StatsInfo g = RankedRun({"B", "A"}, vortally::CountMatrix(2, vortally::Counts(2, 0)));
  // Zero columns is below one pair, so the list is laid out in a single column.
  g.plRankedCols = 0;
  g.players[1]->rankPos = 1;  // second of two places: grade 1 / 0.2 = 5
  // A single column means one heading and one player per row, in name order: A above B.
  const std::string html = List(g, kListByNumber);
  EXPECT_EQ(Occurrences(html, "class=sbg>Player</td>"), 1);
  EXPECT_NE(html.find("    <tr>" + ListCell(2, Heat(5), "A") + "</tr>\n    <tr>" +
                      ListCell(1, Heat(0), "B") + "</tr>\n"),
            std::string::npos);
}

// --- Summary ---------------------------------------------------------------------

std::string Summary(const StatsInfo& g) {
  // Player links are this prefix plus a number and .html. In the expected rows the first row links
  // to number 0 and the second to 1, whatever player index the row holds.
  vortally::HtmlPaths paths;
  paths.playerLink = "pl/vorPlayer";
  return Capture([&](std::FILE* out) { vortally::TableRankingSummery(out, paths, g, g.players); });
}

// Header for a two-player run with both players ranked and shown.
const std::string kSummaryHead =
    "<table align=center border=1 cellpadding=1 cellspacing=0>\n"
    "  <tr><td class=title>\n"
    "      <span class=blue>Ranking</span>\n"
    "      for the Top <span class=blue>2</span>\n"
    "      of 2 ranked players\n"
    "  </td></tr>\n"
    "<tr><td nowrap>\n"
    "  <table cellpadding=1 cellspacing=1 border=0>\n"
    "    <tr>\n"
    "    <td align=center class=bg>N\260</td>\n"
    "    <td align=center class=bg>&nbsp;Player&nbsp;</td>\n"
    "    <td align=center class=bg><span class=blue>&nbsp;&nbsp;Rank&nbsp;&nbsp;</span></td>\n"
    "    <td align=center class=sbg>&nbsp;Opponents&nbsp;</td>\n"
    "    <td class=sbg>&nbsp;<em>Incidents vs. ranked</em>&nbsp;</td>\n"
    "    <td class=sbg>&nbsp;Frags vs. ranked&nbsp;</td>\n"
    "    <td align=center class=sbg>&nbsp;&nbsp;F%&nbsp;&nbsp;</td>\n"
    "    <td class=sbg>&nbsp;Deaths vs. ranked&nbsp;</td>\n"
    "    <td align=center class=sbg>&nbsp;&nbsp;D%&nbsp;&nbsp;</td>\n"
    "    <td class=sbg>&nbsp;<span class=red>Netto vs. ranked</span>&nbsp;</td>\n"
    "    <td align=center class=sbg>&nbsp;&nbsp;N%&nbsp;&nbsp;</td>\n"
    "    <td class=sbg>&nbsp;All frags&nbsp;</td>\n"
    "    <td class=sbg>&nbsp;All deaths&nbsp;</td>\n"
    "    </tr>\n";

// Builds one summary row. It holds the place number in the given colour, the linked name and the
// score cell, then v in column order. v[1] is in italics and v[7] in a red span; v[2] to v[6] and
// any entries from v[8] on are plain.
std::string SummaryRow(int place, const std::string& cls, const std::string& link,
                       const std::string& score, const std::vector<std::string>& v) {
  std::string row =
      "    <tr>\n"
      "    <td align=right class=" +
      cls + "><span class=small><b>" + std::to_string(place) +
      "</b></span></td>\n"
      "    <td nowrap class=bg>&nbsp;&nbsp;" +
      link + "&nbsp;&nbsp;</td>\n" + score + "    <td align=center class=bg>" + v[0] +
      "&nbsp;</td>\n"
      "    <td align=right class=bg><em>" +
      v[1] + "</em>&nbsp;</td>\n";
  for (int k = 2; k < 7; ++k) row += "    <td align=right class=bg>" + v[k] + "&nbsp;</td>\n";
  row += "    <td align=right class=bg><span class=red>" + v[7] + "</span>&nbsp;</td>\n";
  // The totals against everybody.
  for (std::size_t k = 8; k < v.size(); ++k) row += "    <td align=right class=bg>" + v[k] + "&nbsp;</td>\n";
  return row + "    </tr>\n";
}

// Score cell as printed while showRank is set.
std::string Score(const std::string& s) {
  return "    <td align=center class=bg><span class=blue>" + s + "</span></td>\n";
}
// The score cell printed in place of Score when showRank is 0.
const std::string kCensored = "    <td align=center class=bg>&nbsp;-censored-&nbsp;</td>\n";

// A: 10 frags on B (plus 2 virtual ones), 5 deaths; B: 5 frags, 12 deaths, 2 suicides.
StatsInfo SummaryRun() {
  // B's diagonal -2 is its suicides. A's 12 on B includes the 2 virtual frags set below, so the
  // summary shows A with 10 frags.
  StatsInfo g = RankedRun({"A&<", "B"}, {{0, 12}, {5, -2}});
  g.players[0]->virtualFrags = 2;
  // Against everybody, unranked players included.
  g.players[0]->fragTotal = 14;
  g.players[0]->deathTotal = 6;
  g.players[1]->fragTotal = 7;
  g.players[1]->deathTotal = 13;
  // Scores print with two decimals and set the row order, so B's 55.5 comes first.
  g.players[0]->rankScore = 44.0;
  g.players[0]->rankPos = 1;
  g.players[1]->rankScore = 55.5;
  g.players[1]->rankPos = 0;
  return g;
}

TEST(TableRankingSummery, OrdersByScoreAndLinksEveryPlayerToItsPage) {
  // B's suicides count in its incidents, 5 + 12 + 2 = 19, and its netto, 5 - 12 - 2 = -9. In the
  // footer, score, opponents, incidents, frags and deaths are means: (55.5 + 44) / 2 = 49.75 and
  // 34 / 2 = 17.0. F% and D% come from the sums: 15 / 34 = 44.1 and 17 / 34 = 50.0. The netto pair
  // stays blank.
  const StatsInfo g = SummaryRun();
  // B: I 19, F% 500/19 = 26, D% 1200/19 = 63, N -9, N% -900/19 = -47.
  // A: I 15, F% 66, D% 33, N 5, N% 33. Sums: F 15, D 17, S 2, all 34.
  EXPECT_EQ(Summary(g),
            kSummaryHead +
                SummaryRow(1, Heat(0), "<a href=pl/vorPlayer0.html>B</a>", Score("55.50"),
                           {"1", "19", "5", "26", "12", "63", "-9", "-47", "7", "13"}) +
                SummaryRow(2, Heat(5), "<a href=pl/vorPlayer1.html>A&amp;&lt;</a>", Score("44.00"),
                           {"1", "15", "10", "66", "5", "33", "5", "33", "14", "6"}) +
                "    <tr>\n"
                "    <td colspan=2 class=bg>&nbsp;</td>"
                "    <td align=right class=bg><span class=blue><em>49.75</em>&nbsp;</span></td>\n"
                "    <td align=center class=bg><em> 1.0</em>&nbsp;</td>\n"
                "    <td align=right class=bg><em>    17.0</em>&nbsp;</td>\n"
                "    <td align=right class=bg><em>     7.5</em>&nbsp;</td>\n"
                "    <td align=right class=bg><em> 44.1</em>&nbsp;</td>\n"
                "    <td align=right class=bg><em>     8.5</em>&nbsp;</td>\n"
                "    <td align=right class=bg><em> 50.0</em>&nbsp;</td>\n"
                "    <td colspan=2 class=bg>&nbsp;</td>"
                // All frags (14 + 7) / 2, all deaths (6 + 13) / 2.
                "    <td align=right class=bg><em>    10.5</em>&nbsp;</td>\n"
                "    <td align=right class=bg><em>     9.5</em>&nbsp;</td>\n"
                "  </tr>\n"
                "  </table>\n  </td></tr>\n</table>\n");
}

// The title names the size of the whole ranking beside the places shown,
// in grouped digits and in the singular for one player.
TEST(TableRankingSummery, TitleSaysHowManyPlayersAreRanked) {
  struct Case {
    std::int32_t ranked;
    std::string title;
  };
  const Case cases[] = {
      {1, "      for the Top <span class=blue>1</span>\n      of 1 ranked player\n"},
      {2, "      for the Top <span class=blue>2</span>\n      of 2 ranked players\n"},
      // Only the two players of the matrix can be shown.
      {1340, "      for the Top <span class=blue>2</span>\n      of 1,340 ranked players\n"},
  };
  // Each case starts from a fresh SummaryRun, so only rankedCount differs between them. Top stays
  // at 2 because the matrix holds two players.
  for (const Case& c : cases) {
    StatsInfo g = SummaryRun();
    g.rankedCount = c.ranked;
    const std::string html = Summary(g);
    EXPECT_NE(html.find("      <span class=blue>Ranking</span>\n" + c.title + "  </td></tr>\n"),
              std::string::npos)
        << c.ranked;
    EXPECT_TRUE(TablesBalanced(html)) << c.ranked;
  }
}

TEST(TableRankingSummery, CensoredScoresAndEmptySumsShowNoFigures) {
  StatsInfo g = RankedRun({"A", "B"}, {{0, 0}, {0, 0}});
  // With showRank at 0 every score cell is censored, yet the Rank heading stays.
  g.showRank = 0;
  // B takes place 2 of two, grade 5, so A is the first row.
  g.players[1]->rankPos = 1;
  const std::string html = Summary(g);
  EXPECT_EQ(Occurrences(html, kCensored), 2);
  EXPECT_NE(html.find("<span class=blue>&nbsp;&nbsp;Rank&nbsp;&nbsp;</span>"), std::string::npos);
  // Players who never met: no incidents, every share 0.
  EXPECT_NE(html.find(SummaryRow(1, Heat(0), "<a href=pl/vorPlayer0.html>A</a>", kCensored,
                                 {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"})),
            std::string::npos);
  // In a footer without scores the score cell is blank, and every mean and share prints 0.0 when
  // no one has incidents.
  EXPECT_NE(html.find("    <td colspan=2 class=bg>&nbsp;</td>    <td class=bg>&nbsp;</td>\n"
                      "    <td align=center class=bg><em> 0.0</em>&nbsp;</td>\n"
                      "    <td align=right class=bg><em>     0.0</em>&nbsp;</td>\n"
                      "    <td align=right class=bg><em>     0.0</em>&nbsp;</td>\n"
                      "    <td align=right class=bg><em>  0.0</em>&nbsp;</td>\n"),
            std::string::npos);
  EXPECT_TRUE(TablesBalanced(html));
}

}  // namespace
