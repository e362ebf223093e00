// The Quake II parser family: console-style frag logs of modes 2, 3, 4, 7,
// 10, 11, 12, 13, 18, 21, 36, 37 and 44, where a frag is one sentence around
// two bare player names and map changes come from marker lines.
#pragma once

#include <cstdint>
#include <string>

#include "preparser/meta_writer.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

// Before a log file is read: splits the mode's obituary patterns. On the
// first file of a run it also clears the title-wanted mark.
void q2l_prepareFile(ParseRun& path);

// Tabs become blanks (not in mode 21, whose fields are tab-separated); mode
// 36 drops a leading "LOG: "; the line ends at its first CR or LF.
bool q2l_prepareLine(std::string& line, ParseRun& path);

// Marker lines first (round ends, level changes, map names), then the
// obituary patterns from index 0 up; ends with the meta line write step.
// Returns 1 when a meta line was written.
std::int32_t q2l_ripLogline(std::string& line, MetaFile& metaFile, ParseRun& path);

// Fills the meta fields of a line that matched obituary pattern `index`.
void q2l_doMetaLine(const std::string& line, std::int32_t index, ParseRun& path);

}  // namespace vorprep
