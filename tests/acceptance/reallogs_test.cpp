// The whole chain on real server logs: Vorprep turns each log into a meta
// log, Vortally turns that into a site, and both are checked against the
// test's own plain reading of the raw log (acceptance/*_model.h): every
// meta line in order, the totals on the overview page and every player's
// frags, deaths, suicides and events on the player pages. A parser fault
// therefore shows as a meta line that differs from the log line it names.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "acceptance/expected_meta.h"
#include "acceptance/halflife_model.h"
#include "acceptance/quake3_model.h"
#include "acceptance/site_figures.h"
#include "common/meta_line.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using acceptance::ExpectedLine;
using acceptance::Figures;

// Date given to every copied log: 21 October 2001, 18:08:01 UTC.
constexpr std::time_t kLogDate = 1003687681;

const fs::path kRealLogs = fs::path(VOR_FIXTURES) / "reallogs";

enum class Family { kCounterStrike, kCounterStrikeEvents, kQuake3Arena, kUrbanTerror };

struct RealLog {
  const char* name;     // test name
  const char* file;     // below tests/fixtures/reallogs
  const char* option;   // Vorprep's game switch
  const char* game;     // display name in the meta log header
  const char* flags;    // header flag line
  Family family;
  // Kill and suicide lines of the log by a plain count (grep), for the logs
  // where every one of them must reach the meta log; -1: not checked.
  long kills = -1;
  long suicides = -1;
};

constexpr const char* kHalfLifeFlags = "1\t1\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t0\t";
constexpr const char* kEventFlags = "1\t1\t1\t1\t1\t0\t1\t0\t0\t1\t1\t1\t1\t";

const RealLog kLogs[] = {
    {"cs_hlds", "cstrike/L0000000_steam_hlds_log_parser.log", "-cs", "Half-Life Counter-Strike",
     kHalfLifeFlags, Family::kCounterStrike, 606, 68},
    {"cse_hlds", "cstrike/L0000000_steam_hlds_log_parser.log", "-cse",
     "Half-Life Counter-Strike (Enhanced)", kEventFlags, Family::kCounterStrikeEvents, 606, 68},
    {"q3a_codeminer", "q3a/games_codeminer.log", "-q3a", "Quake III Arena", kHalfLifeFlags,
     Family::kQuake3Arena},
    {"q3a_q3bers", "q3a/q3bers_baseq3_games.log", "-q3a", "Quake III Arena", kHalfLifeFlags,
     Family::kQuake3Arena},
    {"q3a_tbq", "q3a/tbq_q3_132_games.log", "-q3a", "Quake III Arena", kHalfLifeFlags,
     Family::kQuake3Arena},
    {"q3a_escherspace", "q3a/escherspace_q3_132_games.log", "-q3a", "Quake III Arena",
     kHalfLifeFlags, Family::kQuake3Arena},
    {"q3a_telekinesis", "q3a/telekinesis_excerpt.log", "-q3a", "Quake III Arena", kHalfLifeFlags,
     Family::kQuake3Arena},
    {"q3a_vsp_baseq3", "q3a/vsp_baseq3.log", "-q3a", "Quake III Arena", kHalfLifeFlags,
     Family::kQuake3Arena},
    {"q3a_vsp_osp", "q3a/vsp_osp.log", "-q3a", "Quake III Arena", kHalfLifeFlags,
     Family::kQuake3Arena},
    {"q3a_cpma_idle", "q3a/cpma152_idle_games.log", "-q3a", "Quake III Arena", kHalfLifeFlags,
     Family::kQuake3Arena},
    {"openarena_games", "openarena/oa_games.log", "-q3a", "Quake III Arena", kHalfLifeFlags,
     Family::kQuake3Arena},
    {"openarena_insta", "openarena/oa_insta.log", "-q3a", "Quake III Arena", kHalfLifeFlags,
     Family::kQuake3Arena},
    {"urb_leaderboard", "urt/ut_leaderboard_urt41_games.log", "-urb", "Urban Terror for Q3A",
     kHalfLifeFlags, Family::kUrbanTerror},
    {"urb_two_players", "urt/urbanterrorstats_spec_games.log", "-urb", "Urban Terror for Q3A",
     kHalfLifeFlags, Family::kUrbanTerror},
};

