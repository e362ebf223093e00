// Week by week history of every player: ladder value, frags and time.
#include "statsgen/stats/history.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/game_catalogue.h"
#include "statsgen/stats/counts.h"
#include "statsgen/stats/map_run_index.h"
#include "statsgen/stats/periods.h"
#include "statsgen/stats/ranking.h"

namespace vortally {

namespace {

// The week of player `player` for week `week`, added at the end when new.
HistoryWeek& WeekOf(PlayerHistory& history, std::int32_t player, std::int32_t week) {
  std::vector<HistoryWeek>& weeks = history.weeks[static_cast<std::size_t>(player)];
  // Lines come in date order: the week is the last one or a new one. Lines
  // out of order find their week by a search.
  if (!weeks.empty() && weeks.back().week == week) return weeks.back();
  auto it = std::find_if(weeks.begin(), weeks.end(), [week](const HistoryWeek& w) { return w.week <= week; });
  if (it != weeks.end() && it->week == week) return *it;
  HistoryWeek fresh;
  fresh.week = week;
  return *weeks.insert(it, fresh);
}

}  // namespace

std::shared_ptr<const PlayerHistory> BuildHistory(const Settings& settings, const MetaLogData& data,
                                                  const Statistics& stats) {
  auto history = std::make_shared<PlayerHistory>();
  if (!data.carries(vor::kColDate)) return history;
  const std::int32_t lastDate = LastLineDate(data);
  if (lastDate <= 0) return history;
  const std::int32_t lines = std::min(data.linesProcessed, static_cast<std::int32_t>(data.frags.size()));
  history->lastDate = lastDate;
  const std::int64_t lastDay = DayNumber(lastDate);
  const std::int32_t players = std::max(data.uniquePlayers, 0);
  history->weeks.resize(static_cast<std::size_t>(players));
  auto weekOfDate = [lastDay](std::int32_t date) -> std::int32_t {
    if (date <= 0) return -1;
    const std::int64_t back = lastDay - DayNumber(date);
    return back < 0 ? 0 : static_cast<std::int32_t>(back / 7);
  };

  // Ladder values of the ranked players, by player number.
  std::vector<char> ranked(static_cast<std::size_t>(players), 0);
  for (std::int32_t j = 0; j < stats.rankedCount && j < static_cast<std::int32_t>(stats.players.size()); ++j) {
    const std::int32_t number = stats.players[static_cast<std::size_t>(j)]->plIndex;
    if (number >= 0 && number < players) ranked[static_cast<std::size_t>(number)] = 1;
  }
  std::vector<double> ladder(static_cast<std::size_t>(players), 0.0);
  const std::int32_t environment = vocabSizes(data).weapons;
  for (std::int32_t i = 0; i < lines; ++i) {
    const FragLine& line = data.frags[static_cast<std::size_t>(i)];
    const std::int32_t week = weekOfDate(line[kDate]);
    if (week < 0) continue;
    const std::int32_t v = line[kVictim];
    const std::int32_t k = line[kKiller];
    if (v < 0 || v >= players || k < 0 || k >= players) continue;
    const bool samePlayer = v == k;
    const bool loss = isLadderFrag(line, data.gameMode, environment);
    if (ranked[static_cast<std::size_t>(v)] != 0 && ranked[static_cast<std::size_t>(k)] != 0) {
      LigaRating rating;
      rating.resultA = 0.0;
      rating.resultB = loss ? 1.0 : 0.0;
      rating.ratingA = ladder[static_cast<std::size_t>(v)];
      rating.ratingB = ladder[static_cast<std::size_t>(k)];
      rating.factor = settings.ladderFactor;
      CalcLigaRanking(rating);
      ladder[static_cast<std::size_t>(v)] = rating.newRatingA;
      ladder[static_cast<std::size_t>(k)] = rating.newRatingB;
    }
    for (const std::int32_t p : {v, k}) {
      HistoryWeek& w = WeekOf(*history, p, week);
      w.ladder = ladder[static_cast<std::size_t>(p)];
      w.ranked = ranked[static_cast<std::size_t>(p)] != 0;
      if (samePlayer) break;
    }
    if (loss) ++WeekOf(*history, k, week).frags;
  }

  // Time present: each map run's time counts in the week of its first line.
  if (stats.mapRunIndex != nullptr) {
    for (const MapRunIndex::Entry& entry : stats.mapRunIndex->entries) {
      if (entry.player < 0 || entry.player >= players || entry.begin < 0 || entry.begin >= lines) continue;
      const std::int32_t week = weekOfDate(data.frags[static_cast<std::size_t>(entry.begin)][kDate]);
      if (week < 0) continue;
      // Spans of damaged dates stop at the largest long, as every time sum does.
      std::int32_t& seconds = WeekOf(*history, entry.player, week).seconds;
      seconds = static_cast<std::int32_t>(
          std::min<std::int64_t>(std::int64_t{seconds} + entry.seconds, std::numeric_limits<std::int32_t>::max()));
    }
  }
  return history;
}

}  // namespace vortally
