// The history charts of a player page: his ladder value and his frags per
// hour week by week (stats/history.h), drawn as inline SVG that needs no
// script and takes its colours from the style sheet (currentColor), at most
// 400 pixels wide.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "statsgen/site/tables.h"

namespace vortally {

enum HistoryVariant : std::int32_t { kHistoryLadder = 0, kHistoryFragRate = 1 };

// One point of a chart: the week (weeks before the last) and its value.
struct ChartPoint {
  std::int32_t week = 0;
  double value = 0.0;
};

// The chart's points for the current player: ladder values of the weeks in
// which he was ranked, or frags per hour (frags * 3600 / seconds) of the
// weeks with time present; the last kHistoryWeeksShown weeks, oldest first.
inline constexpr std::int32_t kHistoryWeeksShown = 52;
std::vector<ChartPoint> HistoryPoints(const StatsInfo& gInfo, const PlInfo& player, std::int32_t variant);

// A <figure class="history"> holding the chart; without points a
// <p class="history"> saying so; nothing without a history.
void ChartPlayerHistory(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                        std::int32_t variant);

}  // namespace vortally
