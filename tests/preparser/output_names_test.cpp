// Meta log and notes file names, the log file's date, and the 14-digit
// date-time texts, which must not depend on the machine's time zone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "console_capture.h"
#include "preparser/output_names.h"
#include "preparser/parse_run.h"
#include "support/test_support.h"

namespace {

using vorprep::ParseRun;

// Sets TZ for the lifetime of the object.
class ScopedTimeZone {
 public:
  // Saves the current TZ, or the fact that it was unset, before replacing it; tzset makes the C
  // library reread TZ, and without it localtime and mktime could keep the old zone.
  explicit ScopedTimeZone(const char* zone) {
    const char* old = std::getenv("TZ");
    hadOld_ = old != nullptr;
    if (hadOld_) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  // Restores TZ exactly as it was found, unsetting it if it had been unset, and rereads it so that
  // later tests see the machine's zone again.
  ~ScopedTimeZone() {
    if (hadOld_) setenv("TZ", old_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  // Tells an unset TZ apart from a set one, because restoring needs unsetenv in the first case.
  bool hadOld_ = false;
  std::string old_;
};

// Central European time with its summer time rules, spelled out so that no
// time zone database is needed.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
// Five hours behind UTC, with summer time from the second Sunday of March to the first Sunday of
// November.
constexpr const char* kUsEastern = "EST5EDT,M3.2.0,M11.1.0";

TEST(OutputNames, MetaLogNameOfOneLogFile) {
  const struct {
    const char* log;
    const char* meta;
  } cases[] = {
      {"hl.log", "hl.mlg"},
      {"server.txt", "server.txt.mlg"},
      {"LOG.LOG", "LOG.LOG.mlg"},
      {"logs.log/a.log", "logs.mlg/a.log"},
      {"a.log.old", "a.mlg.old"},
      {".log", ".mlg"},
      {"x.lo", "x.lo.mlg"},
  };
  // The cases show the rule: the first ".log" anywhere, a directory part included, becomes ".mlg";
  // matching is case sensitive; and a name without ".log", such as "x.lo", gets ".mlg" appended.
  for (const auto& c : cases) {
    std::string name = c.log;
    EXPECT_EQ(vorprep::getMetaFileName(name), c.meta);
  }
}

TEST(OutputNames, SharedMetaLogIsNamedAfterTheSwitch) {
  const struct {
    int mode;
    const char* first;
    const char* meta;
  } cases[] = {
      {0, "u/1.log", "u/u.mlg"},
      {1, "c:\\logs\\x.log", "c:\\logs\\hl.mlg"},
      {1, "x.log", "hl.mlg"},
      {16, "/srv/q3/logs\\games.log", "/srv/q3/logs\\q3a.mlg"},
      {1, "a\\b/c.log", "a\\b/hl.mlg"},
  };
  // The first log's directory is kept up to its last separator, whichever of '/' and '\\' comes
  // later, and the file part becomes the mode's own name: u, hl or q3a for modes 0, 1 and 16.
  for (const auto& c : cases) {
    ParseRun path;
    path.gameMode = c.mode;
    path.logFileNo = 2;  // no Info line after the first file
    std::string name = c.first;
    EXPECT_EQ(vorprep_test::CaptureRun([&] { EXPECT_EQ(vorprep::MakeDefaultMetaFileName(name, path), c.meta); }).text, "");
  }
  // Only for the first file, logFileNo 1, is the shared meta log name announced.
  ParseRun path;
  path.gameMode = 1;
  path.logFileNo = 1;
  std::string name = "logs/x.log";
  EXPECT_EQ(vorprep_test::CaptureRun([&] { vorprep::MakeDefaultMetaFileName(name, path); }).text,
            "    Info: ALL log files will be dumped into: logs/hl.mlg\n");
}

// The ".mlg" ending is swapped for five endings in a fixed slot order: players, weapons, maps,
// items, damage types.
TEST(OutputNames, NotesFileNames) {
  ParseRun path;
  vorprep::MakeNotesFileNames("u.mlg", path);
  EXPECT_EQ(path.notesFileName[0], "u.mpl");
  EXPECT_EQ(path.notesFileName[1], "u.mwp");
  EXPECT_EQ(path.notesFileName[2], "u.mmp");
  EXPECT_EQ(path.notesFileName[3], "u.mit");
  EXPECT_EQ(path.notesFileName[4], "u.mdt");
}

TEST(OutputNames, NotesNamesNeedAMetaLogName) {
  const struct {
    const char* name;
    int endCode;
    const char* message;
  } cases[] = {
      {"a.mlg.old", 1, "    Error: MakeNotesFileNames -> no .mlg file name: a.mlg.old\n"},
      {"lg", 1, "    Error: MakeNotesFileNames -> Too Short Name: lg\n"},
      {"xlg", -1, ""},
  };
  for (const auto& c : cases) {
    ParseRun path;
    const auto captured =
        vorprep_test::CaptureRun([&] { vorprep::MakeNotesFileNames(c.name, path); });
    EXPECT_EQ(captured.endCode, c.endCode) << c.name;
    EXPECT_EQ(captured.text, c.message);
  }
}

TEST(OutputNames, LogTimeAddsTheClockToTheStartDate) {
  // Each zone must give the same texts, so the result may not depend on the machine's zone.
  for (const char* zone : {"UTC0", kCentralEurope, kUsEastern}) {
    ScopedTimeZone tz(zone);
    const std::array<std::int32_t, 6> october21{2001, 10, 21, 0, 0, 0};
    // These start dates use the full year and months 1 to 12, and only the whole seconds before
    // the first '.' are added, so 90061.75 s from 21 October 00:00:00 lands one day, one hour, one
    // minute and one second later.
    std::string text = std::to_string(86400 + 3600 + 60 + 1) + ".75";
    EXPECT_EQ(vorprep::calcCurrentLogTime(text, october21), "20011022010101") << zone;

    const std::array<std::int32_t, 6> may31{2001, 5, 31, 23, 59, 30};
    text = "86400";
    EXPECT_EQ(vorprep::calcCurrentLogTime(text, may31), "20010601235930") << zone;
    text = "86475.9.9";  // one day and 75 seconds; only the part before the first '.'
    // 23:59:30 plus 86400 s is 1 June 23:59:30, and 75 s more crosses midnight to 2 June 00:00:45.
    EXPECT_EQ(vorprep::calcCurrentLogTime(text, may31), "20010602000045") << zone;
    const std::array<std::int32_t, 6> newYearsEve{2001, 12, 31, 23, 0, 0};
    text = "3600";
    EXPECT_EQ(vorprep::calcCurrentLogTime(text, newYearsEve), "20020101000000") << zone;
  }
}

TEST(OutputNames, LogTimeIgnoresDaylightSavingChanges) {
  for (const char* zone : {"UTC0", kCentralEurope, kUsEastern}) {
    ScopedTimeZone tz(zone);
    // Central Europe leaves summer time in the night of 28 October 2001 and
    // enters it in the night of 25 March 2001 (02:00 does not exist there).
    std::string text = "90061";
    EXPECT_EQ(vorprep::calcCurrentLogTime(text, {2001, 10, 28, 0, 0, 0}), "20011029010101") << zone;
    text = "9000";
    // Two and a half hours after midnight gives 02:30, a local time that Central Europe skips that
    // night, and it is printed as it is rather than moved to 03:30.
    EXPECT_EQ(vorprep::calcCurrentLogTime(text, {2001, 3, 25, 0, 0, 0}), "20010325023000") << zone;
    text = "0";
    EXPECT_EQ(vorprep::calcCurrentLogTime(text, {2001, 3, 25, 2, 30, 0}), "20010325023000") << zone;
  }
}

TEST(OutputNames, Quake3ClockUsesTheFileDateConvention) {
  for (const char* zone : {"UTC0", kCentralEurope, kUsEastern}) {
    ScopedTimeZone tz(zone);
    std::array<std::int32_t, 6> logDate = {101, 9, 21, 0, 0, 0};  // year from 1900, month 0..11
    vorprep::Q3Clock clock;
    clock.lastTime = 3661;
    clock.timeOffset = 86400;
    std::string text;
    // The seconds lastTime plus timeOffset are added to the date, so 3661 + 86400 from 21 October
    // (month 9) 00:00 gives 22 October 01:01:01.
    EXPECT_EQ(vorprep::calcCurrentQ3ALogTime(text, logDate, clock), "20011022010101") << zone;
    logDate = {101, 9, 31, 12, 0, 0};  // day 31 plus one day rolls over
    clock.lastTime = 0;
    EXPECT_EQ(vorprep::calcCurrentQ3ALogTime(text, logDate, clock), "20011101120000") << zone;
    logDate = {101, 2, 25, 1, 59, 59};
    clock.lastTime = 1;
    clock.timeOffset = 0;
    // 01:59:59 plus 1 s is 02:00:00 even in Central Europe, where that hour does not exist on this
    // day.
    EXPECT_EQ(vorprep::calcCurrentQ3ALogTime(text, logDate, clock), "20010325020000") << zone;
  }
}

TEST(OutputNames, FileDateIsTheLocalModificationTime) {
  vortest::TempDir dir;
  const std::string file = (dir / "x.log").string();
  vortest::WriteFile(file, "x\n");
  utimbuf times{};
  // 2001-07-01 12:34:56 UTC: 31 years with 8 leap days, then January to
  // June 2001 (181 days), then 12:34:56.
  times.modtime = (31 * 365 + 8 + 181) * 86400L + 12 * 3600 + 34 * 60 + 56;
  times.actime = times.modtime;
  ASSERT_EQ(utime(file.c_str(), &times), 0);

  // One run is reused across the three calls, and each call replaces all six date fields.
  auto path = std::make_unique<ParseRun>();
  {
    ScopedTimeZone tz("UTC0");
    // The modification time broken down in UTC; year 101 and month 6 are 2001 and July in struct
    // tm counting.
    vorprep::filedate2(file, *path);
    EXPECT_EQ(path->logDate, (std::array<std::int32_t, 6>{101, 6, 1, 12, 34, 56}));
  }
  {
    ScopedTimeZone tz(kCentralEurope);  // summer time: two hours ahead
    vorprep::filedate2(file, *path);
    EXPECT_EQ(path->logDate, (std::array<std::int32_t, 6>{101, 6, 1, 14, 34, 56}));
  }
  // Unreadable: a fixed placeholder date, 1 January 1970, midnight.
  vorprep::filedate2((dir / "missing.log").string(), *path);
  EXPECT_EQ(path->logDate, (std::array<std::int32_t, 6>{70, 0, 1, 0, 0, 0}));
}

}  // namespace
