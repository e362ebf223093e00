// Buddies and top lists.
#include "statsgen/stats/buddies.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "statsgen/console.h"
#include "statsgen/stats/exchange_sort.h"

namespace vortally {

namespace {

// An index outside the array counts as 0, so a type or weapon beyond a player's arrays gives that
// player a zero row.
std::int32_t countAt(const Counts& counts, std::int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < counts.size() ? counts[index] : 0;
}

// Rows are filled only for the first n players, where n is the smallest of uniquePlayers (negative
// counts as 0), the player span and the row span, so neither span is read past its end.
std::size_t rowCount(const StatsInfo& gInfo, std::span<PlInfo* const> players,
                     std::span<std::int32_t*> rows) {
  const auto n = static_cast<std::size_t>(std::max(gInfo.uniquePlayers, 0));
  return std::min({n, players.size(), rows.size()});
}

// Reorders the first n row pointers by column `column`, largest first.
void sortRows(std::span<std::int32_t*> rows, std::size_t n, std::size_t column) {
  // Gathers the keys of the first n rows and asks the exchange sort for its permutation, where
  // order[k] is the old position that moves to place k. The old pointers are copied first because
  // `rows` is rewritten in place from them. Rows past n are left untouched.
  std::vector<std::int32_t> keys(n);
  for (std::size_t i = 0; i < n; ++i) keys[i] = rows[i][column];
  const std::vector<std::int32_t> order = exchangeSortOrder(keys);
  const std::vector<std::int32_t*> before(rows.begin(), rows.begin() + n);
  for (std::size_t k = 0; k < n; ++k) rows[k] = before[order[k]];
}

}  // namespace

void WhoAreBuddies(const Settings& settings, Statistics& stats, std::span<const std::string> names) {
  // Counts the non-empty configured names. This count is printed and kept even when a negative
  // buddyMode then picks players by position instead.
  std::int32_t configured = 0;
  for (const std::string& name : settings.buddyNames) {
    if (!name.empty()) ++configured;
  }
  stats.buddyCount = configured;
  Print("        Buddies in .cfg: %ld\n", static_cast<long>(configured));

  if (configured > 0 && settings.buddyMode >= 0) {
    // Configured names, in order, each at the first position holding exactly
    // that name (letter case counts); names not found are dropped. Empty
    // entries between configured names are skipped, not taken as names.
    std::int32_t count = 0;
    for (const std::string& buddy : settings.buddyNames) {
      if (buddy.empty()) continue;
      const auto it = std::find(names.begin(), names.end(), buddy);
      // Matches beyond kMaxBuddies are dropped. buddyCount then holds the number found, which can
      // be below the number configured.
      if (it != names.end() && count < kMaxBuddies) {
        stats.buddies[count++] = static_cast<std::int32_t>(it - names.begin());
      }
    }
    stats.buddyCount = count;
    return;
  }
  // The absolute value is taken in long long, so the lowest int32 still gives a positive count.
  // Example: buddyMode -5 with 3 ranked players gives buddyCount 3 and buddies 0, 1 and 2, the
  // first positions of the array.
  std::int64_t count = std::llabs(static_cast<long long>(settings.buddyMode));
  count = std::min<std::int64_t>(count, stats.rankedCount);
  count = std::clamp<std::int64_t>(count, 0, kMaxBuddies);
  stats.buddyCount = static_cast<std::int32_t>(count);
  for (std::int32_t k = 0; k < stats.buddyCount; ++k) stats.buddies[k] = k;
}

void CalcTopCreativeFODs(std::int32_t type, const StatsInfo& gInfo,
                         std::span<PlInfo* const> players, std::span<std::int32_t*> rows) {
  const std::size_t n = rowCount(gInfo, players, rows);
  for (std::size_t i = 0; i < n; ++i) {
    // Column 0 keeps the player's position, so the table can find the player after the pointers
    // are reordered.
    rows[i][0] = static_cast<std::int32_t>(i);
    rows[i][1] = countAt(players[i]->suicidesPerType, type);
  }
  sortRows(rows, n, 1);
}

void CalcTopWeaponUsage(std::int32_t weapon, const StatsInfo& gInfo,
                        std::span<PlInfo* const> players, std::span<std::int32_t*> rows) {
  const std::size_t n = rowCount(gInfo, players, rows);
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t frags = countAt(players[i]->weaponFrags, weapon);
    const std::int32_t deaths = countAt(players[i]->weaponDeaths, weapon);
    // Worked in 64 bits so that net x 10000 cannot overflow. Example: 30 frags and 10 deaths give
    // net 20 and total 40, so the key is 20 x 10000 / 40 = 5000 (50.00 percent). Keys range from
    // -10000 to 10000, and the division truncates toward zero.
    const std::int64_t net = static_cast<std::int64_t>(frags) - deaths;
    const std::int64_t total = static_cast<std::int64_t>(frags) + deaths;
    std::int32_t* row = rows[i];
    row[0] = static_cast<std::int32_t>(i);
    // Hundredths of a percent; a player who never met the weapon sorts last.
    row[1] = total == 0 ? std::numeric_limits<std::int32_t>::min()
                        : static_cast<std::int32_t>(net * 10000 / total);
    row[2] = static_cast<std::int32_t>(net);
    row[3] = frags;
    row[4] = deaths;
    row[5] = 0;
    row[6] = static_cast<std::int32_t>(total);
  }
  sortRows(rows, n, 1);
}

}  // namespace vortally
