// Small run records for the statistics tests: frag lines written by hand
// (player and map run numbers already assigned) and a StatsInfo around them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "common/game_catalogue.h"
#include "statsgen/input/names_in_effect.h"
#include "statsgen/stats_info.h"

namespace statstest {

using vortally::FragLine;
using vortally::PlInfo;
using vortally::StatsInfo;

// A line of map run `map` between two players, every other slot empty.
inline FragLine Blank(int map, int victim, int killer) {
  FragLine line;
  line.fill(-1);
  line[vortally::kMapRun] = map;
  line[vortally::kVictim] = victim;
  line[vortally::kKiller] = killer;
  return line;
}
inline FragLine Frag(int map, int victim, int killer, int weapon) {
  FragLine line = Blank(map, victim, killer);
  line[vortally::kFragWeapon] = weapon;
  return line;
}
inline FragLine Suicide(int map, int player, int type) {
  FragLine line = Blank(map, player, player);
  line[vortally::kSuicideType] = type;
  return line;
}
inline FragLine OnePlayerEvent(int map, int player, int event) {
  FragLine line = Blank(map, player, player);
  line[vortally::kEventOne] = event;
  return line;
}
inline FragLine TwoPlayerEvent(int map, int victim, int actor, int event) {
  FragLine line = Blank(map, victim, actor);
  line[vortally::kEventTwo] = event;
  return line;
}
inline FragLine WithRoles(FragLine line, int victimCode, int killerCode) {
  line[vortally::kVictimRole] = victimCode;
  line[vortally::kKillerRole] = killerCode;
  return line;
}
inline FragLine At(FragLine line, int date, int time) {
  line[vortally::kDate] = date;
  line[vortally::kTime] = time;
  return line;
}

// A run record of game mode `gameMode` (its catalogue flags) holding `lines`;
// players are named P0, P1, ... unless names are given.
inline StatsInfo MakeInfo(int gameMode, std::vector<FragLine> lines, int players,
                          std::vector<std::string> names = {}) {
  StatsInfo info;
  info.gameMode = gameMode;
  std::copy(std::begin(vor::metadata[gameMode]), std::end(vor::metadata[gameMode]),
            info.metadata.begin());
  info.frags = std::move(lines);
  info.namesInEffect = vortally::WholeVocabulary(gameMode);
  info.linesProcessed = static_cast<std::int32_t>(info.frags.size());
  info.uniquePlayers = players;
  int maps = 0;
  for (const FragLine& line : info.frags) maps = std::max(maps, line[vortally::kMapRun] + 1);
  info.uniqueMaps = maps;
  for (int p = 0; p < players; ++p) {
    info.playerNames.push_back(p < static_cast<int>(names.size()) ? names[p]
                                                                  : "P" + std::to_string(p));
  }
  return info;
}

// The players of `info` in their current array order, by plIndex.
inline std::vector<int> Order(const std::vector<PlInfo*>& players) {
  std::vector<int> order;
  for (const PlInfo* p : players) order.push_back(p->plIndex);
  return order;
}

}  // namespace statstest
