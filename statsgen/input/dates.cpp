// Date, time and duration texts: durations in words, the date of the run or
// of a file, and the date-time of meta lines and the time between two.
#include "statsgen/input/dates.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <limits>

#include "statsgen/console.h"
#include "statsgen/stats_info.h"

namespace vortally {
namespace {

// Formats like printf into a 256-byte buffer, so a result longer than 255 characters is cut short,
// then copies it into text. The format attribute lets GCC and Clang check the arguments against
// the format string.
const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};

__attribute__((format(printf, 2, 3))) std::string& assign(std::string& text, const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  text = buffer;
  return text;
}

// Maps 1..12 to a month name. Any other value, such as month 0 of a damaged date, gives an empty
// name instead of reading outside kMonths.
const char* monthName(long month) { return (month >= 1 && month <= 12) ? kMonths[month - 1] : ""; }

struct Duration {
  long days, hours, minutes, seconds;
};

// Splits a second count by truncating division, largest unit first: 90061 gives 1 day with 3661
// left, then 1 hour with 61 left, then 1 minute and 1 second. A negative count above -60, such as
// -30, keeps its sign only in the seconds.
Duration split(std::int32_t total) {
  long rest = total;
  Duration d{};
  d.days = rest / 86400;
  rest -= d.days * 86400;
  d.hours = rest / 3600;
  rest -= d.hours * 3600;
  d.minutes = rest / 60;
  d.seconds = rest - d.minutes * 60;
  return d;
}

struct Moment {
  long year, month, day, hour, minute, second;
};

// Date and time are packed as decimal digits, YYYYMMDD and HHMMSS. Date 20011021 gives year 2001,
// month 10, day 21, and time 180805 gives 18:08:05.
Moment splitLine(const FragLine& line) {
  Moment m{};
  const long date = line[kDate];
  const long time = line[kTime];
  m.year = date / 10000;
  m.month = (date - 10000 * m.year) / 100;
  m.day = date - 10000 * m.year - 100 * m.month;
  m.hour = time / 10000;
  m.minute = (time - 10000 * m.hour) / 100;
  m.second = time - 10000 * m.hour - 100 * m.minute;
  return m;
}

// A -1 in either field marks a line without a date-time, so both fields must be present.
bool hasDate(const FragLine& line) { return line[kDate] != -1 && line[kTime] != -1; }

// Days since 1970-01-01 of a proleptic Gregorian date; month and day may lie
// outside their ranges and roll over as in mktime.
long long daysFromCivil(long long y, long long m, long long d) {
  // Normalizes the month to 1..12 first and carries whole years. Month 13 becomes January of the
  // next year. Month 0 becomes -1, which the negative-remainder branch turns into December of the
  // previous year.
  m -= 1;
  y += m / 12;
  m %= 12;
  if (m < 0) {
    m += 12;
    y -= 1;
  }
  m += 1;
  // Counts years from March so that February, with its leap day, ends the year. January and
  // February therefore belong to the year before.
  y -= m <= 2;
  // Splits the year into 400-year cycles of 146097 days, rounding down for negative years too. yoe
  // is the year within its cycle, and doy is the day counted from March 1.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The constant moves the origin to 1970-01-01. For 1970-01-01, era 4 and doe 135080 give 584388
  // + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468 + (d - 1);
}

// Seconds of a wall-clock moment on one continuous scale. Both ends of a
// difference are taken as the same kind of local time, so neither the time
// zone nor a daylight saving change in between moves the result.
long long wallSeconds(const Moment& m) {
  return daysFromCivil(m.year, m.month, m.day) * 86400LL + m.hour * 3600LL + m.minute * 60LL + m.second;
}

}  // namespace

