// Ranking of the most active players: the array orderings, the rank matrix,
// the incident barrier, virtual frags, the rank score, the ladder and the
// places.
#include "statsgen/stats/ranking.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "statsgen/console.h"
#include "statsgen/stats/counts.h"
#include "statsgen/stats/exchange_sort.h"
#include "statsgen/stats/player_ranges.h"
#include "common/threads.h"

namespace vortally {

namespace {

std::int32_t rankedOf(const Statistics& stats, std::size_t arraySize) {
  return std::clamp<std::int32_t>(stats.rankedCount, 0, static_cast<std::int32_t>(arraySize));
}

// Position among the first n records of each player number (-1: unranked).
std::vector<std::int32_t> rankedPositions(const MetaLogData& data,
                                          std::span<PlInfo* const> players, std::int32_t n) {
  std::int32_t highest = data.uniquePlayers;
  for (std::int32_t k = 0; k < n; ++k) highest = std::max(highest, players[k]->plIndex + 1);
  std::vector<std::int32_t> position(std::max(highest, 0), -1);
  for (std::int32_t k = 0; k < n; ++k) {
    if (players[k]->plIndex >= 0) position[players[k]->plIndex] = k;
  }
  return position;
}

std::int32_t positionOf(const std::vector<std::int32_t>& position, std::int32_t player) {
  return player >= 0 && static_cast<std::size_t>(player) < position.size() ? position[player] : -1;
}

// Passes of adjacent exchanges, for keys that are not numbers (which never
// cause an exchange and so need not form a strict order).
template <class Before>
void bubbleSort(std::span<PlInfo*> range, Before before) {
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    for (std::size_t j = 0; j + 1 < range.size(); ++j) {
      if (before(range[j + 1], range[j])) {
        std::swap(range[j], range[j + 1]);
        exchanged = true;
      }
    }
  }
}

// Adjacent exchanges keep ties in their order: a stable sort gives the same.
template <class Before>
void tieKeepingSort(std::span<PlInfo*> range, Before before, bool keysAreNumbers) {
  if (keysAreNumbers) {
    std::stable_sort(range.begin(), range.end(), before);
  } else {
    bubbleSort(range, before);
  }
}

bool nettoIsNumber(std::span<PlInfo* const> range) {
  return std::none_of(range.begin(), range.end(),
                      [](const PlInfo* p) { return std::isnan(p->nettoPercent); });
}

void sortByIncidentsExchange(std::span<PlInfo*> range) {
  std::vector<std::int32_t> keys;
  keys.reserve(range.size());
  for (const PlInfo* p : range) keys.push_back(p->incidents);
  const std::vector<std::int32_t> order = exchangeSortOrder(keys);
  const std::vector<PlInfo*> before(range.begin(), range.end());
  for (std::size_t k = 0; k < order.size(); ++k) range[k] = before[order[k]];
}

constexpr std::int32_t kPairTile = 64;

// The pairs of the row tile starting at row i0: rows i0 .. i0 + kPairTile - 1.
template <class Visit>
void forEachPairInRowTile(std::int32_t n, std::int32_t i0, Visit visit) {
  const std::int32_t iEnd = std::min(i0 + kPairTile, n);
  for (std::int32_t j0 = 0; j0 < n; j0 += kPairTile) {
    const std::int32_t jEnd = std::min(j0 + kPairTile, n);
    for (std::int32_t i = i0; i < iEnd; ++i) {
      for (std::int32_t j = j0; j < jEnd; ++j) {
        if (j != i) visit(i, j);
      }
    }
  }
}

// Visits every cell pair (i, j) of an n x n matrix with i != j, tile by tile
// so that cell [j][i] is read from cache; for each i the j come in ascending
// order, which keeps floating-point sums per i in the order of j.
template <class Visit>
void forEachPairByTiles(std::int32_t n, Visit visit) {
  for (std::int32_t i0 = 0; i0 < n; i0 += kPairTile) forEachPairInRowTile(n, i0, visit);
}

std::int32_t digitsOf(std::int32_t value) {
  std::int32_t digits = 1;
  for (; value >= 10; value /= 10) ++digits;
  return digits;
}

}  // namespace

