// The top lists: players (and maps) ranked by one figure each, the best
// players per weapon and the most frequent deaths per suicide type.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <string>
#include <vector>

#include "statsgen/stats/buddies.h"
#include "statsgen/input/dates.h"
#include "statsgen/input/helpers.h"
#include "statsgen/site/html_writer.h"
#include "statsgen/stats/map_run_index.h"
#include "statsgen/stats/map_runs.h"
#include "statsgen/stats/pseudo_players.h"
#include "statsgen/stats/table_vocabulary.h"
#include "statsgen/site/tables.h"
#include "statsgen/site/tables_recent.h"

namespace vortally {

namespace {

// Rows of counts with one pointer each, sorted by reordering the pointers.
class WorkRows {
 public:
  // Keeps every cell in one zero-filled block and hands out a pointer to the start of each row.
  // Sorting moves only these pointers, so a row's cells stay together, and after a sort rows[k] is
  // the k-th row in sorted order. Its column 0 still holds the original index, which is how a
  // sorted row finds its player or map again.
  WorkRows(std::size_t count, std::size_t columns) : cells_(count * columns, 0), rows_(count) {
    for (std::size_t i = 0; i < count; ++i) rows_[i] = cells_.data() + i * columns;
  }
  std::vector<std::int32_t*>& rows() { return rows_; }
  std::int32_t* operator[](std::size_t i) { return rows_[i]; }
  std::size_t size() const { return rows_.size(); }

