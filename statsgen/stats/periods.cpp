// Periods of the last N days: the lines of the period, numbered anew, and
// the statistics over them.
#include "statsgen/stats/periods.h"

#include <algorithm>

#include "common/console.h"
#include "statsgen/console.h"
#include "statsgen/input/dates.h"
#include "statsgen/stats/pseudo_players.h"
#include "statsgen/stats/run_statistics.h"

namespace vortally {

// Howard Hinnant's days_from_civil and civil_from_days.
std::int64_t DayNumber(std::int32_t yyyymmdd) {
  // yyyymmdd is split by its decimal digits; months 1 and 2 count to the year before, so each
  // counted year runs from March to February and a leap day falls last.
  std::int64_t y = yyyymmdd / 10000;
  const std::int64_t m = yyyymmdd / 100 % 100;
  const std::int64_t d = yyyymmdd % 100;
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // doy is the day within that March-based year, doe the day within the 400-year era.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The result is a serial day count, so subtracting days from it steps across month and year
  // ends.
  return era * 146097 + doe - 719468;
}

std::int32_t DateOfDay(std::int64_t day) {
  day += 719468;
  const std::int64_t era = (day >= 0 ? day : day - 146096) / 146097;
  const std::int64_t doe = day - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  // Months 1 and 2 belong to the next civil year, since the era's years start in March.
  const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return static_cast<std::int32_t>(y * 10000 + m * 100 + d);
}

std::vector<std::int32_t> PeriodLengths(const Settings& settings, const MetaLogData& data) {
  std::vector<std::int32_t> lengths;
  if (!data.carries(vor::kColDate)) return lengths;
  // Lengths that are not positive or that repeat are dropped and the rest sorted: 30 and 7 give
  // {7, 30}, 7 and 7 give {7}, 0 and 30 give {30}.
  for (const std::int32_t days : {settings.noOfDaysRanked, settings.noOfDaysRankedLong}) {
    if (days > 0 && std::find(lengths.begin(), lengths.end(), days) == lengths.end()) lengths.push_back(days);
  }
  std::sort(lengths.begin(), lengths.end());
  return lengths;
}

// The suffix of a period's names, e.g. 30 gives "30d".
std::string PeriodSuffix(std::int32_t days) { return std::to_string(days) + "d"; }

void FilterPeriodData(const MetaLogData& all, std::int32_t firstDate, MetaLogData& period,
                      std::vector<std::int32_t>& playerOf) {
  period.currentDate = all.currentDate;
  period.currentDateTime = all.currentDateTime;
  period.gameMode = all.gameMode;
  period.eventScore = all.eventScore;
  period.metadata = all.metadata;
  period.namesInEffect = all.namesInEffect;

  const std::int32_t lines = std::min(all.linesProcessed, static_cast<std::int32_t>(all.frags.size()));
  std::vector<std::int32_t> newPlayer(static_cast<std::size_t>(std::max(all.uniquePlayers, 0)), -1);
  std::vector<std::int32_t> newRun(static_cast<std::size_t>(std::max(all.uniqueMaps, 0)), -1);
  std::int32_t kept = 0;
  // First pass: a line is kept when its date is at or after firstDate; kept lines are counted and
  // each player and map run they name is marked.
  for (std::int32_t i = 0; i < lines; ++i) {
    const FragLine& line = all.frags[static_cast<std::size_t>(i)];
    if (line[kDate] < firstDate) continue;
    ++kept;
    newPlayer[static_cast<std::size_t>(line[kVictim])] = 0;
    newPlayer[static_cast<std::size_t>(line[kKiller])] = 0;
    newRun[static_cast<std::size_t>(line[kMapRun])] = 0;
  }
  playerOf.clear();
  period.playerNames.clear();
  // Kept players get new numbers in ascending order of their old ones, so their relative order
  // survives: kept old players 3 and 7 become 0 and 1, and playerOf becomes {3, 7}, mapping new to
  // old.
  for (std::size_t p = 0; p < newPlayer.size(); ++p) {
    if (newPlayer[p] < 0) continue;
    newPlayer[p] = static_cast<std::int32_t>(playerOf.size());
    playerOf.push_back(static_cast<std::int32_t>(p));
    period.playerNames.push_back(p < all.playerNames.size() ? all.playerNames[p] : std::string());
  }
  // What the player records say of each player, under his new number.
  period.recordLines = all.recordLines;
  period.playerIsBot.clear();
  period.otherNames.clear();
  // Bot flags and other names follow the new numbering and are built only when the all-time data
  // has them; an old number past otherNames gives an empty list.
  if (!all.playerIsBot.empty()) {
    for (const std::int32_t old : playerOf) period.playerIsBot.push_back(all.isBot(old) ? 1 : 0);
  }
  if (!all.otherNames.empty()) {
    for (const std::int32_t old : playerOf) {
      period.otherNames.push_back(static_cast<std::size_t>(old) < all.otherNames.size()
                                      ? all.otherNames[static_cast<std::size_t>(old)]
                                      : std::vector<std::string>());
    }
  }
  period.mapNames.clear();
  period.levelNumbers.clear();
  // Map runs are renumbered densely in the same way, keeping their order; a missing name gives an
  // empty string, a missing level number 0.
  for (std::size_t r = 0; r < newRun.size(); ++r) {
    if (newRun[r] < 0) continue;
    newRun[r] = static_cast<std::int32_t>(period.mapNames.size());
    period.mapNames.push_back(r < all.mapNames.size() ? all.mapNames[r] : std::string());
    period.levelNumbers.push_back(r < all.levelNumbers.size() ? all.levelNumbers[r] : 0);
  }
  period.uniquePlayers = static_cast<std::int32_t>(period.playerNames.size());
  period.uniqueMaps = static_cast<std::int32_t>(period.mapNames.size());
  period.frags.clear();
  period.frags.reserve(static_cast<std::size_t>(kept));
  // The second pass applies the same date test, so it copies exactly the kept lines, with victim,
  // killer and map run rewritten to the new numbers.
  for (std::int32_t i = 0; i < lines; ++i) {
    const FragLine& line = all.frags[static_cast<std::size_t>(i)];
    if (line[kDate] < firstDate) continue;
    FragLine copy = line;
    copy[kVictim] = newPlayer[static_cast<std::size_t>(line[kVictim])];
    copy[kKiller] = newPlayer[static_cast<std::size_t>(line[kKiller])];
    copy[kMapRun] = newRun[static_cast<std::size_t>(line[kMapRun])];
    period.frags.push_back(std::move(copy));
  }
  period.linesProcessed = kept;
  // These read the first and last kept line, so they are filled only when a line was kept.
  if (kept > 0) {
    chardate(period, 0, 1, period.firstIncident);
    chardate(period, kept - 1, 1, period.lastIncident);
    timediff(period, 0, kept - 1, 0, period.upTime);
  }
}

std::int32_t LastLineDate(const MetaLogData& data) {
  const std::int32_t lines = std::min(data.linesProcessed, static_cast<std::int32_t>(data.frags.size()));
  // 0 with no lines, which RunPeriods takes as no periods at all.
  return lines > 0 ? data.frags[static_cast<std::size_t>(lines) - 1][kDate] : 0;
}

std::vector<PeriodRun> RunPeriods(const StatsInfo& all, unsigned threads) {
  std::vector<PeriodRun> periods;
  const std::int32_t lastDate = LastLineDate(all);
  if (lastDate <= 0) return periods;
  const std::int32_t lines = std::min(all.linesProcessed, static_cast<std::int32_t>(all.frags.size()));
  for (const std::int32_t days : PeriodLengths(all, all)) {
    PeriodRun run;
    run.days = days;
    run.suffix = PeriodSuffix(days);
    run.lastDate = lastDate;
    // The period covers `days` calendar days ending on the last line's date, both ends included: 7
    // days ending on day 10 of a month begin on day 4, and 3 days ending on day 2 reach back into
    // the month before.
    run.firstDate = DateOfDay(DayNumber(lastDate) - (days - 1));
    bool every = true;
    // When every line already lies inside the period, it shares the all-time statistics instead of
    // computing a copy.
    for (std::int32_t i = 0; i < lines && every; ++i) every = all.frags[static_cast<std::size_t>(i)][kDate] >= run.firstDate;
    if (every) {
      run.info = &all;
    } else {
      // The period's StatsInfo is owned through a unique_ptr, so run.info keeps pointing at it
      // after run is moved into periods.
      run.own = std::make_unique<StatsInfo>();
      StatsInfo& p = *run.own;
      // Settings come from the all-time run; the data then comes from FilterPeriodData.
      static_cast<Settings&>(p) = all;
      std::vector<std::int32_t> playerOf;
      FilterPeriodData(all, run.firstDate, p, playerOf);
      p.rankShown = all.rankShown;
      if (p.linesProcessed > 0) {
        // The statistics' progress text was printed for all time already.
        DiscardingConsole quiet;
        const ConsoleScope scope(quiet);
        RunStatistics(p, p, p, threads);
      }
      // The all-time page of each player: every real player has one, the
      // ranked numbered by place, the others by their position in the
      // all-time array; the world and the teams have none.
      std::vector<std::int32_t> pageOfOld(static_cast<std::size_t>(std::max(all.uniquePlayers, 0)), -1);
      const auto listed = static_cast<std::int32_t>(ListedPlayerCount(all, all.players));
      // Only the first ListedPlayerCount entries of the array get a page; a plIndex outside
      // uniquePlayers is skipped.
      for (std::int32_t j = 0; j < listed; ++j) {
        const PlInfo& q = *all.players[static_cast<std::size_t>(j)];
        if (q.plIndex >= 0 && q.plIndex < all.uniquePlayers)
          pageOfOld[static_cast<std::size_t>(q.plIndex)] = j < all.rankedCount ? q.rankPos : j;
      }
      p.playerPages.clear();
      // playerPages is indexed by the period's player number and holds that player's all-time
      // page, -1 for those with none.
      for (const std::int32_t old : playerOf) p.playerPages.push_back(pageOfOld[static_cast<std::size_t>(old)]);
      run.info = &p;
    }
    Print("        Period of the last %ld days: from %ld, %ld lines, %ld players\n", static_cast<long>(days),
          static_cast<long>(run.firstDate), static_cast<long>(run.info->linesProcessed),
          static_cast<long>(run.info->uniquePlayers));
    periods.push_back(std::move(run));
  }
  return periods;
}

}  // namespace vortally