// The model's meta lines; for the Half-Life family also the weapon texts no
// pattern knows, for the Quake III family what became of each Kill line.
std::vector<ExpectedLine> ModelOf(const RealLog& log, const std::string& text,
                                  std::map<std::string, long>* unknownWeapons, acceptance::KillLines* kills) {
  switch (log.family) {
    case Family::kCounterStrike: return acceptance::HalfLifeMetaLines(text, false, unknownWeapons);
    case Family::kCounterStrikeEvents:
      return acceptance::HalfLifeMetaLines(text, true, unknownWeapons);
    case Family::kQuake3Arena:
      return acceptance::Quake3MetaLines(text, acceptance::kQuake3ArenaMeans, kLogDate, kills);
    case Family::kUrbanTerror:
      return acceptance::Quake3MetaLines(text, acceptance::kUrbanTerrorMeans, kLogDate, kills);
  }
  return {};
}

bool IsQuake3(const RealLog& log) {
  return log.family == Family::kQuake3Arena || log.family == Family::kUrbanTerror;
}

// The line Vorprep prints after a file whose Kill lines name means of death
// that no pattern knows: the most frequent first, ties in byte order.
std::string UnknownMeansLine(std::vector<std::pair<std::string, long>> unknown) {
  if (unknown.empty()) return "";
  std::sort(unknown.begin(), unknown.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  std::string line = "    Unknown means of death: ";
  for (std::size_t i = 0; i < unknown.size(); ++i) {
    line += (i > 0 ? ", " : "") + unknown[i].first + " (" + std::to_string(unknown[i].second) + ")";
  }
  return line + "\n";
}

// Copies a log into `dir` and dates it kLogDate.
fs::path CopyLog(const std::string& file, const fs::path& dir) {
  const fs::path target = dir / fs::path(file).filename();
  fs::copy_file(kRealLogs / file, target, fs::copy_options::overwrite_existing);
  const timespec times[2] = {{kLogDate, 0}, {kLogDate, 0}};
  EXPECT_EQ(utimensat(AT_FDCWD, target.c_str(), times, 0), 0);
  return target;
}

// The data lines of a meta log, each cut into its columns (a line of
// another shape is kept whole, as one column, to show in a failure); the two
// header lines go to `header`.
std::vector<std::vector<std::string>> ReadMetaLog(const fs::path& file,
                                                  std::vector<std::string>& header) {
  std::vector<std::vector<std::string>> rows;
  const auto lines = vortest::SplitLines(vortest::ReadFile(file));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i < 2) {
      header.push_back(lines[i]);
      continue;
    }
    // Player records (who is who) follow the meta lines; they are no
    // happenings of the log and are checked on their own.
    if (vor::isPlayerRecordLine(lines[i])) continue;
    vor::MetaFields fields;
    if (vor::splitMetaLine(lines[i], fields)) {
      rows.emplace_back(fields.begin(), fields.end());
    } else {
      rows.push_back({lines[i]});
    }
  }
  return rows;
}

std::string Joined(const std::vector<std::string>& cols) {
  std::string out;
  for (const auto& c : cols) out += c + "|";
  return out;
}

// Meta lines against the model, in order; lists the first differences with
// the log line each expected line comes from.
void ExpectSameMetaLines(const std::vector<ExpectedLine>& expected,
                         const std::vector<std::vector<std::string>>& got, const std::string& log) {
  int shown = 0;
  const std::size_t n = std::min(expected.size(), got.size());
  for (std::size_t i = 0; i < n && shown < 5; ++i) {
    const std::vector<std::string> want(expected[i].cols.begin(), expected[i].cols.end());
    if (got[i] != want) {
      ADD_FAILURE() << log << " line " << expected[i].logLine << ", meta line " << i + 1
                    << "\n  expected " << Joined(want) << "\n  got      " << Joined(got[i]);
      ++shown;
    }
  }
  EXPECT_EQ(got.size(), expected.size()) << log << ": number of meta lines";
  if (got.size() != expected.size() && shown == 0) {
    const std::size_t i = n;
    if (i < expected.size()) {
      ADD_FAILURE() << "first expected line without a meta line: " << log << " line "
                    << expected[i].logLine;
    } else {
      ADD_FAILURE() << "first meta line beyond the expected ones: " << Joined(got[i]);
    }
  }
}

