// The meta log reader: the header (game mode and availability flags), then
// every data line as a frag line, with players and map runs numbered and the
// names and incident times copied into the run record. The per-line work is
// in meta_pieces.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "statsgen/input/player_numbering.h"
#include "statsgen/stats_info.h"

namespace vortally {

// Checks the two header lines of paths.metaLogFile, fills gInfo.metadata and
// returns the game mode (-1 for an empty file). The caller stores it in
// gInfo.gameMode. Fatal header problems end the run (RunAbort 1).
std::int32_t readMetaData(const HtmlPaths& paths, MetaLogData& gInfo);

// How the data lines are read: on up to `threads` threads, in pieces of
// about `pieceBytes` bytes (a window of the file holds one piece per
// thread). The result does not depend on either.
struct MetaReadOptions {
  unsigned threads = 1;
  std::size_t pieceBytes = std::size_t{1} << 20;
};

// Reads every data line of paths.metaLogFile into gInfo.frags, numbers the
// players and map runs, and fills linesProcessed, playerNames, mapNames,
// levelNumbers, firstIncident, lastIncident and upTime. Returns only on
// success; a file without data lines ends the run (RunAbort 1). Uses
// vor::threadCount() threads unless `options` say otherwise.
void readLOGparse(const HtmlPaths& paths, MetaLogData& gInfo);
void readLOGparse(const HtmlPaths& paths, MetaLogData& gInfo, const MetaReadOptions& options);

}  // namespace vortally
