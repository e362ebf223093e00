// The awards of every day and week of the meta log.
#include "statsgen/stats/awards.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <array>
#include <cstdio>
#include <string_view>

#include "common/game_catalogue.h"
#include "statsgen/stats/table_vocabulary.h"
#include "statsgen/stats/counts.h"
#include "statsgen/stats/map_run_index.h"
#include "statsgen/stats/periods.h"
#include "statsgen/stats/pseudo_players.h"

namespace vortally {

namespace {

// The event index named `name` in game mode m, -1 when it has none.
std::int32_t EventIndex(std::int32_t m, std::string_view name) {
  // Compares `name` with each event name of game mode m in index order and returns the first exact
  // match. A game without bomb events gets -1 for both bomb names; the event column is checked for
  // a value of 0 or more first, so -1 never matches and those two awards never get a winner.
  for (std::int32_t i = 0; i < EventCount(m); ++i) {
    if (name == EventName(m, i)) return i;
  }
  return -1;
}

// The best of one kind in a bucket: highest value, ties to the lower player
// number.
struct Best {
  double value = 0.0;
  std::int32_t player = -1;
  // Starts at value 0 with no player, so only a value above 0 can take it, and the callers offer
  // only positive values. On an equal value the lower player number wins. The players are offered
  // in the order they were first touched in the bucket, so this tie rule is what keeps the winner
  // the same however the lines are ordered.
  void offer(double v, std::int32_t p) {
    if (v > value || (v == value && player >= 0 && p < player)) {
      value = v;
      player = p;
    }
  }
};

// Items 0 .. count-1 grouped by their bucket (-1: none), each group in
// item order: the items of bucket b are order[start[b] .. start[b+1]).
struct Groups {
  std::vector<std::int32_t> start;
  std::vector<std::int32_t> order;
};
// A counting sort: count each bucket's items into start[b+1], turn the counts into prefix sums,
// then drop each item into its bucket's next free slot, which keeps item order inside a bucket.
// Example: buckets {1, -1, 0, 1} with 2 buckets give start {0, 1, 3} and order {2, 0, 3}. Bucket 0
// is then item 2, bucket 1 is items 0 and 3, and the -1 item is left out.
Groups GroupByBucket(const std::vector<std::int32_t>& bucket, std::int32_t buckets) {
  Groups g;
  g.start.assign(static_cast<std::size_t>(buckets) + 1, 0);
  for (const std::int32_t b : bucket) {
    if (b >= 0) ++g.start[static_cast<std::size_t>(b) + 1];
  }
  for (std::size_t b = 1; b < g.start.size(); ++b) g.start[b] += g.start[b - 1];
  g.order.resize(static_cast<std::size_t>(g.start.back()));
  // next[b] is bucket b's next free slot in `order`. It starts at start[b].
  std::vector<std::int32_t> next(g.start.begin(), g.start.end() - 1);
  for (std::size_t i = 0; i < bucket.size(); ++i) {
    if (bucket[i] >= 0) g.order[static_cast<std::size_t>(next[static_cast<std::size_t>(bucket[i])]++)] = static_cast<std::int32_t>(i);
  }
  return g;
}

void AwardsOf(const Settings& settings, const MetaLogData& data, const Statistics& stats, std::int32_t lines,
              std::int64_t lastDay, std::int32_t length, std::vector<Award>& awards) {
  // Only 1 (days) and 7 (weeks) are passed in.
  const bool week = length == 7;
  // The bucket of every line; lines of one date follow each other, so the
  // day number is computed once per date.
  std::vector<std::int32_t> lineBucket(static_cast<std::size_t>(lines), -1);
  std::int32_t buckets = 0;
  // lastDate starts at -2, so the first line always computes its bucket. A first date of -2 would
  // keep bucket -1, which is what any date of 0 or less gets anyway.
  std::int32_t lastDate = -2, lastBucket = -1;
  for (std::int32_t i = 0; i < lines; ++i) {
    const std::int32_t date = data.frags[static_cast<std::size_t>(i)][kDate];
    if (date != lastDate) {
      lastDate = date;
      // The bucket is the number of whole periods between the line's day and the last day.
      // Example: a day 9 days before the last one gives bucket 9/7 = 1 (the second week) when the
      // length is 7, and bucket 9 when the length is 1. A date of 0 or less gets -1 and is
      // skipped. A day after the last day falls into bucket 0.
      const std::int64_t back = date > 0 ? lastDay - DayNumber(date) : -1;
      lastBucket = date <= 0 ? -1 : back < 0 ? 0 : static_cast<std::int32_t>(back / length);
    }
    lineBucket[static_cast<std::size_t>(i)] = lastBucket;
    // buckets ends up one above the oldest bucket seen, so the loop below covers every bucket from
    // the newest back.
    buckets = std::max(buckets, lastBucket + 1);
  }
  const Groups lineGroups = GroupByBucket(lineBucket, buckets);
  // Time present: each map run's time counts in the bucket of its first line.
  std::vector<std::int32_t> entryBucket;
  // Without a map run index, entryBucket stays empty and no player gets any seconds. The frag rate
  // needs seconds above 0, so that award then has no winner.
  if (stats.mapRunIndex != nullptr) {
    for (const MapRunIndex::Entry& entry : stats.mapRunIndex->entries) {
      // An entry adds time only if its first line lies inside the counted lines, its time is
      // positive and its player number is valid. Every other entry gets bucket -1.
      const bool counts = entry.begin >= 0 && entry.begin < lines && entry.seconds > 0 && entry.player >= 0 &&
                          entry.player < data.uniquePlayers;
      entryBucket.push_back(counts ? lineBucket[static_cast<std::size_t>(entry.begin)] : -1);
    }
  }
  const Groups entryGroups = GroupByBucket(entryBucket, buckets);

  const std::int32_t m = data.gameMode;
  const std::int32_t environment = vocabSizes(data).weapons;
  const std::size_t weapons = static_cast<std::size_t>(std::max(environment, 0));
  const std::int32_t plant = EventIndex(m, "Planted the Bomb");
  const std::int32_t defuse = EventIndex(m, "Defused the Bomb");
  // A negative AwardMinMinutes counts as 0 minutes.
  const std::int32_t minSeconds = std::max(settings.awardMinMinutes, 0) * 60;
  // A minimum below 1 counts as 1, so a weapon with no frags never produces a specialist.
  const std::int32_t minWeapon = std::max(settings.awardMinWeaponFrags, 1);
  const auto players = static_cast<std::size_t>(std::max(data.uniquePlayers, 0));

  // Tallies of the bucket being counted, per player number; only the
  // players touched in it are cleared afterwards.
  struct Tally {
    std::int32_t frags = 0, seconds = 0, streak = 0, plants = 0, defuses = 0;
    std::int32_t run = -1, running = 0;  // the streak going on, on map run `run`
    bool touched = false;
  };
  std::vector<Tally> tally(players);
  std::vector<bool> pseudo(players, false);
  // The flag is set once per player number. Numbers beyond playerNames keep false.
  for (std::size_t p = 0; p < players && p < data.playerNames.size(); ++p) {
    // The bots, unless ranked like players, win none either.
    pseudo[p] = isPseudoPlayer(data.playerNames[p]) || (!stats.botsRanked && data.isBot(static_cast<std::int32_t>(p)));
  }
  // A players x weapons matrix; player p's row starts at p * weapons.
  std::vector<std::int32_t> weaponFrags(players * weapons, 0);
  std::vector<std::int32_t> touched;
  // Returns p's tally and adds p to `touched` the first time in a bucket. The winners pass then
  // visits and clears only the players that appeared in that bucket.
  auto touch = [&](std::int32_t p) -> Tally& {
    Tally& t = tally[static_cast<std::size_t>(p)];
    if (!t.touched) {
      t.touched = true;
      touched.push_back(p);
    }
    return t;
  };

  for (std::int32_t bucket = 0; bucket < buckets; ++bucket) {
    for (std::int32_t k = lineGroups.start[static_cast<std::size_t>(bucket)];
         k < lineGroups.start[static_cast<std::size_t>(bucket) + 1]; ++k) {
      const FragLine& line = data.frags[static_cast<std::size_t>(lineGroups.order[static_cast<std::size_t>(k)])];
      const std::int32_t v = line[kVictim];
      const std::int32_t killer = line[kKiller];
      // A line with either player number outside 0 .. uniquePlayers-1 adds nothing to any tally.
      if (v < 0 || killer < 0 || v >= data.uniquePlayers || killer >= data.uniquePlayers) continue;
      // A one-player event, such as a bomb plant or defuse, is credited to the player in the
      // line's victim column.
      if (line[kEventOne] >= 0) {
        Tally& t = touch(v);
        if (line[kEventOne] == plant) ++t.plants;
        if (line[kEventOne] == defuse) ++t.defuses;
      }
      const bool frag = isLadderFrag(line, m, environment);
      const bool death = vor::hasItemColumns(m) || !isEventLine(line);
      if (frag) {
        Tally& t = touch(killer);
        ++t.frags;
        // A frag on a different map run than the streak being counted starts a new streak. A
        // streak therefore never spans two map runs. Because the tally is reset after every
        // bucket, it never spans two days or two weeks either.
        if (t.run != line[kMapRun]) {
          t.run = line[kMapRun];
          t.running = 0;
        }
        // `streak` keeps the longest run seen. Example: 3 frags, a death, then 5 frags give a
        // streak of 5.
        t.streak = std::max(t.streak, ++t.running);
        const std::int32_t weapon = line[kFragWeapon];
        if (weapon >= 0 && weapon < environment) {
          ++weaponFrags[static_cast<std::size_t>(killer) * weapons + static_cast<std::size_t>(weapon)];
        }
      }
      // This runs after the frag is counted, so a line that is both a frag and a death still ends
      // the victim's run. In modes with item columns every line is a death; otherwise every line
      // that is not an event is.
      if (death) touch(v).running = 0;
    }
    for (std::int32_t k = entryGroups.start[static_cast<std::size_t>(bucket)];
         k < entryGroups.start[static_cast<std::size_t>(bucket) + 1]; ++k) {
      const MapRunIndex::Entry& entry =
          stats.mapRunIndex->entries[static_cast<std::size_t>(entryGroups.order[static_cast<std::size_t>(k)])];
      // Spans of damaged dates stop at the largest long, as every time sum does.
      std::int32_t& seconds = touch(entry.player).seconds;
      // The sum is done in 64 bits and capped at the largest int32, so a very long time span
      // cannot wrap the total negative.
      seconds = static_cast<std::int32_t>(
          std::min<std::int64_t>(std::int64_t{seconds} + entry.seconds, std::numeric_limits<std::int32_t>::max()));
    }

    // The winners of the bucket.
    std::array<Best, 5> best{};
    std::vector<Best> bestWeapon(weapons);
    for (const std::int32_t p : touched) {
      const Tally& t = tally[static_cast<std::size_t>(p)];
      // The world and the teams win no award: they are no players; nor do
      // the bots that are not ranked.
      if (pseudo[static_cast<std::size_t>(p)]) {
        // A pseudo player's weapon row and tally are cleared just like everyone else's, so the
        // next bucket starts from zero for them too.
        std::fill_n(weaponFrags.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(p) * weapons),
                    weapons, 0);
        tally[static_cast<std::size_t>(p)] = Tally{};
        continue;
      }
      if (t.frags > 0) best[kAwardTopFragger].offer(t.frags, p);
      if (t.frags > 0 && t.seconds > 0 && t.seconds >= minSeconds) {
        // Example: 30 frags in 1800 seconds give 30 x 3600 / 1800 = 60.0 frags per hour. The
        // player needs at least minSeconds of play, and more than 0 seconds even when minSeconds
        // is 0.
        best[kAwardFragRate].offer(t.frags * 3600.0 / t.seconds, p);
      }
      if (t.streak > 0) best[kAwardStreak].offer(t.streak, p);
      if (t.plants > 0) best[3].offer(t.plants, p);
      if (t.defuses > 0) best[4].offer(t.defuses, p);
      std::int32_t* row = &weaponFrags[static_cast<std::size_t>(p) * weapons];
      // Each weapon count is offered and then zeroed in the same pass, ready for the next bucket.
      for (std::size_t w = 0; w < weapons; ++w) {
        if (row[w] >= minWeapon) bestWeapon[w].offer(row[w], p);
        row[w] = 0;
      }
      tally[static_cast<std::size_t>(p)] = Tally{};
    }
    touched.clear();
    // The newest day of the bucket. Example: week bucket 1 ends 7 days before the last day.
    const std::int32_t endDate = DateOfDay(lastDay - std::int64_t{length} * bucket);
    auto give = [&](AwardKind kind, const Best& b, std::int32_t weapon) {
      // A kind with no winner (player -1) is not given an award.
      if (b.player < 0) return;
      awards.push_back(Award{kind, week, bucket, endDate, weapon, b.player, b.value});
    };
    give(kAwardTopFragger, best[kAwardTopFragger], -1);
    give(kAwardFragRate, best[kAwardFragRate], -1);
    give(kAwardStreak, best[kAwardStreak], -1);
    for (std::size_t w = 0; w < weapons; ++w) give(kAwardWeapon, bestWeapon[w], static_cast<std::int32_t>(w));
    give(kAwardBombPlants, best[3], -1);
    give(kAwardBombDefuses, best[4], -1);
  }
}

}  // namespace

