// Recent games: the last map runs of the server and of one player, and the
// place of a player among the ranked ones.
#include "statsgen/site/tables_recent.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "statsgen/site/html_escape.h"
#include "statsgen/site/html_writer.h"
#include "statsgen/site/pages.h"
#include "statsgen/stats/map_run_index.h"
#include "statsgen/stats/map_runs.h"
#include "statsgen/stats/pseudo_players.h"

namespace vortally {

namespace {

// "2026-12-17" from a date slot (YYYYMMDD); "" without a date.
std::string IsoDate(std::int32_t date) {
  if (date <= 0) return "";
  return Format("%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
}

std::int32_t RunNet(const PlInfo& p, std::int32_t run) {
  return p.mapFrags[static_cast<std::size_t>(run)] - p.mapDeaths[static_cast<std::size_t>(run)] -
         p.mapSuicides[static_cast<std::size_t>(run)];
}

std::string RunDate(const StatsInfo& gInfo, std::int32_t line) {
  if (line < 0 || static_cast<std::size_t>(line) >= gInfo.frags.size()) return "";
  return IsoDate(gInfo.frags[static_cast<std::size_t>(line)][kDate]);
}

std::string RunMapName(const StatsInfo& gInfo, std::int32_t run) {
  if (run < 0 || static_cast<std::size_t>(run) >= gInfo.mapNames.size()) return "";
  return gInfo.mapNames[static_cast<std::size_t>(run)];
}

}  // namespace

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
  return GroupedNumber(count) + (count == 1 ? " ranked player" : " ranked players");
}

std::int32_t PlacePercentile(std::int64_t place, std::int64_t count) {
  if (count <= 0 || place < 1 || place > count) return 0;
  return static_cast<std::int32_t>(100 * (count - place) / count);
}

std::string PlayerPageHref(const HtmlPaths& paths, const StatsInfo& gInfo, const PlInfo& player) {
  std::int32_t page = player.rankPos;
  if (!gInfo.playerPages.empty()) {
    page = player.plIndex >= 0 && static_cast<std::size_t>(player.plIndex) < gInfo.playerPages.size()
               ? gInfo.playerPages[static_cast<std::size_t>(player.plIndex)]
               : -1;
    if (page < 0) return paths.pages[kPagePlayers].pageLink;
  }
  return paths.playerLink + std::to_string(page) + ".html";
}

std::int32_t MapRunWinner(const StatsInfo& gInfo, Players players, std::int32_t mapRun) {
  const MapRunIndex& index = mapRunIndex(gInfo);
  for (const MapRunIndex::Entry& entry : index.entriesOf(mapRun)) {
    const std::int32_t pos = index.positionOf(players, entry.player);
    // The world and the teams win nothing: they are no players.
    if (pos >= static_cast<std::int32_t>(ListedPlayerCount(gInfo, players))) continue;
    if (pos >= 0 && getplMapsWon(gInfo, players, pos, mapRun) == 1) return pos;
  }
  return -1;
}

void TableRecentMaps(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, Players players) {
  const std::int32_t runs = std::min<std::int32_t>(gInfo.levelChanges, gInfo.uniqueMaps);
  if (runs <= 0) {
    std::fputs("<p class=\"recent\">No map has been played yet.</p>\n", out);
    return;
  }
  std::fputs("<table class=\"recent\">\n", out);
  std::fputs("<thead><tr><th>N\260</th><th>Date</th><th>Map</th><th>Players</th><th>Winner</th>"
             "<th>Netto</th></tr></thead>\n<tbody>\n",
             out);
  for (std::int32_t m = runs - 1; m >= 0 && m >= runs - kRecentMapsShown; --m) {
    std::fprintf(out, "<tr><td>%d</td><td>%s</td><td>", m + 1,
                 RunDate(gInfo, CountAt(gInfo.gleveloffset, m)).c_str());
    WriteHtmlEscaped(out, RunMapName(gInfo, m));
    std::fprintf(out, "</td><td>%d</td><td>", CountAt(gInfo.plpermap, m));
    const std::int32_t winner = MapRunWinner(gInfo, players, m);
    if (winner < 0) {
      std::fputs("&ndash;</td><td></td></tr>\n", out);
      continue;
    }
    const PlInfo& p = *players[static_cast<std::size_t>(winner)];
    std::fprintf(out, "<a href=\"%s%ld.html\">", paths.playerLink.c_str(),
                 static_cast<long>(PlayerPageNumber(gInfo, players, winner)));
    WriteHtmlEscaped(out, p.name);
    std::fputs("</a>", out);
    std::fprintf(out, "</td><td>%d</td></tr>\n", RunNet(p, m));
  }
  std::fputs("</tbody>\n</table>\n", out);
}

void TableRecentGames(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, const PageContext& page,
                      Players players) {
  const PlInfo* player = CurrentPlayer(page, players);
  if (player == nullptr) return;
  const MapRunIndex& index = mapRunIndex(gInfo);
  const std::int32_t number = player->plIndex;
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
  for (std::int32_t k = end - 1; k >= first && shown < kRecentGamesShown; --k) {
    const MapRunIndex::Entry& entry = index.entries[static_cast<std::size_t>(index.playerEntries[static_cast<std::size_t>(k)])];
    const std::int32_t m = entry.run;
    const std::int32_t place = getplMapsWon(gInfo, players, page.curPlayer, m);
    if (place == 0) continue;  // only events there: no game of his own
    ++shown;
    std::fprintf(out, "<tr><td>%s</td><td><a href=\"%s\">", RunDate(gInfo, entry.begin).c_str(), mapsLink.c_str());
    WriteHtmlEscaped(out, RunMapName(gInfo, m));
    std::fprintf(out, "</a></td><td>%d</td><td>%d</td><td>%d of %d</td></tr>\n",
                 player->mapFrags[static_cast<std::size_t>(m)], player->mapDeaths[static_cast<std::size_t>(m)],
                 place, CountAt(gInfo.plpermap, m));
  }
  std::fputs("</tbody>\n</table>\n", out);
}

}  // namespace vortally