void plInfoSort(const Settings& settings, const MetaLogData& data, std::span<PlInfo*> players, SortMode mode) {
  const auto n = static_cast<std::int64_t>(
      std::clamp<std::int64_t>(data.uniquePlayers, 0, static_cast<std::int64_t>(players.size())));
  auto first = [&](std::int64_t count) {
    return players.first(static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, n)));
  };
  auto byName = [](const PlInfo* a, const PlInfo* b) { return a->name < b->name; };
  auto byNetto = [](const PlInfo* a, const PlInfo* b) { return a->nettoPercent > b->nettoPercent; };
  auto byIncidents = [](const PlInfo* a, const PlInfo* b) { return a->incidents > b->incidents; };
  const std::int64_t ranked = settings.ranked;
  switch (mode) {
    case kSortAllByIncidents: sortByIncidentsExchange(first(n)); break;
    case kSortAllByName: std::stable_sort(first(n).begin(), first(n).end(), byName); break;
    case kSortAllByNetto: tieKeepingSort(first(n), byNetto, nettoIsNumber(first(n))); break;
    case kSortTwiceRankedByNetto:
      tieKeepingSort(first(2 * ranked), byNetto, nettoIsNumber(first(2 * ranked)));
      break;
    case kSortRankedByIncidents:
      std::stable_sort(first(ranked).begin(), first(ranked).end(), byIncidents);
      break;
    case kSortRankedByName: std::stable_sort(first(ranked).begin(), first(ranked).end(), byName); break;
    default:
      Print("Err: plInfoSort - Player struct sorting mode is out of range: %ld\n",
            static_cast<long>(mode));
  }
}

void FillMatrixWithPlayerData(const MetaLogData& data, Statistics& stats, std::span<PlInfo* const> players) {
  const std::int32_t n = rankedOf(stats, players.size());
  CountMatrix& M = stats.rankMatrix;
  const bool sized = M.size() == static_cast<std::size_t>(n) &&
                     std::all_of(M.begin(), M.end(), [&](const Counts& row) {
                       return row.size() == static_cast<std::size_t>(n);
                     });
  if (!sized) M.assign(n, Counts(n, 0));
  const std::vector<std::int32_t> position = rankedPositions(data, players, n);
  const std::int32_t environment = vocabSizes(data).weapons;
  const std::int32_t lines =
      std::min(data.linesProcessed, static_cast<std::int32_t>(data.frags.size()));
  for (std::int32_t i = 0; i < lines; ++i) {
    const FragLine& line = data.frags[i];
    // Game mode 0 has no events: its slots 11 and 12 hold items.
    if (!vor::hasItemColumns(data.gameMode) && isEventLine(line)) continue;
    const std::int32_t v = positionOf(position, line[kVictim]);
    const std::int32_t k = positionOf(position, line[kKiller]);
    if (v < 0 || k < 0) continue;
    const bool samePlayer = line[kVictim] == line[kKiller];
    if (vor::hasItemColumns(data.gameMode)) {
      if (samePlayer) {
        --M[v][v];
      } else {
        ++M[k][v];
        // Fragged through the environment: also a suicide of the column-3 player.
        if (isEnvironmentLine(line, environment)) --M[k][k];
      }
    } else if (hasWeapon(line)) {
      ++M[k][v];
    } else {
      --M[v][v];
    }
  }
}

