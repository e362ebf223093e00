// The QuakeWorld parser family: frag logs in which every line names the
// killer and the victim between backslashes. The log carries no time, map
// or weapon, so every meta line has map run 0 "Unknown" and weapon or
// suicide type 0.
#pragma once

#include <cstdint>
#include <string>

#include "preparser/meta_writer.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

// Tabs become blanks and the line ends at its first CR or LF.
bool qw_prepareLine(std::string& line, ParseRun& path);

// Map run 0 "Unknown" for every line; a line with exactly three backslashes
// goes to qw_doMetaLine, any other is reported and skipped. Ends with the
// meta line write step; returns 1 when a meta line was written.
std::int32_t qw_ripLogline(std::string& line, MetaFile& metaFile, ParseRun& path);

// Fills the meta fields of one frag or suicide and applies the alias and ban
// lists (the ban filter sets lineReady).
void qw_doMetaLine(const std::string& line, ParseRun& path);

}  // namespace vorprep
