// Misc, inventory and overview tables, checked against HTML written out by
// hand from small runs.
#include <gtest/gtest.h>

#include <string>

#include "statsgen/site/colour_classes.h"
#include "statsgen/site/tables.h"
#include "tables_fixture.h"

namespace {

using namespace tablestest;
using vortally::OverviewVariant;
using enum vortally::OverviewVariant;
using vortally::cspectrum;

// Expected opening of the misc table, up to the date row. The four counts come from MiscRun, one
// per row, and only the first carries a leading &nbsp;.
const std::string kMiscHead =
    "<table border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
    "  <tr><td nowrap class=title>&nbsp;&nbsp;Misc global info&nbsp;&nbsp;</td></tr>"
    "  <tr><td>\n"
    "  <table cellpadding=1 border=0>\n"
    "    <tr><td align=center class=bg>N\260</td>\n"
    "        <td align=center class=bg>Info</td></tr>\n"
    "    <tr><td align=right class=bg>&nbsp;1234&nbsp;</td>\n"
    "        <td class=text>Total n\260 of lines processed</td></tr>\n"
    "    <tr><td align=right class=bg>17&nbsp;</td>\n"
    "        <td class=text>Total n\260 of players served</td></tr>\n"
    "    <tr><td align=right class=bg>5&nbsp;</td>\n"
    "        <td class=text>Unique player names</td></tr>\n"
    "    <tr><td align=right class=bg>3&nbsp;</td>\n"
    "        <td class=text>Level changes</td></tr>\n"
    "    <tr><td nowrap class=sbg>&nbsp;Current date&nbsp;</td>\n"
    "        <td nowrap class=text>Sunday, October 21st 2001&nbsp;</td></tr>\n";
// Closes the inner and outer tables and adds a blank line.
const std::string kMiscTail = "  </table>\n  </td></tr>\n</table>\n\n";

// metadata[0] decides whether the incident times are shown. The time strings are set in both
// cases, so only the flag differs between the two tests.
StatsInfo MiscRun(std::int32_t dated) {
  StatsInfo g = MakeRun(1);
  g.linesProcessed = 1234;
  g.playersServed = 17;
  g.uniquePlayers = 5;
  g.levelChanges = 3;
  g.currentDate = "Sunday, October 21st 2001";
  g.firstIncident = "October 21st  18:08:01  2001";
  g.lastIncident = "October 21st  19:00:00  2001";
  g.upTime = "51'59 Min";
  g.mapTime = "50'00 Min";
  g.metadata[0] = dated;
  return g;
}

// With metadata[0] = 0, the first and last incident, up time and map time are left out even though
// they are set.
TEST(TableGlobalMisc, WithoutIncidentTimesHasOnlyTheDateRow) {
  const StatsInfo g = MiscRun(0);
  EXPECT_EQ(Capture([&](std::FILE* out) { vortally::TableGlobalMisc(out, g); }),
            kMiscHead + kMiscTail);
}

TEST(TableGlobalMisc, WithIncidentTimesAddsFourTimeRows) {
  const StatsInfo g = MiscRun(1);
  // The four time rows go between the date row and the tail. Only the first label keeps a trailing
  // &nbsp;.
  EXPECT_EQ(Capture([&](std::FILE* out) { vortally::TableGlobalMisc(out, g); }),
            kMiscHead +
                "    <tr><td nowrap class=sbg>&nbsp;First frag&nbsp;</td>\n"
                "        <td nowrap class=text>October 21st  18:08:01  2001&nbsp;</td></tr>\n"
                "    <tr><td class=sbg>&nbsp;Last frag</td>\n"
                "        <td nowrap class=text>October 21st  19:00:00  2001&nbsp;</td></tr>\n"
                "    <tr><td class=sbg>&nbsp;Up time</td>\n"
                "        <td nowrap class=text>51'59 Min&nbsp;</td></tr>\n"
                "    <tr><td class=sbg>&nbsp;Map time</td>\n"
                "        <td nowrap class=text>50'00 Min&nbsp;</td></tr>\n" +
                kMiscTail);
}

std::string Inventory(std::int32_t frags, std::int32_t suicides, std::int32_t events) {
  // Inventory table of a game mode 45 run with only the three totals set.
  StatsInfo g = MakeRun(45);
  g.totalFrags = frags;
  g.totalSuicides = suicides;
  g.totalEvents = events;
  return Capture([&](std::FILE* out) { vortally::TableGlobalInventory(out, g); });
}

TEST(TableGlobalInventory, WithoutEventsTwoRowsMakeAHundredPercent) {
  // Shares are taken of frags plus suicides, 4: 3 gives 75.0% and 1 gives 25.0%, with one decimal.
  // Only the first share cell carries a trailing &nbsp;.
  EXPECT_EQ(
      Inventory(3, 1, 0),
      "<table border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
      "  <tr><td class=title>Inventory</td></tr>\n"
      "  <tr><td nowrap>\n"
      "  <table cellpadding=1 border=0 align=center>\n"
      "    <tr><td align=right nowrap class=bg>&nbsp;% of <span class=blue>4</span>&nbsp;</td>\n"
      "        <td align=center class=bg>N\260</td>\n"
      "        <td class=text>&nbsp;</td></tr>\n"
      "    <tr><td align=right class=text>75.0%&nbsp;</td>"
      "        <td align=center class=bg>3</td>\n"
      "        <td nowrap class=text>Weapon related frags</td></tr>\n"
      "    <tr><td align=right class=text>25.0%</td>"
      "        <td align=center class=bg>1</td>\n"
      "        <td class=text>Suicides</td></tr>\n"
      "    <tr><td class=text>&nbsp;</td>"
      "        <td align=right class=bg><span class=blue><b>&nbsp;4&nbsp;</b></span></td>\n"
      "        <td nowrap class=bg>Total n\260 of happenings</td></tr>\n"
      "  </table>\n  </td></tr>\n</table>\n");
}

TEST(TableGlobalInventory, EventsRowAndEmptyRun) {
  // 6 frags, 1 suicide, 1 event: 75.0, 12.5, 12.5 percent of 8.
  const std::string withEvents = Inventory(6, 1, 1);
  // With totalEvents at 1, an Events row appears and the event counts into the total.
  EXPECT_NE(withEvents.find("    <tr><td align=right class=text>12.5%</td>"
                            "        <td align=center class=bg>1</td>\n"
                            "        <td class=text>Events</td></tr>\n"),
            std::string::npos);
  EXPECT_NE(withEvents.find("<b>&nbsp;8&nbsp;</b>"), std::string::npos);
  // Nothing happened at all: the shares read 0.0 instead of a division by zero.
  const std::string empty = Inventory(0, 0, 0);
  // The share is printed four wide, so 0.0 gets a leading blank. The frags share keeps its
  // trailing &nbsp; and the suicides share has none.
  EXPECT_NE(empty.find("class=text> 0.0%&nbsp;</td>"), std::string::npos);
  EXPECT_NE(empty.find("class=text> 0.0%</td>"), std::string::npos);
  // With no events, the Events row is left out.
  EXPECT_EQ(empty.find("Events"), std::string::npos);
}

// A player with 6 frags, 3 deaths and 1 suicide: top 6, total 10.
StatsInfo OverviewRun(std::int32_t m, std::int32_t connects) {
  StatsInfo g = MakeRun(m);
  PlInfo& p = AddPlayer(g, "Zed");
  p.weaponFrags[0] = 6;
  p.weaponDeaths[0] = 3;
  p.suicidesPerType[0] = 1;
  p.connects = connects;
  // Totals derives fragTotal 6, deathTotal 3, suicideTotal 1 and incidents 10 from the arrays, and
  // the overview reads those totals.
  Totals(p);
  return g;
}

std::string BarRow(int width, int k, const char* share, int value, const char* label) {
  // One bar row: an inner table `width` pixels wide in spectrum class k that holds the share, then
  // the value and its label.
  return std::string("  <tr><td align=right><table width=") + std::to_string(width) +
         "><tr>\n         <td class=" + cspectrum[k] + "><span class=text>" + share +
         "%</span></td></tr></table></td>\n      <td align=center class=bg>&nbsp;" +
         std::to_string(value) + "</td>\n      <td nowrap class=text>&nbsp;" + label +
         "&nbsp;</td>\n   </tr>\n";
}

TEST(TableOverview, PlayerWithOneConnect) {
  StatsInfo g = OverviewRun(1, 1);
  // Keeps slot 0 inside the game's weapon and suicide type lists rather than in the fixture's
  // minimum slot.
  ASSERT_GE(vortally::WeaponCount(1), 1);
  ASSERT_GE(vortally::SuicideTypeCount(1), 1);
  const std::string html =
      Capture([&](std::FILE* out) { vortally::TableOverview(out, g, kFirstPlayerPage, g.players, kOverviewPlayer); });
  // Bars scale to the top value: 6 frags take the full g.width of 180, 3 deaths take 3 * 180 / 6 =
  // 90, and 1 suicide takes 30. Netto is 6 - 3 - 1 = 2 and Netto% is 2 * 100 / 10 = 20.0. One
  // connect gives the singular "map run", followed by two blanks.
  EXPECT_EQ(
      html,
      "<table align=center border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
      "  <tr><td class=title>Overview<br>\n"
      " <span class=small>( <span class=blue>1</span> map run  )</span></td></tr>\n "
      "  <tr><td nowrap>\n"
      "  <table cellpadding=0 border=0 cellspacing=1>\n"
      "    <tr><td align=right nowrap class=bg>% of <span class=blue>10</span>&nbsp;</td>\n"
      "        <td align=center class=bg>N\260</td>\n"
      "        <td class=bg>&nbsp;</td></tr>\n" +
          BarRow(180, 0, "60.0", 6, "Frags") + BarRow(90, 1, "30.0", 3, "Deaths") +
          BarRow(30, 2, "10.0", 1, "Suicides") +
          "   <tr><td class=text>&nbsp</td>\n"
          "       <td align=center class=bg><span class=blue>"
          "          <b>&nbsp;10&nbsp;</b></span></td>\n"
          "       <td class=text>&nbsp;</td></tr>\n"
          "    <tr><td colspan=3 class=text>&nbsp;</td></tr>\n"
          "    <tr><td class=text>&nbsp;</td>\n"
          "        <td align=center class=bg>N\260</td>\n"
          "    <td class=text>&nbsp;</td></tr>\n"
          "    <tr><td align=right class=text>&nbsp;</td>\n"
          "        <td align=center class=bg>&nbsp;2&nbsp;</td>\n"
          "        <td nowrap class=text>&nbsp;Netto&nbsp;</td></tr>\n"
          "    <tr><td align=right class=text>&nbsp;</td>\n"
          "        <td align=center class=bg>&nbsp;10&nbsp;</td>\n"
          "        <td nowrap class=text>&nbsp;Incidents&nbsp;</td></tr>\n"
          "    <tr><td align=right class=text>&nbsp;</td>\n"
          "        <td align=center class=bg><span class=red>&nbsp;<b>20.0%</b>&nbsp;</span></td>\n"
          "        <td nowrap class=text><span class=blue>&nbsp;<b>Netto%</b></span></td></tr>\n"
          "   </table>\n   </td></tr>\n</table>\n");
}

TEST(TableOverview, EventsRowOnlyOutsideGameModeZero) {
  // Game mode 0 never shows events, whatever the flags say.
  StatsInfo unreal = OverviewRun(0, 2);
  unreal.metadata[11] = unreal.metadata[12] = 1;
  if (!unreal.players[0]->eventsPerType.empty()) unreal.players[0]->eventsPerType[0] = 4;
  const std::string u =
      Capture([&](std::FILE* out) { vortally::TableOverview(out, unreal, kFirstPlayerPage, unreal.players, kOverviewPlayer); });
  // Game mode 0 shows no Events row even with both flags set and 4 events, and its two connects
  // read as plural "map runs".
  EXPECT_EQ(u.find("Events"), std::string::npos);
  EXPECT_NE(u.find("<span class=blue>2</span> map runs )"), std::string::npos);

  // An event mode with one event flag: a fourth row of 4 events; the total
  // becomes 14, so the frags' share is 6 * 100 / 14 = 42.857 -> 42.9.
  ASSERT_GE(vortally::EventCount(45), 1);
  StatsInfo tfc = OverviewRun(45, 0);
  tfc.metadata[11] = 1;
  tfc.players[0]->eventsPerType[0] = 4;
  const std::string t =
      Capture([&](std::FILE* out) { vortally::TableOverview(out, tfc, kFirstPlayerPage, tfc.players, kOverviewPlayer); });
  EXPECT_NE(t.find(BarRow(180, 0, "42.9", 6, "Frags")), std::string::npos);
  // Events take the fourth spectrum class. The bar scales to the top value 6, so 4 * 180 / 6 =
  // 120, and the share is 4 * 100 / 14 = 28.6.
  EXPECT_NE(t.find(BarRow(120, 3, "28.6", 4, "Events")), std::string::npos);
  EXPECT_NE(t.find("<b>&nbsp;14&nbsp;</b>"), std::string::npos);
  // Zero connects still read as "0 map runs".
  EXPECT_NE(t.find("<span class=blue>0</span> map runs )"), std::string::npos);
}

TEST(TableOverview, PlayerWithoutIncidentsAndServerVariant) {
  StatsInfo g = MakeRun(1);
  AddPlayer(g, "Nobody");
  const std::string html =
      Capture([&](std::FILE* out) { vortally::TableOverview(out, g, kFirstPlayerPage, g.players, kOverviewPlayer); });
  // A player with no incidents gets zero-width bars and 0.0 shares with a leading blank.
  EXPECT_NE(html.find(BarRow(0, 0, " 0.0", 0, "Frags")), std::string::npos);
  EXPECT_NE(html.find("<b> 0.0%</b>"), std::string::npos);

  // The server form: title Inventory, three rows from the run totals.
  g.totalFrags = 2;
  g.totalSuicides = 2;
  g.totalEvents = 4;
  const std::string server =
      Capture([&](std::FILE* out) { vortally::TableOverview(out, g, kFirstPlayerPage, g.players, kOverviewServer); });
  // rfind from position 0 can only match at the start, so this checks that the page opens with the
  // Inventory title.
  EXPECT_EQ(
      server.rfind("<table align=center border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
                   "  <tr><td class=title>Inventory<br>\n",
                   0),
      0u);
  // The server rows scale to the largest total, 4 events. The 2 suicides get a width of 2 * 180 /
  // 4 = 90 and a share of 25.0% of the total 8.
  EXPECT_NE(server.find(BarRow(90, 1, "25.0", 2, "Suicides")), std::string::npos);
  EXPECT_NE(server.find(BarRow(180, 2, "50.0", 4, "Events")), std::string::npos);
  // The server form has no Netto rows, and every table it opens is closed again.
  EXPECT_EQ(server.find("Netto"), std::string::npos);
  EXPECT_TRUE(TablesBalanced(server));
}

}  // namespace
