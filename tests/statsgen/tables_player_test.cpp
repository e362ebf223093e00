// Player page tables and the buddy list, checked against HTML written out by
// hand from small runs.
#include <gtest/gtest.h>

#include <string>

#include "statsgen/site/colour_classes.h"
#include "statsgen/stats/table_vocabulary.h"
#include "statsgen/site/tables.h"
#include "tables_fixture.h"
#include "console_capture.h"

namespace {

using namespace tablestest;
using vortally::PlayerListVariant;
using enum vortally::PlayerListVariant;
using vortally::WeaponModeVariant;
using enum vortally::WeaponModeVariant;
using vortally::cspectrum;

// Weapons 0, 3 and 5 of Half-Life: frags 4, 2, 0; deaths 0, 1, 2; one
// suicide. Incidents 10, the tallest figure 4.
StatsInfo ChartRun() {
  // Game 1, whose weapons the alternate-mode notice below calls Half-Life.
  StatsInfo g = MakeRun(1);
  PlInfo& p = AddPlayer(g, "Gordon");
  p.weaponFrags[0] = 4;
  p.weaponFrags[3] = 2;
  p.weaponDeaths[3] = 1;
  p.weaponDeaths[5] = 2;
  p.suicidesPerType[0] = 1;
  // Totals runs after the per-weapon counts are set; AlternateMode calls it again after changing
  // them.
  Totals(p);
  return g;
}

// Renders the weapon usage chart for g's players in the given weapon mode.
std::string Usage(const StatsInfo& g, WeaponModeVariant variant) {
  return Capture(
      [&](std::FILE* out) { vortally::TablePlayerWeaponUsage(out, g, kFirstPlayerPage, g.players, variant); });
}

std::string FragsDeaths(const StatsInfo& g, WeaponModeVariant variant) {
  return Capture(
      [&](std::FILE* out) { vortally::TablePlayerFragsDeaths(out, g, kFirstPlayerPage, g.players, variant); });
}

// Expected frag and death bars of one weapon, with their heights and the colour at index k. k is
// the weapon's column among those drawn: weapons 0, 3 and 5 take colours 0, 1 and 2, but with
// unused weapons shown, weapon 3 takes colour 3.
std::string BarPair(int k, int frags, int deaths) {
  const std::string colour = cspectrum[k];
  return "    <td valign=bottom><table cellspacing=0 border=0 height=" + std::to_string(frags) +
         ">\n       <tr><td width=8 class=" + colour +
         "><span class=small>F</span></td></tr></table></td>\n"
         "    <td valign=bottom><table cellspacing=0 border=0 height=" +
         std::to_string(deaths) + ">\n       <tr><td width=8 class=" + colour +
         "><span class=small>D</span></td></tr></table></td>\n";
}

// Expected label spanning a weapon's two bars, named by WeaponName for game 1.
std::string Label(int w) {
  return std::string("    <td colspan=2 align=center class=sbg>") + vortally::WeaponName(1, w) +
         "</td>\n";
}

TEST(TablePlayerWeaponUsage, ChartOfTheUsedWeapons) {
  ASSERT_GE(vortally::WeaponCount(1), 10);
  const StatsInfo g = ChartRun();
  // The tallest figure, weapon 0's 4 frags, is 40.0 percent of the 10 incidents and is drawn at
  // height 240. Weapon 3's 2 frags and 1 death scale to 120 and 60, and weapon 5's 2 deaths to
  // 120. The one suicide is a 60-high bar spanning both columns. Only the three weapons with
  // incidents get bars and labels.
  EXPECT_EQ(Usage(g, kWeaponsNormal),
            "<table border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
            "  <tr><td class=title>\n"
            "      <span class=blue></span> Weapon Usage</td></tr>\n"
            "  <tr><td nowrap>\n"
            "      <table cellpadding=0 border=0>\n"
            "      <tr><td valign=bottom>\n"
            "       <table cellspacing=0 border=0 height=240>\n"
            "       <tr><td align=right valign=top    class=sbg>40.0</td></tr>\n"
            "       <tr><td align=right valign=center class=sbg>20.0</td></tr>\n"
            "       <tr><td align=right valign=bottom class=sbg>0</td></tr>\n"
            "       </table></td>\n" +
                BarPair(0, 240, 0) + BarPair(1, 120, 60) + BarPair(2, 0, 120) +
                "    <td valign=bottom colspan=2><table cellspacing=0 border=0 height=60>\n"
                "       <tr><td class=s10><span class=small>S</span></td></tr></table></td>\n"
                "    </tr>\n\n"
                "    <tr>\n"
                "    <td align=center class=sbg>%</td>\n" +
                Label(0) + Label(3) + Label(5) +
                "    <td colspan=2 align=center class=sbg>Suicides</td>\n"
                "        </tr>\n"
                "  </table>\n  </td></tr>\n</table>\n");
}

TEST(TablePlayerWeaponUsage, BarsAreLabelledWithTheWholeWeaponNames) {
  // Counter-Strike weapons with long names, once shown cut to "StTaMaPi" and
  // "H&US.4Ta": the chart names them in full.
  StatsInfo g = MakeRun(8);
  PlInfo& p = AddPlayer(g, "Stacy");
  int found = 0;
  // Weapons are found by name, so the test does not rely on their indices in game 8.
  for (int w = 0; w < vortally::WeaponCount(8); ++w) {
    const std::string name = vortally::WeaponName(8, w);
    if (name == "Steyr Tactical Machine Pistol" || name == "H&K USP .45 Tactical") {
      p.weaponFrags[w] = 1;
      ++found;
    }
  }
  // Both names must be present in game 8's weapon list for the label checks below to test
  // anything.
  ASSERT_EQ(found, 2);
  Totals(p);
  const std::string html = Usage(g, kWeaponsNormal);
  for (const char* label : {"Steyr Tactical Machine Pistol", "H&K USP .45 Tactical", "Suicides"}) {
    EXPECT_NE(html.find(std::string("<td colspan=2 align=center class=sbg>") + label + "</td>\n"),
              std::string::npos)
        << label;
  }
  // Exactly three labels: the two weapons and Suicides.
  EXPECT_EQ(Occurrences(html, "<td colspan=2 align=center class=sbg>"), 3);
}

TEST(TablePlayerWeaponUsage, UnusedWeaponsShownOnRequest) {
  StatsInfo g = ChartRun();
  g.showUnusedWeapons = 1;
  const std::string html = Usage(g, kWeaponsNormal);
  const int n = vortally::WeaponCount(1);
  // One F bar per weapon of the game, used or not.
  EXPECT_EQ(Occurrences(html, "<span class=small>F</span>"), n);
  // Weapon 1 now stands between 0 and 3 with empty bars in the second colour.
  EXPECT_NE(
      html.find(BarPair(0, 240, 0) + BarPair(1, 0, 0) + BarPair(2, 0, 0) + BarPair(3, 120, 60)),
      std::string::npos);
  EXPECT_TRUE(TablesBalanced(html));
}

// Shares are of the 10 incidents: 4 frags are 40.0, 1 death is 10.0 and the suicide is 10.0. The
// totals are 6 frags (60.0%) and 3 deaths (30.0%). Shares below 10 are padded with a space to four
// characters, as in " 0.0".
TEST(TablePlayerFragsDeaths, SharesOfTheIncidents) {
  ASSERT_GE(vortally::WeaponCount(1), 6);
  const StatsInfo g = ChartRun();
  auto row = [](int k, int w, int frags, const char* fShare, int deaths, const char* dShare) {
    const std::string colour = cspectrum[k];
    return "    <tr><td align=center class=sbg>" + std::to_string(frags) +
           "</td>\n    <td align=right class=" + colour + "><span class=small>" + fShare +
           "%</span></td>\n    <td align=center class=sbg>" + std::to_string(deaths) +
           "</td>\n    <td align=right class=" + colour + "><span class=small>" + dShare +
           "%</span></td>\n    <td nowrap class=sbg>&nbsp;" + vortally::WeaponName(1, w) +
           "&nbsp;</td></tr>\n";
  };
  EXPECT_EQ(FragsDeaths(g, kWeaponsNormal),
            "<table border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
            "  <tr><td class=title>\n"
            "      <span class=blue></span> Frags, Deaths, Suicides</td></tr>\n"
            "  <tr><td nowrap>\n"
            "  <table cellpadding=0 cellspacing=1 border=0><tr>\n"
            "    <td align=center class=sbg>&nbsp;Frags&nbsp;</td>\n"
            "    <td align=center class=sbg>&nbsp;F %&nbsp;</td>\n"
            "    <td align=center class=sbg>&nbsp;Deaths&nbsp;</td>\n"
            "    <td align=center class=sbg>&nbsp;D %&nbsp;</td>\n"
            "    <td class=sbg>&nbsp;Weapons</td></tr>\n" +
                row(0, 0, 4, "40.0", 0, " 0.0") + row(1, 3, 2, "20.0", 1, "10.0") +
                row(2, 5, 0, " 0.0", 2, "20.0") +
                "    <tr>\n"
                "    <td align=center class=sbg><span class=blue>6</span></td>\n"
                "    <td align=right class=sbg>60.0%</td>\n"
                "    <td align=center class=sbg><span class=blue>3</span></td>\n"
                "    <td align=right class=sbg>30.0%</td>\n"
                "    <td class=small>&nbsp;</td></tr>\n"
                "    <tr><td colspan=5 class=small>&nbsp;</td></tr>\n"
                "    <tr>\n"
                "    <td colspan=2 class=small>&nbsp;</td>\n"
                "    <td align=center class=sbg>&nbsp;Suis&nbsp;</td>\n"
                "    <td align=center class=sbg>&nbsp;S %&nbsp;</td>\n"
                "    <td class=small>&nbsp;</td></tr>\n"
                "    <tr>\n"
                "    <td colspan=2 class=small>&nbsp;</td>\n"
                "    <td align=center class=sbg><span class=blue>1</span></td>\n"
                "    <td align=right class=s10><span class=small>10.0%</span></td>\n"
                "    <td nowrap class=sbg>&nbsp;Damage type summery&nbsp;</td></tr>\n"
                "  </table>\n  </td></tr>\n</table>\n");
}

TEST(TablePlayerTables, AlternateMode) {
  StatsInfo g = ChartRun();
  // Without alternate-mode columns both tables are only the notice.
  EXPECT_EQ(Usage(g, kWeaponsAlternate), "[Not available for Half-Life]\n");
  EXPECT_EQ(FragsDeaths(g, kWeaponsAlternate), "[Not available for Half-Life]\n");

  // With them, the alternate figures; a player without any alternate
  // incident gets 0.0 shares and an empty scale rather than a division by 0.
  g.metadata[8] = 1;
  std::string usage = Usage(g, kWeaponsAlternate);
  EXPECT_NE(usage.find("      <span class=blue>Alternate</span> Weapon Usage</td></tr>\n"),
            std::string::npos);
  // With no alternate incident, the scale top reads 0.0 and no frag bar is drawn.
  EXPECT_NE(usage.find("valign=top    class=sbg> 0.0</td>"), std::string::npos);
  EXPECT_EQ(usage.find("<span class=small>F</span>"), std::string::npos);

  PlInfo& p = *g.players[0];
  // One alternate frag and three alternate deaths with weapon 3: 4 alternate incidents.
  p.altWeaponFrags[3] = 1;
  p.altWeaponDeaths[3] = 3;
  Totals(p);
  usage = Usage(g, kWeaponsAlternate);
  // Top 3 of 4 alternate incidents: 75.0 and 37.5 on the scale.
  EXPECT_NE(usage.find("valign=top    class=sbg>75.0</td>"), std::string::npos);
  EXPECT_NE(usage.find("valign=center class=sbg>37.5</td>"), std::string::npos);
  // Weapon 3 is now the only column drawn, so it takes colour 0. Its 1 frag of a top of 3 is 80
  // high, and its 3 deaths reach the full 240.
  EXPECT_NE(usage.find(BarPair(0, 80, 240)), std::string::npos);
  const std::string table = FragsDeaths(g, kWeaponsAlternate);
  // One frag of four incidents is 25.0%, followed by the 3 deaths.
  EXPECT_NE(
      table.find("><span class=small>25.0%</span></td>\n    <td align=center class=sbg>3</td>\n"),
      std::string::npos);
  // Alternate suicides total 0 with a 0.0% share; the player's normal suicide does not count here.
  EXPECT_NE(table.find("<span class=blue>0</span></td>\n    <td align=right class=s10>"
                       "<span class=small> 0.0%</span>"),
            std::string::npos);
}

// Renders the buddy-list variant of the player list for g's players.
std::string BuddyList(const StatsInfo& g) {
  return Capture([&](std::FILE* out) { vortally::TablePlayerList(out, g, g.players, kBuddyList); });
}

// Seven buddies in three columns make three rows, filled down each column: places 1 to 3, then 4
// to 6, then 7 followed by two empty cells.
TEST(TablePlayerList, SevenBuddiesInThreeColumnsRunDownTheColumns) {
  StatsInfo g = MakeRun(1);
  const char* names[] = {"A", "B", "C", "D<b>", "E", "F", "G"};
  for (const char* name : names) AddPlayer(g, name);
  g.buddyCount = 7;
  // The list follows the order of buddies, not of the player array.
  const int order[] = {6, 5, 4, 3, 2, 1, 0};
  for (int k = 0; k < 7; ++k) g.buddies[k] = order[k];
  // Expected cell for place k + 1: the number in colour k and the escaped name of player order[k].
  // Place 4 is player 3, D<b>, written D&lt;b&gt;.
  auto cell = [&](int k) {
    return std::string("<td align=right class=") + cspectrum[k] + "><span class=small>&nbsp;" +
           std::to_string(k + 1) + "&nbsp;</span></td><td nowrap class=small data-player>&nbsp;&nbsp;" +
           (k == 3 ? std::string("D&lt;b&gt;") : std::string(names[order[k]])) +
           "&nbsp;&nbsp;</td>";
  };
  // Filler for a column slot past the last buddy.
  const std::string empty = "<td colspan=2 class=small>&nbsp;</td>";
  const std::string pair =
      "    <td align=center width=15 class=sbg>N\260</td>\n    <td align=center "
      "class=sbg>Player</td>\n";
  EXPECT_EQ(
      BuddyList(g),
      "<table border=1 cellpadding=1 cellspacing=0 align=center bgcolor=#000000>\n"
      "  <tr><td class=title>List of Buddies&nbsp;&nbsp;-&nbsp;&nbsp;<span class=blue>7</span>"
      " in all</td></tr>  <tr><td nowrap>\n"
      "  <table cellpadding=1 cellspacing=1 border=0>\n"
      "    <tr>\n" +
          pair + pair + pair + "    </tr>\n" + "    <tr>" + cell(0) + cell(3) + cell(6) +
          "</tr>\n" + "    <tr>" + cell(1) + cell(4) + empty + "</tr>\n" + "    <tr>" + cell(2) +
          cell(5) + empty + "</tr>\n" + "  </table>\n  </td></tr>\n</table>\n");
}

TEST(TablePlayerList, ColoursCycleByPlaceAndEmptyList) {
  StatsInfo g = MakeRun(1);
  // Buddy k is player k, in array order.
  for (int k = 0; k < 12; ++k) g.buddies[k] = AddPlayer(g, "P" + std::to_string(k)).plIndex;
  g.buddyCount = 12;
  // Two columns, so 12 buddies make six rows.
  g.plRankedCols = 2;
  const std::string html = BuddyList(g);
  // Place 11 takes the first colour again, place 12 the second.
  EXPECT_NE(html.find(std::string("class=") + cspectrum[0] + "><span class=small>&nbsp;11&nbsp;"),
            std::string::npos);
  EXPECT_NE(html.find(std::string("class=") + cspectrum[1] + "><span class=small>&nbsp;12&nbsp;"),
            std::string::npos);
  EXPECT_EQ(Occurrences(html, "    <tr><td align=right"), 6);

  // With no buddies, the table gives way to the nodata paragraph, and nothing goes to the console.
  g.buddyCount = 0;
  vortest::ConsoleCapture capture;
  const std::string page = BuddyList(g);
  EXPECT_EQ(capture.take(), "");  // no buddies is the default, no error
  // The Buddies page says in one line why it has nothing to show.
  EXPECT_EQ(page,
            "<p class=nodata>Nothing to show: no buddies are chosen (BuddyMode= or Buddy1= &hellip; "
            "Buddy20= in the configuration).</p>\n");
}

}  // namespace
