// The Tribes parser family. Tribes logs name a player only when the client
// connects; kill lines carry two client ids and a damage-type number. The
// family keeps a table from client id to name and resolves every kill line
// through it.
#pragma once

#include <cstdint>
#include <string>

#include "preparser/meta_writer.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

// Before a log file is read: the first file of a run starts an empty client
// table; later files keep the clients of the earlier ones.
void t_prepareFile(ParseRun& path);

// Tabs become blanks and the line ends at its first CR or LF.
bool t_prepareLine(std::string& line, ParseRun& path);

// Mission changes and connects update the run record; a kill line with a
// known damage type goes to t_doMetaLine. Ends with the meta line write
// step; returns 1 when a meta line was written.
std::int32_t t_ripLogline(std::string& line, MetaFile& metaFile, ParseRun& path);

// Builds the meta line of one kill: `row` is the frag damage-type index
// (below 100) or 100 plus the suicide damage-type index. The ids come from
// tribesKillerId and tribesVictimId.
void t_doMetaLine(const std::string& line, std::int32_t row, ParseRun& path);

// The name client `id` connected under last, or null when it never did.
const std::string* t_clientName(std::int32_t id);

}  // namespace vorprep
