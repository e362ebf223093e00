// ParseRun, the run record of Vorprep that every routine receives as
// `path`, and InitializePathVars, which gives it its initial values.
//
// The record is composed of parts by owner and lifetime, so that a stage can
// take only the part it reads or writes:
//   RunOptions    set before the first file and only read while parsing;
//   LogPatterns   the obituary and event patterns, made again per file from
//                 the game mode (so equal for every file of a run);
//   RunProgress   what the run has counted and seen so far; the progress of
//                 two consecutive stretches of a run merges (mergeProgress);
//   FileProgress  the log file being read.
// The alias and ban lists with their counters are the NameFilters in
// `filters` (lists: NameLists, counters: NameCounters).
// What a family keeps between lines (role tables, player tables, clocks) is
// the family's own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "preparser/identity_book.h"
#include "preparser/name_filters.h"

namespace vorprep {

inline constexpr int kMaxPatterns = 140;        // obituary/event patterns, weapons, items, damage types
inline constexpr int kNotesFiles = 5;           // players, weapons, maps, items, damage types

struct RunOptions {
  std::int32_t gameMode = -1;
  std::int32_t notesMode = 0;
  std::int32_t logFileCount = 0;
  std::string firstLogFileName;                     // first log file argument

  // Output names.
  std::string metaFileName;                         // meta log being written
  std::array<std::string, kNotesFiles> notesFileName;
  // Set by the driver: the outputs are written under their name with this
  // suffix and renamed into place when the run has succeeded (see
  // stagedOutputName); empty: written in place.
  std::string stagingSuffix;

  // How the run may be split for parsing on several threads. 0: the thread
  // count comes from VORSTATS_THREADS (vor::threadCount), pieces have their
  // standard size and small inputs stay on one thread. Tests set a thread
  // count, a small piece size or cut offsets (each file is cut at the first
  // line end at or after each offset) to make the piecewise parse run on
  // small files.
  unsigned threads = 0;
  std::uint64_t pieceBytes = 0;
  std::vector<std::uint64_t> cutOffsets;
  // The most bytes a log line may hold before it is read as several lines;
  // 0: kMaxLineBytes (log_frame.h). Tests set a small one.
  std::size_t lineBytes = 0;
  // -keepnames: player names stay as the log writes them (no merging by id).
  bool keepNames = false;
};

// Obituary and event patterns split at their "@" (see obituaries.h).
struct LogPatterns {
  std::array<std::string, kMaxPatterns> obitPrefix;
  std::array<std::string, kMaxPatterns> obitSuffix;
  std::array<std::string, kMaxPatterns> eventPrefix;
  std::array<std::string, kMaxPatterns> eventSuffix;
  std::array<std::string, kMaxPatterns> obitSuffixQuoted;
};

struct RunProgress {
  std::int32_t mapCount = 0;
  std::string mapName = "Unknown";
  std::int32_t totalFragLines = 0;
  std::int32_t totalLogLines = 0;
  std::array<std::int32_t, kMaxPatterns> weaponSeen{};
  std::array<std::int32_t, kMaxPatterns> itemSeen{};
  std::array<std::int32_t, kMaxPatterns> damageSeen{};

  // Notes stage: player and map slots.
  std::vector<std::string> tmpPl;
  std::vector<std::string> tmpMap;

  // Pieces of a piecewise parse whose speculative result was taken, and
  // those parsed again in order (for tests and measurements).
  std::int32_t piecesAccepted = 0;
  std::int32_t piecesReparsed = 0;
};

struct FileProgress {
  std::string logFileName;
  std::int32_t logFileNo = 0;
  std::int32_t logLineNo = 0;                       // 1-based number of the line being handled
  // year, month, day, hour, minute, second; see output_names.h for the two
  // conventions (from 1900 / 0..11 after filedate2, full / 1..12 for ngStats).
  std::array<std::int32_t, 6> logDate{};
};

struct ParseRun : RunOptions, LogPatterns, RunProgress, FileProgress {
  NameFilters filters;                              // alias and ban lists, their counters
  IdentityBook identities;                          // who wore which name, per meta line
};

// Gives every field of the record its initial value (the values the
// constructor also sets), so a record can be reused for a fresh run.
void InitializePathVars(ParseRun& path);

// Adds the progress of a later stretch of the run to `into`: the map count
// and the totals are added, the seen-flags joined; the map name becomes the
// later one when `laterNamedMap` (the stretch set a map name of its own).
void mergeProgress(RunProgress& into, const RunProgress& later, bool laterNamedMap);

}  // namespace vorprep
