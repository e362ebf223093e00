// Player records and incident counts: what kind of happening a frag line is,
// and the global and per-player counts of frags, deaths, suicides, events
// and roles that every later statistic and table reads.
#pragma once

#include <cstdint>
#include <span>

#include "common/game_catalogue.h"
#include "statsgen/stats_info.h"

namespace vortally {

// Vocabulary sizes of the meta log's game mode as the counted arrays use
// them (weapons, suicides and events: the names in effect).
struct VocabSizes {
  std::int32_t weapons = 0;   // weapNo; also the environment weapon index
  std::int32_t suicides = 0;  // suisNo
  std::int32_t events = 0;    // evntNo
  std::int32_t roles = 0;     // roleNo
  std::int32_t envi = 0;      // enviNo
  std::int32_t frag = 0;      // fragNo
  // Column-4 types: the suicide types, and in game mode 0 the environment
  // damage types as well.
  std::int32_t deathTypes() const { return suicides > envi ? suicides : envi; }
};
VocabSizes vocabSizes(const MetaLogData& data);

// --- Reading a frag line ------------------------------------------------------

// The role of a role code (100 * team + role + 101).
inline std::int32_t roleOfCode(std::int32_t code) { return code % 100 - 1; }

// Slot 11 or 12 holds an event (outside game mode 0).
inline bool isEventLine(const FragLine& line) {
  return line[kEventOne] >= 0 || line[kEventTwo] >= 0;
}
// Slot 5 or 6 holds a weapon: a frag outside game mode 0.
inline bool hasWeapon(const FragLine& line) {
  return line[kVictimWeapon] > -1 || line[kFragWeapon] > -1;
}
// Game mode 0: slot 5 or 6 names the environment (no weapon at all).
inline bool isEnvironmentLine(const FragLine& line, std::int32_t environment) {
  return line[kVictimWeapon] == environment || line[kFragWeapon] == environment;
}
// A frag as the ladder counts one: a line between two players that is no
// event (in game mode 0: no environment line).
inline bool isLadderFrag(const FragLine& line, std::int32_t gameMode, std::int32_t environment) {
  if (line[kVictim] == line[kKiller]) return false;
  return vor::hasItemColumns(gameMode) ? !isEnvironmentLine(line, environment) : !isEventLine(line);
}

enum class LineKind { kFrag, kSuicide, kOnePlayerEvent, kTwoPlayerEvent };
// Kind of a frag line in a game mode other than 0.
inline LineKind classifyLine(const FragLine& line) {
  if (line[kEventTwo] >= 0) return LineKind::kTwoPlayerEvent;
  if (line[kEventOne] >= 0) return LineKind::kOnePlayerEvent;
  return hasWeapon(line) ? LineKind::kFrag : LineKind::kSuicide;
}

// --- Records and counts --------------------------------------------------------

// One zero-filled PlInfo per player number (plIndex = number, name from
// playerNames), the player array in player-number order, and the global count
// arrays and matrices, all sized by the game mode's vocabulary and uniqueMaps.
// The records are made on at most `threads` threads.
void CreatePlayerRecords(const MetaLogData& data, Statistics& stats, unsigned threads = 1);

// Global totals and per-type, per-weapon and per-role counts.
void FragsDeathsSuisEvents(const MetaLogData& data, Statistics& stats);
// Per-player counts; `players` is indexed by player number. On more than one
// thread each thread counts for a range of player numbers; the counts and
// the role error lines (in line order) are those of one thread.
void plFragsDeathsSuisEvents(const MetaLogData& data, std::span<PlInfo* const> players,
                             unsigned threads = 1);
// weaponMatrix (killer's weapon x victim's weapon) and the global roleMatrix.
void FillweapFDMatrix(const MetaLogData& data, Statistics& stats);
// Each player's roleMatrix (own role x opponent's role); by player number.
void FillplayerFDMatrix(const MetaLogData& data, std::span<PlInfo* const> players);
// Per-player totals, incidents and nettoPercent (0 for a player without
// incidents), and totalIncidents.
void plNettoPercent(const MetaLogData& data, Statistics& stats, std::span<PlInfo* const> players);

// Frags, suicides and events of lines from..to (both included) into counts[0],
// counts[1], counts[2]; returns counts[which] (0 for another `which`).
std::int32_t PerRangeCountFSE(const MetaLogData& data, std::int32_t from, std::int32_t to,
                              std::span<std::int32_t, 3> counts, std::int32_t which);

}  // namespace vortally
