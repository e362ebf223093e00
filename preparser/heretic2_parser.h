// The Heretic II parser family. The server reports every death as a
// numbered obituary message followed by two player names joined by " and ";
// the number tells frag from suicide, the weapon or suicide type, the
// weapon's alternate (powered) mode, and map changes.
#pragma once

#include <cstdint>
#include <string>

#include "preparser/meta_writer.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

// Tabs become blanks and the line end is removed; only lines holding
// "Client Obituary #" are kept.
bool hr2_prepareLine(std::string& line, ParseRun& path);

// Runs hr2_doMetaLine, then the meta line write step; returns 1 when a meta
// line was written.
std::int32_t hr2_ripLogline(std::string& line, MetaFile& metaFile, ParseRun& path);

// Fills the meta fields of one obituary line, or counts a map change.
void hr2_doMetaLine(const std::string& line, ParseRun& path);

}  // namespace vorprep
