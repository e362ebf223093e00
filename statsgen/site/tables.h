// The HTML tables that the template key lines insert into the pages. Each
// table only reads the run record, the player array and, on a player page,
// the page context, and writes its HTML to the open page file; none keeps
// state between calls.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "statsgen/site/page_context.h"
#include "statsgen/stats_info.h"

namespace vortally {

// The player array as the statistics left it (see StatsInfo::players).
using Players = std::span<PlInfo* const>;

// --- Global tables ---------------------------------------------------------

// Run facts: lines, players, level changes, dates and times.
void TableGlobalMisc(std::FILE* out, const StatsInfo& gInfo);
// Shares of frags, suicides and events among all happenings.
void TableGlobalInventory(std::FILE* out, const StatsInfo& gInfo);
// Variant 1: the current player's frags, deaths, suicides (and events) with
// bars, netto and incidents. Variant 0: the same layout over the server totals.
enum OverviewVariant : std::int32_t { kOverviewServer = 0, kOverviewPlayer = 1 };
void TableOverview(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                   OverviewVariant variant);

// --- Weapon, suicide, event, role and streak tables --------------------------

// The results the teams scored (tables_teams.cpp), in a section of its own
// with its heading; nothing when the meta log has no team results.
void TableTeamResults(std::FILE* out, const StatsInfo& gInfo, Players players);

// Variants: 0 weapons, 1 suicide types, 2 the player's suicide types,
// 3 events, 4 player classes, 5 the player's events, 6 the player's classes,
// 7 the player's frag and death rows.
enum WeaponsFDVariant : std::int32_t {
  kFdWeapons = 0, kFdSuicideTypes = 1, kFdPlayerSuicideTypes = 2, kFdEvents = 3, kFdRoles = 4,
  kFdPlayerEvents = 5, kFdPlayerRoles = 6, kFdPlayerStreaks = 7,
};
void TableGlobalWeaponsFD(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                          WeaponsFDVariant variant);
// Correlation matrix: 0 weapon x weapon, 1 class x class of the server,
// 2 class x class of the current player.
enum CorrelationVariant : std::int32_t { kCorrWeapons = 0, kCorrRoles = 1, kCorrPlayerRoles = 2 };
void TableGlobalCorrWFD(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                        CorrelationVariant variant);

// --- Top lists ------------------------------------------------------------

// Variants: 0 frags, deaths, suicides, incidents; 1 connects and time;
// 2 maps; 3 per hour of play.
enum TopListVariant : std::int32_t { kTopIncidents = 0, kTopConnects = 1, kTopMaps = 2, kTopPerHour = 3 };
void TableTopFragsDeathsSuicides(std::FILE* out, const StatsInfo& gInfo, Players players,
                                 TopListVariant variant, const HtmlPaths* links = nullptr);
// For every weapon: the players with the best netto share with it.
void TableTopWeaponLamerz(std::FILE* out, const StatsInfo& gInfo, Players players,
                          const HtmlPaths* links = nullptr);
// For every suicide type: the players who died that way most often.
void TableTopCreativeFODs(std::FILE* out, const StatsInfo& gInfo, Players players,
                          const HtmlPaths* links = nullptr);

// --- Player page tables and the buddy list -----------------------------------

// Weapon mode of the player weapon tables.
enum WeaponModeVariant : std::int32_t { kWeaponsNormal = 0, kWeaponsAlternate = 1 };
// Bar chart of the current player's frags and deaths per weapon; variant 0
// normal, 1 alternate mode.
void TablePlayerWeaponUsage(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                            WeaponModeVariant variant);
// The current player's frags and deaths per weapon with shares; variant 0
// normal, 1 alternate mode.
void TablePlayerFragsDeaths(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                            WeaponModeVariant variant);
// The buddy list (variant 0).
enum PlayerListVariant : std::int32_t { kBuddyList = 0 };
void TablePlayerList(std::FILE* out, const StatsInfo& gInfo, Players players,
                     PlayerListVariant variant, const HtmlPaths* links = nullptr);

// --- Map tables -------------------------------------------------------------

// Column chart: 0 players per map run, 1 the current player's net frags per
// hour per map run.
enum MapChartVariant : std::int32_t { kChartPlayersPerMap = 0, kChartPlayerFragsPerHour = 1 };
void TableGlobalPlPerMap(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                         MapChartVariant variant);
// Map list: 0 the server's map runs, 1 the current player's map runs.
enum MapListVariant : std::int32_t { kMapListServer = 0, kMapListPlayer = 1 };
void TableGlobalMNPlPerMap(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                           MapListVariant variant);

// --- Buddy comparison tables --------------------------------------------------

// Dimensions of a comparison matrix: columns (buddies), rows, and the extra
// rows at the end that are shown uncoloured and left out of the sums.
struct BuddyMatrixDims {
  std::int32_t columns = 0;  // C
  std::int32_t rows = 0;     // R
  std::int32_t extra = 0;    // X
};

// Gathers one of ten kinds of buddy figures (variant 0..9) and draws them.
enum BuddyTableVariant : std::int32_t {
  kBuddyOverview = 0, kBuddyFrags = 1, kBuddyDeaths = 2, kBuddySuicides = 3, kBuddyEvents = 4,
  kBuddyEventPoints = 5, kBuddyRoles = 6, kBuddyFragStreaks = 7, kBuddyDeathStreaks = 8, kBuddyPlacedAt = 9,
};
void TableBuddyCalcMatrix(std::FILE* out, const StatsInfo& gInfo, Players players,
                          BuddyTableVariant variant);
// Draws a comparison matrix: labels are the title, the row-sum heading and
// the bottom-row label; cells[c][r] is the value of buddy c in row r.
void TableBuddyShowMatrix(std::FILE* out, const StatsInfo& gInfo, const BuddyMatrixDims& dims,
                          const std::array<std::string, 3>& labels,
                          const std::vector<std::string>& rowNames, const CountMatrix& cells);

// --- Ranking tables -----------------------------------------------------------

// The ranking matrix: 0 frags, 1 differences, 2 and 3 the same with
// intensity colours.
enum RankingMatrixVariant : std::int32_t {
  kMatrixFrags = 0, kMatrixDifference = 1, kMatrixIntensityFrags = 2, kMatrixIntensityDifference = 3,
};
void TableRankingMatrix(std::FILE* out, const StatsInfo& gInfo, Players players,
                        RankingMatrixVariant variant, const HtmlPaths* links = nullptr);
// The ranked players in alphabetical order: 0 numbered by list position,
// 1 by ranking place, 2 as 1 over the shown players.
enum RankedListVariant : std::int32_t { kListByNumber = 0, kListByPlace = 1, kListShown = 2 };
// `slice` picks the names of one page of a split list (positions in name
// order); with `links` each name links to its player's page.
void TableRankingPlayerList(std::FILE* out, const StatsInfo& gInfo, Players players,
                            RankedListVariant variant, RowSlice slice = {},
                            const HtmlPaths* links = nullptr);
// The ranking proper, linked to the player pages; `slice` picks the places
// (from 0) of one page of a split ranking, the averages stay those of all.
void TableRankingSummery(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo,
                         Players players, RowSlice slice = {});
// The rows of the ranking: the ranked players it shows.
std::int32_t RankingRows(const StatsInfo& gInfo, Players players);

}  // namespace vortally
