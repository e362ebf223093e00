// Duration, run-date and meta-line date texts, and the time between two meta
// lines whatever the machine's time zone.
#include "statsgen/input/dates.h"

#include <gtest/gtest.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "statsgen/stats_info.h"
#include "support/test_support.h"
#include "console_capture.h"

namespace vortally {
namespace {

// Builds a frag line holding only a date in YYYYMMDD form and a time in HHMMSS form, with every
// other slot zero; the tests pass -1 for either value to mark it missing.
FragLine lineAt(std::int32_t date, std::int32_t time) {
  FragLine line{};
  line[kDate] = date;
  line[kTime] = time;
  return line;
}

// Sets TZ for the lifetime of the object.
class ZoneGuard {
 public:
  // Calling tzset after setenv makes the C library reread TZ, so later local-time conversions use
  // the new zone rather than the one read earlier.
  explicit ZoneGuard(const char* zone) {
    // The old value is copied into saved_ because the pointer from getenv may not stay valid once
    // setenv changes TZ.
    if (const char* old = std::getenv("TZ")) saved_ = old, hadOld_ = true;
    setenv("TZ", zone, 1);
    tzset();
  }
  // Restores the earlier TZ, or removes it if there was none, then calls tzset again so later
  // tests see the machine's own zone.
  ~ZoneGuard() {
    if (hadOld_) setenv("TZ", saved_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::string saved_;
  // Tells the destructor whether to put saved_ back or unset TZ altogether.
  bool hadOld_ = false;
};

// Worked example: 90061 = 86400 + 3600 + 60 + 1, which gives one day, one hour, one minute and one
// second: "1 Days, 01:01'01 Hours".
TEST(Durations, ShortTexts) {
  const struct { std::int32_t seconds; const char* text; } cases[] = {
      {0, "0 Secs"},          {59, "59 Secs"},  {60, "1'00 Min"}, {3600, "1:00'00 Hours"},
      {90061, "1 Days, 01:01'01 Hours"}, {-30, "Negative -30 Secs"},
      // Truncation toward zero: -90 is -1 minute and -30 seconds.
      {-90, "Negative -30 Secs"},        {3599, "59'59 Min"},
  };
  for (const auto& c : cases) EXPECT_EQ(secs2chardate(c.seconds), c.text) << c.seconds;
}

// The unit word agrees with the leading count: 1 and 0 give "Sec", 61 starts with one minute and
// gives "Min", and 120 starts with two minutes and gives "Mins".
TEST(Durations, TextsWithNumberAgreement) {
  const struct { std::int32_t seconds; const char* text; } cases[] = {
      {1, "1 Sec"},       {0, "0 Sec"},  {2, "2 Secs"},   {61, "1'01 Min"},  {120, "2'00 Mins"},
      {3600, "1:00'00 Hour"}, {7322, "2:02'02 Hours"},
      {86400, "1 Day, 00:00'00 Hour"},  {180000, "2 Days, 02:00'00 Hours"}, {-5, "Negative -5 Secs"},
  };
  for (const auto& c : cases) EXPECT_EQ(chartime(c.seconds), c.text) << c.seconds;
}

// The overload that writes into a caller's string returns that same string and replaces its old
// content instead of appending to it.
TEST(Durations, BufferFormReturnsTheBuffer) {
  std::string text = "old";
  EXPECT_EQ(&secs2chardate(60, text), &text);
  EXPECT_EQ(text, "1'00 Min");
}

// 11, 12 and 13 take "th" even though their last digits would give "st", "nd" and "rd".
TEST(DaySuffix, OrdinalsOfTheMonth) {
  const struct { std::int32_t day; const char* suffix; } cases[] = {
      {1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {10, "th"}, {11, "th"}, {12, "th"},
      {13, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"}, {24, "th"}, {30, "th"}, {31, "st"},
  };
  for (const auto& c : cases) EXPECT_STREQ(daySuffix(c.day), c.suffix) << c.day;
}

// tm_year counts from 1900 and tm_mon from zero, so 101 and 9 mean October 2001; styles 1 and 2
// give the same text here.
TEST(FileDate, StylesOfAGivenMoment) {
  std::tm moment{};
  moment.tm_year = 101;
  moment.tm_mon = 9;
  moment.tm_mday = 21;
  moment.tm_hour = 18;
  moment.tm_min = 8;
  moment.tm_wday = 0;
  std::string text;
  EXPECT_EQ(filedate(moment, 0, text), "Sunday, October 21st 2001");
  EXPECT_EQ(filedate(moment, 2, text), "Sunday, October 21st  18:08  2001");
  EXPECT_EQ(filedate(moment, 1, text), "Sunday, October 21st  18:08  2001");
}

// With TZ set to UTC0, the modification time 1003687681 renders as the UTC moment in the trailing
// comment.
TEST(FileDate, StyleThreeUsesTheModificationTime) {
  ZoneGuard zone("UTC0");
  vortest::TempDir dir;
  const auto file = dir / "a.mlg";
  vortest::WriteFile(file, "x");
  utimbuf times{1003687681, 1003687681};  // 2001-10-21 18:08:01 UTC
  ASSERT_EQ(utime(file.c_str(), &times), 0);
  std::string text;
  EXPECT_EQ(filedate(file.string(), 3, text), "Sunday, October 21st  18:08  2001");
  // A missing file falls back to the current time: still a complete text.
  filedate((dir / "missing").string(), 3, text);
  EXPECT_NE(text.find(", "), std::string::npos);
  EXPECT_NE(text.find("  "), std::string::npos);
}

// Style 0 ignores the file name and gives today's date.
TEST(FileDate, RunDateIsToday) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string expected;
  filedate(local, 0, expected);
  std::string text;
  // Guard against the day changing between the two calls.
  const std::string got = filedate("ignored", 0, text);
  // If midnight passed between the two calls, the expected text is built again.
  if (got != expected) {
    now = std::time(nullptr);
    localtime_r(&now, &local);
    filedate(local, 0, expected);
  }
  EXPECT_EQ(got, expected);
}

// Style 4 writes nothing and leaves the caller's text as it was.
TEST(MetaLineDates, FourStyles) {
  StatsInfo info;
  info.frags.push_back(lineAt(20011021, 180801));
  std::string text;
  EXPECT_EQ(chardate(info, 0, 0, text), "October 21st 2001");
  EXPECT_EQ(chardate(info, 0, 1, text), "October 21st  18:08:01  2001");
  EXPECT_EQ(chardate(info, 0, 2, text), "21st  18:08:01");
  EXPECT_EQ(chardate(info, 0, 3, text), "October 2001<br>21st  18:08:01  ");
  text = "kept";
  EXPECT_EQ(chardate(info, 0, 4, text), "kept");
}

// Hours are not zero-padded, so 70503 reads as 7:05:03 and 5 reads as 0:00:05.
TEST(MetaLineDates, SmallNumbersAndSuffixes) {
  StatsInfo info;
  info.frags.push_back(lineAt(20020312, 70503));
  info.frags.push_back(lineAt(19991223, 5));
  std::string text;
  EXPECT_EQ(chardate(info, 0, 1, text), "March 12th  7:05:03  2002");
  EXPECT_EQ(chardate(info, 1, 2, text), "23rd  0:00:05");
}

// A line whose date or time is -1 yields the placeholder text, and timediff returns 0 for it.
TEST(MetaLineDates, NoDate) {
  StatsInfo info;
  info.frags.push_back(lineAt(-1, -1));
  info.frags.push_back(lineAt(20011021, 180801));
  info.frags.push_back(lineAt(20011021, -1));
  std::string text;
  for (std::int32_t style = 0; style < 4; ++style) {
    EXPECT_EQ(chardate(info, 0, style, text), "[no time,date available]");
    EXPECT_EQ(chardate(info, 2, style, text), "[no time,date available]");
  }
  text.clear();
  EXPECT_EQ(timediff(info, 0, 1, 0, text), 0);
  EXPECT_EQ(text, "[no time,date available]");
  EXPECT_EQ(timediff(info, 1, 2, 0, text), 0);
  EXPECT_EQ(text, "[no time,date available]");
}

// 23:59:59 to 00:00:10 of the next year is 1 + 10 = 11 seconds, and 2000 is a leap year, so
// February 29 lies between the last pair; reversing the order gives a negative count.
TEST(TimeDiff, AcrossDaysMonthsAndYears) {
  StatsInfo info;
  info.frags.push_back(lineAt(20011021, 180801));
  info.frags.push_back(lineAt(20011022, 190902));  // one day, 1:01:01 later
  info.frags.push_back(lineAt(20011231, 235959));
  info.frags.push_back(lineAt(20020101, 10));      // 11 seconds after the previous
  info.frags.push_back(lineAt(20000228, 120000));
  info.frags.push_back(lineAt(20000301, 120000));  // leap year: two days
  std::string text;
  EXPECT_EQ(timediff(info, 0, 1, 0, text), 90061);
  EXPECT_EQ(text, "1 Days, 01:01'01 Hours");
  EXPECT_EQ(timediff(info, 2, 3, 0, text), 11);
  EXPECT_EQ(text, "11 Secs");
  EXPECT_EQ(timediff(info, 4, 5, 0, text), 2 * 86400);
  EXPECT_EQ(timediff(info, 3, 2, 0, text), -11);
  EXPECT_EQ(text, "Negative -11 Secs");
}

// From 01:00 to 04:00 crosses a clock change in some of these zones, yet each pair must still give
// 3 hours. 2001-03-25 to 2001-10-28 is 6 + 30 + 31 + 30 + 31 + 31 + 30 + 28 = 217 days.
TEST(TimeDiff, SameSecondsInEveryZone) {
  StatsInfo info;
  // Both European daylight saving changes of 2001, and one US change.
  info.frags.push_back(lineAt(20010325, 10000));
  info.frags.push_back(lineAt(20010325, 40000));
  info.frags.push_back(lineAt(20011028, 10000));
  info.frags.push_back(lineAt(20011028, 40000));
  info.frags.push_back(lineAt(20010401, 10000));
  info.frags.push_back(lineAt(20010401, 40000));
  for (const char* zone : {"UTC0", "CET-1CEST,M3.5.0,M10.5.0/3", "Europe/Berlin", "America/New_York",
                           "Australia/Sydney"}) {
    // A fresh guard on each pass restores TZ before the next zone is set.
    ZoneGuard guard(zone);
    std::string text;
    EXPECT_EQ(timediff(info, 0, 1, 0, text), 3 * 3600) << zone;
    EXPECT_EQ(text, "3:00'00 Hours") << zone;
    EXPECT_EQ(timediff(info, 2, 3, 0, text), 3 * 3600) << zone;
    EXPECT_EQ(timediff(info, 4, 5, 0, text), 3 * 3600) << zone;
    EXPECT_EQ(timediff(info, 1, 3, 0, text), 217 * 86400) << zone;
  }
}

TEST(TimeDiff, DebugPrintsBothMoments) {
  StatsInfo info;
  info.frags.push_back(lineAt(20011021, 180801));
  info.frags.push_back(lineAt(20011021, 180901));
  std::string text;
  // The capture is installed before timediff runs, so its debug lines land in the capture.
  vortest::ConsoleCapture capture;
  // Debug level 666 prints the year counted from 1900, the month counted from one, and the
  // difference with six decimals; level 665 prints nothing.
  EXPECT_EQ(timediff(info, 0, 1, 666, text), 60);
  EXPECT_EQ(capture.take(),
            "Y:101 M:10 D:21 H:18:8:1\nY:101 M:10 D:21 H:18:9:1\nDiffsecs:60.000000\n");
  timediff(info, 0, 1, 665, text);
  EXPECT_EQ(capture.take(), "");
}

}  // namespace
}  // namespace vortally
