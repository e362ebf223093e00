// A player's history: week by week, counted back from the day of the meta
// log's last line, his ladder value at the end of the week and his frags
// and time present in it. The ladder is the rating of the ladder ranking
// (CalcLigaRanking, factor LadderFactor=) walked over the lines between
// ranked players, whichever ranking the run uses; frags count as the ladder
// counts a loss for the victim.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "statsgen/stats_info.h"

namespace vortally {

struct HistoryWeek {
  std::int32_t week = 0;     // weeks before the last one (0: the last 7 days)
  double ladder = 0.0;       // ladder value after his last line of the week
  bool ranked = false;       // whether the ladder value counts (a ranked player)
  std::int32_t frags = 0;
  std::int32_t seconds = 0;  // time present on the map runs begun that week
};

struct PlayerHistory {
  std::int32_t lastDate = 0;  // YYYYMMDD of the meta log's last line
  // Per player number, his weeks with a line, oldest first.
  std::vector<std::vector<HistoryWeek>> weeks;
};

// The history of every player; none (an empty record) when the meta log
// carries no dates. Needs the statistics complete (ranking and map run index).
std::shared_ptr<const PlayerHistory> BuildHistory(const Settings& settings, const MetaLogData& data,
                                                  const Statistics& stats);

}  // namespace vortally
