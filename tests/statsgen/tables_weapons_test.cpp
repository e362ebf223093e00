// Weapon, suicide, event, class and streak tables and the correlation
// matrices, checked against HTML written out by hand from small runs.
#include <gtest/gtest.h>

#include <string>

#include "statsgen/site/colour_classes.h"
#include "statsgen/stats/table_vocabulary.h"
#include "statsgen/site/tables.h"
#include "tables_fixture.h"
#include "console_capture.h"

namespace {

using namespace tablestest;
using vortally::CorrelationVariant;
using enum vortally::CorrelationVariant;
using vortally::WeaponsFDVariant;
using enum vortally::WeaponsFDVariant;
using vortally::cINVintensity;
using vortally::cspectrum;

// Renders the weapons/frags-deaths table for one variant into a string. It passes kFirstPlayerPage
// and the run's own player list, and every test in the first suite goes through it.
std::string WeaponsFD(const StatsInfo& g, WeaponsFDVariant variant) {
  return Capture(
      [&](std::FILE* out) { vortally::TableGlobalWeaponsFD(out, g, kFirstPlayerPage, g.players, variant); });
}

// Same wrapper for the correlation matrix writer, so a test sees exactly what the writer sends to
// its stream.
std::string CorrWFD(const StatsInfo& g, CorrelationVariant variant) {
  return Capture([&](std::FILE* out) { vortally::TableGlobalCorrWFD(out, g, kFirstPlayerPage, g.players, variant); });
}

// A row of the two-column layout: bar, count, item, count, bar.
std::string TwoColumnRow(int row, int widthA, const char* shareA, int a, const std::string& item,
                         int b, int widthB, const char* shareB) {
  // Both bars of a row share one colour, chosen by the row's position among the printed rows
  // rather than by the item's index, so an item without a row shifts the colours of the rows after
  // it.
  const std::string colour = cspectrum[row];
  // Widths and shares arrive as ready text because a share is printed with one decimal and padded,
  // as in " 0.0". The expected markup, uneven indentation included, must match byte for byte.
  return "  <tr><td align=right><table width=" + std::to_string(widthA) +
         "><tr>\n         <td class=" + colour + "><span class=text>" + shareA +
         "%</span></td></tr></table></td>\n      <td align=center class=bg>&nbsp;" +
         std::to_string(a) + "&nbsp;</td>\n      <td align=center nowrap class=text>&nbsp;" + item +
         "&nbsp;</td>\n      <td align=center class=bg>&nbsp;" + std::to_string(b) +
         "&nbsp;</td>\n      <td><table width=" + std::to_string(widthB) +
         "><tr>\n        <td class=" + colour + "><span class=text>" + shareB +
         "%</span></td></tr></table></td>\n   </tr>\n";
}

TEST(TableGlobalWeaponsFD, WeaponTableScalesBothColumnsToTheLargerMaximum) {
  // Weapon 1 was never used and leaves no row: weapon 2 takes the second colour.
  // Frags 4, 0, 2 and deaths by weapon 2, 0, 4: both maxima 4, both sums 6.
  ASSERT_GE(vortally::WeaponCount(1), 3);
  StatsInfo g = MakeRun(1);
  // Metadata flag 5 is set here together with the victim counts; the single-column test below
  // leaves it unset.
  g.metadata[5] = 1;
  g.weaponFrags[0] = 4;
  g.weaponFrags[2] = 2;
  g.victimWeaponFrags[0] = 2;
  g.victimWeaponFrags[2] = 4;
  // Widths scale so the larger maximum 4 fills 180: weapon 0 gets 180 for its 4 frags and 2 * 180
  // / 4 = 90 for its 2 deaths. Shares are each count over its column sum: 4 / 6 = 66.7 and 2 / 6 =
  // 33.3.
  EXPECT_EQ(WeaponsFD(g, kFdWeapons),
            "<table align=center border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
            "  <tr><td class=title>\n"
            "      Global N\260 of\n"
            "      <span class=blue>Weapon</span> related\n"
            "      Frags /       Deaths</td></tr>\n"
            "  <tr><td nowrap>\n"
            "  <table cellpadding=0 border=0 cellspacing=1 bgcolor=#000000>\n"
            "  <tr>\n"
            "    <td align=right nowrap class=bg>% of Total N\260\n"
            "       <span class=blue>6</span>&nbsp;&nbsp;<b>Frags</b>&nbsp;</td>\n"
            "    <td align=center class=bg>&nbsp;N\260&nbsp;</td>\n"
            "    <td align=center class=bg>&nbsp;Weapon&nbsp;</td>\n"
            "    <td align=center class=bg>&nbsp;N\260&nbsp;</td>\n"
            "    <td nowrap class=bg>&nbsp;<b>Deaths</b>&nbsp;&nbsp;\n"
            "       % of Total N\260 <span class=blue>6</span></td>\n"
            "  </tr>\n" +
                TwoColumnRow(0, 180, "66.7", 4, vortally::WeaponName(1, 0), 2, 90, "33.3") +
                TwoColumnRow(1, 90, "33.3", 2, vortally::WeaponName(1, 2), 4, 180, "66.7") +
                "   <tr><td class=text>&nbsp</td>\n"
                "       <td align=center class=bg><span class=blue>"
                "          <b>&nbsp;6&nbsp;</b></span></td>\n"
                "       <td class=text>&nbsp;</td>\n"
                "       <td align=center class=bg><span class=blue>"
                "          <b>&nbsp;6&nbsp;</b></span></td>\n"
                "       <td class=text>&nbsp;</td>\n"
                "   </tr>\n"
                "   </table>\n   </td></tr>\n</table>\n");
}

TEST(TableGlobalWeaponsFD, WeaponTableWithoutVictimWeaponsHasOneColumn) {
  ASSERT_GE(vortally::WeaponCount(1), 1);
  StatsInfo g = MakeRun(1);
  g.weaponFrags[0] = 5;
  // Only a few fragments are searched for: the title, the item cell and the absence of any death
  // column.
  const std::string html = WeaponsFD(g, kFdWeapons);
  // The title cell stays open when there is no second column.
  EXPECT_NE(html.find("      Frags   "
                      "  <tr><td nowrap>\n"),
            std::string::npos);
  // The item cell is left-aligned and the row closes right after the name, since no count or bar
  // follows it.
  EXPECT_NE(html.find(std::string("      <td align=left nowrap class=text>&nbsp;") +
                      vortally::WeaponName(1, 0) + "&nbsp;</td>\n   </tr>\n"),
            std::string::npos);
  EXPECT_EQ(html.find("Deaths"), std::string::npos);
  // TablesBalanced checks that the open and close tags still pair up once the layout loses its
  // second column.
  EXPECT_TRUE(TablesBalanced(html));
}

TEST(TableGlobalWeaponsFD, StreakRowsCountWithTheirLength) {
  // Three rows of one frag and one row of 25 (counted as 20+); two death rows
  // of two. Sums: 1*3 + 20*1 = 23 and 2*2 = 4; each column scaled to its own
  // maximum (3 and 2).
  StatsInfo g = MakeRun(1);
  PlInfo& p = AddPlayer(g, "Streaker");
  // fragRows index i counts streaks of length i + 1, so index 0 holds three single frags.
  p.fragRows[0] = 3;
  // Index 19 is the last bucket; it is labelled 20+ and weighted as 20 in the column sum.
  p.fragRows[19] = 1;
  // Index 1 means two deaths in a row, which happened twice.
  p.deathRows[1] = 2;
  const std::string html = WeaponsFD(g, kFdPlayerStreaks);
  EXPECT_NE(html.find("  <tr><td class=title>\n"
                      "      Player Streaks&nbsp;&nbsp;-&nbsp;&nbsp;\n"
                      "      Frags /       Deaths/Suis</td></tr>\n"),
            std::string::npos);
  EXPECT_NE(html.find("<span class=blue>23</span>&nbsp;&nbsp;<b>Frags</b>"), std::string::npos);
  // The death column's sum, 4, stands after its own label on the right.
  EXPECT_NE(html.find("% of Total N\260 <span class=blue>4</span></td>\n"), std::string::npos);

  // Streak rows differ from TwoColumnRow only in the middle cell, which holds the length in bold
  // followed by "in a Row".
  auto streakRow = [](int row, int widthA, const char* shareA, int a, const char* label, int b,
                      int widthB, const char* shareB) {
    const std::string colour = cspectrum[row];
    return "  <tr><td align=right><table width=" + std::to_string(widthA) +
           "><tr>\n         <td class=" + colour + "><span class=text>" + shareA +
           "%</span></td></tr></table></td>\n      <td align=center class=bg>&nbsp;" +
           std::to_string(a) + "&nbsp;</td>\n      <td align=center nowrap class=text>&nbsp;<b>" +
           label + "</b>&nbsp;in a Row&nbsp;</td>\n      <td align=center class=bg>&nbsp;" +
           std::to_string(b) + "&nbsp;</td>\n      <td><table width=" + std::to_string(widthB) +
           "><tr>\n        <td class=" + colour + "><span class=text>" + shareB +
           "%</span></td></tr></table></td>\n   </tr>\n";
  };
  // Buckets with neither frags nor deaths are skipped, so 20+ follows length 2 directly and takes
  // the third colour. Shares use the length-weighted sums (3 / 23 = 13.0, 1 / 23 = 4.3, 2 / 4 =
  // 50.0), while widths scale the row counts to each column's own maximum (1 * 180 / 3 = 60). An
  // empty side prints width 0 and " 0.0".
  EXPECT_NE(html.find(streakRow(0, 180, "13.0", 3, "1", 0, 0, " 0.0") +
                      streakRow(1, 0, " 0.0", 0, "2", 2, 180, "50.0") +
                      streakRow(2, 60, " 4.3", 1, "20+", 0, 0, " 0.0") +
                      "   <tr><td class=text>&nbsp</td>\n"),
            std::string::npos);
  // The total row carries the weighted sums 23 and 4, not the row counts 4 and 2.
  EXPECT_NE(html.find("<b>&nbsp;23&nbsp;</b></span></td>\n       <td class=text>&nbsp;</td>\n"
                      "       <td align=center class=bg><span class=blue>"
                      "          <b>&nbsp;4&nbsp;</b>"),
            std::string::npos);
}

TEST(TableGlobalWeaponsFD, EventScoresInTenthsOfAPoint) {
  // The test writes two event types, so game mode 45 must define at least two.
  ASSERT_GE(vortally::EventCount(45), 2);
  StatsInfo g = MakeRun(45);
  g.metadata[11] = 1;
  g.eventsPerType[0] = 4;
  g.eventScore[0] = 15;  // 1.5 points: 4 x 1.5 = 6.0
  g.eventsPerType[1] = 3;
  g.eventScore[1] = -5;  // -0.5 points: 3 x -0.5 = -1.5
  // Scores are stored in tenths and printed with one decimal, so each row shows the count times
  // score / 10.
  const std::string html = WeaponsFD(g, kFdEvents);
  EXPECT_NE(
      html.find("    <td align=center class=bg><span class=red>&nbsp;Points&nbsp;</span></td>\n"
                "    <td align=center class=bg><span class=red>&nbsp;Score&nbsp;</span></td>\n"
                "  </tr>\n"),
      std::string::npos);
  // The row shows the name, the multiplier padded to four characters (" 1.5") and the product.
  EXPECT_NE(html.find(std::string("      <td align=left nowrap class=text>&nbsp;") +
                      vortally::EventName(45, 0) +
                      "&nbsp;</td>\n"
                      "      <td align=center class=sbg>&nbsp;x&nbsp; 1.5&nbsp;=&nbsp;</td>\n"
                      "      <td align=center class=bg>&nbsp;6.0&nbsp;</td>\n   </tr>\n"),
            std::string::npos);
  // A negative score keeps its sign in both the multiplier and the product.
  EXPECT_NE(html.find("&nbsp;x&nbsp;-0.5&nbsp;=&nbsp;</td>\n"
                      "      <td align=center class=bg>&nbsp;-1.5&nbsp;</td>\n"),
            std::string::npos);
  // Total row: 7 events, then the points 6.0 - 1.5 = 4.5.
  EXPECT_NE(html.find("<b>&nbsp;7&nbsp;</b></span></td>\n"
                      "       <td class=text>&nbsp;</td>\n"
                      "       <td class=text>&nbsp;</td>"
                      "       <td align=center class=bg><span class=blue>"
                      "          <b>&nbsp;4.5&nbsp;</b></span></td>\n   </tr>\n"),
            std::string::npos);
}

TEST(TableGlobalWeaponsFD, ClassColumnsForServerAndPlayer) {
  ASSERT_GE(vortally::RoleCount(45), 1);
  StatsInfo g = MakeRun(45);
  g.metadata[9] = 1;
  // Server-wide role counters; the incident count 5 is not among the cells checked below.
  g.roleIncidents[0] = 5;
  g.roleEvents[0] = 1;
  g.roleFrags[0] = 2;
  g.roleDeaths[0] = 1;
  g.roleSuicides[0] = 1;
  // The player's own counters differ from the server's, which shows which record each variant
  // reads.
  PlInfo& p = AddPlayer(g, "Medic");
  p.roleIncidents[0] = 3;
  p.roleFrags[0] = 3;
  // From the server counters: events 1 and frags 2 come first, then the 1s of deaths and suicides.
  const std::string cells =
      "      <td align=center class=bg>&nbsp;1&nbsp;</td>\n"
      "      <td align=center class=bg>&nbsp;2&nbsp;</td>\n"
      "      <td align=center class=bg>&nbsp;1&nbsp;</td>\n"
      "      <td align=center class=bg>&nbsp;1&nbsp;</td>\n   </tr>\n";
  const std::string server = WeaponsFD(g, kFdRoles);
  EXPECT_NE(server.find("      Global N\260 of\n      Roles   "), std::string::npos);
  EXPECT_NE(
      server.find(std::string("&nbsp;") + vortally::RoleName(45, 0) + "&nbsp;</td>\n" + cells),
      std::string::npos);
  // The total row starts with the event sum 1, then the frag sum 2.
  EXPECT_NE(server.find("<b>&nbsp;1&nbsp;</b></span></td>\n"
                        "       <td align=center class=bg><span class=blue>"
                        "          <b>&nbsp;2&nbsp;</b></span></td>\n"),
            std::string::npos);
  const std::string player = WeaponsFD(g, kFdPlayerRoles);
  // The player variant drops the Global prefix from its title.
  EXPECT_EQ(player.find("Global"), std::string::npos);
  // For the player, the events cell is 0 and the frags cell 3, both taken from the player record.
  EXPECT_NE(player.find("      <td align=center class=bg>&nbsp;0&nbsp;</td>\n"
                        "      <td align=center class=bg>&nbsp;3&nbsp;</td>\n"),
            std::string::npos);
}

TEST(TableGlobalWeaponsFD, NoticesWithoutEventOrClassData) {
  // The player variants write the notice (the page then leaves the section
  // out); the server's Events and Roles pages say it in one line instead of
  // standing empty.
  StatsInfo tfc = MakeRun(45);
  // One player exists, but no metadata flag is set for game mode 45.
  AddPlayer(tfc, "A");
  const std::string notice = "[Not available for Half-Life TFC (Azothoth edition)]\n";
  for (WeaponsFDVariant variant : {kFdPlayerEvents, kFdPlayerRoles}) {
    // The player variants return only the bracketed notice, with no table markup around it.
    EXPECT_EQ(WeaponsFD(tfc, variant), notice) << variant;
  }
  EXPECT_EQ(WeaponsFD(tfc, kFdEvents),
            "<p class=nodata>Nothing to show: no events are counted for "
            "Half-Life TFC (Azothoth edition).</p>\n");
  // Server pages instead write a nodata paragraph naming the missing kind of data and the game.
  EXPECT_EQ(WeaponsFD(tfc, kFdRoles),
            "<p class=nodata>Nothing to show: no player classes are counted for "
            "Half-Life TFC (Azothoth edition).</p>\n");
  // Game mode 0 never has events or classes, whatever its flags.
  StatsInfo unreal = MakeRun(0);
  AddPlayer(unreal, "A");
  unreal.metadata.fill(1);
  for (WeaponsFDVariant variant : {kFdPlayerEvents, kFdPlayerRoles}) {
    // The notice names the game, in the same form as for mode 45.
    EXPECT_EQ(WeaponsFD(unreal, variant), "[Not available for Unreal]\n") << variant;
  }
  EXPECT_EQ(WeaponsFD(unreal, kFdEvents),
            "<p class=nodata>Nothing to show: no events are counted for Unreal.</p>\n");
}

TEST(TableGlobalWeaponsFD, NoRowsGiveOneLineOnServerPagesAndNothingOnPlayerPages) {
  // Events and classes are counted for TFC, but nobody scored any, made a
  // suicide, fragged or had a streak: no table with a header and a zero sum.
  StatsInfo g = MakeRun(45);
  // Flag 9 is set in the roles test and flag 11 in the events test; with both set, the
  // not-available notices give way to the empty-data output.
  g.metadata[9] = 1;
  g.metadata[11] = 1;
  AddPlayer(g, "A");
  // Each variant is paired with its exact output: one nodata paragraph on server pages, the empty
  // string on player pages.
  const struct {
    WeaponsFDVariant variant;
    const char* page;
  } cases[] = {
      {kFdWeapons, "<p class=nodata>Nothing to show: no frags were logged.</p>\n"},
      {kFdSuicideTypes, "<p class=nodata>Nothing to show: no suicides were logged.</p>\n"},
      {kFdEvents, "<p class=nodata>Nothing to show: no events were logged.</p>\n"},
      {kFdRoles, "<p class=nodata>Nothing to show: no player classes were logged.</p>\n"},
      {kFdPlayerSuicideTypes, ""},
      {kFdPlayerEvents, ""},
      {kFdPlayerRoles, ""},
      {kFdPlayerStreaks, ""},
  };
  // The variant is streamed with each failure, so the failing case is named.
  for (const auto& c : cases) EXPECT_EQ(WeaponsFD(g, c.variant), c.page) << c.variant;

  // One suicide is a row again.
  g.suicidesPerType[0] = 1;
  // A single suicide is enough for the table to return, with 1 as the sum in its header.
  EXPECT_NE(WeaponsFD(g, kFdSuicideTypes).find("<span class=blue>1</span>&nbsp;&nbsp;<b>Suicides</b>"),
            std::string::npos);
}

TEST(TableGlobalCorrWFD, GradesFromNineToOneAndTheLegend) {
  // Entries 1..9 in separate cells, 9 on the diagonal: top 9, grade width
  // (9 + 1) / 10 = 1, so entry v takes class 9 - v.
  const int n = vortally::WeaponCount(1);
  // Values go up to row 8, column 9, so at least ten weapons are needed.
  ASSERT_GE(n, 10);
  StatsInfo g = MakeRun(1);
  g.metadata[5] = 1;
  // Value v sits at row v, column v + 1, so no two values share a cell.
  for (int v = 1; v <= 8; ++v) g.weaponMatrix[v][v + 1] = v;
  // The 9 at row 3 is the only diagonal entry and sets the top of the scale.
  g.weaponMatrix[3][3] = 9;
  const std::string html = CorrWFD(g, kCorrWeapons);
  for (int v = 1; v <= 9; ++v) {
    // Each value is printed small in a cell whose intensity class is 9 - v, so the top value 9
    // takes cINVintensity[0].
    EXPECT_NE(html.find(std::string("<td align=right class=") + cINVintensity[9 - v] +
                        "><span class=small>" + std::to_string(v) + "</span></td>"),
              std::string::npos)
        << v;
  }
  // Legend: span 9 / n, step 10 / n; the first row the top range, the last 0-0.
  const double span = 9.0 / n;
  // With n = 10 the span is 0.9, so the first legend row reads int(9 * 0.9) = 8, i.e. 8-9, in
  // class 0.
  const std::string first = std::string("    <td align=center class=") + cINVintensity[0] +
                            "><span class=small>" + std::to_string(int((n - 1) * span)) + "-9" +
                            "</span></td></tr>\n";
  EXPECT_NE(html.find(first), std::string::npos);
  // The last legend row runs from 0 to int(span), which is 0 for n = 10. Its class is int((n - 1)
  // * 10 / n), 9 for n = 10, and the next table row opens right after it.
  const std::string last = std::string("    <td align=center class=") +
                           cINVintensity[int((n - 1) * (10.0 / n))] + "><span class=small>0-" +
                           std::to_string(int(span)) + "</span></td></tr>\n    <tr>\n";
  EXPECT_NE(html.find(last), std::string::npos);
  // Row 3 holds 3 off the diagonal and 9 on it: row sum 12; the cells of
  // rows that are multiples of 3 are each preceded by four blanks.
  EXPECT_NE(html.find("<td align=right class=sbg>&nbsp;</td>    <td align=right class=" +
                      std::string(cINVintensity[0]) + "><span class=small>9</span></td>    "),
            std::string::npos);
  // Each row's sum is written in an sbg cell after the row's own cells.
  EXPECT_NE(html.find("\n    <td align=right class=sbg>12&nbsp;</td>\n"), std::string::npos);
  // Column sums: everything adds up to 1 + ... + 8 + 9 = 45.
  EXPECT_NE(html.find("\n    <td align=right class=sbg><span class=blue><b>45</b></span></td>\n"
                      "    <td align=right class=bg>&nbsp;</td></tr>\n"
                      "  </table>\n  </td></tr>\n</table>\n"),
            std::string::npos);
  // The matrix page must also keep its tags paired.
  EXPECT_TRUE(TablesBalanced(html));
}

TEST(TableGlobalCorrWFD, HeadingAndColumnSumsOfTheClassMatrix) {
  // The matrix has one row and one column per role of game mode 45.
  const int n = vortally::RoleCount(45);
  ASSERT_GE(n, 3);
  StatsInfo g = MakeRun(45);
  g.metadata[10] = 1;
  g.roleMatrix[0][1] = 2;
  g.roleMatrix[2][1] = 3;
  const std::string html = CorrWFD(g, kCorrRoles);
  // A find result of 0 means the page begins with this heading. The first header cells have no
  // line end between them, so that spacing is part of the expectation.
  EXPECT_EQ(
      html.find("<table align=center border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
                "  <tr><td class=title>Correlation&nbsp;&nbsp;-&nbsp;&nbsp;Role Frags/Deaths</b>"
                "</td></tr>\n"
                "  <tr><td nowrap>\n"
                "  <table cellpadding=1 cellspacing=1 border=0 bgcolor=#000000>\n"
                "    <tr>\n"
                "    <td align=center class=sbg>Role</td>\n"
                "    <td align=center width=15 class=sbg>&nbsp;</td>\n"
                "    <td align=right width=15 class=sbg>0</td>\n"
                "<td align=right width=15 class=sbg>1</td>"
                "    <td align=right width=15 class=sbg>2</td>\n"),
      0u);
  // Column 1 collects 2 + 3; the other columns 0.
  EXPECT_NE(html.find("<span class=blue>Deaths&nbsp;&nbsp;</span></td>\n"
                      "    <td align=right class=sbg>0</td>\n"
                      "<td align=right class=sbg>5</td>"
                      "    <td align=right class=sbg>0</td>\n"),
            std::string::npos);
  // Top 3, grade width 0.4: 3 takes 9 - 7 = class 2, 2 takes 9 - 5 = class 4.
  EXPECT_NE(html.find(std::string("class=") + cINVintensity[2] + "><span class=small>3</span>"),
            std::string::npos);
  // The grade width is (top + 1) / 10 and the quotient is truncated, so 3 / 0.4 = 7.5 counts as 7.
  EXPECT_NE(html.find(std::string("class=") + cINVintensity[4] + "><span class=small>2</span>"),
            std::string::npos);
}

TEST(TableGlobalCorrWFD, NoticesAndEmptyMatrix) {
  StatsInfo hl = MakeRun(1);
  AddPlayer(hl, "A");
  // Game mode 1 without any flag set gives the notice for both matrices.
  EXPECT_EQ(CorrWFD(hl, kCorrWeapons), "[Not available for Half-Life]\n");
  EXPECT_EQ(CorrWFD(hl, kCorrRoles), "[Not available for Half-Life]\n");
  StatsInfo unreal = MakeRun(0);
  AddPlayer(unreal, "A");
  unreal.metadata.fill(1);
  // Game mode 0 gives its notice even with every flag set, as in the weapons table.
  EXPECT_EQ(CorrWFD(unreal, kCorrPlayerRoles), "[Not available for Unreal]\n");
  // Class data promised but the game has no classes: a console line only.
  ASSERT_EQ(vortally::RoleCount(1), 0);
  // Setting flag 9 takes the role matrix past the notice to the size check, where a role count of
  // 0 stops it.
  hl.metadata[9] = 1;
  vortest::ConsoleCapture capture;
  const std::string page = CorrWFD(hl, kCorrRoles);
  // The error goes only to the console; the page stream receives nothing.
  EXPECT_EQ(capture.take(), "Error: TableGlobalCorr matrix size is 0!\n");
  EXPECT_EQ(page, "");
}

}  // namespace
