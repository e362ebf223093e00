// Periods: the last N days of the meta log beside all time. A period holds
// the frag lines whose date lies within N days of the date of the meta log's
// last line (the day of that line and the N - 1 days before it), so the same
// meta log gives the same periods whatever day it is read. The statistics
// run again over those lines alone, with the players and map runs numbered
// anew: a player without a line in the period is not in it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "statsgen/stats_info.h"

namespace vortally {

// One period and its statistics.
struct PeriodRun {
  std::int32_t days = 0;
  std::string suffix;     // of its page names: "7d" gives VortallyRanking7d.html
  std::int32_t firstDate = 0;  // YYYYMMDD of its first and last day
  std::int32_t lastDate = 0;
  // The run record of the period: its own, or the all-time record when the
  // period holds every line of the meta log.
  std::unique_ptr<StatsInfo> own;
  const StatsInfo* info = nullptr;
};

// Days since 1970-01-01 of a YYYYMMDD date (proleptic Gregorian calendar).
std::int64_t DayNumber(std::int32_t yyyymmdd);
// The YYYYMMDD date of a day number.
std::int32_t DateOfDay(std::int64_t day);
// The YYYYMMDD date of the meta log's last line, from which the periods,
// the history and the awards count back; 0 or less when it has none.
std::int32_t LastLineDate(const MetaLogData& data);

// The lengths in days of the periods the settings ask for (NoOfDaysRanked=
// and NoOfDaysRankedLong=), each once, shortest first; none when the meta
// log carries no dates.
std::vector<std::int32_t> PeriodLengths(const Settings& settings, const MetaLogData& data);
// The page-name suffix of a period of `days` days.
std::string PeriodSuffix(std::int32_t days);

// The meta log data of the lines from `firstDate` on (YYYYMMDD), players and
// map runs numbered anew in their old order; `playerOf` receives the old
// number of each new player number.
void FilterPeriodData(const MetaLogData& all, std::int32_t firstDate, MetaLogData& period,
                      std::vector<std::int32_t>& playerOf);

// The statistics of every period over the all-time run `all` (whose
// statistics are complete). Each period's record carries in `playerPages`
// the all-time player page of each of its players (-1: none). Prints one
// line per period.
std::vector<PeriodRun> RunPeriods(const StatsInfo& all, unsigned threads);

}  // namespace vortally
