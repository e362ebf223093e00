// Meta log texts for tests, written with the meta line contract
// (common/meta_line.h) rather than by hand: a header of a game mode, and
// meta lines with the columns a test cares about, the others empty.
// Tests of malformed lines write those lines out themselves.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/game_catalogue.h"
#include "common/meta_line.h"

namespace vortest {

// The two header lines of game mode `mode`.
inline std::string MetaHeader(std::int32_t mode) {
  std::string out;
  vor::appendMetaHeader(mode, out);
  return out;
}

// One meta line, its line end included: the given columns, the others empty.
inline std::string MetaText(std::initializer_list<std::pair<vor::MetaColumn, std::string_view>> columns) {
  vor::MetaLine line;
  for (const auto& [column, text] : columns) line[column] = std::string(text);
  return vor::formatMetaLine(line);
}

// A frag: date, map run ("n@name"), victim, killer, weapon index.
inline std::string FragText(std::string_view when, std::string_view mapRun, std::string_view victim,
                            std::string_view killer, std::string_view weapon) {
  return MetaText({{vor::kColDate, when},
                   {vor::kColMapRun, mapRun},
                   {vor::kColVictim, victim},
                   {vor::kColKiller, killer},
                   {vor::kColFragWeapon, weapon}});
}

// A suicide: date, map run, the player (victim and killer), suicide type index.
inline std::string SuicideText(std::string_view when, std::string_view mapRun, std::string_view player,
                               std::string_view suicide) {
  return MetaText({{vor::kColDate, when},
                   {vor::kColMapRun, mapRun},
                   {vor::kColVictim, player},
                   {vor::kColKiller, player},
                   {vor::kColSuicide, suicide}});
}

// A meta line without its line end, as SplitLines returns the lines of a file.
inline std::string WithoutLineEnd(std::string line) {
  if (!line.empty() && line.back() == '\n') line.pop_back();
  return line;
}

}  // namespace vortest