std::shared_ptr<const AwardList> BuildAwards(const Settings& settings, const MetaLogData& data,
                                             const Statistics& stats) {
  auto list = std::make_shared<AwardList>();
  // With no date column, or a last date of 0 or less, the list stays empty and lastDate stays 0.
  if (!data.carries(vor::kColDate)) return list;
  const std::int32_t lastDate = LastLineDate(data);
  if (lastDate <= 0) return list;
  // Only the processed lines are counted, capped at the number of lines stored.
  const std::int32_t lines = std::min(data.linesProcessed, static_cast<std::int32_t>(data.frags.size()));
  list->lastDate = lastDate;
  const std::int64_t lastDay = DayNumber(lastDate);
  // The day awards and then the week awards are appended to the same vector, which the sort below
  // then orders.
  AwardsOf(settings, data, stats, lines, lastDay, 1, list->awards);
  AwardsOf(settings, data, stats, lines, lastDay, 7, list->awards);
  // Newest end date first. The newest day and the newest week share the last date, and at an equal
  // end date the day's awards come first. After that the order is by kind and then by weapon;
  // stable_sort keeps append order for anything still equal.
  std::stable_sort(list->awards.begin(), list->awards.end(), [](const Award& a, const Award& b) {
    if (a.endDate != b.endDate) return a.endDate > b.endDate;
    if (a.week != b.week) return !a.week;
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.weapon < b.weapon;
  });
  return list;
}