 private:
  std::vector<std::int32_t> cells_;
  std::vector<std::int32_t*> rows_;
};

// Number of players the lists can show: the real players, who stand before
// the world and the teams in the array, but the bots (unless ranked), who
// stand behind the other players.
std::size_t PlayerCount(const StatsInfo& gInfo, Players players) {
  return CompetingPlayerCount(gInfo, players);
}

// Every record, the world's and the teams' included: the map lists count
// every frag of a map run.
std::size_t RecordCount(const StatsInfo& gInfo, Players players) {
  // Clamps uniquePlayers to the range 0..players.size(). A negative count gives 0, and 50 with
  // only 40 records gives 40, so the count can never index past the array.
  const auto unique = static_cast<std::size_t>(gInfo.uniquePlayers > 0 ? gInfo.uniquePlayers : 0);
  return unique < players.size() ? unique : players.size();
}

// The name of the player at `position`, linked to his page with `links`.
std::string PlayerName(Players players, std::int32_t position, const StatsInfo& gInfo,
                       const HtmlPaths* links) {
  // A position outside the array gives an empty name, so a stray index prints an empty cell
  // instead of reading out of bounds.
  if (position < 0 || static_cast<std::size_t>(position) >= players.size()) return "";
  return LinkedPlayerName(links, gInfo, *players[static_cast<std::size_t>(position)]);
}

// Looks up the name by run in mapNames and returns an empty string when run is outside the list.
// TopList passes row[0], the row's original index.
std::string MapName(const StatsInfo& gInfo, std::int32_t run) {
  if (run < 0 || static_cast<std::size_t>(run) >= gInfo.mapNames.size()) return "";
  return Escaped(gInfo.mapNames[static_cast<std::size_t>(run)]);
}

// Seconds the player at `position` spent in all map runs. Only the map runs
// the player took part in can add time, so only those are asked.
std::int64_t PlayingTime(const StatsInfo& gInfo, Players players, std::int32_t position) {
  if (position < 0 || static_cast<std::size_t>(position) >= players.size()) return 0;
  // playerEntryStart[player] to playerEntryStart[player + 1] bounds the player's slice of
  // playerRuns. Checking plIndex against playerCount first keeps both reads inside the index.
  const MapRunIndex& index = mapRunIndex(gInfo);
  const std::int32_t player = players[static_cast<std::size_t>(position)]->plIndex;
  if (player < 0 || player >= index.playerCount) return 0;
  std::int64_t seconds = 0;
  for (std::int32_t k = index.playerEntryStart[player]; k < index.playerEntryStart[player + 1]; ++k) {
    const std::int32_t run = index.playerRuns[k];
    // A run at or past levelChanges stops the sum, and the entries after it are not read.
    if (run >= gInfo.levelChanges) break;
    seconds += getplTimeInMaps(gInfo, players, position, run);
  }
  return seconds;
}

// Lists that stand side by side share one table row. Open starts the row with the first cell, Next
// starts each further cell, and Close ends the row.
constexpr const char* kContainerOpen = "<TABLE align=center cellspacing=5><TR><TD>\n";
constexpr const char* kContainerNext = "</TD><TD>\n";
constexpr const char* kContainerClose = "</TD></TR></TABLE>\n";

// One kind of top list (a TopListVariant): how many lists it has, how many
// stand side by side in one container, their titles and figure headings,
// and the setting that says how many places each list shows.
struct TopListDef {
  // The number of lists the variant shows, each sorted by its own column 1..columns.
  std::int32_t columns;
  // How many lists share one container row before a new container opens.
  std::int32_t group;
  const char* titles[4];
  const char* headings[4];
  // A member pointer into Settings. It is read as gInfo.*places to get how many places each list
  // shows.
  std::int32_t Settings::*places;
};
// Indexed by TopListVariant.
constexpr TopListDef kTopLists[] = {
    {4, 2, {"Frags", "Deaths", "Suicides", "Incidents"}, {"Frags", "Deaths", "Suicides", "Incidents"},
     &Settings::topIncidentCount},
    {2, 2, {"Map runs", " Time "}, {"Map runs", " Time "}, &Settings::topConnectCount},
    {3, 3, {"Frags", "Suicides", "Incidents"}, {"Frags", "Suicides", "Incidents"}, &Settings::topMapCount},
    {4, 2, {"Frags per Hour", "Deaths per Hour", "Suicides per Hour", "Incidents per Hour"},
     {"FPH", "DPH", "SPH", "IPH"}, &Settings::topPerHourCount},
};
// Ties the table's length to the enum, so a new variant cannot compile without its row here.
static_assert(std::size(kTopLists) == kTopPerHour + 1, "one row per top list variant");

// The frags and suicides of every map run, player by player over the map
// runs each player has counts in: [1] frags, [2] suicides, [3] both.
void FillMapRows(const StatsInfo& gInfo, Players players, WorkRows& rows) {
  // Here rows.size() is uniqueMaps, and any entry whose run is at or past it is dropped. The outer
  // loop walks RecordCount records, so the world's and the teams' frags count toward a map run
  // too.
  const std::size_t count = rows.size();
  for (const PlInfo* p : players.first(RecordCount(gInfo, players))) {
    for (const MapRunCounts::Entry& e : p->mapFrags.entries()) {
      if (static_cast<std::size_t>(e.run) < count) rows[e.run][1] += e.count;
    }
    for (const MapRunCounts::Entry& e : p->mapSuicides.entries()) {
      if (static_cast<std::size_t>(e.run) < count) rows[e.run][2] += e.count;
    }
  }
  for (std::size_t k = 0; k < count; ++k) rows[k][3] = rows[k][1] + rows[k][2];
}

// One row per player (per map run for the map lists): [0] the index, then
// one figure per list.
WorkRows TopRows(const StatsInfo& gInfo, Players players, TopListVariant variant, bool timed) {
  const std::size_t count = variant == kTopMaps ? static_cast<std::size_t>(gInfo.uniqueMaps > 0 ? gInfo.uniqueMaps : 0)
                                                : PlayerCount(gInfo, players);
  // There are five columns: the index plus up to four figures. Columns a variant leaves unset stay
  // 0, which sorts them evenly.
  WorkRows rows(count, 5);
  for (std::size_t k = 0; k < count; ++k) rows[k][0] = static_cast<std::int32_t>(k);
  if (variant == kTopMaps) {
    FillMapRows(gInfo, players, rows);
    return rows;
  }
  for (std::size_t k = 0; k < count; ++k) {
    std::int32_t* row = rows[k];
    const auto index = static_cast<std::int32_t>(k);
    const PlInfo& p = *players[k];
    // Column 1 holds the connects. Column 2 holds the playing time in seconds, and only when the
    // log carries dates; otherwise it stays 0.
    if (variant == kTopConnects) {
      row[1] = p.connects;
      if (timed) row[2] = static_cast<std::int32_t>(PlayingTime(gInfo, players, index));
      continue;
    }
    const std::int32_t figures[4] = {p.fragTotal, p.deathTotal, p.suicideTotal,
                                     p.fragTotal + p.deathTotal + p.suicideTotal};
    if (variant == kTopIncidents) {
      for (int c = 0; c < 4; ++c) row[c + 1] = figures[c];
      continue;
    }
    // Hundredths of a happening per hour of play; too short a playing time
    // (or none at all) shows 0.
    const std::int64_t seconds = PlayingTime(gInfo, players, index);
    // Only playing time of at least minMapTime seconds yields rates. For example, 30 frags in 7200
    // s gives hours = 2 and a stored 30 * 100 / 2 = 1500, which TopList shows as 15.00.
    if (seconds > 0 && seconds >= gInfo.minMapTime) {
      const double hours = static_cast<double>(seconds) / 3600.0;
      for (int c = 0; c < 4; ++c) row[c + 1] = static_cast<std::int32_t>(std::trunc(figures[c] * 100.0 / hours));
    }
  }
  return rows;
}

// List c (from 1) of the first `shown` rows, in its frame.
void TopList(std::FILE* out, const StatsInfo& gInfo, Players players, TopListVariant variant, WorkRows& rows,
             std::int32_t c, std::int32_t shown, const HtmlPaths* links) {
  const TopListDef& def = kTopLists[variant];
  OpenFrame(out, gInfo, Frame::kCenter);
  TitleRow(out, def.titles[c - 1]);
  OpenDataRow(out);
  std::fputs("  <table cellpadding=1 cellspacing=1 border=0>\n", out);
  std::fputs("    <tr>\n", out);
  std::fputs("    <td align=center class=bg>N\260</td>\n", out);
  std::fprintf(out, "    <td align=center class=bg>%s</td>\n", variant == kTopMaps ? "Map" : "Player");
  std::fprintf(out, "    <td align=center class=bg><span class=blue>&nbsp;%s&nbsp;</span></td></tr>\n",
               def.headings[c - 1]);
  // The rows have already been sorted by column c, so place p is simply the p-th row pointer. Its
  // grade is taken relative to shown.
  for (std::int32_t p = 0; p < shown; ++p) {
    const std::int32_t* row = rows[static_cast<std::size_t>(p)];
    const std::int32_t value = row[c];
    std::fputs("    <tr>\n", out);
    std::fprintf(out, "    <td align=right class=%s><span class=text>%d</span></td>",
                 IntensityClass(PlaceGrade(p, shown)), p + 1);
    if (variant == kTopMaps) {
      std::fprintf(out, "<td class=bg>&nbsp;%s&nbsp;</td>\n", MapName(gInfo, row[0]).c_str());
    } else {
      std::fprintf(out, "<td class=bg %s>&nbsp;%s&nbsp;</td>\n", kNameCell, PlayerName(players, row[0], gInfo, links).c_str());
    }
    // Column 2 of the connects list holds seconds and is shown through chartime. Rate figures are
    // hundredths, so 1500 prints as "15.00". Everything else is a plain integer.
    const std::string figure = variant == kTopConnects && c == 2 ? chartime(value)
                               : variant == kTopPerHour              ? Format("%5.2f", value / 100.0)
                                                                     : std::to_string(value);
    std::fprintf(out, "    <td align=right class=bg><span class=blue>&nbsp;%s&nbsp;</span></td></tr>",
                 figure.c_str());
  }
  CloseFrame(out, "\n\n");
}

}  // namespace

void TableTopFragsDeathsSuicides(std::FILE* out, const StatsInfo& gInfo, Players players,
                                 TopListVariant variant, const HtmlPaths* links) {
  // A variant outside the table writes nothing, because kTopLists is indexed by it.
  if (variant < 0 || variant > kTopPerHour) return;
  // Times exist only when the log carries the date column. The rate variant needs them and writes
  // the not-available notice without them.
  const bool timed = gInfo.carries(vor::kColDate);
  if (variant == kTopPerHour && !timed) {
    NotAvailable(out, gInfo);
    return;
  }
  const TopListDef& def = kTopLists[variant];
  // Without times, the connects variant shows only its first list, since the time column would be
  // all zeros.
  const std::int32_t columns = variant == kTopConnects && !timed ? 1 : def.columns;
  WorkRows rows = TopRows(gInfo, players, variant, timed);
  const auto count = static_cast<std::int32_t>(rows.size());
  // The configured place count is clamped to 0..count, so a setting larger than the number of rows
  // cannot read past them.
  const std::int32_t shown = std::clamp(gInfo.*def.places, 0, count);

  // Each list re-sorts the same rows by its own column before printing. Containers group the
  // lists: with columns 4 and group 2, list 1 opens, list 2 goes to a next cell and closes, list 3
  // opens again, and list 4 closes. The check c == columns closes a container left short, as when
  // only one connects list is shown.
  for (std::int32_t c = 1; c <= columns; ++c) {
    SortDataArray(c, rows.rows(), count);
    const std::int32_t place = (c - 1) % def.group;
    std::fputs(place == 0 ? kContainerOpen : kContainerNext, out);
    TopList(out, gInfo, players, variant, rows, c, shown, links);
    if (place == def.group - 1 || c == columns) std::fputs(kContainerClose, out);
  }
}

void TableTopWeaponLamerz(std::FILE* out, const StatsInfo& gInfo, Players players, const HtmlPaths* links) {
  const std::int32_t m = gInfo.gameMode;
  const std::size_t count = PlayerCount(gInfo, players);
  const std::int32_t listLength = gInfo.topWeaponCount;
  // There are seven columns per player, which CalcTopWeaponUsage fills anew for each weapon.
  // Column 0 is the index, column 1 the netto percentage in hundredths, columns 3 and 4 the frags
  // and deaths, and column 6 the incidents.
  WorkRows rows(count, 7);
  std::vector<const std::int32_t*> taken;
  for (std::int32_t w = 0; w < WeaponCount(gInfo); ++w) {
    CalcTopWeaponUsage(w, gInfo, players, rows.rows());
    taken.clear();
    // Rows are taken in the order CalcTopWeaponUsage leaves them, up to listLength. Only rows with
    // at least topWeaponMinUse incidents, and more than zero, are taken. The nonzero rule keeps
    // the F% and D% divisions below from dividing by zero.
    for (std::size_t k = 0; k < count && static_cast<std::int32_t>(taken.size()) < listLength;
         ++k) {
      const std::int32_t incidents = rows[k][6];
      if (incidents >= gInfo.topWeaponMinUse && incidents > 0) taken.push_back(rows[k]);
    }
    // A weapon with no qualifying row gets neither an anchor nor a table.
    if (taken.empty()) continue;

    const char* weapon = WeaponName(m, w);
    std::fprintf(out, "<a name=\"Top%s\"></a>\n", weapon);
    OpenFrame(out, gInfo, Frame::kCenter);
    TitleRow(out, weapon);
    OpenDataRow(out);
    std::fputs("  <table cellpadding=1 cellspacing=1 border=0>\n", out);
    std::fputs("    <tr>\n", out);
    std::fputs("    <td align=center class=bg>N\260</td>\n", out);
    std::fputs("    <td align=center class=bg>&nbsp;Player&nbsp;</td>\n", out);
    std::fputs("    <td align=center class=bg><span class=blue>&nbsp;Netto %&nbsp;</span></td>\n",
               out);
    std::fputs("    <td align=center class=bg>&nbsp;Netto&nbsp;</td>\n", out);
    std::fputs("    <td align=center class=bg>&nbsp;Frags&nbsp;</td>\n", out);
    std::fputs("    <td align=center class=bg>&nbsp;F%&nbsp;</td>\n", out);
    std::fputs("    <td align=center class=bg>&nbsp;Deaths&nbsp;</td>\n", out);
    std::fputs("    <td align=center class=bg>&nbsp;D%&nbsp;</td>\n", out);
    std::fputs(
        "    <td align=center class=bg><span class=red>&nbsp;Incidents&nbsp;</span></td></tr>\n",
        out);
    for (std::size_t q = 0; q < taken.size(); ++q) {
      const std::int32_t* row = taken[q];
      const std::int32_t frags = row[3];
      const std::int32_t deaths = row[4];
      const std::int32_t incidents = row[6];
      std::fputs("    <tr>\n", out);
      // The grade is taken against listLength, not against the number of rows actually taken.
      std::fprintf(out, "    <td align=right class=%s><span class=text>%d</span></td>\n",
                   IntensityClass(PlaceGrade(static_cast<std::int64_t>(q), listLength)),
                   static_cast<std::int32_t>(q) + 1);
      std::fprintf(out, "    <td nowrap class=bg %s>&nbsp;%s&nbsp;</td>\n", kNameCell,
                   PlayerName(players, row[0], gInfo, links).c_str());
      std::fprintf(out, "    <td align=right class=bg><span class=blue>%5.2f&nbsp;</span></td>",
                   row[1] / 100.0);
      // Netto subtracts the deaths and column 5 from the frags.
      std::fprintf(out, "    <td align=center class=bg>%d</td>\n", frags - deaths - row[5]);
      std::fprintf(out, "    <td align=center class=bg>%d</td>\n", frags);
      // This is an integer percentage of the incidents, truncated. For example, 7 frags in 9
      // incidents shows 77.
      std::fprintf(out, "    <td align=center nowrap class=bg>%lld</td>\n",
                   static_cast<long long>(std::int64_t{frags} * 100 / incidents));
      std::fprintf(out, "    <td align=center class=bg>%d</td>\n", deaths);
      std::fprintf(out, "    <td align=center nowrap class=bg>%lld</td>\n",
                   static_cast<long long>(std::int64_t{deaths} * 100 / incidents));
      std::fprintf(out, "    <td align=center class=bg>%d</td></tr>\n", incidents);
    }
    CloseFrame(out, "<p>\n\n");
  }
}

void TableTopCreativeFODs(std::FILE* out, const StatsInfo& gInfo, Players players, const HtmlPaths* links) {
  const std::int32_t m = gInfo.gameMode;
  const std::size_t count = PlayerCount(gInfo, players);
  // Returning here with no players is needed because the check below reads rows[0].
  if (count == 0) return;
  // The configured count is clamped to 0..count so that the place loop stays inside the rows.
  std::int32_t shown = gInfo.topFODCount;
  if (shown < 0) shown = 0;
  if (static_cast<std::size_t>(shown) > count) shown = static_cast<std::int32_t>(count);
  WorkRows rows(count, 2);
  // Counts the lists written, starting at -1. An even count opens a container and an odd count
  // joins the list to the previous one, so the lists pair up two per row.
  std::int32_t tables = -1;
  for (std::int32_t s = 0; s < SuicideTypeCount(gInfo); ++s) {
    CalcTopCreativeFODs(s, gInfo, players, rows.rows());
    // A suicide type is skipped entirely when the first row's count after CalcTopCreativeFODs is
    // not positive.
    if (rows[0][1] <= 0) continue;
    ++tables;
    std::fputs(tables % 2 == 0 ? "<TABLE align=center cellspacing=5><TR><TD valign=top>\n"
                               : "</TD><TD valign=top>\n",
               out);
    OpenFrame(out, gInfo, Frame::kCenter);
    TitleRow(out, SuicideName(m, s));
    OpenDataRow(out);
    std::fputs("  <table cellpadding=1 cellspacing=1 border=0>\n", out);
    std::fputs("    <tr>\n", out);
    std::fputs("    <td align=center class=bg>N\260</td>\n", out);
    std::fputs("    <td align=center class=bg>&nbsp;Player&nbsp;</td>\n", out);
    std::fputs("    <td align=center class=bg><span class=blue>&nbsp;Suis&nbsp;</span></td></tr>\n",
               out);
    // Printing stops at the first row whose count is zero, so a list can show fewer than `shown`
    // places.
    for (std::int32_t p = 0; p < shown && rows[static_cast<std::size_t>(p)][1] != 0; ++p) {
      const std::int32_t* row = rows[static_cast<std::size_t>(p)];
      std::fputs("    <tr>\n", out);
      std::fprintf(out, "    <td align=right width=10 class=%s><span class=text>%d</span></td>",
                   IntensityClass(PlaceGrade(p, shown)), p + 1);
      std::fprintf(out, "<td nowrap class=bg %s>&nbsp;%s&nbsp;</td>\n", kNameCell,
                   PlayerName(players, row[0], gInfo, links).c_str());
      std::fprintf(out, "    <td align=center class=bg><span class=blue>%d</span></td></tr>",
                   row[1]);
    }
    CloseFrame(out, "\n\n");
    // The second list of a pair closes the container. A list left alone is closed after the loop.
    if (tables % 2 == 1) std::fputs(kContainerClose, out);
  }
  // A list left alone in its pair still closes its container.
  if (tables >= 0 && tables % 2 == 0) std::fputs(kContainerClose, out);
}

}  // namespace vortally
