// The statistics and the pages on several threads give what one thread
// gives: every page, the site data and the console text byte for byte, on
// meta logs of the fixtures and on meta logs made by Vorprep from real logs.
// A page that cannot be made ends the run after the same pages and with the
// same console text as on one thread.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "console_capture.h"
#include "statsgen/input/config.h"
#include "statsgen/input/meta_reader.h"
#include "statsgen/input/score_file.h"
#include "statsgen/run_abort.h"
#include "statsgen/site/site_files.h"
#include "statsgen/site/site_json.h"
#include "statsgen/site/site_writer.h"
#include "statsgen/site/stale_player_pages.h"
#include "statsgen/stats/run_statistics.h"
#include "statsgen/stats_info.h"
#include "support/meta_text.h"
#include "support/test_support.h"

namespace vortally {
namespace {

namespace fs = std::filesystem;
using vortest::ReadFile;
using vortest::TempDir;
using vortest::WriteFile;

const fs::path kFixtures(VOR_FIXTURES);

// Everything one run left: the files below the site directory and the
// console text.
struct Site {
  std::map<std::string, std::string> files;
  std::string console;
  int status = 0;
};

// Runs Vortally's stages as the program does, on `threads` threads, into a
// fresh site below `dir`; the run's dates are fixed so that runs compare.
// `damage` may spoil the site before the pages are written.
Site Tally(const fs::path& metaLog, const fs::path& dir, unsigned threads,
           void (*damage)(const HtmlPaths& paths) = nullptr) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  WriteFile(dir / "Vortally.cfg", "Path=" + (dir / "stats").string() + "/\nRankedPlayers=25\n");
  Site site;
  vortest::ConsoleCapture capture;
  try {
    StatsInfo info;
    HtmlPaths paths;
    paths.cfgFile = (dir / "Vortally.cfg").string();
    paths.metaLogFile = metaLog.string();
    readCFGfile(paths, info);
    paths.scoreFile = (dir / "no-scores.cfg").string();
    if (InitSite(paths.Path) != 0) ADD_FAILURE() << "no site below " << paths.Path;
    setHTMLpaths(paths, info);
    info.currentDate = "Sunday, October 21st 2001";
    info.currentDateTime = "Sunday, October 21st  18:08  2001";
    info.rankShown = info.matrix;
    info.gameMode = readMetaData(paths, info);
    readScorefile(paths, info);
    readLOGparse(paths, info);
    site.status = RunStatistics(info, info, info, threads);
    if (site.status == 0) {
      if (damage != nullptr) damage(paths);
      WritePages(paths, info, threads);
      RemoveStalePlayerPages(paths, info, info.players);
      WriteSiteData(paths, info, info.players);
    }
  } catch (const RunAbort& abort) {
    site.status = abort.status;
  }
  site.console = capture.take();
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) {
      site.files[fs::relative(entry.path(), dir).string()] = ReadFile(entry.path());
    }
  }
  return site;
}

// Tallies `metaLog` on one thread and on several, compares, and returns the
// run on one thread.
Site ExpectSameOnEveryThreadCount(const fs::path& metaLog, void (*damage)(const HtmlPaths&) = nullptr) {
  TempDir dir;
  const Site one = Tally(metaLog, dir / "site", 1, damage);
  EXPECT_GT(one.files.size(), 14u);
  EXPECT_EQ(one.status, damage != nullptr ? 1 : 0) << one.console;
  for (const unsigned threads : {2u, 3u, 8u}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    const Site many = Tally(metaLog, dir / "site", threads, damage);
    EXPECT_EQ(many.status, one.status);
    EXPECT_EQ(many.console, one.console);
    EXPECT_EQ(many.files.size(), one.files.size());
    for (const auto& [name, text] : one.files) {
      const auto found = many.files.find(name);
      if (found == many.files.end()) {
        ADD_FAILURE() << name << " missing";
        continue;
      }
      EXPECT_TRUE(found->second == text) << name << " differs";
    }
  }
  return one;
}

// Meta logs made by Vorprep from the real logs of one game switch.
fs::path PrepRealLogs(const TempDir& dir, const std::string& option, const fs::path& logDir) {
  std::vector<std::string> args = {option};
  for (const auto& entry : fs::directory_iterator(logDir)) {
    if (entry.path().extension() != ".log") continue;
    fs::copy_file(entry.path(), dir / entry.path().filename().string());
    args.push_back(entry.path().filename().string());
  }
  const vortest::RunResult run = vortest::RunProgram(VORPREP_BIN, args, dir.path());
  EXPECT_EQ(run.exitCode, 0) << run.out;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    if (entry.path().extension() == ".mlg") return entry.path();
  }
  ADD_FAILURE() << "no meta log from " << option;
  return {};
}