std::string AwardTitle(std::int32_t gameMode, const Award& award) {
  // A kind not listed here leaves the switch and gives an empty title.
  switch (award.kind) {
    case kAwardTopFragger: return "Top fragger";
    case kAwardFragRate: return "Best frags per hour";
    case kAwardStreak: return "Longest streak";
    case kAwardWeapon: return std::string(WeaponName(gameMode, award.weapon)) + " specialist";
    case kAwardBombPlants: return "Most bomb plants";
    case kAwardBombDefuses: return "Most bomb defuses";
  }
  return "";
}

std::string AwardFigure(const Award& award) {
  char text[64];
  // The frag rate prints one decimal. The other values are whole counts held in a double and print
  // with no decimals. The top fragger and weapon awards fall to the default "frags" wording.
  switch (award.kind) {
    case kAwardFragRate: std::snprintf(text, sizeof text, "%.1f frags per hour", award.value); break;
    case kAwardStreak: std::snprintf(text, sizeof text, "%.0f frags in a row", award.value); break;
    case kAwardBombPlants: std::snprintf(text, sizeof text, "%.0f plants", award.value); break;
    case kAwardBombDefuses: std::snprintf(text, sizeof text, "%.0f defuses", award.value); break;
    default: std::snprintf(text, sizeof text, "%.0f frags", award.value); break;
  }
  return text;
}

}  // namespace vortally
