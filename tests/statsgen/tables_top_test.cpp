// Top lists by figure, per weapon and per suicide type, checked against HTML
// written out by hand from small runs.
#include <gtest/gtest.h>

#include <string>

#include "statsgen/stats/map_run_index.h"
#include "statsgen/site/colour_classes.h"
#include "statsgen/stats/table_vocabulary.h"
#include "statsgen/site/tables.h"
#include "tables_fixture.h"

namespace {

using namespace tablestest;
using vortally::TopListVariant;
using enum vortally::TopListVariant;
using vortally::cINVintensity;

// kOpen, kNext and kClose lay lists side by side. kOpen starts an outer row, kNext moves to its
// next cell, and kClose ends the row and its table.
const std::string kOpen = "<TABLE align=center cellspacing=5><TR><TD>\n";
const std::string kNext = "</TD><TD>\n";
const std::string kClose = "</TD></TR></TABLE>\n";

// Builds the head of one list: the title, a number column, an item column (Player or Map) and the
// figure column in a blue span.
std::string ListHead(const std::string& title, const char* item, const std::string& heading) {
  return "<table align=center border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
         "  <tr><td class=title>" +
         title +
         "</td></tr>\n"
         "  <tr><td nowrap>\n"
         "  <table cellpadding=1 cellspacing=1 border=0>\n"
         "    <tr>\n"
         "    <td align=center class=bg>N\260</td>\n"
         "    <td align=center class=bg>" +
         item +
         "</td>\n"
         "    <td align=center class=bg><span class=blue>&nbsp;" +
         heading + "&nbsp;</span></td></tr>\n";
}

// A place of a player list: the name cell is marked as one.
std::string Place(int grade, int place, const std::string& name, const std::string& value,
                  const char* nameCell = "<td class=bg data-player>") {
  // Builds one numbered row. The number cell takes the colour of the given grade, and the name
  // cell is marked as a player's unless nameCell says otherwise.
  return std::string("    <tr>\n    <td align=right class=") + cINVintensity[grade] +
         "><span class=text>" + std::to_string(place) + "</span></td>" + nameCell + "&nbsp;" + name +
         "&nbsp;</td>\n    <td align=right class=bg><span class=blue>&nbsp;" + value +
         "&nbsp;</span></td></tr>";
}

// A place of a map list: a map name is no player's.
std::string MapPlace(int grade, int place, const std::string& name, const std::string& value) {
  // Map rows use a name cell without the player mark.
  return Place(grade, place, name, value, "<td class=bg>");
}

// Every list closes with an empty line after its table.
const std::string kListTail = "  </table>\n  </td></tr>\n</table>\n\n";

// Three players: A 5 frags, 1 death; B 2 frags, 3 deaths, 1 suicide; C nothing.
StatsInfo ThreePlayers() {
  // C is added without figures, so it ends every list with zeros.
  StatsInfo g = MakeRun(1);
  PlInfo& a = AddPlayer(g, "A", 2);
  a.fragTotal = 5;
  a.deathTotal = 1;
  PlInfo& b = AddPlayer(g, "B", 2);
  b.fragTotal = 2;
  b.deathTotal = 3;
  b.suicideTotal = 1;
  AddPlayer(g, "C", 2);
  return g;
}

// BuildMapRunIndex runs before every capture, so it runs again when a test changes g between two
// calls of Top.
std::string Top(StatsInfo& g, TopListVariant variant) {
  vortally::BuildMapRunIndex(g, g);
  return Capture(
      [&](std::FILE* out) { vortally::TableTopFragsDeathsSuicides(out, g, g.players, variant); });
}

TEST(TableTopFragsDeathsSuicides, ShortListsInTwoRowsOfTwo) {
  // Three players against a setting of 10: three places each, grades
  // floor(p / 0.3) = 0, 3, 6. Each sort starts from the order the previous
  // one left, so B (6 incidents) stays ahead of A (6 incidents).
  StatsInfo g = ThreePlayers();
  // Incidents include suicides: A has 5 + 1 = 6 and B has 2 + 3 + 1 = 6. In Suicides, A and C tie
  // at 0 and keep their list order.
  EXPECT_EQ(Top(g, kTopIncidents), kOpen + ListHead("Frags", "Player", "Frags") + Place(0, 1, "A", "5") +
                           Place(3, 2, "B", "2") + Place(6, 3, "C", "0") + kListTail + kNext +
                           ListHead("Deaths", "Player", "Deaths") + Place(0, 1, "B", "3") +
                           Place(3, 2, "A", "1") + Place(6, 3, "C", "0") + kListTail + kClose +
                           kOpen + ListHead("Suicides", "Player", "Suicides") +
                           Place(0, 1, "B", "1") + Place(3, 2, "A", "0") + Place(6, 3, "C", "0") +
                           kListTail + kNext + ListHead("Incidents", "Player", "Incidents") +
                           Place(0, 1, "B", "6") + Place(3, 2, "A", "6") + Place(6, 3, "C", "0") +
                           kListTail + kClose);
}

// Lines of two map runs with times: on run 0 A dies at 18:00:00 and kills
// himself at 18:01:30, B is last seen at 18:02:00; on run 1 both are seen
// from 19:00:00 to 19:05:00. A plays 90 + 300 = 390 s, B 120 + 300 = 420 s.
void AddTimedLines(StatsInfo& g) {
  // Each frag line starts with every field at -1, and only date, time, run, victim, killer and
  // weapon are set. The weapon is -1 for a suicide and 0 otherwise.
  auto line = [&](int run, int victim, int killer, int time) {
    vortally::FragLine f;
    f.fill(-1);
    f[vortally::kDate] = 20011021;
    f[vortally::kTime] = time;
    f[vortally::kMapRun] = run;
    f[vortally::kVictim] = victim;
    f[vortally::kKiller] = killer;
    f[vortally::kFragWeapon] = victim == killer ? -1 : 0;
    g.frags.push_back(f);
  };
  line(0, 0, 1, 180000);
  line(0, 0, 0, 180130);
  line(0, 1, 1, 180200);
  line(1, 1, 0, 190000);
  line(1, 0, 1, 190500);
  // linesProcessed matches the five lines pushed above.
  g.linesProcessed = 5;
  g.levelChanges = 2;
  g.uniqueMaps = 2;
  g.gleveloffset = {0, 3, 5};
  // metadata[0] at 1 enables the time-based lists. Both timed tests later clear it to see those
  // lists disappear.
  g.metadata[0] = 1;
  // Connects feed the Map runs list. C keeps none.
  g.players[0]->connects = 2;
  g.players[1]->connects = 2;
}

TEST(TableTopFragsDeathsSuicides, ConnectsAndPlayingTime) {
  StatsInfo g = ThreePlayers();
  AddTimedLines(g);
  // A and B tie at 2 map runs and keep their list order. Time prints as minutes and seconds: 420 s
  // is 7'00 Mins, 390 s is 6'30 Mins, and C's zero is 0 Sec.
  EXPECT_EQ(Top(g, kTopConnects), kOpen + ListHead("Map runs", "Player", "Map runs") + Place(0, 1, "A", "2") +
                           Place(3, 2, "B", "2") + Place(6, 3, "C", "0") + kListTail + kNext +
                           ListHead(" Time ", "Player", " Time ") + Place(0, 1, "B", "7'00 Mins") +
                           Place(3, 2, "A", "6'30 Mins") + Place(6, 3, "C", "0 Sec") + kListTail +
                           kClose);

  // Without incident times only the connects list, closed after itself.
  g.metadata[0] = 0;
  // Only the Map runs list remains, followed at once by kClose.
  EXPECT_EQ(Top(g, kTopConnects), kOpen + ListHead("Map runs", "Player", "Map runs") + Place(0, 1, "A", "2") +
                           Place(3, 2, "B", "2") + Place(6, 3, "C", "0") + kListTail + kClose);
}

TEST(TableTopFragsDeathsSuicides, PerHourNeedsTheLeastPlayingTime) {
  StatsInfo g = ThreePlayers();
  AddTimedLines(g);
  g.minMapTime = 400;  // A's 390 s are too few: 0.00 in all four lists
  const std::string html = Top(g, kTopPerHour);
  // B: 2 frags in 420 s = 2 * 100 / (420 / 3600) = 1714 hundredths per hour;
  // 3 deaths: 2571; 1 suicide: 857; 6 incidents: 5142.
  EXPECT_NE(html.find(ListHead("Frags per Hour", "Player", "FPH") + Place(0, 1, "B", "17.14") +
                      Place(3, 2, "A", " 0.00") + Place(6, 3, "C", " 0.00")),
            std::string::npos);
  EXPECT_NE(html.find(ListHead("Deaths per Hour", "Player", "DPH") + Place(0, 1, "B", "25.71")),
            std::string::npos);
  // Values are right-aligned to five characters, hence " 8.57" and " 0.00".
  EXPECT_NE(html.find(ListHead("Suicides per Hour", "Player", "SPH") + Place(0, 1, "B", " 8.57")),
            std::string::npos);
  EXPECT_NE(html.find(ListHead("Incidents per Hour", "Player", "IPH") + Place(0, 1, "B", "51.42") +
                      Place(3, 2, "A", " 0.00")),
            std::string::npos);
  // The four per-hour lists fill two outer rows of two.
  EXPECT_EQ(Occurrences(html, kOpen), 2);
  EXPECT_EQ(Occurrences(html, kClose), 2);
  EXPECT_TRUE(TablesBalanced(html));

  g.metadata[0] = 0;
  // With metadata[0] cleared, this variant prints one notice line and no table.
  EXPECT_EQ(Top(g, kTopPerHour), "[Not available for Half-Life]\n");
}

TEST(TableTopFragsDeathsSuicides, MapListsInOneRowOfThree) {
  StatsInfo g = ThreePlayers();
  g.uniqueMaps = 2;
  g.levelChanges = 2;
  g.mapNames = {"dm<1>", "crossfire"};
  // Per map, map 0 gets 1 + 2 = 3 frags and map 1 gets 4 + 0 = 4. Map 1's one suicide lifts it to
  // 5 incidents.
  g.players[0]->mapFrags = {1, 4};
  g.players[1]->mapFrags = {2, 0};
  g.players[1]->mapSuicides = {0, 1};
  // Run 0: 3 frags, 0 suicides; run 1: 4 frags, 1 suicide. Two places:
  // grades 0 and floor(1 / 0.2) = 5.
  EXPECT_EQ(Top(g, kTopMaps), kOpen + ListHead("Frags", "Map", "Frags") + MapPlace(0, 1, "crossfire", "4") +
                           MapPlace(5, 2, "dm&lt;1&gt;", "3") + kListTail + kNext +
                           ListHead("Suicides", "Map", "Suicides") + MapPlace(0, 1, "crossfire", "1") +
                           MapPlace(5, 2, "dm&lt;1&gt;", "0") + kListTail + kNext +
                           ListHead("Incidents", "Map", "Incidents") +
                           MapPlace(0, 1, "crossfire", "5") + MapPlace(5, 2, "dm&lt;1&gt;", "3") +
                           kListTail + kClose);
}

// Weapon 0 of Half-Life: A 30 frags, 10 deaths (50.00 %); B 10 and 20
// (-33.33 %); C 5 and 0 (too few incidents); D 40 and 0 (100.00 %).
StatsInfo WeaponRun() {
  StatsInfo g = MakeRun(1);
  // Weapon 0 frags and deaths per player, in the order of names.
  const int figures[4][2] = {{30, 10}, {10, 20}, {5, 0}, {40, 0}};
  const char* names[4] = {"A", "B", "C", "D"};
  for (int k = 0; k < 4; ++k) {
    PlInfo& p = AddPlayer(g, names[k]);
    p.weaponFrags[0] = figures[k][0];
    p.weaponDeaths[0] = figures[k][1];
    p.weaponFrags[1] = 1;  // weapon 1 stays below the minimum use for everybody
  }
  return g;
}

std::string Lamerz(const StatsInfo& g) {
  return Capture([&](std::FILE* out) { vortally::TableTopWeaponLamerz(out, g, g.players); });
}

TEST(TableTopWeaponLamerz, BestNettoSharesAboveTheMinimumUse) {
  // The test reads weapons 0 and 1, so the game must define at least two.
  ASSERT_GE(vortally::WeaponCount(1), 2);
  const StatsInfo g = WeaponRun();
  // The weapon's name serves both as the anchor suffix and as the list title.
  const std::string weapon = vortally::WeaponName(1, 0);
  // Netto % is (frags - deaths) * 100 / incidents with two decimals, so B gets -10 * 100 / 30 =
  // -33.33. F% and D% are truncated: B has 10 * 100 / 30 = 33 and 20 * 100 / 30 = 66.
  auto row = [](int grade, int place, const char* name, const char* share, int netto, int frags,
                int fShare, int deaths, int dShare, int incidents) {
    return std::string("    <tr>\n    <td align=right class=") + cINVintensity[grade] +
           "><span class=text>" + std::to_string(place) +
           "</span></td>\n    <td nowrap class=bg data-player>&nbsp;" + name +
           "&nbsp;</td>\n    <td align=right class=bg><span class=blue>" + share +
           "&nbsp;</span></td>    <td align=center class=bg>" + std::to_string(netto) +
           "</td>\n    <td align=center class=bg>" + std::to_string(frags) +
           "</td>\n    <td align=center nowrap class=bg>" + std::to_string(fShare) +
           "</td>\n    <td align=center class=bg>" + std::to_string(deaths) +
           "</td>\n    <td align=center nowrap class=bg>" + std::to_string(dShare) +
           "</td>\n    <td align=center class=bg>" + std::to_string(incidents) + "</td></tr>\n";
  };
  // Weapon 1 gets neither a list nor an anchor.
  EXPECT_EQ(
      Lamerz(g),
      "<a name=\"Top" + weapon +
          "\"></a>\n"
          "<table align=center border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
          "  <tr><td class=title>" +
          weapon +
          "</td></tr>\n"
          "  <tr><td nowrap>\n"
          "  <table cellpadding=1 cellspacing=1 border=0>\n"
          "    <tr>\n"
          "    <td align=center class=bg>N\260</td>\n"
          "    <td align=center class=bg>&nbsp;Player&nbsp;</td>\n"
          "    <td align=center class=bg><span class=blue>&nbsp;Netto %&nbsp;</span></td>\n"
          "    <td align=center class=bg>&nbsp;Netto&nbsp;</td>\n"
          "    <td align=center class=bg>&nbsp;Frags&nbsp;</td>\n"
          "    <td align=center class=bg>&nbsp;F%&nbsp;</td>\n"
          "    <td align=center class=bg>&nbsp;Deaths&nbsp;</td>\n"
          "    <td align=center class=bg>&nbsp;D%&nbsp;</td>\n"
          "    <td align=center class=bg><span class=red>&nbsp;Incidents&nbsp;</span></td></tr>\n" +
          row(0, 1, "D", "100.00", 40, 40, 100, 0, 0, 40) +
          row(1, 2, "A", "50.00", 20, 30, 75, 10, 25, 40) +
          row(2, 3, "B", "-33.33", -10, 10, 33, 20, 66, 30) +
          "  </table>\n  </td></tr>\n</table><p>\n\n");
}

TEST(TableTopWeaponLamerz, TwentyPlacesShareTheTenGradesInPairs) {
  StatsInfo g = WeaponRun();
  // A list length of 20 spreads the ten grades over twenty places. Places 1 and 2 share grade 0,
  // and places 3 and 4 share grade 1.
  g.topWeaponCount = 20;
  g.topWeaponMinUse = 1;  // now C and weapon 1 count as well
  // C, with 5 frags and no deaths, now ties D at 100.00 and stays ahead of it in list order.
  const std::string html = Lamerz(g);
  // Weapon 0, in share order C, D, A, B: grades 0, 0, 1, 1.
  const int grades[4] = {0, 0, 1, 1};
  for (int q = 0; q < 4; ++q) {
    EXPECT_NE(html.find(std::string("class=") + cINVintensity[grades[q]] + "><span class=text>" +
                        std::to_string(q + 1) + "</span></td>\n    <td nowrap class=bg data-player>&nbsp;" +
                        "CDAB"[q] + "&nbsp;"),
              std::string::npos)
        << q;
  }
  // Weapon 1 now passes the minimum use, so both weapons get an anchor.
  EXPECT_EQ(Occurrences(html, "<a name=\"Top"), 2);
  EXPECT_TRUE(TablesBalanced(html));
}

std::string FODs(const StatsInfo& g) {
  return Capture([&](std::FILE* out) { vortally::TableTopCreativeFODs(out, g, g.players); });
}

TEST(TableTopCreativeFODs, ListsStandInPairs) {
  // Suicide types 0 to 3 are used, so the game needs at least four.
  ASSERT_GE(vortally::SuicideTypeCount(1), 4);
  StatsInfo g = MakeRun(1);
  PlInfo& a = AddPlayer(g, "A");
  PlInfo& b = AddPlayer(g, "B&B");
  PlInfo& c = AddPlayer(g, "C");
  a.suicidesPerType[0] = 1;
  b.suicidesPerType[0] = 2;  // type 0: B 2, A 1, then C with 0 ends the list
  c.suicidesPerType[2] = 1;
  a.suicidesPerType[3] = 4;  // type 1 has no victims and no list
  const std::string html = FODs(g);
  // Builds a suicide list head: the title is the type's name and the figure column reads Suis.
  auto head = [](const char* title) {
    return std::string(
               "<table align=center border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
               "  <tr><td class=title>") +
           title +
           "</td></tr>\n"
           "  <tr><td nowrap>\n"
           "  <table cellpadding=1 cellspacing=1 border=0>\n"
           "    <tr>\n"
           "    <td align=center class=bg>N\260</td>\n"
           "    <td align=center class=bg>&nbsp;Player&nbsp;</td>\n"
           "    <td align=center class=bg><span class=blue>&nbsp;Suis&nbsp;</span></td></tr>\n";
  };
  // Three players: grades 0, 3, 6 by place.
  auto place = [](int grade, int number, const char* name, int count) {
    // These rows have a number cell of width 10 and a centred count, unlike Place.
    return std::string("    <tr>\n    <td align=right width=10 class=") + cINVintensity[grade] +
           "><span class=text>" + std::to_string(number) +
           "</span></td><td nowrap class=bg data-player>&nbsp;" + name +
           "&nbsp;</td>\n    <td align=center class=bg><span class=blue>" + std::to_string(count) +
           "</span></td></tr>";
  };
  // These lists align to the top of each outer cell.
  const std::string open = "<TABLE align=center cellspacing=5><TR><TD valign=top>\n";
  const std::string next = "</TD><TD valign=top>\n";
  // Lists pair up per outer row: types 0 and 2 share the first row, and type 3 stands alone in the
  // second. The name B&B is escaped to B&amp;B.
  EXPECT_EQ(html, open + head(vortally::SuicideName(1, 0)) + place(0, 1, "B&amp;B", 2) +
                      place(3, 2, "A", 1) + kListTail + next + head(vortally::SuicideName(1, 2)) +
                      place(0, 1, "C", 1) + kListTail + kClose + open +
                      head(vortally::SuicideName(1, 3)) + place(0, 1, "A", 4) + kListTail + kClose);
}

}  // namespace
