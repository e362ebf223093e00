// The meta log reader: the header (game mode and availability flags), then
// every data line as a frag line, with players and map runs numbered and the
// names and incident times copied into the run record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "statsgen/input/player_numbering.h"
#include "statsgen/stats_info.h"

namespace vortally {

// Checks the two header lines of paths.metaLogFile, fills gInfo.metadata and
// returns the game mode (-1 for an empty file). The caller stores it in
// gInfo.gameMode. Fatal header problems end the run (RunAbort 1).
std::int32_t readMetaData(const HtmlPaths& paths, MetaLogData& gInfo);

// Reads every data line of paths.metaLogFile into gInfo.frags, numbers the
// players and map runs, and fills linesProcessed, playerNames, mapNames,
// levelNumbers, firstIncident, lastIncident and upTime. Returns only on
// success; a file without data lines ends the run (RunAbort 1).
void readLOGparse(const HtmlPaths& paths, MetaLogData& gInfo);

// Splits one data line (vor::kMetaColumns tab-terminated fields, line end
// still attached) into frag line `frag` and row `index` of `tmpPl`;
// `metadata` decides whether the date column carries a date. A line of
// another tab count leaves both untouched (the reader passes none).
void ripLogline(std::string_view line, const MetaFlags& metadata, FragLine& frag, TmpNames& tmpPl,
                std::int32_t index);

}  // namespace vortally
