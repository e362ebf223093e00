// Recent games and the place in context: the last map runs of the server
// with their winners, the last map runs of a player with his place in each,
// and a player's place "of N" with his percentile among the ranked players.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "statsgen/site/tables.h"

namespace vortally {

inline constexpr std::int32_t kRecentMapsShown = 10;   // front page
inline constexpr std::int32_t kRecentGamesShown = 20;  // player page

// A whole number with a comma between groups of three digits: "1,340".
std::string GroupedNumber(std::int64_t value);

// The size of the ranking in words, the "of N" that puts a place in
// context: "1,340 ranked players", "1 ranked player".
std::string RankedPlayersText(std::int64_t count);

// Percentile of place `place` (1 = best) among `count` ranked players: the
// share of them placed below, floor(100 * (count - place) / count); 0 when
// the place lies outside 1..count.
std::int32_t PlacePercentile(std::int64_t place, std::int64_t count);

// The link to a player's page: "<PlDir><Core>Player<N>.html" with N his
// place (rankPos) or, on a period's page, the number of his all-time page
// (Statistics::playerPages), else the number the page stage gave his page
// (HtmlPaths::playerPageOf); the Players page when he has none.
std::string PlayerPageHref(const HtmlPaths& paths, const StatsInfo& gInfo, const PlInfo& player);

// A player's name as HTML, escaped, and with `links` a link to his page
// (PlayerPageHref): the name cells of the tables link their players
// themselves, so that the pages need no data to do it.
std::string LinkedPlayerName(const HtmlPaths* links, const StatsInfo& gInfo, const PlInfo& player);

// The map run's winner: the position in `players` of the player placed
// first on it (getplMapsWon), or -1 when nobody had an incident there.
std::int32_t MapRunWinner(const StatsInfo& gInfo, Players players, std::int32_t mapRun);

// A <table class="recent"> of the last kRecentMapsShown map runs, newest
// first: number, date, map, players and the winner with his net frags,
// linked to his page when he has one. Without map runs a <p class="recent">.
void TableRecentMaps(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, Players players);

// A <table class="recent"> of the current player's last kRecentGamesShown
// map runs, newest first: date, map (linked to the maps page), frags,
// deaths and his place "p of n" in the map run.
void TableRecentGames(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, const PageContext& page,
                      Players players);

// A <table class="recent"> of the maps by their totals: one row per map
// name over all its map runs, with the runs, the time played, the frags,
// the frags per hour (shown when the time reaches minMapTime) and the top
// fragger (the real player with the most frags there, the first in the
// player array on a tie), linked to his page. Most runs first, then most
// frags, then by name. Time and rate columns need incident times; without
// map names or map runs a <p class="recent"> says so.
void TableMapTotals(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, Players players);

}  // namespace vortally
