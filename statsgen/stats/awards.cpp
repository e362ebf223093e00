// The awards of every day and week of the meta log.
#include "statsgen/stats/awards.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "common/game_catalogue.h"
#include "statsgen/site/table_vocabulary.h"
#include "statsgen/stats/counts.h"
#include "statsgen/stats/map_run_index.h"
#include "statsgen/stats/periods.h"

namespace vortally {

namespace {

// Key of a bucket and a player (and a weapon).
std::uint64_t Key(std::int32_t bucket, std::int32_t player, std::int32_t weapon = 0) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(bucket)) << 40) ^
         (static_cast<std::uint64_t>(static_cast<std::uint32_t>(player)) << 8) ^
         static_cast<std::uint64_t>(static_cast<std::uint8_t>(weapon));
}

struct Tally {
  std::int32_t frags = 0;
  std::int32_t seconds = 0;
  std::int32_t streak = 0;
  std::int32_t plants = 0;
  std::int32_t defuses = 0;
};

// The event index named `name` in game mode m, -1 when it has none.
std::int32_t EventIndex(std::int32_t m, std::string_view name) {
  for (std::int32_t i = 0; i < EventCount(m); ++i) {
    if (name == EventName(m, i)) return i;
  }
  return -1;
}

// The best of one kind per bucket: highest value, ties to the lower player
// number.
struct Best {
  double value = 0.0;
  std::int32_t player = -1;
  void offer(double v, std::int32_t p) {
    if (v > value || (v == value && player >= 0 && p < player)) {
      value = v;
      player = p;
    }
  }
};

