// The Unreal parser family: logs of a deathmatch mod that writes one
// slash-separated "ScriptLog: F/" record per kill. A record holds the 13
// values of a meta line in order; the family copies them, turning damage
// type, weapon and item names into indexes of the Unreal vocabulary.
#pragma once

#include <cstdint>
#include <string>

#include "preparser/meta_writer.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

// Tabs become blanks. Lines without "ScriptLog: F/" are dropped silently;
// records without exactly 14 slashes are reported ("SlashErr") and dropped.
// The line end stays: it follows the last slash and is never read.
bool u_prepareLine(std::string& line, ParseRun& path);

// Runs u_doMetaLine, then the meta line write step; returns 1 when a meta
// line was written.
std::int32_t u_ripLogline(std::string& line, MetaFile& metaFile, ParseRun& path);

// Fills the 13 meta fields from the 13 fields of one record.
void u_doMetaLine(const std::string& line, ParseRun& path);

}  // namespace vorprep