// Writes the default site with Vortally --init-site, marks the player page
// template so that each page names its player, then builds the site from
// the meta log. Returns Vortally's run.
vortest::RunResult BuildSite(const fs::path& metaLog, const fs::path& dir) {
  const fs::path site = dir / "site";
  const fs::path cfg = dir / "acceptance.cfg";
  vortest::WriteFile(cfg, "Path=" + site.string() + "/\nCssFile=vortally.css\n"
                          "RankedPlayers=100000\nScoreFile=" + (dir / "none.cfg").string() + "\n");
  const auto init = vortest::RunProgram(VORTALLY_BIN, {"-c", cfg.string(), "--init-site"}, dir);
  EXPECT_EQ(init.exitCode, 0) << init.out;
  const fs::path playerHead = site / "headers" / "VortallyPlayerHead.html";
  const std::string head = vortest::ReadFile(playerHead);
  EXPECT_FALSE(head.empty());
  vortest::WriteFile(playerHead,
                     acceptance::kPlayerNameMarker + "\n<!--#PlayerName -->\n-->\n" + head);
  return vortest::RunProgram(VORTALLY_BIN, {"-c", cfg.string(), metaLog.string()}, dir);
}

class RealLogChain : public ::testing::TestWithParam<RealLog> {
 protected:
  static void SetUpTestSuite() {
    // Dates are compared as UTC; the programs inherit the setting.
    setenv("TZ", "UTC", 1);
    tzset();
  }
};