const char* daySuffix(std::int32_t day) {
  // The teens 11 to 13 take "th" even though their last digit is 1 to 3. Other days go by their
  // last digit, so 21 gives "st" and 22 gives "nd".
  if (day == 11 || day == 12 || day == 13) return "th";
  switch (day > 9 ? day % 10 : day) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

// The largest nonzero unit leads and the lower fields are padded to two digits, so 3600 gives
// "1:00'00 Hours".
std::string& secs2chardate(std::int32_t seconds, std::string& text) {
  const Duration d = split(seconds);
  if (d.days > 0) return assign(text, "%ld Days, %02ld:%02ld'%02ld Hours", d.days, d.hours, d.minutes, d.seconds);
  if (d.hours > 0) return assign(text, "%ld:%02ld'%02ld Hours", d.hours, d.minutes, d.seconds);
  if (d.minutes > 0) return assign(text, "%ld'%02ld Min", d.minutes, d.seconds);
  if (d.seconds >= 0) return assign(text, "%ld Secs", d.seconds);
  return assign(text, "Negative %ld Secs", d.seconds);
}

std::string secs2chardate(std::int32_t seconds) {
  std::string text;
  return secs2chardate(seconds, text);
}

// Each unit name gets an "s" only when its own count exceeds 1, so 61 gives "1'01 Min" and 120
// gives "2'00 Mins".
std::string& chartime(std::int32_t seconds, std::string& text) {
  const Duration d = split(seconds);
  if (d.days > 0) {
    return assign(text, "%ld Day%s, %02ld:%02ld'%02ld Hour%s", d.days, d.days > 1 ? "s" : "", d.hours,
                  d.minutes, d.seconds, d.hours > 1 ? "s" : "");
  }
  if (d.hours > 0) return assign(text, "%ld:%02ld'%02ld Hour%s", d.hours, d.minutes, d.seconds, d.hours > 1 ? "s" : "");
  if (d.minutes > 0) return assign(text, "%ld'%02ld Min%s", d.minutes, d.seconds, d.minutes > 1 ? "s" : "");
  if (d.seconds >= 0) return assign(text, "%ld Sec%s", d.seconds, d.seconds > 1 ? "s" : "");
  return assign(text, "Negative %ld Secs", d.seconds);
}

std::string chartime(std::int32_t seconds) {
  std::string text;
  return chartime(seconds, text);
}

std::string& filedate(const std::tm& moment, std::int32_t style, std::string& text) {
  // tm_wday and tm_mon are zero-based and tm_year counts from 1900. A weekday outside 0..6 prints
  // as an empty name.
  const char* weekday = (moment.tm_wday >= 0 && moment.tm_wday < 7) ? kWeekdays[moment.tm_wday] : "";
  const char* month = monthName(moment.tm_mon + 1);
  const int year = moment.tm_year + 1900;
  // Style 0 is the date alone. Every other style adds hours and minutes between the day and the
  // year.
  if (style == 0) return assign(text, "%s, %s %d%s %d", weekday, month, moment.tm_mday, daySuffix(moment.tm_mday), year);
  return assign(text, "%s, %s %d%s  %d:%02d  %d", weekday, month, moment.tm_mday, daySuffix(moment.tm_mday),
                moment.tm_hour, moment.tm_min, year);
}

void stampRunDates(MetaLogData& gInfo) {
  // The empty path selects the std::string overload. With styles 0 and 2 the path is never
  // examined, so the current time is used.
  filedate("", 0, gInfo.currentDate);
  filedate("", 2, gInfo.currentDateTime);
}

std::string& filedate(const std::string& path, std::int32_t style, std::string& text) {
  std::time_t when = std::time(nullptr);
  // Only style 3 looks at the file. When stat fails, when keeps the current time.
  if (style == 3) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) when = status.st_mtime;
  }
  std::tm local{};
  // localtime_r fills the caller's own tm instead of a shared static one.
  localtime_r(&when, &local);
  return filedate(local, style, text);
}

std::string& chardate(const MetaLogData& gInfo, std::int32_t line, std::int32_t style, std::string& text) {
  // Precondition: line indexes an existing frag line.
  const FragLine& frag = gInfo.frags[static_cast<size_t>(line)];
  if (!hasDate(frag)) {
    text = kNoDateText;
    return text;
  }
  const Moment m = splitLine(frag);
  const char* suffix = daySuffix(static_cast<std::int32_t>(m.day));
  switch (style) {
    case 0: return assign(text, "%s %ld%s %ld", monthName(m.month), m.day, suffix, m.year);
    case 1:
      return assign(text, "%s %ld%s  %ld:%02ld:%02ld  %ld", monthName(m.month), m.day, suffix, m.hour, m.minute,
                    m.second, m.year);
    case 2: return assign(text, "%ld%s  %ld:%02ld:%02ld", m.day, suffix, m.hour, m.minute, m.second);
    case 3:
      // Style 3 splits over two HTML lines with <br>: month and year first, then day and time.
      return assign(text, "%s %ld<br>%ld%s  %ld:%02ld:%02ld  ", monthName(m.month), m.year, m.day, suffix, m.hour,
                    m.minute, m.second);
    default: return text;
  }
}

std::int32_t timediff(const MetaLogData& gInfo, std::int32_t from, std::int32_t to, std::int32_t debug,
                      std::string& text) {
  const FragLine& a = gInfo.frags[static_cast<size_t>(from)];
  const FragLine& b = gInfo.frags[static_cast<size_t>(to)];
  if (!hasDate(a) || !hasDate(b)) {
    text = kNoDateText;
    return 0;
  }
  const Moment start = splitLine(a);
  const Moment end = splitLine(b);
  // Both moments are mapped to wall-clock seconds on one scale, so 23:59:50 to 00:00:10 of the
  // next day gives 20.
  const long long diff = wallSeconds(end) - wallSeconds(start);
  // The printed year is offset by 1900, as in struct tm.
  if (debug == 666) {
    for (const Moment* m : {&start, &end}) {
      Print("Y:%ld M:%ld D:%ld H:%ld:%ld:%ld\n", m->year - 1900, m->month, m->day, m->hour, m->minute,
            m->second);
    }
    Print("Diffsecs:%f\n", static_cast<double>(diff));
  }
  // Dates of a damaged meta log may lie millennia apart: such spans are
  // kept at the limits of a long.
  const auto seconds = static_cast<std::int32_t>(
      std::clamp<long long>(diff, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  // text gets the clamped span, so it always matches the returned value.
  secs2chardate(seconds, text);
  return seconds;
}

}  // namespace vortally
