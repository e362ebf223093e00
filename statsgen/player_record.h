// The player record `PlInfo`: everything the statistics count for one
// player, and the count array types they share with the run's totals.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "statsgen/stats/map_run_counts.h"

namespace vortally {

inline constexpr int kRowLengths = 20;     // frag/death rows of length 1..20

using Counts = std::vector<std::int32_t>;
using CountMatrix = std::vector<std::vector<std::int32_t>>;

// One record per unique player. Arrays are sized and zero-filled by the
// caller before the counting starts.
struct PlInfo {
  std::string name;
  std::int32_t plIndex = 0;     // player number; survives sorting of `players`
  std::int32_t rankPos = 0;
  Counts weaponFrags;           // per weapon (room for the environment index)
  Counts weaponDeaths;
  Counts eventsPerType;         // per event index
  Counts roleIncidents;         // per role
  Counts roleEvents;
  Counts roleFrags;
  Counts roleDeaths;
  Counts roleSuicides;
  Counts suicidesPerType;       // per suicide type
  Counts incidentsPerType;      // per column-4 type
  Counts altWeaponFrags;
  Counts altWeaponDeaths;
  Counts altSuicidesPerType;
  MapRunCounts mapFrags;              // per map run
  MapRunCounts mapDeaths;
  MapRunCounts mapSuicides;
  MapRunCounts mapEvents;
  std::int32_t rowCounter = 0;
  std::array<std::int32_t, kRowLengths> fragRows{};
  std::array<std::int32_t, kRowLengths> deathRows{};
  std::int32_t fragTotal = 0;
  std::int32_t deathTotal = 0;
  std::int32_t suicideTotal = 0;
  std::int32_t eventTotal = 0;
  std::int32_t reducedSuicides = 0;
  std::int32_t virtualFrags = 0;
  std::int32_t incidents = 0;
  std::int32_t altFragTotal = 0;
  std::int32_t altDeathTotal = 0;
  std::int32_t altSuicideTotal = 0;
  std::int32_t altIncidents = 0;
  CountMatrix roleMatrix;       // own role (row) x opponent's role (column)
  std::int32_t connects = 0;
  double nettoPercent = 0.0;
  double rankScore = 0.0;
  // Incidents among the ranked players when the incident barrier took the
  // player out of the ranking; -1 when it did not.
  std::int32_t barrierIncidents = -1;
  // A bot, as the meta log's player records say (MetaLogData::isBot).
  bool bot = false;
};

}  // namespace vortally
