// What the input stage produces: the meta log's game mode, availability
// flags, frag lines, player and map names and incident times, the event
// scores in effect for its game mode, and the dates of the run. Written by
// the readers (input/), read-only for the statistics and the pages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/game_catalogue.h"
#include "common/meta_line.h"
#include "statsgen/frag_line.h"

namespace vortally {

inline constexpr int kMaxEvents = 56;      // event types per game mode, at most
inline constexpr int kNameLimit = 31;      // longest player name or map text kept

// The availability flags of a meta log, one per column (vor::MetaColumn).
using MetaFlags = std::array<std::int32_t, vor::kMetaColumns>;

// The number of weapon, suicide-type and event names a meta log is shown
// with (input/names_in_effect.h).
struct NamesInEffect {
  std::int32_t weapons = 0;
  std::int32_t suicides = 0;
  std::int32_t events = 0;
};

struct MetaLogData {
  std::string currentDate;       // date of the run (filedate style 0)
  std::string currentDateTime;   // date and time of the run (filedate style 2)
  std::string firstIncident;
  std::string lastIncident;
  std::string upTime;
  std::vector<std::string> playerNames;  // uniquePlayers entries, sorted
  std::vector<std::string> mapNames;     // uniqueMaps entries, one per map run
  std::int32_t gameMode = 0;
  std::array<std::int32_t, kMaxEvents> eventScore{};
  std::int32_t uniquePlayers = 0;
  std::int32_t uniqueMaps = 0;
  std::vector<FragLine> frags;   // linesProcessed entries
  std::int32_t linesProcessed = 0;
  std::vector<std::int32_t> levelNumbers;  // level number of each map run

  // The player records after the meta lines (common/meta_line.h), readable
  // ones only, in file order; and what they say of each player number
  // (input/player_records.h): whether he is a bot, and the other names merged
  // into him. Both per-player vectors are empty or hold uniquePlayers entries.
  std::vector<vor::PlayerRecord> recordLines;
  std::vector<std::uint8_t> playerIsBot;
  std::vector<std::vector<std::string>> otherNames;

  // The availability flags of this meta log (flag k: column k carries data).
  MetaFlags metadata{};
  // The vocabulary sizes this meta log is shown with, set with the frag lines.
  NamesInEffect namesInEffect{};

  // Whether player number `player` is a bot.
  bool isBot(std::int32_t player) const {
    return player >= 0 && static_cast<std::size_t>(player) < playerIsBot.size() &&
           playerIsBot[static_cast<std::size_t>(player)] != 0;
  }

  // Whether column `column` of this meta log carries data.
  bool carries(vor::MetaColumn column) const { return metadata[column] != 0; }
  // Event data: an event column carries data and is no item column (Unreal).
  bool hasEventData() const {
    return !vor::hasItemColumns(gameMode) && (carries(vor::kColEventOne) || carries(vor::kColEventTwo));
  }
  // Role data: a role column carries data, in any game mode but Unreal.
  bool hasRoleData() const {
    return !vor::hasItemColumns(gameMode) && (carries(vor::kColVictimRole) || carries(vor::kColKillerRole));
  }
};

}  // namespace vortally