void plIncidentBarrier(const Settings& settings, Statistics& stats, std::span<PlInfo*> players,
                       unsigned threads) {
  const std::int32_t n = rankedOf(stats, players.size());
  const std::int32_t barrier = settings.incidentBarrier;
  CountMatrix& M = stats.rankMatrix;
  Print("        IncidentBarrier is at %3ld... filtering out players...\n",
        static_cast<long>(barrier));
  Print("        Duplictating rank matrix to temp Matrix %ldx%ld...\n", static_cast<long>(n),
        static_cast<long>(n));
  if (M.size() < static_cast<std::size_t>(n)) M.resize(n);
  for (Counts& row : M) {
    if (row.size() < static_cast<std::size_t>(n)) row.resize(n, 0);
  }

  // Incident count of each player among those still in: minus its suicides
  // (the diagonal) plus its frags and deaths against the others. A removal
  // mark (1 on the diagonal, -1 off it) leaves a cell out; the marks are only
  // written once the barrier is known to apply, so the cells are tested for
  // those values and the removed players are taken out of the counts of the
  // others at the start of the next pass, which gives the same counts.
  std::vector<std::int32_t> incidents(n, 0);
  for (std::int32_t i = 0; i < n; ++i) {
    if (M[i][i] != 1) incidents[i] -= M[i][i];
  }
  // A row tile adds only to the counts of its own rows, so the tiles are
  // shared out among the threads; the counts are integers.
  const std::int32_t tiles = (n + kPairTile - 1) / kPairTile;
  vor::parallelFor(static_cast<std::size_t>(std::max(tiles, 0)), threads, [&](std::size_t t) {
    forEachPairInRowTile(n, static_cast<std::int32_t>(t) * kPairTile, [&](std::int32_t i, std::int32_t j) {
      if (M[i][j] != -1) incidents[i] += M[i][j] + M[j][i];
    });
  });
  std::vector<bool> removedPlayer(n, false);
  std::int32_t removed = 0;
  std::int32_t pending = -1;  // removed in the previous pass
  bool ignoreBarrier = false;
  for (std::int32_t r = 0; r < n; ++r) {
    if (pending >= 0) {
      for (std::int32_t i = 0; i < n; ++i) {
        if (!removedPlayer[i] && M[i][pending] != -1) {
          incidents[i] -= M[i][pending] + M[pending][i];
        }
      }
      pending = -1;
    }
    // The fewest incidents (not negative); among equal counts the last wins.
    std::int32_t least = 1000000;
    std::int32_t found = -1;
    for (std::int32_t i = 0; i < n; ++i) {
      if (incidents[i] >= 0 && incidents[i] <= least) {
        least = incidents[i];
        found = i;
      }
    }
    if (found >= 0) {
      if (least >= barrier) break;
      removed = r + 1;
      if (removed == 1) {
        Print("        Removing player(s) with least Incidents:\n          ");
        for (int k = 0; k < 5; ++k) Print(" pl:inc    ");
        Print("\n          ");
      }
      const std::int32_t blanks = least == 0 ? 0 : 6 - (digitsOf(least) - 1);
      Print("%3ld:%ld%s", static_cast<long>(found), static_cast<long>(least),
            std::string(static_cast<std::size_t>(std::max(blanks, 0)), ' ').c_str());
      if (removed % 5 == 0) Print("\n          ");
      removedPlayer[found] = true;
      players[found]->barrierIncidents = least;
      incidents[found] = -1;
      pending = found;
    }
    if (r == n - 2) {
      Print("        Consistent application of IncidentBarrier at %ld\n",
            static_cast<long>(barrier));
      Print("          removes *all* players! Ignoring barrier, Ranking all %ld players...\n",
            static_cast<long>(n));
      ignoreBarrier = true;
      break;
    }
  }
  if (removed % 5 > 0) Print("\n");
  if (ignoreBarrier) {
    for (std::int32_t x = 0; x < n; ++x) players[x]->barrierIncidents = -1;
    return;
  }

  // Mark the removed players, then order players, rows and columns by their
  // incident counts, largest first; the removed ones (-1) end up last.
  for (std::int32_t x = 0; x < n; ++x) {
    if (!removedPlayer[x]) continue;
    for (std::int32_t j = 0; j < n; ++j) {
      if (j != x) M[x][j] = M[j][x] = -1;
    }
    M[x][x] = 1;
  }
  const std::vector<std::int32_t> order = exchangeSortOrder(incidents);
  const std::vector<PlInfo*> oldPlayers(players.begin(), players.begin() + n);
  CountMatrix oldRows(std::make_move_iterator(M.begin()), std::make_move_iterator(M.begin() + n));
  // Each new row a is built from its own old row: the rows are shared out.
  forPlayerRanges(n, threads, [&](std::int32_t first, std::int32_t end) {
    for (std::int32_t a = first; a < end; ++a) {
      players[a] = oldPlayers[order[a]];
      Counts& row = oldRows[order[a]];
      Counts permuted(row.size());
      for (std::int32_t b = 0; b < n; ++b) permuted[b] = row[order[b]];
      for (std::size_t b = n; b < row.size(); ++b) permuted[b] = row[b];
      M[a] = std::move(permuted);
    }
  });
  Print("        Number of ranked players reduced by %ld from %ld to %ld\n",
        static_cast<long>(removed), static_cast<long>(n), static_cast<long>(n - removed));
  stats.rankedCount = n - removed;
}

