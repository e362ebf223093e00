// Recent games: the last map runs of the server and of one player, and the
// place of a player among the ranked ones.
#include "statsgen/site/tables_recent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <cstdlib>
#include <string>
#include <vector>

#include "statsgen/input/dates.h"
#include "statsgen/site/html_escape.h"
#include "statsgen/site/html_writer.h"
#include "statsgen/site/pages.h"
#include "statsgen/stats/counts.h"
#include "statsgen/stats/map_run_index.h"
#include "statsgen/stats/map_runs.h"
#include "statsgen/stats/pseudo_players.h"

namespace vortally {

namespace {

// "2026-12-17" from a date slot (YYYYMMDD); "" without a date.
std::string IsoDate(std::int32_t date) {
  // Zero or a negative slot means the line carries no date, so the caller gets an empty date cell.
  if (date <= 0) return "";
  return Format("%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
}

// Net score of one map run, for example 12 frags, 5 deaths and 1 suicide give 6; `run` must index
// the player's per-map arrays.
std::int32_t RunNet(const PlInfo& p, std::int32_t run) {
  return p.mapFrags[static_cast<std::size_t>(run)] - p.mapDeaths[static_cast<std::size_t>(run)] -
         p.mapSuicides[static_cast<std::size_t>(run)];
}

// `line` is a row of gInfo.frags; any line outside it gives an empty date, not a failure.
std::string RunDate(const StatsInfo& gInfo, std::int32_t line) {
  if (line < 0 || static_cast<std::size_t>(line) >= gInfo.frags.size()) return "";
  return IsoDate(gInfo.frags[static_cast<std::size_t>(line)][kDate]);
}

// Run indexes outside gInfo.mapNames give an empty name.
std::string RunMapName(const StatsInfo& gInfo, std::int32_t run) {
  if (run < 0 || static_cast<std::size_t>(run) >= gInfo.mapNames.size()) return "";
  return gInfo.mapNames[static_cast<std::size_t>(run)];
}

}  // namespace

// Commas go in every three digits counted from the right: for 1234567 the seven digits get a comma
// before index 1 (6 left) and index 4 (3 left), giving "1,234,567"; the sign is written before the
// digits.
std::string GroupedNumber(std::int64_t value) {
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string text = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string RankedPlayersText(std::int64_t count) {
  // Only a count of exactly 1 is singular; 0 reads "0 ranked players".
  return GroupedNumber(count) + (count == 1 ? " ranked player" : " ranked players");
}

// Share of the ranked players below a place, truncated: place 1 of 4 gives 100*3/4 = 75, the last
// place gives 0, and a place outside 1..count gives 0.
std::int32_t PlacePercentile(std::int64_t place, std::int64_t count) {
  if (count <= 0 || place < 1 || place > count) return 0;
  return static_cast<std::int32_t>(100 * (count - place) / count);
}

// The page number comes from gInfo.playerPages when that table is filled, else from
// paths.playerPageOf when plIndex fits it, else from rankPos; a negative entry in either table
// links the Players page instead.
std::string PlayerPageHref(const HtmlPaths& paths, const StatsInfo& gInfo, const PlInfo& player) {
  std::int32_t page = player.rankPos;
  if (!gInfo.playerPages.empty()) {
    page = player.plIndex >= 0 && static_cast<std::size_t>(player.plIndex) < gInfo.playerPages.size()
               ? gInfo.playerPages[static_cast<std::size_t>(player.plIndex)]
               : -1;
    if (page < 0) return paths.pages[kPagePlayers].pageLink;
  } else if (player.plIndex >= 0 && static_cast<std::size_t>(player.plIndex) < paths.playerPageOf.size()) {
    page = paths.playerPageOf[static_cast<std::size_t>(player.plIndex)];
    if (page < 0) return paths.pages[kPagePlayers].pageLink;
  }
  return paths.playerLink + std::to_string(page) + ".html";
}

// Without link paths the plain name HTML is used; with them both href and name are escaped before
// they go into the anchor.
std::string LinkedPlayerName(const HtmlPaths* links, const StatsInfo& gInfo, const PlInfo& player) {
  if (links == nullptr) return PlayerNameHtml(player);
  std::string html = "<a href=\"" + Escaped(PlayerPageHref(*links, gInfo, player)) + "\">" + Escaped(player.name) + "</a>";
  if (player.bot) html += kBotMark;  // the mark stays outside the link
  return html;
}

// Entries of the run are checked in index order and the first listed player whose getplMapsWon is
// 1 wins; -1 means nobody did.
std::int32_t MapRunWinner(const StatsInfo& gInfo, Players players, std::int32_t mapRun) {
  const MapRunIndex& index = mapRunIndex(gInfo);
  for (const MapRunIndex::Entry& entry : index.entriesOf(mapRun)) {
    const std::int32_t pos = index.positionOf(players, entry.player);
    // The world and the teams win nothing: they are no players.
    if (pos >= static_cast<std::int32_t>(ListedPlayerCount(gInfo, players))) continue;
    // A negative position means the entry's player is not in `players`.
    if (pos >= 0 && getplMapsWon(gInfo, players, pos, mapRun) == 1) return pos;
  }
  return -1;
}

void TableRecentMaps(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, Players players) {
  // Runs counted are bounded by both level changes and unique maps.
  const std::int32_t runs = std::min<std::int32_t>(gInfo.levelChanges, gInfo.uniqueMaps);
  if (runs <= 0) {
    std::fputs("<p class=\"recent\">No map has been played yet.</p>\n", out);
    return;
  }
  std::fputs("<table class=\"recent\">\n", out);
  std::fputs("<thead><tr><th>N\260</th><th>Date</th><th>Map</th><th>Players</th><th>Winner</th>"
             "<th>Netto</th></tr></thead>\n<tbody>\n",
             out);
  // Newest run first, at most kRecentMapsShown rows: with 30 runs and 10 shown, m runs from 29
  // down to 20, numbered 30 to 21.
  for (std::int32_t m = runs - 1; m >= 0 && m >= runs - kRecentMapsShown; --m) {
    // The date is that of the run's first log line, found through gleveloffset.
    std::fprintf(out, "<tr><td>%d</td><td>%s</td><td>", m + 1,
                 RunDate(gInfo, CountAt(gInfo.gleveloffset, m)).c_str());
    WriteHtmlEscaped(out, RunMapName(gInfo, m));
    std::fprintf(out, "</td><td>%d</td><td>", CountAt(gInfo.plpermap, m));
    const std::int32_t winner = MapRunWinner(gInfo, players, m);
    // Without a winner the row still closes, with a dash and an empty netto cell.
    if (winner < 0) {
      std::fputs("&ndash;</td><td></td></tr>\n", out);
      continue;
    }
    const PlInfo& p = *players[static_cast<std::size_t>(winner)];
    // This link is built from PlayerPageNumber directly, not through PlayerPageHref.
    std::fprintf(out, "<a href=\"%s%ld.html\">", paths.playerLink.c_str(),
                 static_cast<long>(PlayerPageNumber(gInfo, players, winner)));
    WriteHtmlEscaped(out, p.name);
    std::fputs("</a>", out);
    if (p.bot) std::fputs(kBotMark, out);
    std::fprintf(out, "</td><td>%d</td></tr>\n", RunNet(p, m));
  }
  std::fputs("</tbody>\n</table>\n", out);
}

void TableRecentGames(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, const PageContext& page,
                      Players players) {
  // Without a current player nothing at all is written, not even an empty table.
  const PlInfo* player = CurrentPlayer(page, players);
  if (player == nullptr) return;
  const MapRunIndex& index = mapRunIndex(gInfo);
  const std::int32_t number = player->plIndex;
  // The entries of player `number` end where those of `number + 1` start, so both slots must
  // exist.
  if (number < 0 || static_cast<std::size_t>(number) + 1 >= index.playerEntryStart.size()) return;
  // The player's map runs, by ascending run: newest last.
  const std::int32_t first = index.playerEntryStart[static_cast<std::size_t>(number)];
  const std::int32_t end = index.playerEntryStart[static_cast<std::size_t>(number) + 1];
  std::fputs("<table class=\"recent\">\n", out);
  std::fputs("<thead><tr><th>Date</th><th>Map</th><th>Frags</th><th>Deaths</th><th>Place</th></tr></thead>\n"
             "<tbody>\n",
             out);
  const std::string& mapsLink = paths.pages[kPageMaps].pageLink;
  std::int32_t shown = 0;
  // `shown` counts only rows written, so skipped entries do not use up the kRecentGamesShown rows.
  for (std::int32_t k = end - 1; k >= first && shown < kRecentGamesShown; --k) {
    const MapRunIndex::Entry& entry = index.entries[static_cast<std::size_t>(index.playerEntries[static_cast<std::size_t>(k)])];
    const std::int32_t m = entry.run;
    // The place is looked up by the page's player position, while the frags and deaths below come
    // from the same player's per-map arrays.
    const std::int32_t place = getplMapsWon(gInfo, players, page.curPlayer, m);
    if (place == 0) continue;  // only events there: no game of his own
    ++shown;
    // The date is that of the player's first line in the run; the map name links the Maps page as
    // a whole.
    std::fprintf(out, "<tr><td>%s</td><td><a href=\"%s\">", RunDate(gInfo, entry.begin).c_str(), mapsLink.c_str());
    WriteHtmlEscaped(out, RunMapName(gInfo, m));
    std::fprintf(out, "</a></td><td>%d</td><td>%d</td><td>%d of %d</td></tr>\n",
                 player->mapFrags[static_cast<std::size_t>(m)], player->mapDeaths[static_cast<std::size_t>(m)],
                 place, CountAt(gInfo.plpermap, m));
  }
  std::fputs("</tbody>\n</table>\n", out);
}


namespace {

// One map over all its runs.
struct MapTotals {
  std::string name;
  // Every run of the map counts here, also runs without any log lines.
  std::int64_t runs = 0;
  std::int64_t seconds = 0;
  std::int64_t frags = 0;
  // Ordered by position, so the scan for the top fragger visits lower positions first.
  std::map<std::int32_t, std::int64_t> playerFrags;  // by position in `players`
};

// Adds map run m to the totals of its map.
void AddMapRun(const StatsInfo& gInfo, Players players, std::int32_t m, bool times, MapTotals& t) {
  // The top fragger of a map: the world, the teams and (unless ranked) the
  // bots are left out.
  const auto listed = static_cast<std::int32_t>(CompetingPlayerCount(gInfo, players));
  // The run spans its first line b to the line before the next run starts; e < b marks an empty
  // run that adds no time or frags.
  const std::int32_t b = CountAt(gInfo.gleveloffset, m);
  const std::int32_t e = CountAt(gInfo.gleveloffset, std::int64_t{m} + 1) - 1;
  std::string text;
  ++t.runs;
  // A negative time difference adds nothing rather than shrinking the total.
  if (times && e >= b) t.seconds += std::max(timediff(gInfo, b, e, 0, text), 0);
  if (e >= b) {
    std::array<std::int32_t, 3> fse{};
    PerRangeCountFSE(gInfo, b, e, fse, 0);
    t.frags += fse[0];
  }
  const MapRunIndex& index = mapRunIndex(gInfo);
  for (const MapRunIndex::Entry& entry : index.entriesOf(m)) {
    const std::int32_t pos = index.positionOf(players, entry.player);
    if (pos < 0 || pos >= listed) continue;  // the world and the teams are no players
    const std::int32_t frags = CountAt(players[static_cast<std::size_t>(pos)]->mapFrags, m);
    // Zero totals are never stored, so a map where nobody fragged shows a dash.
    if (frags != 0) t.playerFrags[pos] += frags;
  }
}

// The top fragger's cell: linked name and frags, or a dash.
void TopFraggerCell(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, Players players,
                    const MapTotals& t) {
  std::int32_t top = -1;
  std::int64_t most = 0;
  for (const auto& [pos, frags] : t.playerFrags) {
    // Strictly greater, starting from 0: on equal totals the lowest position keeps the cell, and a
    // map whose totals are all negative gets no top fragger.
    if (frags > most) {
      most = frags;
      top = pos;
    }
  }
  if (top < 0) {
    std::fputs("<td>&ndash;</td>", out);
    return;
  }
  const PlInfo& fragger = *players[static_cast<std::size_t>(top)];
  // A period's pages link the all-time page of the player.
  const std::string href = gInfo.playerPages.empty()
                               ? paths.playerLink + std::to_string(PlayerPageNumber(gInfo, players, top)) + ".html"
                               : PlayerPageHref(paths, gInfo, fragger);
  std::fputs("<td><a href=\"", out);
  // The href is escaped like the name, since it goes inside a quoted attribute.
  WriteHtmlEscaped(out, href);
  std::fputs("\">", out);
  WriteHtmlEscaped(out, fragger.name);
  std::fputs("</a>", out);
  if (fragger.bot) std::fputs(kBotMark, out);
  std::fprintf(out, " (%s)</td>", GroupedNumber(most).c_str());
}

void MapTotalsRow(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, Players players,
                  const MapTotals& t, bool times) {
  std::fputs("<tr><td>", out);
  WriteHtmlEscaped(out, t.name);
  std::fprintf(out, "</td><td>%lld</td>", static_cast<long long>(t.runs));
  if (times) {
    // Clamped so a very long total still fits the int32 argument of secs2chardate.
    const auto seconds = static_cast<std::int32_t>(std::min<std::int64_t>(t.seconds, INT32_MAX));
    std::fprintf(out, "<td>%s</td>", secs2chardate(seconds).c_str());
  }
  std::fprintf(out, "<td>%s</td>", GroupedNumber(t.frags).c_str());
  if (times) {
    // Frags per hour over all runs of the map, when they lasted long
    // enough for a rate to mean something.
    if (t.seconds > 0 && t.seconds >= gInfo.minMapTime) {
      // Rate is truncated: 120 frags over 1800 seconds give 120*3600/1800 = 240 per hour.
      const auto rate = static_cast<std::int64_t>(
          std::trunc(static_cast<double>(t.frags) * 3600.0 / static_cast<double>(t.seconds)));
      std::fprintf(out, "<td>%s</td>", GroupedNumber(rate).c_str());
    } else {
      std::fputs("<td>&ndash;</td>", out);
    }
  }
  TopFraggerCell(out, paths, gInfo, players, t);
  std::fputs("</tr>\n", out);
}

}  // namespace

void TableMapTotals(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, Players players) {
  const std::int32_t runs = std::min<std::int32_t>(gInfo.levelChanges, gInfo.uniqueMaps);
  // Both the map-run column and at least one run are needed; otherwise a single notice replaces
  // the table.
  if (!gInfo.carries(vor::kColMapRun) || runs <= 0) {
    std::fputs("<p class=\"recent\">The log names no maps.</p>\n", out);
    return;
  }
  // Time and rate columns appear only when the log carries dates, and header and rows test the
  // same flag.
  const bool times = gInfo.carries(vor::kColDate);
  std::vector<MapTotals> maps;
  std::map<std::string, std::size_t> byName;
  for (std::int32_t m = 0; m < runs; ++m) {
    const std::string name = RunMapName(gInfo, m);
    // Runs of the same map name merge into the entry made at its first run.
    const auto [it, added] = byName.try_emplace(name, maps.size());
    if (added) {
      maps.emplace_back();
      maps.back().name = name;
    }
    AddMapRun(gInfo, players, m, times, maps[it->second]);
  }
  // Most runs first, then most frags, then by name; names are unique among the entries, so the
  // order is fully fixed.
  std::ranges::stable_sort(maps, [](const MapTotals& a, const MapTotals& b) {
    if (a.runs != b.runs) return a.runs > b.runs;
    if (a.frags != b.frags) return a.frags > b.frags;
    return a.name < b.name;
  });

  std::fputs("<table class=\"recent\">\n<thead><tr><th>Map</th><th>Runs</th>", out);
  if (times) std::fputs("<th>Time</th>", out);
  std::fputs("<th>Frags</th>", out);
  if (times) std::fputs("<th>Frags per hour</th>", out);
  std::fputs("<th>Top fragger</th></tr></thead>\n<tbody>\n", out);
  for (const MapTotals& t : maps) MapTotalsRow(out, paths, gInfo, players, t, times);
  std::fputs("</tbody>\n</table>\n", out);
}

}  // namespace vortally
