// Ranking: the orderings of the player array, the frag matrix of the ranked
// players (the first rankedCount entries of the array) with its incident
// barrier and virtual frags, the head-to-head rank score or the ladder
// rating, and each ranked player's place.
#pragma once

#include <cstdint>
#include <span>

#include "statsgen/stats_info.h"

namespace vortally {

// Orderings of the player array. All but kSortAllByIncidents keep ties in
// order; "ranked" is the configured `ranked` count.
enum SortMode : std::int32_t {
  kSortAllByIncidents = 0,     // all by incidents, largest first (exchange sort)
  kSortAllByName = 1,          // all by name, byte order
  kSortAllByNetto = 2,         // all by nettoPercent, largest first
  kSortTwiceRankedByNetto = 3, // the first 2 x ranked by nettoPercent
  kSortRankedByIncidents = 4,  // the first ranked by incidents
  kSortRankedByName = 5,       // the first ranked by name
};

// Reorders the player array as `mode` says.
void plInfoSort(const Settings& settings, const MetaLogData& data, std::span<PlInfo*> players, SortMode mode);

// rankMatrix (rankedCount x rankedCount, made so when it is not) from the
// frag lines: [k][v] frags of k on v, [p][p] minus the suicides of p.
void FillMatrixWithPlayerData(const MetaLogData& data, Statistics& stats, std::span<PlInfo* const> players);
// Drops the ranked players with fewer incidents than incidentBarrier: they
// move behind the others (array and matrix) and rankedCount shrinks.
void plIncidentBarrier(const Settings& settings, Statistics& stats, std::span<PlInfo*> players,
                       unsigned threads = 1);
// Hands each ranked player's suicides to its opponents as frags on it;
// fills reducedSuicides and virtualFrags.
void VirtualFrags(Statistics& stats, std::span<PlInfo* const> players);
// rankScore 0..100 of each ranked player from the matrix (50 = balanced).
void CalcRank(const Statistics& stats, std::span<PlInfo* const> players);
// rankScore as a chess-style ladder rating over the frag lines.
void CalcLadderRanks(const Settings& settings, const MetaLogData& data, const Statistics& stats,
                     std::span<PlInfo* const> players);

// One ladder update: results and ratings of A and B, the factor, and the two
// new ratings it computes.
struct LigaRating {
  double resultA = 0.0;
  double resultB = 0.0;
  double ratingA = 0.0;
  double ratingB = 0.0;
  double factor = 0.0;
  double newRatingA = 0.0;
  double newRatingB = 0.0;
};
void CalcLigaRanking(LigaRating& rating);

// rankPos = place by rankScore (0 = best, ties in array order) of each
// ranked player; the array is not reordered.
void RankIntensity(const Statistics& stats, std::span<PlInfo* const> players);

}  // namespace vortally