void VirtualFrags(Statistics& stats, std::span<PlInfo* const> players) {
  const std::int32_t n = rankedOf(stats, players.size());
  CountMatrix& M = stats.rankMatrix;
  if (M.size() < static_cast<std::size_t>(n)) return;
  for (std::int32_t i = 0; i < n; ++i) {
    players[i]->reducedSuicides = 0;
    players[i]->virtualFrags = 0;
  }

  // Per player: its fights among the ranked (c) and its share of suicides
  // that is handed out (reducedSuicides).
  std::vector<std::int64_t> rowSum(n, 0);
  std::vector<std::int64_t> columnSum(n, 0);
  for (std::int32_t i = 0; i < n; ++i) {
    for (std::int32_t j = 0; j < n; ++j) {
      if (j == i) continue;
      rowSum[i] += M[i][j];
      columnSum[j] += M[i][j];
    }
  }
  std::vector<std::int32_t> fights(n, 1);
  for (std::int32_t i = 0; i < n; ++i) {
    PlInfo& p = *players[i];
    std::int64_t c = rowSum[i] + columnSum[i];
    std::int64_t d = static_cast<std::int64_t>(p.fragTotal) + p.deathTotal;
    if (c > d) {
      Print("        Error:  Non-Suis in Matrix %ld > All Non-Suis %ld\n",
            static_cast<long>(c), static_cast<long>(d));
      c = d;
    }
    // A player with suicides alone (d = 0) is no fault of the run: the
    // division below only needs a divisor, so nothing is printed.
    if (d == 0) d = 1;
    if (c == 0) c = 1;
    fights[i] = static_cast<std::int32_t>(c);
    p.reducedSuicides = static_cast<std::int32_t>(static_cast<std::int64_t>(p.suicideTotal) * c / d);
  }

  // Player i receives from player j the frags W[i][j] = reducedSuicides(j) x
  // fights(i, j) / c(j). virtualFrags sums the exact shares in the order of
  // the givers, from the matrix as it was; the cells then get them truncated.
  auto share = [&](std::int32_t receiver, std::int32_t giver) {
    const double met = static_cast<double>(M[receiver][giver]) + M[giver][receiver];
    return players[giver]->reducedSuicides * met / fights[giver];
  };
  std::vector<double> received(n, 0.0);
  forEachPairByTiles(n, [&](std::int32_t i, std::int32_t j) { received[i] += share(i, j); });
  forEachPairByTiles(n, [&](std::int32_t i, std::int32_t j) {
    if (j < i) return;  // each pair once, both cells from their old values
    const auto toI = static_cast<std::int32_t>(share(i, j));
    const auto toJ = static_cast<std::int32_t>(share(j, i));
    M[i][j] += toI;
    M[j][i] += toJ;
  });
  for (std::int32_t i = 0; i < n; ++i) M[i][i] = 0;
  std::int64_t suicides = 0;
  std::int64_t reduced = 0;
  std::int64_t distributed = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    players[i]->virtualFrags = static_cast<std::int32_t>(received[i]);
    suicides += players[i]->suicideTotal;
    reduced += players[i]->reducedSuicides;
    distributed += players[i]->virtualFrags;
  }
  Print("        -> Total suicides %ld, 'reduced' suis: %ld\n", static_cast<long>(suicides),
        static_cast<long>(reduced));
  Print("        -> Actually distributed virtual frags: %ld\n", static_cast<long>(distributed));
}

void CalcRank(const Statistics& stats, std::span<PlInfo* const> players) {
  const std::int32_t n = rankedOf(stats, players.size());
  const CountMatrix& M = stats.rankMatrix;
  if (M.size() < static_cast<std::size_t>(n)) return;
  std::vector<double> score(n, 0.0);
  std::vector<double> weights(n, 0.0);
  forEachPairByTiles(n, [&](std::int32_t i, std::int32_t j) {
    const std::int64_t met = static_cast<std::int64_t>(M[i][j]) + M[j][i];
    if (met < 2) return;
    // Pairs that met more often weigh more.
    const double w = 1.0 - 1.0 / std::sqrt(static_cast<double>(met));
    score[i] += static_cast<double>(M[i][j] - M[j][i]) / static_cast<double>(met) * w;
    weights[i] += w;
  });
  for (std::int32_t i = 0; i < n; ++i) {
    players[i]->rankScore = weights[i] > 0.0 ? (score[i] / weights[i] + 1.0) * 50.0 : 0.0;
  }
}

