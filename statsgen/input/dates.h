// Date, time and duration texts of Vortally's pages and console report:
// durations in words, the date of the run or of a file, and the date-time of
// a meta line and the time between two of them.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace vortally {

struct MetaLogData;

inline constexpr const char* kNoDateText = "[no time,date available]";

// Duration text: "1 Days, 01:01'01 Hours", "1:00'00 Hours", "1'00 Min",
// "59 Secs", "Negative -30 Secs". Writes into `text` and returns it.
std::string& secs2chardate(std::int32_t seconds, std::string& text);
std::string secs2chardate(std::int32_t seconds);

// The same with English number agreement: "1 Sec", "2'00 Mins", "1 Day, ...".
std::string& chartime(std::int32_t seconds, std::string& text);
std::string chartime(std::int32_t seconds);

// Date of the run (styles 0..2: now) or the last modification time of `path`
// (style 3; the current time when the file cannot be examined), in local time.
// Style 0: "Sunday, October 21st 2001"; 1..3: "Sunday, October 21st  18:08  2001".
std::string& filedate(const std::string& path, std::int32_t style, std::string& text);
// Stamps the run's currentDate (style 0) and currentDateTime (style 2).
void stampRunDates(MetaLogData& gInfo);
// The formatting step of filedate for a given broken-down local time.
std::string& filedate(const std::tm& moment, std::int32_t style, std::string& text);

// Date-time of frag line `line` in one of four styles; kNoDateText when the
// line has no date. Another style leaves `text` unchanged.
std::string& chardate(const MetaLogData& gInfo, std::int32_t line, std::int32_t style,
                      std::string& text);

// Seconds from frag line `from` to frag line `to` (negative when `to` is
// earlier), written into `text` like secs2chardate; 0 and kNoDateText when
// either line has no date. The result does not depend on the time zone.
// `debug` 666 prints the two moments and the difference first.
std::int32_t timediff(const MetaLogData& gInfo, std::int32_t from, std::int32_t to,
                      std::int32_t debug, std::string& text);

// Ordinal suffix of a day of the month: "st", "nd", "rd" or "th".
const char* daySuffix(std::int32_t day);

}  // namespace vortally
