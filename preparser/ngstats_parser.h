// The ngStats parser family: the tab-separated record logs of Unreal
// Tournament and its mods (modes 14, 32, 33, 34, 38, 46), written in 16-bit
// text. Players appear in kills by number; their names come from the
// connect records.
#pragma once

#include <cstdint>
#include <string>

#include "preparser/meta_writer.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

// Before a log file is read: the driver left the file's date in logDate
// with the year counted from 1900 and months 0..11; this family's records
// expect a full year and months 1..12, so the date is converted here and
// stands until the log's own start-time record replaces it.
void ut_prepareFile(ParseRun& path);

// Narrows the 16-bit text to bytes: every zero byte is removed.
void ut_decodeInput(std::string& bytes, ParseRun& path);

// Drops a byte-order mark at the start of the file and ends the line at its
// first CR or LF; tabs stay, they separate the fields.
bool ut_prepareLine(std::string& line, ParseRun& path);

// Handles one record (ut_doMetaLine), then the write step, with the two
// player columns filtered for HTML first. Returns 1 when it wrote a meta
// line.
std::int32_t ut_ripLogline(std::string& line, MetaFile& metaFile, ParseRun& path);

// Reads the record kind of `line` and fills the meta fields; updates the
// start time, the map title, the player names and their ban marks. Ends the
// run with exit status 1 on a kill, head shot or suicide record whose player
// number lies outside 0..2047.
void ut_doMetaLine(const std::string& line, ParseRun& path);

}  // namespace vorprep
