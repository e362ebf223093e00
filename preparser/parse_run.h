// ParseRun, the single run record of Vorprep that every routine receives as
// `path`, and InitializePathVars, which gives it its initial values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/meta_line.h"

namespace vorprep {

inline constexpr int kMaxPatterns = 140;        // obituary/event patterns, weapons, items, damage types
inline constexpr int kNotesFiles = 5;           // players, weapons, maps, items, damage types
inline constexpr int kMaxTrackedPlayers = 2048; // playerName / playerInfo / utBannedId slots

// Where an alias (upper-cased) leads: how many alias slots hold it and the
// group of the last of them, so one lookup gives the result of walking the
// whole alias table in file order.
struct AliasTarget {
  std::int32_t slots = 0;
  std::int32_t lastGroup = 0;
};

struct ParseRun {
  std::string logFileName;                          // log file being parsed
  std::string firstLogFileName;                     // first log file argument
  std::string metaFileName;                         // meta log being written
  std::array<std::string, kNotesFiles> notesFileName;

  // Obituary and event patterns split at their "@" (see obituaries.h).
  std::array<std::string, kMaxPatterns> obitPrefix;
  std::array<std::string, kMaxPatterns> obitSuffix;
  std::array<std::string, kMaxPatterns> eventPrefix;
  std::array<std::string, kMaxPatterns> eventSuffix;
  std::array<std::string, kMaxPatterns> obitSuffixQuoted;

  vor::MetaLine metaLine;                           // meta line under construction
  std::string mapName = "Unknown";

  std::vector<std::string> banList;                 // banCount entries, upper-cased
  std::vector<std::vector<std::string>> aliasList;  // per group: proper name, then aliases
  std::vector<std::string> tmpPl;                   // notes stage: player slots
  std::vector<std::string> tmpMap;                  // notes stage: map slots

  std::array<std::string, kMaxTrackedPlayers> playerName;
  std::string pendingName;
  std::array<std::int32_t, kMaxTrackedPlayers> playerInfo;
  std::int32_t playeridCount = 0;
  std::int32_t logLineNo = 0;                       // 1-based number of the line being handled

  std::int32_t gameMode = -1;
  std::int32_t notesMode = 0;
  std::int32_t logFileNo = 0;
  std::int32_t logFileCount = 0;
  std::int32_t totalFragLines = 0;
  std::int32_t totalLogLines = 0;
  std::int32_t mapCount = 0;
  std::int32_t lineReady = 0;

  std::int32_t banCount = 0;
  std::vector<std::int32_t> banMatch;               // per entry: match kind 0..3
  std::int32_t bannedLines = 0;
  std::int32_t bannedLinesTotal = 0;
  std::vector<std::int32_t> banHits;                // per entry: names it matched

  std::int32_t aliasNameCount = 0;
  std::int32_t aliasColumns = 0;
  std::int32_t aliasRenamed = 0;
  // Upper-cased alias -> where it leads; built with aliasList.
  std::unordered_map<std::string, AliasTarget> aliasIndex;

  std::array<std::int32_t, kMaxPatterns> weaponSeen{};
  std::array<std::int32_t, kMaxPatterns> itemSeen{};
  std::array<std::int32_t, kMaxPatterns> damageSeen{};

  // year, month, day, hour, minute, second; see output_names.h for the two
  // conventions (from 1900 / 0..11 after filedate2, full / 1..12 for ngStats).
  std::array<std::int32_t, 6> logDate{};

  std::array<std::int32_t, kMaxTrackedPlayers> utBannedId{};
  std::int32_t banBuddyMode = 0;

  ParseRun() { playerInfo.fill(-1); }
};

// Gives every field of the record its initial value (the values the
// constructor also sets), so a record can be reused for a fresh run.
void InitializePathVars(ParseRun& path);

}  // namespace vorprep
