// The Quake III parser family: server logs of modes 16, 19, 20, 30, 31, 39,
// 40, 41, 42 and 43, whose lines begin with the game clock and report frags
// and suicides as "Kill:" lines.
#pragma once

#include <cstdint>
#include <string>

#include "preparser/meta_writer.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

// Before a log file is read: splits the mode's obituary patterns.
void q3a_prepareFile(ParseRun& path);

// Tabs become blanks and the line ends at its first CR or LF.
bool q3a_prepareLine(std::string& line, ParseRun& path);

// The game clock at the start of `line` in whole seconds ("m:ss", "m:ss.t",
// "mmmm:ssKill:", or seconds and a tenth "s.t"), or -1. A line without a
// readable clock prints a warning; an empty line does not.
std::int32_t ripOutTimeInSeconds(const std::string& line);

// Keeps the run's clock going across games, handles InitGame, ServerTime and
// Kill lines, and ends with the meta line write step. Returns 1 when a meta
// line was written.
std::int32_t q3a_ripLogline(std::string& line, MetaFile& metaFile, ParseRun& path);

// After the file's summary: the line that names the means of death no
// pattern knew, with their counts (nothing when there were none).
void q3a_finishFile(ParseRun& path);

// Fills the meta fields of a Kill line (beginning with "Kill: ") that
// matched obituary pattern `index`.
void q3a_doMetaLine(const std::string& line, std::int32_t index, ParseRun& path);

}  // namespace vorprep
