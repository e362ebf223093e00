/*
 * Recognises the world and team pseudo-player names, stably moves pseudo-player or bot records
 * behind the others, and derives the listed player count from the totals.
 */
#include "statsgen/stats/pseudo_players.h"

#include <algorithm>

namespace vortally {

namespace {
constexpr std::string_view kTeamMark = "***";
}  // namespace

bool isWorldPseudoPlayer(std::string_view name) { return name == "[world]"; }

bool isTeamPseudoPlayer(std::string_view name) {
  // The length test needs at least one character between the two marks, so "******" is not taken
  // as a team.
  return name.size() > 2 * kTeamMark.size() && name.starts_with(kTeamMark) &&
         name.ends_with(kTeamMark);
}

std::string_view teamOfPseudoPlayer(std::string_view name) {
  if (!isTeamPseudoPlayer(name)) return name;
  return name.substr(kTeamMark.size(), name.size() - 2 * kTeamMark.size());
}

std::int32_t SetPseudoPlayersAside(std::span<PlInfo*> players) {
  const auto real = std::stable_partition(players.begin(), players.end(), [](const PlInfo* p) {
    return !isPseudoPlayer(p->name);
  });
  // stable_partition returns the first moved record, so the distance from it to the end is the
  // count.
  return static_cast<std::int32_t>(players.end() - real);
}

std::int32_t SetBotsAside(std::span<PlInfo*> players) {
  const auto bots = std::stable_partition(players.begin(), players.end(), [](const PlInfo* p) { return !p->bot; });
  return static_cast<std::int32_t>(players.end() - bots);
}

std::size_t ListedPlayerCount(std::int32_t uniquePlayers, std::int32_t pseudoPlayers,
                              std::size_t arraySize) {
  // Negative inputs count as 0 and the subtraction is 64-bit; e.g. 10 unique and 2 pseudo give 8,
  // which is then cut to the array size, and a negative result becomes 0.
  const std::int64_t listed = std::int64_t{std::max(uniquePlayers, 0)} - std::max(pseudoPlayers, 0);
  return std::min(static_cast<std::size_t>(std::max<std::int64_t>(listed, 0)), arraySize);
}

}  // namespace vortally