// A Counter-Strike (Enhanced) meta log of `lines` lines: 400 players over
// map runs of 700 lines, frags with roles, suicides, one-player events, and
// now and then a role code without a role (reported line by line).
void WriteGeneratedMetaLog(const fs::path& file, int lines) {
  std::mt19937 random(11);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::string text = vortest::MetaHeader(vor::kModeCounterStrikeEnhanced);
  const std::time_t start = 1375732800;  // 5 August 2013, 20:00:00 UTC
  for (int i = 0; i < lines; ++i) {
    const std::time_t when = start + i * 7;
    std::tm moment{};
    gmtime_r(&when, &moment);
    char date[32];
    std::strftime(date, sizeof date, "%Y%m%d%H%M%S", &moment);
    const std::string victim = "P" + std::to_string(pick(400));
    const std::string killer = "P" + std::to_string(pick(400));
    const int run = i / 700 + 1;
    const std::string role = pick(30) == 0 ? "100" : std::to_string(100 * (1 + pick(2)) + 101 + pick(2));
    vor::MetaLine line;
    const int kind = pick(10);
    line[vor::kColDate] = date;
    line[vor::kColMapRun] = std::to_string(run) + "@De_map" + std::to_string(run % 7);
    line[vor::kColVictim] = victim;
    line[vor::kColKiller] = killer;
    if (kind < 7) {  // frag
      line[vor::kColFragWeapon] = std::to_string(pick(20));
      line[vor::kColVictimRole] = role;
      line[vor::kColKillerRole] = std::to_string(100 * (1 + pick(2)) + 101 + pick(2));
    } else if (kind < 9) {  // suicide
      line[vor::kColKiller] = victim;
      line[vor::kColSuicide] = std::to_string(pick(4));
      line[vor::kColVictimRole] = role;
    } else {  // one-player event
      line[vor::kColKiller] = victim;
      line[vor::kColVictimRole] = role;
      line[vor::kColEventOne] = std::to_string(pick(6));
    }
    vor::appendMetaLine(line, text);
  }
  WriteFile(file, text);
}

TEST(ParallelSite, GeneratedMetaLogWithRoleErrors) {
  setenv("TZ", "UTC", 1);
  TempDir source;
  WriteGeneratedMetaLog(source / "generated.mlg", 20000);
  const Site one = ExpectSameOnEveryThreadCount(source / "generated.mlg");
  // The log reaches what it is made for: role errors, 25 player pages.
  EXPECT_NE(one.console.find("Err-plFragsDeathsSuisEvents: No role number (-1) present"), std::string::npos);
  EXPECT_EQ(one.files.count("stats/players/VortallyPlayer24.html"), 1u);
}

TEST(ParallelSite, FixtureMetaLogs) {
  setenv("TZ", "UTC", 1);
  for (const char* file : {"halflife/old_meta/cs_before_16.mlg", "halflife/old_meta/cse_before_16.mlg",
                           "quake3/old_meta/q3a_before_today.mlg", "quake3/old_meta/urb_before_today.mlg"}) {
    SCOPED_TRACE(file);
    ExpectSameOnEveryThreadCount(kFixtures / file);
  }
}

TEST(ParallelSite, MetaLogsOfRealLogs) {
  setenv("TZ", "UTC", 1);
  const struct {
    const char* option;
    const char* logs;
  } cases[] = {
      {"-cse", "reallogs/cstrike"},
      {"-q3a", "reallogs/q3a"},
      {"-urb", "reallogs/urt"},
      {"-q3a", "reallogs/openarena"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.logs);
    TempDir prep;
    const fs::path metaLog = PrepRealLogs(prep, c.option, kFixtures / c.logs);
    if (!metaLog.empty()) ExpectSameOnEveryThreadCount(metaLog);
  }
}

TEST(ParallelSite, PageThatCannotBeMadeEndsTheRunAsOnOneThread) {
  setenv("TZ", "UTC", 1);
  // The template of the fifth site page and the page of the third ranked
  // player cannot be read: the pages before stay written, none after.
  const auto spoilTemplates = [](const HtmlPaths& paths) {
    fs::remove(paths.pages[kPageTopLists].pageHead);
    fs::create_directory(paths.pages[kPageTopLists].pageHead);
  };
  const auto spoilPlayerPage = [](const HtmlPaths& paths) {
    fs::create_directory(paths.playerFile + "2.html");  // a directory where page 2 goes
  };
  for (auto damage : {+spoilTemplates, +spoilPlayerPage}) {
    ExpectSameOnEveryThreadCount(kFixtures / "halflife/old_meta/cs_before_16.mlg", damage);
  }
}

}  // namespace
}  // namespace vortally