void CalcLigaRanking(LigaRating& rating) {
  if (rating.resultA < 0) {
    const double shift = rating.resultA;
    rating.resultA -= shift;
    rating.resultB -= shift;
  }
  if (rating.resultB < 0) {
    const double shift = rating.resultB;
    rating.resultA -= shift;
    rating.resultB -= shift;
  }
  const double expected = 1.0 / (1.0 + std::pow(10.0, (rating.ratingB - rating.ratingA) / 400.0));
  const double sum = rating.resultA + rating.resultB;
  const double score = static_cast<std::int64_t>(sum) == 0 ? 0.5 : rating.resultA / sum;
  const double delta = (score - expected) * rating.factor;
  rating.newRatingA = std::max(rating.ratingA + delta, 0.0);
  rating.newRatingB = std::max(rating.ratingB - delta, 0.0);
}

void CalcLadderRanks(const Settings& settings, const MetaLogData& data, const Statistics& stats,
                     std::span<PlInfo* const> players) {
  const std::int32_t n = rankedOf(stats, players.size());
  for (std::size_t i = 0; i < players.size() && i < static_cast<std::size_t>(std::max(data.uniquePlayers, 0)); ++i) {
    players[i]->rankScore = 0.0;
  }
  Print("          Putting together lookp-up table. Size: %ld\n",
        static_cast<long>(data.uniquePlayers));
  const std::vector<std::int32_t> position = rankedPositions(data, players, n);
  Print("          Main Ladder calculation Loop...\n");
  const std::int32_t environment = vocabSizes(data).weapons;
  const std::int32_t lines =
      std::min(data.linesProcessed, static_cast<std::int32_t>(data.frags.size()));
  for (std::int32_t i = 0; i < lines; ++i) {
    const FragLine& line = data.frags[i];
    const std::int32_t v = positionOf(position, line[kVictim]);
    const std::int32_t k = positionOf(position, line[kKiller]);
    if (v < 0 || k < 0) continue;
    const bool loss = isLadderFrag(line, data.gameMode, environment);
    LigaRating rating;
    rating.resultA = 0.0;
    rating.resultB = loss ? 1.0 : 0.0;
    rating.ratingA = players[v]->rankScore;
    rating.ratingB = players[k]->rankScore;
    rating.factor = settings.ladderFactor;
    CalcLigaRanking(rating);
    players[v]->rankScore = rating.newRatingA;
    players[k]->rankScore = rating.newRatingB;
  }
  Print("          Done with Ladder calculation...\n");
}

void RankIntensity(const Statistics& stats, std::span<PlInfo* const> players) {
  const std::int32_t n = rankedOf(stats, players.size());
  std::vector<PlInfo*> order(players.begin(), players.begin() + n);
  const bool numbers = std::none_of(order.begin(), order.end(),
                                    [](const PlInfo* p) { return std::isnan(p->rankScore); });
  if (numbers) {
    // Equal scores take the places the Ranking table gives them (its
    // exchange order), so a player has one place on every page.
    std::vector<double> scores;
    scores.reserve(order.size());
    for (const PlInfo* p : order) scores.push_back(p->rankScore);
    const std::vector<std::int32_t> byScore = exchangeSortOrder(scores);
    const std::vector<PlInfo*> before = order;
    for (std::size_t k = 0; k < byScore.size(); ++k) order[k] = before[static_cast<std::size_t>(byScore[k])];
  } else {
    tieKeepingSort(std::span<PlInfo*>(order),
                   [](const PlInfo* a, const PlInfo* b) { return a->rankScore > b->rankScore; }, false);
  }
  for (std::int32_t k = 0; k < n; ++k) order[k]->rankPos = k;
}

}  // namespace vortally
