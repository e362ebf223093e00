// The clock forms and real dates of Quake III engine logs that the colon
// clock of quake3_parser does not cover: OSP's and CPMA's seconds with a
// tenth, and OSP's "ServerTime:" stamp of each game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorprep {

// The game clock of a line that begins (after blanks) with seconds and one
// tenth followed by a blank or the line's end, as OSP and CPMA write it
// ("35.3 Kill: ...", "10309.2 ..."): the whole seconds, or -1. CPMA writes
// a tenth below zero as a character before '0' ("103./", "9.,"); those
// count as tenths too.
std::int32_t secondsWithTenths(std::string_view line);

// The stamp that follows the "ServerTime:" marker (blanks, then 14 digits
// YYYYMMDDhhmmss, e.g. " 20180816162625 16:26:25 (16 Aug 2018)") as
// seconds of the calendar, taken as written (the server's local time, not
// converted). Nothing when the digits are missing or no valid date.
std::optional<std::int64_t> serverTimeStamp(std::string_view afterMarker);

// The 14-digit date-time text ("%04d%02d%02d%02d%02d%02d") of calendar
// seconds as serverTimeStamp gives them.
std::string calendarDateTime(std::int64_t seconds);

}  // namespace vorprep