TEST_P(RealLogChain, MetaLogAndSiteAgreeWithTheRawLog) {
  const RealLog& log = GetParam();
  vortest::TempDir dir;
  const fs::path copy = CopyLog(log.file, dir.path());
  std::map<std::string, long> unknownWeapons;
  acceptance::KillLines kills;
  const auto expected = ModelOf(log, vortest::ReadFile(copy), &unknownWeapons, &kills);

  // The model knows the names as the log writes them: -keepnames (merging
  // by id and connection is tested in tests/preparser/identity_test.cpp).
  const auto prep =
      vortest::RunProgram(VORPREP_BIN, {"-keepnames", log.option, copy.filename().string()}, dir.path());
  ASSERT_EQ(prep.exitCode, 0) << prep.out;
  EXPECT_TRUE(prep.err.empty()) << prep.err;
  fs::path metaLog = copy;
  metaLog.replace_extension(".mlg");
  ASSERT_TRUE(fs::exists(metaLog)) << prep.out;

  std::vector<std::string> header;
  const auto rows = ReadMetaLog(metaLog, header);
  ASSERT_EQ(header.size(), 2u);
  EXPECT_EQ(header[0], log.game);
  EXPECT_EQ(header[1], log.flags);
  ExpectSameMetaLines(expected, rows, log.file);
  EXPECT_NE(prep.out.find("    Parse: Frag Lines: " + std::string(7 - std::to_string(expected.size()).size(), ' ') +
                          std::to_string(expected.size()) + " "),
            std::string::npos)
      << prep.out.substr(0, 2000);
  if (IsQuake3(log)) {
    // Every Kill line is accounted for: written, a team change, or reported
    // with its means of death; and every line with a clock was read.
    EXPECT_EQ(kills.others, 0) << "Kill lines without a meta line for no stated reason";
    long warnings = 0;
    for (auto at = prep.out.find("Warning: The Line contains no ':'"); at != std::string::npos;
         at = prep.out.find("Warning: The Line contains no ':'", at + 1)) {
      ++warnings;
    }
    EXPECT_EQ(warnings, kills.clockless);
    const std::string report = UnknownMeansLine(kills.unknown);
    if (report.empty()) {
      EXPECT_EQ(prep.out.find("Unknown means of death"), std::string::npos) << prep.out.substr(0, 2000);
    } else {
      EXPECT_NE(prep.out.find(report), std::string::npos) << report << prep.out.substr(0, 2000);
    }
    std::printf("[ reallog ] %-16s %6ld Kill lines: %ld written, %ld team changes, %zu unknown means;"
                " %ld lines without a clock\n",
                log.name, kills.all, kills.written, kills.teamChanges, kills.unknown.size(), kills.clockless);
  }

  // Kills and suicides with weapons no pattern knows are reported after the
  // log file (Half-Life family); none means no report line.
  const std::string unknownLine = acceptance::UnknownWeaponsLine(unknownWeapons);
  if (unknownLine.empty()) {
    EXPECT_EQ(prep.out.find("Unknown weapons:"), std::string::npos) << prep.out.substr(0, 2000);
  } else {
    EXPECT_NE(prep.out.find(unknownLine), std::string::npos) << prep.out.substr(0, 2000);
  }

  acceptance::Totals totals;
  auto players = acceptance::TallyPlayers(expected, &totals);
  if (log.kills >= 0) {
    // No team kill and no line without a team tag in these logs: every kill
    // is a frag and every suicide a suicide, in -cs and -cse alike.
    EXPECT_EQ(totals.frags, log.kills);
    EXPECT_EQ(totals.suicides, log.suicides);
  }
  std::printf("[ reallog ] %-16s %6zu meta lines: %5ld frags, %4ld suicides, %4ld events, %3zu players\n",
              log.name, expected.size(), totals.frags, totals.suicides, totals.events,
              expected.empty() ? 0 : players.size());

  const auto stats = BuildSite(metaLog, dir.path());
  if (expected.empty()) {
    // An empty meta log ends Vortally with its explanation and status 1.
    EXPECT_EQ(stats.exitCode, 1);
    EXPECT_NE(stats.out.find("Sorry dude... The meta log file is empty... exiting!"), std::string::npos)
        << stats.out;
    return;
  }
  ASSERT_EQ(stats.exitCode, 0) << stats.out.substr(stats.out.size() > 3000 ? stats.out.size() - 3000 : 0);
  const fs::path site = dir.path() / "site";

  const std::string main = vortest::ReadFile(site / "VortallyMain.html");
  EXPECT_EQ(acceptance::NumberBefore(main, "of lines processed"), static_cast<long>(expected.size()));
  const auto inventory = main.find("class=title>Inventory<");
  ASSERT_NE(inventory, std::string::npos);
  EXPECT_EQ(acceptance::NumberBefore(main, ">Weapon related frags<", inventory), totals.frags);
  EXPECT_EQ(acceptance::NumberBefore(main, "<td class=text>Suicides</td>", inventory), totals.suicides);
  if (totals.events > 0) {
    EXPECT_EQ(acceptance::NumberBefore(main, "<td class=text>Events</td>", inventory), totals.events);
  }

  // Every player is ranked (RankedPlayers is far above the player count),
  // so every player has a page. The world (a killer in Quake III logs) and
  // the teams of Counter-Strike's team results are no players: no page.
  const bool eventsShown = log.family == Family::kCounterStrikeEvents;
  for (auto it = players.begin(); it != players.end();) {
    const std::string& name = it->first;
    const bool team = name.size() > 6 && name.rfind("***", 0) == 0 &&
                      name.compare(name.size() - 3, 3, "***") == 0;
    if (team || name == "[world]") {
      it = players.erase(it);
    } else {
      ++it;
    }
  }
  std::map<std::string, Figures> seen;
  for (std::size_t place = 0; fs::exists(site / "players" / ("VortallyPlayer" + std::to_string(place) + ".html"));
       ++place) {
    const std::string page =
        vortest::ReadFile(site / "players" / ("VortallyPlayer" + std::to_string(place) + ".html"));
    const auto name = acceptance::PlayerNameOf(page);
    ASSERT_TRUE(name.has_value()) << "player page " << place;
    seen[acceptance::Lower(*name)] = acceptance::PlayerFiguresOf(page);
  }
  EXPECT_EQ(seen.size(), players.size());
  EXPECT_EQ(seen.count("[world]"), 0u);
  EXPECT_EQ(seen.count("***ct***"), 0u);
  EXPECT_EQ(seen.count("***terrorist***"), 0u);
  for (const auto& [name, want] : players) {
    Figures shown = want;
    if (!eventsShown) shown.events = -1;
    const auto it = seen.find(name);
    if (it == seen.end()) {
      ADD_FAILURE() << "no player page for " << name;
      continue;
    }
    EXPECT_EQ(it->second, shown) << name << ": frags/deaths/suicides/events expected " << shown.frags
                                 << "/" << shown.deaths << "/" << shown.suicides << "/" << shown.events
                                 << ", page shows " << it->second.frags << "/" << it->second.deaths << "/"
                                 << it->second.suicides << "/" << it->second.events;
  }
}

INSTANTIATE_TEST_SUITE_P(RealLogs, RealLogChain, ::testing::ValuesIn(kLogs),
                         [](const ::testing::TestParamInfo<RealLog>& info) { return std::string(info.param.name); });

