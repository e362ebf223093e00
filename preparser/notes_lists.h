// Notes mode: reads the run's meta log back and writes the five list files
// of players, weapons, maps, items and damage types next to it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/meta_line.h"
#include "preparser/parse_run.h"

namespace vorprep {

// Reads the meta log of the run (metaFileName) line by line, whatever the
// line length, and fills tmpPl (two slots per meta line, sorted by byte
// value at the end) and tmpMap (one slot per meta line, in log order). The
// two header lines are skipped; a later line that is no meta line (not
// exactly vor::kMetaColumns tabs) is
// reported as a TabErr and skipped. Ends the run with exit status 1 when
// the meta log cannot be opened or read.
void FindListOfPlayersMaps(ParseRun& path);

// Takes the map run of one meta line into maps[n], its victim and killer
// into players[2n] and players[2n + 1]. The vectors must hold those slots.
void ripLogline2(const vor::MetaFields& fields, std::vector<std::string>& players,
                 std::vector<std::string>& maps, std::size_t n);

// The order of the player list: byte-wise, as strcmp.
bool qsortCompare(const std::string& a, const std::string& b);

// Writes the players, weapons, maps, items and damage-types files named in
// notesFileName, in that order. Ends the run with exit status 1 when one of
// them cannot be created.
void DumpExtraNotesFiles(ParseRun& path);

}  // namespace vorprep
