// Map chart and map list, for the server and for one player, against HTML
// worked out by hand from small runs of map runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statsgen/stats/map_run_index.h"
#include "statsgen/site/colour_classes.h"
#include "statsgen/site/tables.h"
#include "tables_fixture.h"

namespace {

using namespace tablestest;
using vortally::MapChartVariant;
using enum vortally::MapChartVariant;
using vortally::MapListVariant;
using enum vortally::MapListVariant;
using vortally::cspectrum;
using vortally::FragLine;

// Turns the colour class at index k of cspectrum into a std::string so it can be joined into
// expected HTML with +. The tests pass the map run's own index, not the bar's place in the chart:
// in PlayersPerMapOfTheLastRuns, runs 2 and 3 (indices 1 and 2) take Spectrum(1) and Spectrum(2).
std::string Spectrum(int k) { return cspectrum[k]; }

// A Half-Life frag line (weapon 0) or, with victim == killer, a suicide.
FragLine Line(std::int32_t run, std::int32_t victim, std::int32_t killer, std::int32_t time,
              std::int32_t date = 20011021) {
  // Every field starts at -1. Whichever of weapon and suicide type is not set below stays -1, as
  // does every field this helper never touches.
  FragLine line;
  line.fill(-1);
  // Date and time are packed decimal digits: date 20011021 with time 180000 comes out in the lists
  // as October 2001, 21st, 18:00:00.
  line[vortally::kDate] = date;
  line[vortally::kMapRun] = run;
  line[vortally::kVictim] = victim;
  line[vortally::kKiller] = killer;
  line[vortally::kTime] = time;
  // A line whose victim is its own killer is a suicide and gets suicide type 0; any other line is
  // a frag with weapon 0.
  if (victim == killer) {
    line[vortally::kSuicideType] = 0;
  } else {
    line[vortally::kFragWeapon] = 0;
  }
  return line;
}

// Map-run bookkeeping from the lines: offsets, player counts, names.
void SetMapRuns(StatsInfo& g, std::int32_t runs) {
  // Each frag line counts as one processed line, so g.frags must already hold every line, in map
  // run order, before this is called.
  g.linesProcessed = static_cast<std::int32_t>(g.frags.size());
  // Both counts are set to the number of runs.
  g.levelChanges = g.uniqueMaps = runs;
  g.gleveloffset.assign(1, 0);
  // A new offset is added wherever the map run field differs from the previous line. For TwoMaps
  // (runs 0, 0, 0, 0, 1) this gives {0, 4, 5} once the closing offset is added, so run m covers
  // lines gleveloffset[m] up to gleveloffset[m + 1]. A run with no line gets no offset, so every
  // run needs at least one line.
  for (std::int32_t i = 1; i < g.linesProcessed; ++i) {
    if (g.frags[i][vortally::kMapRun] != g.frags[i - 1][vortally::kMapRun]) {
      g.gleveloffset.push_back(i);
    }
  }
  // The closing offset equals linesProcessed, so the last run's range ends after the final line.
  g.gleveloffset.push_back(g.linesProcessed);
  // One zeroed slot per run; tests overwrite players per map and uptime afterwards where their
  // checks depend on them.
  g.plpermap.assign(runs, 0);
  g.mapUptime.assign(runs, 0);
  // Names are appended as map0, map1, ... after whatever names g already holds; TwoMaps replaces
  // the whole vector afterwards.
  for (std::int32_t m = 0; m < runs; ++m) g.mapNames.push_back("map" + std::to_string(m));
}

// The tables after the statistics' last step, the map run index.

std::string Chart(StatsInfo& g, MapChartVariant variant) {
  // The same object is passed as both arguments, and the index is built on every call. A test that
  // changes g (mapsShown, for instance) and renders again therefore gets a newly built index
  // before the table is written.
  vortally::BuildMapRunIndex(g, g);
  // Capture hands the lambda a FILE* and returns what was written to it; that string is what the
  // tests compare.
  return Capture([&](std::FILE* out) {
    vortally::TableGlobalPlPerMap(out, g, kFirstPlayerPage, g.players, variant);
  });
}
// Like Chart, but writes the map list of the given variant after building the index.
std::string List(StatsInfo& g, MapListVariant variant) {
  vortally::BuildMapRunIndex(g, g);
  return Capture([&](std::FILE* out) {
    vortally::TableGlobalMNPlPerMap(out, g, kFirstPlayerPage, g.players, variant);
  });
}
// Overloads for temporaries such as TwoMaps() or FphRun(...). Inside, g is an lvalue, so the call
// goes to the reference overload rather than back to this one.
std::string Chart(StatsInfo&& g, MapChartVariant variant) { return Chart(g, variant); }
std::string List(StatsInfo&& g, MapListVariant variant) { return List(g, variant); }

// Expected start of a chart: the title with what is counted, how many of how many runs are shown
// and the average under avgName. Then comes the scale column of the given height, with its top,
// centre and bottom labels. Bar cells and NumberRow follow it.
std::string ChartHead(const std::string& what, int shown, int of, const std::string& avgName,
                      int average, const std::string& top, const std::string& centre,
                      const std::string& bottom, int height) {
  return "<table align=center border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
         "  <tr><td class=title>\n"
         "      &nbsp;&nbsp;" +
         what +
         " per Map&nbsp;&nbsp;<br>\n"
         "      <span class=small>&nbsp;&nbsp;( Last\n"
         "      <span class=blue>" +
         std::to_string(shown) + "</span> of " + std::to_string(of) + " maps played, average " +
         avgName +
         ": "
         "      <span class=blue>" +
         std::to_string(average) +
         "</span> )&nbsp;&nbsp;</span>\n"
         "  </td></tr>\n"
         "  <tr><td nowrap>\n"
         "      <table cellpadding=0 border=0>\n"
         "      <tr><td valign=bottom><table cellspacing=0 border=0 height=" +
         std::to_string(height) +
         ">\n"
         "      <tr><td align=right valign=top    class=sbg>" +
         top +
         "</td></tr>\n"
         "      <tr><td align=right valign=center class=sbg>" +
         centre +
         "</td></tr>\n"
         "      <tr><td align=right valign=bottom class=sbg>" +
         bottom +
         "</td></tr>\n"
         "      </table></td>\n";
}

// Expected end of a chart: closes the bar row, opens the row of map run numbers with its heading
// cell, writes one cell per string exactly as given, and closes the tables. Two-digit numbers must
// be passed already stacked, as in 1<br>1<br>.
std::string NumberRow(const std::vector<std::string>& numbers) {
  std::string html = "    </tr>\n    <tr><td align=center class=sbg>N\260</td>\n";
  for (const auto& n : numbers) html += "        <td align=center class=sbg>" + n + "</td>\n";
  return html + "    </tr></table>\n  </td></tr>\n</table>\n";
}

// --- Chart -------------------------------------------------------------------

TEST(TableGlobalPlPerMap, PlayersPerMapOfTheLastRuns) {
  // One player is enough, since the bars and the average here follow plpermap, which is set
  // directly below.
  StatsInfo g = MakeRun(1);
  // One suicide line per run at 18:00, only so that SetMapRuns finds a line in each run.
  for (int m = 0; m < 3; ++m) g.frags.push_back(Line(m, 0, 0, 180000));
  SetMapRuns(g, 3);
  // Run 1's 4 lies outside the two runs shown, so it counts neither in the average (3 + 12 = 15)
  // nor among the bars.
  g.plpermap = {4, 3, 12};
  // Only the last two runs are drawn. The bar for 3 carries a plain label, while the two-digit 12
  // stands one digit under the other, as 1<br>2<br>.
  g.mapsShown = 2;
  // Runs 2 and 3: top 12, average 15 / 2 = 7; bars 3 * 240 / 12 = 60 and 240.
  EXPECT_EQ(Chart(g, kChartPlayersPerMap), ChartHead("N\260 of Players", 2, 3, "PPM", 7, "12.0", "6.0", "0.0", 240) +
                             "      <td valign=bottom>\n"
                             "      <table cellspacing=0 border=0 height=60>\n"
                             "         <tr><td valign=center align=center class=" +
                             Spectrum(1) +
                             ">\n"
                             "             <span class=small>3</span></td></tr>\n"
                             "      </table></td>\n"
                             "      <td valign=bottom>\n"
                             "      <table cellspacing=0 border=0 height=240>\n"
                             "         <tr><td valign=center align=center class=" +
                             Spectrum(2) +
                             ">\n"
                             "             <span class=small>1<br>2<br></span></td></tr>\n"
                             "      </table></td>\n" +
                             NumberRow({"2", "3"}));
}

// Sixty runs with a window of 50: runs 11 to 60 appear, in the chart and in the server map list
// alike, and run 10 is the last one left out.
TEST(TableGlobalPlPerMap, SixtyRunsShowTheLastFifty) {
  StatsInfo g = MakeRun(1);
  // Frag lines (victim 0, killer 1), so each run holds a line; their times play no part in these
  // checks.
  for (int m = 0; m < 60; ++m) g.frags.push_back(Line(m, 0, 1, 180000));
  SetMapRuns(g, 60);
  // Two players in every run, so the average PPM is 2.
  g.plpermap.assign(60, 2);
  g.mapsShown = 50;
  const std::string chart = Chart(g, kChartPlayersPerMap);
  EXPECT_NE(chart.find("<span class=blue>50</span> of 60 maps played, average PPM: "
                       "      <span class=blue>2</span> )"),
            std::string::npos);
  // One bar cell per shown run: 50, not 60.
  EXPECT_EQ(Occurrences(chart, "      <td valign=bottom>\n"), 50);
  // The number row starts with run 11, written one digit under the other.
  EXPECT_NE(chart.find("    <tr><td align=center class=sbg>N\260</td>\n"
                       "        <td align=center class=sbg>1<br>1<br></td>\n"),
            std::string::npos);
  // It ends with run 60, right before the row closes.
  EXPECT_NE(chart.find("        <td align=center class=sbg>6<br>0<br></td>\n    </tr></table>\n"),
            std::string::npos);
  // Run 10 has no number cell.
  EXPECT_EQ(chart.find("class=sbg>1<br>0<br></td>"), std::string::npos);
  EXPECT_TRUE(TablesBalanced(chart));

  // The list builds the index again from the same g and shows the same window of 50 runs.
  const std::string list = List(g, kMapListServer);
  EXPECT_EQ(Occurrences(list, "          <tr>\n"), 50);
  // The first data row, straight after the header row, is run 11.
  EXPECT_NE(
      list.find("          </tr>\n          <tr>\n          <td align=right class=sbg>11&nbsp;"),
      std::string::npos);
  EXPECT_EQ(list.find("class=sbg>10&nbsp;"), std::string::npos);
  EXPECT_NE(list.find("<td align=right class=sbg>60&nbsp;"), std::string::npos);
  EXPECT_TRUE(TablesBalanced(list));
}

// A dated run of `runs` map runs of one hour each, one line per run, with the
// player Ann (position 0) whose net per map run is given (0: not played).
StatsInfo FphRun(const std::vector<std::int32_t>& nets) {
  StatsInfo g = MakeRun(1);
  const auto runs = static_cast<std::int32_t>(nets.size());
  // One frag line per run (victim 1, killer 0), an hour apart: adding m * 10000 to 100000 raises
  // the hour digits, so run m starts at 10:00:00 plus m hours.
  for (std::int32_t m = 0; m < runs; ++m) g.frags.push_back(Line(m, 1, 0, 100000 + m * 10000));
  SetMapRuns(g, runs);
  // Each run lasts 3600 seconds, so a player's frags per hour equal his net for that run: a net of
  // 6 is 6 FPH.
  g.mapUptime.assign(runs, 3600);
  // With metadata[0] cleared, the player chart and list write nothing, as
  // PlayerVariantsNeedIncidentTimes shows.
  g.metadata[0] = 1;
  // Height of the chart, the 90 passed to ChartHead in these tests.
  g.height = 90;
  g.mapsShown = 50;
  // Ann is added first and Bob second; the expected bars follow Ann's nets.
  PlInfo& ann = AddPlayer(g, "Ann", runs);
  AddPlayer(g, "Bob", runs);
  // A positive net becomes frags and a negative one deaths, so -3 gives 3 deaths. A net of 0
  // leaves both at zero, and the run is then left out of the player's chart and list.
  for (std::int32_t m = 0; m < runs; ++m) {
    if (nets[m] > 0) ann.mapFrags[m] = nets[m];
    if (nets[m] < 0) ann.mapDeaths[m] = -nets[m];
  }
  return g;
}

TEST(TableGlobalPlPerMap, NegativeFragsPerHourHangBelowTheAxis) {
  // -3 and 6 per hour: top 6, bottom -3, range 9; 90 pixels give 61 above
  // and 31 below the axis, bars of 30 and 60.
  StatsInfo g = FphRun({-3, 6, 0});
  // Average FPH is 1 for (-3 + 6) / 2, and the centre label 1.5 lies midway between 6.0 and -3.0.
  // The negative bar sits in a top-aligned cell under a blank of 61; the positive one sits in a
  // bottom-aligned cell over a blank of 31. Run 3, with net 0, is left out, so 2 of 3 runs are
  // shown.
  EXPECT_EQ(Chart(g, kChartPlayerFragsPerHour),
            ChartHead("FPH", 2, 3, "FPH", 1, "6.0", "1.5", "-3.0", 90) +
                "      <td valign=top>\n"
                "      <table cellspacing=0 border=0 height=61 valign=top>\n"
                "         <tr><td align=center nowrap class=text>&nbsp;</td></tr></table>\n"
                "      <table cellspacing=0 border=0 height=30 valign=top>\n"
                "        <tr><td align=center nowrap class=" +
                Spectrum(0) +
                ">\n"
                "            <span class=small>-3</span></td></tr></table>\n"
                "      </td>\n"
                "      <td valign=bottom>\n"
                "      <table cellspacing=0 border=0 height=60 valign=bottom>\n"
                "        <tr><td align=center nowrap class=" +
                Spectrum(1) +
                ">\n"
                "            <span class=small>6</span></td></tr></table>\n"
                "      <table cellspacing=0 border=0 height=31 valign=bottom>\n"
                "         <tr><td align=center nowrap class=small>&nbsp;</td></tr></table>\n"
                "      </td>\n" +
                NumberRow({"1", "2"}));
}

TEST(TableGlobalPlPerMap, DeepChartsWriteNegativeNumbersVertically) {
  // Bottom -12: both -12 and -3 stand one character under the other.
  const std::string html = Chart(FphRun({-12, -3, 4}), kChartPlayerFragsPerHour);
  EXPECT_NE(html.find("<span class=small>-<br>1<br>2<br></span></td></tr></table>\n"),
            std::string::npos);
  EXPECT_NE(html.find("<span class=small>-<br>3<br></span></td></tr></table>\n"),
            std::string::npos);
  // The stacked labels must still leave every table tag matched.
  EXPECT_TRUE(TablesBalanced(html));
}

// Ann played runs 2, 4 and 5 (indices 1, 3 and 4). Runs with net 0 get no column, and the window
// counts only the runs she played.
TEST(TableGlobalPlPerMap, PlayerColumnsAreTheRunsHePlayed) {
  StatsInfo g = FphRun({0, 1, 0, 2, 3, 0});
  g.mapsShown = 50;
  const std::string all = Chart(g, kChartPlayerFragsPerHour);
  EXPECT_NE(all.find("<span class=blue>3</span> of 6 maps played"), std::string::npos);
  // The number row keeps the real run numbers, gaps included, rather than 1 to 3.
  EXPECT_NE(all.find(NumberRow({"2", "4", "5"})), std::string::npos);
  // Each bar keeps the colour of its run's index, not of its column.
  for (int m : {1, 3, 4}) {
    EXPECT_NE(all.find("nowrap class=" + Spectrum(m) + ">"), std::string::npos) << m;
  }
  // A window of 2 keeps the last two runs Ann played, 4 and 5, not runs 5 and 6.
  g.mapsShown = 2;
  const std::string last = Chart(g, kChartPlayerFragsPerHour);
  EXPECT_NE(last.find("<span class=blue>2</span> of 6 maps played"), std::string::npos);
  EXPECT_NE(last.find(NumberRow({"4", "5"})), std::string::npos);

  // The player's map list shows the same runs.
  const std::string list = List(g, kMapListPlayer);
  // One row per run in the window: the same two runs as the chart.
  EXPECT_EQ(Occurrences(list, "          <tr>\n"), 2);
  EXPECT_NE(list.find("<td align=right class=sbg>4&nbsp;</td>"), std::string::npos);
  EXPECT_NE(list.find("<td align=right class=sbg>5&nbsp;</td>"), std::string::npos);
}

// Without metadata[0], both player variants produce an empty string, with no heading either.
TEST(TableGlobalPlPerMap, PlayerVariantsNeedIncidentTimes) {
  StatsInfo g = FphRun({1, 2});
  g.metadata[0] = 0;
  EXPECT_EQ(Chart(g, kChartPlayerFragsPerHour), "");
  EXPECT_EQ(List(g, kMapListPlayer), "");
}

// --- List ----------------------------------------------------------------------

// Two map runs: on crossfire Ann fragged Bob at 18:00, 18:10 and 18:30, Bob
// fragged Ann at 18:20; on the second map Bob killed himself once at 19:00.
StatsInfo TwoMaps() {
  StatsInfo g = MakeRun(1);
  // Lines in time order: Ann (0) frags Bob (1) twice, Bob frags Ann, Ann frags Bob, then Bob's
  // suicide in run 1. Ann's frag, frag, death, frag gives her a longest frag row of 2.
  g.frags = {Line(0, 1, 0, 180000), Line(0, 1, 0, 181000), Line(0, 0, 1, 182000),
             Line(0, 1, 0, 183000), Line(1, 1, 1, 190000)};
  SetMapRuns(g, 2);
  // The second name holds markup, which the list must escape as &lt;b&gt;ast.
  g.mapNames = {"crossfire", "<b>ast"};
  g.plpermap = {2, 1};
  // Crossfire lasts 1800 seconds, shown as 30'00 Min. Run 2 lasts 0 seconds, and its hourly rate
  // shows as 0.
  g.mapUptime = {1800, 0};
  // With slots 0 and 1 both set, the list has its name, begin, up time and rate columns;
  // PlainMapListWithoutTimesOrNames clears both and loses them.
  g.metadata[0] = g.metadata[1] = 1;
  g.mapsShown = 50;
  // Per-player map counts are set by hand and must agree with the lines above: Ann has 3 frags and
  // 1 death on crossfire; Bob has 1 frag, 3 deaths and run 2's suicide.
  PlInfo& ann = AddPlayer(g, "Ann", 2);
  PlInfo& bob = AddPlayer(g, "Bob", 2);
  ann.mapFrags[0] = 3;
  ann.mapDeaths[0] = 1;
  bob.mapFrags[0] = 1;
  bob.mapDeaths[0] = 3;
  bob.mapSuicides[1] = 1;
  return g;
}

// Closes the row, the inner table and the outer table that every list ends with.
const std::string kListTail = "      </tr></table>\n      </td>\n  </tr>\n</table>\n\n";

// Plain per-run value cell of a list row.
std::string Cell(const std::string& v) {
  return "          <td align=center class=small>" + v + "</td>\n";
}
// Cell of the average row, bold and blue. Averages are passed space-padded, as in " 2.0".
std::string Sum(const std::string& v) {
  return "          <td align=center class=sbg><span class=blue><b>" + v + "</b></span></td>\n";
}

// Happenings are frags plus suicides per run: 4 + 0 on crossfire and 0 + 1 on run 2. The average
// row's HPH of 4 is (8 + 0) / 2. Crossfire's begin cell names the month and year, while run 2, on
// the same day, shows only day and time.
TEST(TableGlobalMNPlPerMap, ServerListWithNamesAndTimes) {
  // crossfire: 4 lines in 30 minutes, 8 per hour; the one-line map lasts 0
  // seconds and has rate 0. Half-Life logs no events: no events column.
  EXPECT_EQ(List(TwoMaps(), kMapListServer),
            "<table align=center border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
            "  <tr><td nowrap class=title>Map Names & Times</td></tr>\n"
            "  <tr><td nowrap>\n"
            "      <table cellpadding=1 border=0 align=center>\n"
            "      <tr><td align=center class=sbg>&nbsp;N\260&nbsp;</td>\n"
            "          <td nowrap class=sbg>&nbsp;Map Name&nbsp;</td>\n"
            "          <td class=sbg>&nbsp;Begin&nbsp;</td>\n"
            "          <td nowrap class=sbg>&nbsp;Up Time&nbsp;</td>\n"
            "          <td align=center class=bg>&nbsp;<span class=red>HPH</span>&nbsp;</td>\n"
            "          <td class=sbg>&nbsp;Happenings&nbsp;</td>\n"
            "          <td class=sbg>&nbsp;Frags&nbsp;</td>\n"
            "          <td class=sbg>&nbsp;Suis&nbsp;</td>\n"
            "          </tr>\n"
            "          <tr>\n"
            "          <td align=right class=sbg>1&nbsp;</td>\n"
            "          <td nowrap class=small>&nbsp;crossfire&nbsp;</td>\n"
            "          <td nowrap align=center class=small>&nbsp;October 2001<br>21st  18:00:00  "
            "&nbsp;</td>\n"
            "          <td nowrap align=right class=small>&nbsp;30'00 Min&nbsp;</td>\n"
            "          <td align=right class=sbg>&nbsp;8&nbsp;</td>\n" +
                Cell("4") + Cell("4") + Cell("0") +
                "      </tr>\n"
                "          <tr>\n"
                "          <td align=right class=sbg>2&nbsp;</td>\n"
                "          <td nowrap class=small>&nbsp;&lt;b&gt;ast&nbsp;</td>\n"
                "          <td nowrap align=center class=small>&nbsp;21st  19:00:00&nbsp;</td>\n"
                "          <td nowrap align=right class=small>&nbsp;0 Secs&nbsp;</td>\n"
                "          <td align=right class=sbg>&nbsp;0&nbsp;</td>\n" +
                Cell("1") + Cell("0") + Cell("1") +
                "      </tr>\n"
                "      <tr><td align=center class=small>&nbsp;</td>\n"
                "          <td nowrap class=small>&nbsp;</td>\n"
                "          <td class=small>&nbsp;</td>\n"
                "          <td align=right nowrap class=small>Average per map run -&gt;</td>\n" +
                Sum("4") +
                // 5 happenings, 4 frags and 1 suicide in 2 map runs.
                "          <td align=center class=sbg><span class=red><b> 2.5</b></span></td>\n" +
                Sum(" 2.0") + Sum(" 0.5") + kListTail);
}

// With metadata slots 0 and 1 cleared, the title becomes Map List and only the number and count
// columns remain.
TEST(TableGlobalMNPlPerMap, PlainMapListWithoutTimesOrNames) {
  StatsInfo g = TwoMaps();
  g.metadata[0] = g.metadata[1] = 0;
  g.metadata[11] = 1;  // an events column now
  // The events column reads 0 in each run and 0.0 on average.
  EXPECT_EQ(List(g, kMapListServer),
            "<table align=center border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
            "  <tr><td nowrap class=title>Map List</td></tr>\n"
            "  <tr><td nowrap>\n"
            "      <table cellpadding=1 border=0 align=center>\n"
            "      <tr><td align=center class=sbg>&nbsp;N\260&nbsp;</td>\n"
            "          <td class=sbg>&nbsp;Happenings&nbsp;</td>\n"
            "          <td class=sbg>&nbsp;Frags&nbsp;</td>\n"
            "          <td class=sbg>&nbsp;Suis&nbsp;</td>\n"
            "          <td class=sbg>&nbsp;Events&nbsp;</td>\n"
            "          </tr>\n"
            "          <tr>\n"
            "          <td align=right class=sbg>1&nbsp;</td>\n" +
                Cell("4") + Cell("4") + Cell("0") + Cell("0") +
                "      </tr>\n"
                "          <tr>\n"
                "          <td align=right class=sbg>2&nbsp;</td>\n" +
                Cell("1") + Cell("0") + Cell("1") + Cell("0") +
                "      </tr>\n"
                // Without the time columns the label stands in the first cell.
                "      <tr><td align=center nowrap class=small>Average per map run -&gt;</td>\n"
                "          <td align=center class=sbg><span class=red><b> 2.5</b></span></td>\n" +
                Sum(" 2.0") + Sum(" 0.5") + Sum(" 0.0") + kListTail);
}

// Only crossfire has a row, because Ann has nothing in run 2, so her averages are over one run:
// 3.0 frags, 2.0 netto and so on. Placed reads 1 of 2 because plpermap[0] is 2.
TEST(TableGlobalMNPlPerMap, PlayerListWithPlaceAndRows) {
  // Ann on crossfire: netto 2 in 30 minutes (4 per hour), 3 frags, 1 death,
  // first of 2; her lines F F D F give a longest frag row of 2, death row 1.
  EXPECT_EQ(
      List(TwoMaps(), kMapListPlayer),
      "<table align=center border=1 cellpadding=1 cellspacing=0 bgcolor=#000000>\n"
      "  <tr><td nowrap class=title>Frags per Hour & Times</td></tr>\n"
      "  <tr><td nowrap>\n"
      "      <table cellpadding=1 border=0 align=center>\n"
      "      <tr><td align=center class=sbg>&nbsp;N\260&nbsp;</td>\n"
      "          <td nowrap class=sbg>&nbsp;Map Name&nbsp;</td>\n"
      "          <td class=sbg>&nbsp;Begin&nbsp;</td>\n"
      "          <td nowrap class=sbg>&nbsp;Up Time&nbsp;</td>\n"
      "          <td align=center class=bg>&nbsp;<span class=red>FPH</span>&nbsp;</td>\n"
      "          <td class=sbg>&nbsp;Netto&nbsp;</td>\n"
      "          <td class=sbg>&nbsp;Frags&nbsp;</td>\n"
      "          <td class=sbg>&nbsp;Deaths&nbsp;</td>\n"
      "          <td class=sbg>&nbsp;Suis&nbsp;</td>\n"
      "          <td align=center class=sbg>&nbsp;Placed&nbsp;</td>\n"
      "          <td align=center class=sbg>&nbsp;F-Row&nbsp;</td>\n"
      "          <td align=center class=sbg>&nbsp;D-Row&nbsp;</td>\n"
      "          </tr>\n"
      "          <tr>\n"
      "          <td align=right class=sbg>1&nbsp;</td>\n"
      "          <td nowrap class=small>&nbsp;crossfire&nbsp;</td>\n"
      "          <td nowrap align=center class=small>&nbsp;October 2001<br>21st  18:00:00  "
      "&nbsp;</td>\n"
      "          <td nowrap align=right class=small>&nbsp;30'00 Min&nbsp;</td>\n"
      "          <td align=right class=sbg>&nbsp;4&nbsp;</td>\n" +
          Cell("2") + Cell("3") + Cell("1") + Cell("0") +
          "          <td align=center class=sbg>&nbsp;<b>1</b> of 2&nbsp;</td>\n" + Cell("2") +
          Cell("1") +
          "      </tr>\n"
          "      <tr><td align=center class=small>&nbsp;</td>\n"
          "          <td nowrap class=small>&nbsp;</td>\n"
          "          <td class=small>&nbsp;</td>\n"
          "          <td align=right nowrap class=small>Average per map run -&gt;</td>\n" +
          Sum("4") + "          <td align=center class=sbg><span class=red><b> 2.0</b></span></td>\n" +
          Sum(" 3.0") + Sum(" 1.0") + Sum(" 0.0") + Sum(" 1.0") + Sum(" 2.0") + Sum(" 1.0") + kListTail);
}

}  // namespace