// The Counter-Strike 1.6 log holds 56 galil and 25 famas kills and 64
// suicides "with world" (a plain count of the raw log): none may be lost, in
// either Counter-Strike mode, and each carries the index appended for it.
TEST(RealLogChainCounterStrike16, NewWeaponsAndWorldSuicidesAreCounted) {
  const struct {
    const char* option;
    const char* galil;
    const char* famas;
    const char* world;
  } modes[] = {{"-cs", "27", "28", "7"}, {"-cse", "24", "25", "3"}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.option);
    vortest::TempDir dir;
    const fs::path copy = CopyLog("cstrike/L0000000_steam_hlds_log_parser.log", dir.path());
    const auto prep = vortest::RunProgram(VORPREP_BIN, {m.option, copy.filename().string()}, dir.path());
    ASSERT_EQ(prep.exitCode, 0) << prep.out;
    std::vector<std::string> header;
    const auto rows = ReadMetaLog(dir / "L0000000_steam_hlds_log_parser.mlg", header);
    long galil = 0, famas = 0, world = 0;
    for (const auto& cols : rows) {
      ASSERT_EQ(cols.size(), 13u);
      galil += cols[6] == m.galil;
      famas += cols[6] == m.famas;
      world += cols[4] == m.world;
    }
    EXPECT_EQ(galil, 56);
    EXPECT_EQ(famas, 25);
    EXPECT_EQ(world, 64);
  }
}

// Unreal Tournament ngStats logs (16-bit text, CR LF) of three short sessions
// that hold connects, map and game records but no kill, head shot or suicide
// record: the chain must see nothing to count and say so.
TEST(RealLogChainNgStats, SessionsWithoutKillRecordsGiveAnEmptyMetaLog) {
  vortest::TempDir dir;
  const std::vector<std::string> files = {"Unreal.ngLog.2019.01.26.14.39.01.7777.log",
                                          "Unreal.ngLog.2019.01.26.14.39.53.7777.log",
                                          "Unreal.ngLog.2019.01.26.14.40.19.7777.log"};
  std::vector<std::string> args = {"-ut"};
  long records = 0, kills = 0;
  for (const auto& f : files) {
    const fs::path copy = CopyLog("ut99/" + f, dir.path());
    args.push_back(copy.filename().string());
    // The independent count: the record kind is the second tab field of the
    // narrowed text; kills, team kills, head shots and suicides count.
    std::string narrow;
    for (char c : vortest::ReadFile(copy)) {
      if (c != '\0') narrow += c;
    }
    for (const auto& line : acceptance::LogLines(narrow)) {
      ++records;
      std::stringstream in(line);
      std::string time, kind;
      in >> time >> kind;
      if (kind == "kill" || kind == "teamkill" || kind == "headshot" || kind == "suicide") ++kills;
    }
  }
  ASSERT_GT(records, 200);
  ASSERT_EQ(kills, 0);

  const auto prep = vortest::RunProgram(VORPREP_BIN, args, dir.path());
  ASSERT_EQ(prep.exitCode, 0) << prep.out;
  std::vector<std::string> header;
  const auto rows = ReadMetaLog(dir / "ut.mlg", header);
  ASSERT_EQ(header.size(), 2u);
  EXPECT_EQ(header[0], "Unreal Tournament");
  EXPECT_EQ(header[1], "1\t1\t1\t1\t1\t1\t1\t0\t0\t0\t0\t0\t0\t");
  EXPECT_TRUE(rows.empty());
  EXPECT_NE(prep.out.find("\nTotal: Frag Lines:       0  Log lines:"), std::string::npos) << prep.out;
  // These logs are of format version 0.4.2, which the parser reports once
  // per file and reads all the same.
  std::size_t warnings = 0;
  for (auto at = prep.out.find("UT-Version-Err: ngStats Log Version 0.4.2 has changed, was 1.2!\n");
       at != std::string::npos; at = prep.out.find("UT-Version-Err", at + 1)) {
    ++warnings;
  }
  EXPECT_EQ(warnings, files.size());

  const auto stats = BuildSite(dir / "ut.mlg", dir.path());
  EXPECT_EQ(stats.exitCode, 1);
  EXPECT_NE(stats.out.find("Sorry dude... The meta log file is empty... exiting!"), std::string::npos)
      << stats.out;
}


