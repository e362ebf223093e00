// Seconds-with-tenths clocks and ServerTime stamps. Calendar seconds are
// counted as the C library counts UTC (timegm), which is plain calendar
// arithmetic: no time zone and no daylight-saving shift touch a stamp.
#include "preparser/quake3_dates.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>

namespace vorprep {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A tenth: a digit, or CPMA's characters below '0' ('/' for -1 down to '&'
// for -10).
bool isTenth(char c) { return c >= '&' && c <= '9'; }

}  // namespace

std::int32_t secondsWithTenths(std::string_view line) {
  std::size_t at = line.find_first_not_of(' ');
  if (at == std::string_view::npos || !isDigit(line[at])) return -1;
  std::int64_t seconds = 0;
  for (; at < line.size() && isDigit(line[at]); ++at) {
    // A clock beyond the 32-bit range stays at its largest value.
    seconds = std::min<std::int64_t>(seconds * 10 + (line[at] - '0'), INT32_MAX);
  }
  if (at + 1 >= line.size() || line[at] != '.' || !isTenth(line[at + 1])) return -1;
  if (at + 2 < line.size() && line[at + 2] != ' ') return -1;
  return static_cast<std::int32_t>(seconds);
}

std::optional<std::int64_t> serverTimeStamp(std::string_view afterMarker) {
  const std::size_t at = afterMarker.find_first_not_of(' ');
  if (at == std::string_view::npos || afterMarker.size() - at < 14) return std::nullopt;
  int part[6] = {};
  const int widths[6] = {4, 2, 2, 2, 2, 2};
  std::size_t pos = at;
  for (int i = 0; i < 6; ++i) {
    for (int k = 0; k < widths[i]; ++k, ++pos) {
      if (!isDigit(afterMarker[pos])) return std::nullopt;
      part[i] = part[i] * 10 + (afterMarker[pos] - '0');
    }
  }
  if (pos < afterMarker.size() && isDigit(afterMarker[pos])) return std::nullopt;
  std::tm when{};
  when.tm_year = part[0] - 1900;
  when.tm_mon = part[1] - 1;
  when.tm_mday = part[2];
  when.tm_hour = part[3];
  when.tm_min = part[4];
  when.tm_sec = part[5];
  const std::time_t seconds = timegm(&when);
  // A stamp that the calendar had to move (month 13, 31 April ...) is none.
  std::tm check{};
  if (gmtime_r(&seconds, &check) == nullptr || check.tm_mon != part[1] - 1 ||
      check.tm_mday != part[2] || check.tm_hour != part[3] || check.tm_min != part[4] ||
      check.tm_sec != part[5]) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(seconds);
}

std::string calendarDateTime(std::int64_t seconds) {
  const std::time_t when = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&when, &tm);
  char text[64];
  std::snprintf(text, sizeof text, "%04lld%02d%02d%02d%02d%02d", tm.tm_year + 1900LL, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return text;
}

}  // namespace vorprep
