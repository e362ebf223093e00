// ParseRun, the run record of Vorprep that every routine receives as
// `path`, and InitializePathVars, which gives it its initial values. What a
// family keeps between lines (role tables, player tables, clocks) is the
// family's own; the alias and ban lists are the NameFilters in `filters`.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "preparser/name_filters.h"

namespace vorprep {

inline constexpr int kMaxPatterns = 140;        // obituary/event patterns, weapons, items, damage types
inline constexpr int kNotesFiles = 5;           // players, weapons, maps, items, damage types

struct ParseRun {
  // Options of the run, set from the command line.
  std::int32_t gameMode = -1;
  std::int32_t notesMode = 0;
  std::int32_t logFileCount = 0;
  std::string firstLogFileName;                     // first log file argument

  NameFilters filters;                              // alias and ban lists, their counters

  // Output names.
  std::string metaFileName;                         // meta log being written
  std::array<std::string, kNotesFiles> notesFileName;

  // Obituary and event patterns split at their "@" (see obituaries.h),
  // made again for every log file.
  std::array<std::string, kMaxPatterns> obitPrefix;
  std::array<std::string, kMaxPatterns> obitSuffix;
  std::array<std::string, kMaxPatterns> eventPrefix;
  std::array<std::string, kMaxPatterns> eventSuffix;
  std::array<std::string, kMaxPatterns> obitSuffixQuoted;

  // Progress of the run, across its log files.
  std::int32_t mapCount = 0;
  std::string mapName = "Unknown";
  std::int32_t totalFragLines = 0;
  std::int32_t totalLogLines = 0;
  std::array<std::int32_t, kMaxPatterns> weaponSeen{};
  std::array<std::int32_t, kMaxPatterns> itemSeen{};
  std::array<std::int32_t, kMaxPatterns> damageSeen{};
  // year, month, day, hour, minute, second; see output_names.h for the two
  // conventions (from 1900 / 0..11 after filedate2, full / 1..12 for ngStats).
  std::array<std::int32_t, 6> logDate{};

  // The log file being read.
  std::string logFileName;
  std::int32_t logFileNo = 0;
  std::int32_t logLineNo = 0;                       // 1-based number of the line being handled

  // Notes stage: player and map slots.
  std::vector<std::string> tmpPl;
  std::vector<std::string> tmpMap;
};

// Gives every field of the record its initial value (the values the
// constructor also sets), so a record can be reused for a fresh run.
void InitializePathVars(ParseRun& path);

}  // namespace vorprep