// The two OSP-style logs against a count made by hand from the raw text
// (grep and a short script, independent of the model above): vsp_osp.log
// has 303 Kill lines, one of them the team change "ru killed ru by
// MOD_SWITCHTEAM"; of the other 302, 65 are by <world> and 4 are rocket
// splash self-kills. Its kills lie in map runs 11 (Q3dm17, from clock 45.1,
// ServerTime 14:53:47 at 30.4) and 13 (Q3dm2, to clock 430.2, ServerTime
// 15:14:12 at 19.3). CPMA's idle log has no Kill line, only clocks.
TEST(RealLogChainOsp, VspOspAgreesWithTheHandCount) {
  setenv("TZ", "UTC", 1);
  tzset();
  vortest::TempDir dir;
  const fs::path copy = CopyLog("q3a/vsp_osp.log", dir.path());
  const auto prep = vortest::RunProgram(VORPREP_BIN, {"-q3a", copy.filename().string()}, dir.path());
  ASSERT_EQ(prep.exitCode, 0) << prep.out;
  EXPECT_NE(prep.out.find("    Parse: Frag Lines:     302 (  0 Lines were banned)  Log Lines:    1616\n"),
            std::string::npos)
      << prep.out.substr(0, 2000);
  EXPECT_EQ(prep.out.find("Warning"), std::string::npos) << prep.out.substr(0, 2000);
  EXPECT_EQ(prep.out.find("Fragline not recognized"), std::string::npos) << prep.out.substr(0, 2000);

  std::vector<std::string> header;
  const auto rows = ReadMetaLog(dir / "vsp_osp.mlg", header);
  ASSERT_EQ(rows.size(), 302u);
  std::vector<ExpectedLine> lines;
  std::map<std::string, long> perMap, perWeapon, perSuicide;
  for (const auto& cols : rows) {
    ASSERT_EQ(cols.size(), 13u);
    ExpectedLine line;
    std::copy(cols.begin(), cols.end(), line.cols.begin());
    lines.push_back(line);
    ++perMap[cols[1]];
    if (!cols[6].empty()) ++perWeapon[cols[6]];
    if (!cols[4].empty()) ++perSuicide[cols[4]];
  }
  EXPECT_EQ(rows.front()[0], "20180817145402");  // 14:53:47 - 30 s + 45 s
  EXPECT_EQ(rows.back()[0], "20180817152103");   // 15:14:12 - 19 s + 430 s
  EXPECT_EQ(perMap, (std::map<std::string, long>{{"11@Q3dm17", 233}, {"13@Q3dm2", 69}}));
  // Shotgun 0, machinegun 2, rocket 5, rocket splash 6, plasma 7, railgun 9,
  // telefrag 13; suicides: trigger hurt 6, falling 5, own rocket splash 7.
  EXPECT_EQ(perWeapon, (std::map<std::string, long>{
                           {"0", 61}, {"2", 43}, {"5", 43}, {"6", 48}, {"7", 16}, {"9", 20}, {"13", 2}}));
  EXPECT_EQ(perSuicide, (std::map<std::string, long>{{"5", 13}, {"6", 52}, {"7", 4}}));
  acceptance::Totals totals;
  const auto players = acceptance::TallyPlayers(lines, &totals);
  EXPECT_EQ(totals.frags, 233);
  EXPECT_EQ(totals.suicides, 69);
  // frags, deaths, suicides, events
  const std::map<std::string, Figures> hand = {{"anarki", {58, 50, 22, 0}},
                                               {"mynx", {49, 60, 13, 0}},
                                               {"orbb", {69, 54, 15, 0}},
                                               {"xaero", {57, 69, 19, 0}}};
  EXPECT_EQ(players, hand);

  const auto stats = BuildSite(dir / "vsp_osp.mlg", dir.path());
  ASSERT_EQ(stats.exitCode, 0) << stats.out.substr(0, 2000);
  const std::string main = vortest::ReadFile(dir / "site" / "VortallyMain.html");
  EXPECT_EQ(acceptance::NumberBefore(main, "of lines processed"), 302);
}

TEST(RealLogChainOsp, CpmaIdleLogReadsEveryClockAndHasNoKill) {
  vortest::TempDir dir;
  const fs::path copy = CopyLog("q3a/cpma152_idle_games.log", dir.path());
  const auto prep = vortest::RunProgram(VORPREP_BIN, {"-q3a", copy.filename().string()}, dir.path());
  ASSERT_EQ(prep.exitCode, 0) << prep.out;
  EXPECT_NE(prep.out.find("    Parse: Frag Lines:       0 (  0 Lines were banned)  Log Lines:     172\n"),
            std::string::npos)
      << prep.out;
  // Its clocks include CPMA's tenths below zero ("103./", "9.,").
  EXPECT_EQ(prep.out.find("Warning"), std::string::npos) << prep.out.substr(0, 2000);
}

}  // namespace