void AwardsOf(const Settings& settings, const MetaLogData& data, const Statistics& stats, std::int32_t lines,
              std::int64_t lastDay, std::int32_t length, std::vector<Award>& awards) {
  const bool week = length == 7;
  auto bucketOf = [&](std::int32_t date) -> std::int32_t {
    if (date <= 0) return -1;
    const std::int64_t back = lastDay - DayNumber(date);
    return back < 0 ? 0 : static_cast<std::int32_t>(back / length);
  };
  const std::int32_t m = data.gameMode;
  const std::int32_t environment = vocabSizes(m).weapons;
  const std::int32_t plant = EventIndex(m, "Planted the Bomb");
  const std::int32_t defuse = EventIndex(m, "Defused the Bomb");
  std::unordered_map<std::uint64_t, Tally> tallies;
  std::unordered_map<std::uint64_t, std::int32_t> weaponFrags;
  // The running streak of each player, within a bucket and a map run.
  struct Running {
    std::int32_t bucket = -1, run = -1, length = 0;
  };
  std::vector<Running> running(static_cast<std::size_t>(std::max(data.uniquePlayers, 0)));
  std::int32_t buckets = 0;
  for (std::int32_t i = 0; i < lines; ++i) {
    const FragLine& line = data.frags[static_cast<std::size_t>(i)];
    const std::int32_t bucket = bucketOf(line[kDate]);
    if (bucket < 0) continue;
    buckets = std::max(buckets, bucket + 1);
    const std::int32_t v = line[kVictim];
    const std::int32_t k = line[kKiller];
    if (v < 0 || k < 0 || v >= data.uniquePlayers || k >= data.uniquePlayers) continue;
    if (line[kEventOne] >= 0) {
      Tally& t = tallies[Key(bucket, v)];
      if (line[kEventOne] == plant) ++t.plants;
      if (line[kEventOne] == defuse) ++t.defuses;
    }
    const bool frag = vor::hasItemColumns(m) ? !isEnvironmentLine(line, environment) && v != k
                                             : !isEventLine(line) && v != k;
    const bool death = vor::hasItemColumns(m) ? true : !isEventLine(line);
    if (frag) {
      Tally& t = tallies[Key(bucket, k)];
      ++t.frags;
      Running& r = running[static_cast<std::size_t>(k)];
      if (r.bucket != bucket || r.run != line[kMapRun]) r = Running{bucket, line[kMapRun], 0};
      t.streak = std::max(t.streak, ++r.length);
      const std::int32_t weapon = line[kFragWeapon];
      if (weapon >= 0 && weapon < environment) ++weaponFrags[Key(bucket, k, weapon)];
    }
    if (death) running[static_cast<std::size_t>(v)].length = 0;
  }
  if (stats.mapRunIndex != nullptr) {
    for (const MapRunIndex::Entry& entry : stats.mapRunIndex->entries) {
      if (entry.begin < 0 || entry.begin >= lines || entry.seconds <= 0) continue;
      const std::int32_t bucket = bucketOf(data.frags[static_cast<std::size_t>(entry.begin)][kDate]);
      if (bucket >= 0) tallies[Key(bucket, entry.player)].seconds += entry.seconds;
    }
  }

  // The winners, bucket by bucket.
  const std::int32_t minSeconds = std::max(settings.awardMinMinutes, 0) * 60;
  const std::int32_t minWeapon = std::max(settings.awardMinWeaponFrags, 1);
  std::vector<std::array<Best, 5>> best(static_cast<std::size_t>(buckets));
  for (const auto& [key, t] : tallies) {
    const auto bucket = static_cast<std::int32_t>(key >> 40);
    const auto player = static_cast<std::int32_t>((key >> 8) & 0xFFFFFFFFu);
    std::array<Best, 5>& b = best[static_cast<std::size_t>(bucket)];
    if (t.frags > 0) b[kAwardTopFragger].offer(t.frags, player);
    if (t.frags > 0 && t.seconds > 0 && t.seconds >= minSeconds) {
      b[kAwardFragRate].offer(t.frags * 3600.0 / t.seconds, player);
    }
    if (t.streak > 0) b[kAwardStreak].offer(t.streak, player);
    if (t.plants > 0) b[3].offer(t.plants, player);
    if (t.defuses > 0) b[4].offer(t.defuses, player);
  }
  std::vector<std::vector<Best>> bestWeapon(static_cast<std::size_t>(buckets),
                                            std::vector<Best>(static_cast<std::size_t>(std::max(environment, 0))));
  for (const auto& [key, frags] : weaponFrags) {
    if (frags < minWeapon) continue;
    const auto bucket = static_cast<std::int32_t>(key >> 40);
    const auto player = static_cast<std::int32_t>((key >> 8) & 0xFFFFFFFFu);
    bestWeapon[static_cast<std::size_t>(bucket)][key & 0xFF].offer(frags, player);
  }
  for (std::int32_t bucket = 0; bucket < buckets; ++bucket) {
    const std::int32_t endDate = DateOfDay(lastDay - std::int64_t{length} * bucket);
    auto give = [&](AwardKind kind, const Best& b, std::int32_t weapon) {
      if (b.player < 0) return;
      awards.push_back(Award{kind, week, bucket, endDate, weapon, b.player, b.value});
    };
    const std::array<Best, 5>& b = best[static_cast<std::size_t>(bucket)];
    give(kAwardTopFragger, b[kAwardTopFragger], -1);
    give(kAwardFragRate, b[kAwardFragRate], -1);
    give(kAwardStreak, b[kAwardStreak], -1);
    for (std::size_t w = 0; w < bestWeapon[static_cast<std::size_t>(bucket)].size(); ++w) {
      give(kAwardWeapon, bestWeapon[static_cast<std::size_t>(bucket)][w], static_cast<std::int32_t>(w));
    }
    give(kAwardBombPlants, b[3], -1);
    give(kAwardBombDefuses, b[4], -1);
  }
}

}  // namespace

std::shared_ptr<const AwardList> BuildAwards(const Settings& settings, const MetaLogData& data,
                                             const Statistics& stats) {
  auto list = std::make_shared<AwardList>();
  const std::int32_t lines = std::min(data.linesProcessed, static_cast<std::int32_t>(data.frags.size()));
  if (lines <= 0 || !data.carries(vor::kColDate)) return list;
  const std::int32_t lastDate = data.frags[static_cast<std::size_t>(lines) - 1][kDate];
  if (lastDate <= 0) return list;
  list->lastDate = lastDate;
  const std::int64_t lastDay = DayNumber(lastDate);
  AwardsOf(settings, data, stats, lines, lastDay, 1, list->awards);
  AwardsOf(settings, data, stats, lines, lastDay, 7, list->awards);
  std::stable_sort(list->awards.begin(), list->awards.end(), [](const Award& a, const Award& b) {
    if (a.endDate != b.endDate) return a.endDate > b.endDate;
    if (a.week != b.week) return !a.week;
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.weapon < b.weapon;
  });
  return list;
}

std::string AwardTitle(std::int32_t gameMode, const Award& award) {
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
