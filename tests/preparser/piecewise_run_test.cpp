// Vorprep parsing in pieces on several threads against the one-thread run:
// meta log, notes lists and console text must be the same byte for byte,
// on the samples, the fixtures and the real logs, with pieces forced small
// so that the piecewise parse runs on small files and pieces start at
// awkward places. Also the cut rule, and that speculation is mostly kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "preparser/command_line.h"
#include "preparser/log_frame.h"
#include "preparser/parse_run.h"
#include "preparser/piece_plan.h"
#include "preparser/piece_run.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using vortest::ReadFile;
using vortest::TempDir;
using vortest::WriteFile;

// How a run is split: threads, piece size, cut offsets.
struct Split {
  unsigned threads = 1;
  std::uint64_t pieceBytes = 0;
  std::vector<std::uint64_t> cuts;
  std::size_t lineBytes = 0;  // 0: the standard cap of a line
};

// Everything a run leaves behind.
struct Outputs {
  int exitCode = -1;
  std::string console;
  std::vector<std::pair<std::string, std::string>> files;  // outputs by name
  std::int32_t accepted = 0;
  std::int32_t reparsed = 0;
};

// Runs Vorprep in-process in `dir` (UTC clock) with `args` split as asked,
// and collects every file it wrote there (the logs themselves left out).
Outputs RunSplit(const TempDir& dir, std::vector<std::string> args, const Split& split) {
  const auto previousDir = fs::current_path();
  fs::current_path(dir.path());
  setenv("TZ", "UTC0", 1);
  tzset();
  args.insert(args.begin(), "Vorprep");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  auto path = std::make_unique<vorprep::ParseRun>();
  vorprep::InitializePathVars(*path);
  path->threads = split.threads;
  path->pieceBytes = split.pieceBytes;
  path->cutOffsets = split.cuts;
  path->lineBytes = split.lineBytes;
  vorprep::CapturingConsole console;
  Outputs out;
  out.exitCode = vorprep::run(static_cast<int>(argv.size()), argv.data(), *path, console);
  out.console = console.take();
  out.accepted = path->piecesAccepted;
  out.reparsed = path->piecesReparsed;
  fs::current_path(previousDir);
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || entry.path().extension() == ".log" || name == "banlist.txt" ||
        name == "alias.txt")
      continue;
    out.files.emplace_back(name, ReadFile(entry.path()));
    fs::remove(entry.path());  // the next run starts without it
  }
  std::sort(out.files.begin(), out.files.end());
  return out;
}

void ExpectSame(const Outputs& oneThread, const Outputs& pieces, const std::string& label) {
  EXPECT_EQ(pieces.exitCode, oneThread.exitCode) << label;
  EXPECT_EQ(pieces.console, oneThread.console) << label;
  ASSERT_EQ(pieces.files.size(), oneThread.files.size()) << label;
  for (std::size_t i = 0; i < oneThread.files.size(); ++i) {
    EXPECT_EQ(pieces.files[i].first, oneThread.files[i].first) << label;
    EXPECT_TRUE(pieces.files[i].second == oneThread.files[i].second)
        << label << ": " << oneThread.files[i].first << " differs";
  }
}

// Where the test finds the logs: the repository's samples and fixtures,
// and the shared real logs when they are there.
std::string Source(const std::string& relative) { return std::string(VOR_SOURCE_DIR) + "/" + relative; }

struct LogCase {
  const char* mode;
  std::vector<std::string> files;  // copied into the run's directory
  bool notes = false;
};

void PrintTo(const LogCase& c, std::ostream* os) { *os << c.mode << " " << c.files.front(); }

// Copies the case's files into `dir` (names kept, in order) and returns
// the arguments of the run.
std::vector<std::string> Prepare(const TempDir& dir, const LogCase& c) {
  std::vector<std::string> args;
  if (c.notes) args.push_back("-notes");
  args.push_back(c.mode);
  for (const std::string& file : c.files) {
    const std::string name = fs::path(file).filename().string();
    WriteFile(dir / name, ReadFile(file));
    args.push_back(name);
  }
  return args;
}

// Every split of the table against the one-thread run of the same files.
void ExpectSplitsSame(const LogCase& c, const std::vector<Split>& splits) {
  TempDir dir;
  const std::vector<std::string> args = Prepare(dir, c);
  const Outputs oneThread = RunSplit(dir, args, Split{});
  EXPECT_EQ(oneThread.accepted + oneThread.reparsed, 0) << "one thread parses no pieces";
  for (const Split& split : splits) {
    const std::string label = std::string(c.mode) + " " + c.files.front() + " pieces of " +
                              std::to_string(split.pieceBytes) + " bytes, " + std::to_string(split.cuts.size()) +
                              " cuts, " + std::to_string(split.threads) + " threads";
    ExpectSame(oneThread, RunSplit(dir, args, split), label);
  }
}

std::vector<LogCase> AllLogs() {
  std::vector<LogCase> cases = {
      {"-cs", {Source("samples/cs/L0805064.log"), Source("samples/cs/L0805065.log")}},
      {"-cse", {Source("samples/cs/L0805064.log"), Source("samples/cs/L0805065.log")}, true},
      {"-hl", {Source("samples/hl/L1021000.log"), Source("samples/hl/L1021001.log")}},
      {"-tfa", {Source("samples/hl/L1021000.log")}},
      {"-hr2", {Source("samples/hr2/server.log")}},
      {"-q2", {Source("samples/q2/lithium_dm.log")}},
      {"-q3a", {Source("samples/q3a/escherspace_bring_it_on.log"), Source("samples/q3a/escherspace_railgun.log")}},
      {"-q3a", {Source("samples/q3a/escherspace_railgun.log")}, true},
      {"-qw", {Source("samples/qw/frags.log")}},
      {"-t", {Source("samples/t/server.log")}},
      {"-u", {Source("samples/u/server.log")}},
      {"-ut", {Source("samples/ut/Unreal.ngLog.2019.01.26.14.40.19.7777.log")}},
      {"-ut", {Source("samples/ut/deck16_kills.log")}},
      {"-ut", {Source("samples/ut/deck16_kills.log"), Source("samples/ut/Unreal.ngLog.2019.01.26.14.40.19.7777.log")}, true},
      {"-cs", {Source("tests/fixtures/halflife/cs16_dust2_excerpt.log")}},
      {"-cse", {Source("tests/fixtures/halflife/cs16_dust2_excerpt.log")}},
      {"-cs", {Source("tests/fixtures/halflife/ids/cs_three_names.log")}},
      {"-cs", {Source("tests/fixtures/halflife/unknown_weapons/cs16_unknown_weapons.log")}},
      {"-q2", {Source("tests/fixtures/quake2/lithium_console.log")}},
      {"-q3a", {Source("tests/fixtures/quake3/clock_forms.log")}},
      {"-q3a", {Source("tests/fixtures/quake3/osp_servertime.log")}},
      {"-q3a", {Source("tests/fixtures/quake3/team_arena.log")}},
      {"-q3a", {Source("tests/fixtures/quake3/guids_bot_rename.log")}},
      {"-urb", {Source("tests/fixtures/quake3/urt43.log")}},
      {"-q3a", {Source("tests/fixtures/quake3/escherspace_lava.log"), Source("tests/fixtures/quake3/escherspace_rail.log")}},
      {"-ut", {Source("tests/fixtures/ngstats/Unreal.ngLog.2019.01.26.14.40.19.7777.log")}},
  };
  // The real logs, by the mode of their game (the two files of another
  // statistics program in q3a/ are left out on purpose).
  const std::vector<std::pair<const char*, const char*>> real = {
      {"-cs", "cstrike/L0000000_steam_hlds_log_parser.log"},
      {"-cse", "cstrike/L0000000_steam_hlds_log_parser.log"},
      {"-hl", "ns/hlds_logs_test_sample.log"},
      {"-q3a", "q3a/games_codeminer.log"},
      {"-q3a", "q3a/q3bers_baseq3_games.log"},
      {"-q3a", "q3a/tbq_q3_132_games.log"},
      {"-q3a", "q3a/escherspace_q3_132_games.log"},
      {"-q3a", "q3a/telekinesis_xq3e_osp_games.log"},
      {"-q3a", "q3a/cpma152_idle_games.log"},
      {"-q3a", "openarena/oa_games.log"},
      {"-q3a", "openarena/oa_insta.log"},
      {"-urb", "urt/ut_leaderboard_urt41_games.log"},
      {"-urb", "urt/urbanterrorstats_spec_games.log"},
      {"-ut", "ut99/Unreal.ngLog.2019.01.26.14.39.01.7777.log"},
      {"-ut", "ut99/Unreal.ngLog.2019.01.26.14.39.53.7777.log"},
      {"-ut", "ut99/Unreal.ngLog.2019.01.26.14.40.19.7777.log"},
  };
  // The shared real logs, or else the repository's copies of them.
  for (const auto& [mode, file] : real) {
    for (const std::string& base : {std::string("/work/shared/reallogs/"), Source("tests/fixtures/reallogs/")}) {
      if (!fs::exists(base + file)) continue;
      cases.push_back({mode, {base + file}});
      break;
    }
  }
  return cases;
}

class ParallelEveryLog : public testing::TestWithParam<LogCase> {};

TEST_P(ParallelEveryLog, GivesTheOneThreadOutputs) {
  const LogCase& c = GetParam();
  std::uint64_t bytes = 0;
  for (const std::string& file : c.files) bytes += fs::file_size(file);
  // Every log in about thirty pieces; smaller ones in pieces of a few
  // lines, and the small ones one piece per line.
  std::vector<Split> splits = {{8, std::max<std::uint64_t>(bytes / 30, 512), {}}};
  if (bytes < 300000) splits.push_back({3, 211, {}});
  if (bytes < 100000) splits.push_back({4, 1, {}});
  ExpectSplitsSame(c, splits);
}

INSTANTIATE_TEST_SUITE_P(SamplesFixturesRealLogs, ParallelEveryLog, testing::ValuesIn(AllLogs()),
                         [](const testing::TestParamInfo<LogCase>& info) {
                           std::string name = std::string(info.param.mode + 1) + "_" +
                                              fs::path(info.param.files.front()).stem().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name + "_" + std::to_string(info.index);
                         });

TEST(ParallelPiecewiseRun, BanAndAliasCountersAddUpAcrossPieces) {
  TempDir dir;
  const LogCase c{"-cs", {Source("samples/cs/L0805064.log"), Source("samples/cs/L0805065.log")}};
  const std::vector<std::string> args = Prepare(dir, c);
  // Names of the samples, banned and aliased, so both counters count.
  const std::string log = ReadFile(dir / "L0805064.log");
  ASSERT_NE(log.find("killed"), std::string::npos);
  const std::size_t quote = log.find("\"", log.find("killed") - 40);
  const std::string player = log.substr(quote + 1, log.find('<', quote) - quote - 1);
  WriteFile(dir / "banlist.txt", player + "\n");
  WriteFile(dir / "alias.txt", "Somebody\n" + player + "\n");
  const Outputs oneThread = RunSplit(dir, args, Split{});
  ASSERT_NE(oneThread.console.find("BANlist"), std::string::npos) << oneThread.console;
  for (const Split& split : {Split{4, 1, {}}, Split{2, 997, {}}})
    ExpectSame(oneThread, RunSplit(dir, args, split), "ban and alias, pieces of " + std::to_string(split.pieceBytes));
}

// Offsets of the starts of the lines holding `marker`, and of the places
// right after them.
std::vector<std::uint64_t> CutsAround(const std::string& text, const std::string& marker) {
  std::vector<std::uint64_t> cuts;
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
    const std::size_t start = text.rfind('\n', at);
    cuts.push_back(start == std::string::npos ? 0 : start + 1);
    const std::size_t end = text.find('\n', at);
    if (end != std::string::npos) cuts.push_back(end + 1);
  }
  return cuts;
}

TEST(ParallelPiecewiseRun, CutsAtAwkwardPlaces) {
  struct Awkward {
    LogCase log;
    std::vector<std::string> markers;  // cut before and after each line holding one
  };
  const std::vector<Awkward> table = {
      // map changes and log starts of Counter-Strike
      {{"-cse", {Source("tests/fixtures/halflife/cs16_dust2_excerpt.log")}}, {"Loading map", "Log file started"}},
      // clock restarts (a new game at 0:00), InitGame lines and OSP's
      // ServerTime lines of Quake III
      {{"-q3a", {Source("tests/fixtures/quake3/clock_forms.log")}}, {" 0:00 ", "InitGame", "ServerTime"}},
      {{"-q3a", {Source("samples/q3a/escherspace_railgun.log")}}, {" 0:00 ", "InitGame"}},
      {{"-q3a", {Source("tests/fixtures/quake3/osp_servertime.log")}}, {"ServerTime", "InitGame", " 0:00 "}},
      {{"-q3a", {Source("tests/fixtures/reallogs/q3a/games_codeminer.log")}}, {" 0:00 ", "InitGame"}},
  };
  for (const Awkward& a : table) {
    const std::string text = ReadFile(a.log.files.front());
    std::vector<Split> splits;
    for (const std::string& marker : a.markers) {
      std::vector<std::uint64_t> cuts = CutsAround(text, marker);
      if (!cuts.empty()) splits.push_back({3, 0, cuts});
    }
    ASSERT_FALSE(splits.empty()) << "no marker in " << a.log.files.front();
    // The first and the last line alone, and cuts in the middle of lines.
    const std::size_t firstEnd = text.find('\n') + 1;
    const std::size_t lastStart = text.rfind('\n', text.size() - 2) + 1;
    splits.push_back({2, 0, {firstEnd, lastStart}});
    splits.push_back({2, 0, {firstEnd / 2, text.size() / 3 + 1, text.size() / 2 + 7}});
    ExpectSplitsSame(a.log, splits);
  }
}

TEST(ParallelPiecewiseRun, LineEndsOfEveryKindAndATextThatStopsMidLine) {
  // CR LF, lone CR, LF, NUL bytes and a last line without its end; every
  // offset of the file is a wanted cut, so a cut falls between each CR and
  // its LF and must move after the LF.
  static constexpr char kNulLine[] =
      "L 10/21/2001 - 18:09:02: \"Al<13><WON:346><>\" killed \"Cy<14><WON:347><>\" with \"gr\0enade\"\r\n";
  const std::string lines[] = {
      "L 10/21/2001 - 18:00:00: Log file started (file \"logs/L1021000.log\")\r\n",
      "L 10/21/2001 - 18:00:01: Loading map \"crossfire\"\r\n",
      "L 10/21/2001 - 18:08:01: \"Bob<12><WON:345><>\" killed \"Al<13><WON:346><>\" with \"crowbar\"\r",
      "L 10/21/2001 - 18:08:02: \"Al<13><WON:346><>\" killed \"Bob<12><WON:345><>\" with \"9mmAR\"\n",
      std::string(kNulLine, sizeof kNulLine - 1),
      "L 10/21/2001 - 18:20:01: Loading map \"datacore\"\n",
      "L 10/21/2001 - 18:21:01: \"Bob<12><WON:345><>\" committed suicide with \"grenade\"",
  };
  std::string text;
  for (const std::string& line : lines) text += line;
  TempDir dir;
  WriteFile(dir / "a.log", text);
  const std::vector<std::string> args = {"-hl", "a.log"};
  const Outputs oneThread = RunSplit(dir, args, Split{});
  ASSERT_NE(oneThread.console.find("NUL bytes"), std::string::npos) << oneThread.console;
  std::vector<std::uint64_t> everyOffset;
  for (std::uint64_t at = 1; at < text.size(); ++at) everyOffset.push_back(at);
  ExpectSame(oneThread, RunSplit(dir, args, Split{4, 0, everyOffset}), "every offset");
  ExpectSame(oneThread, RunSplit(dir, args, Split{2, 1, {}}), "one piece per line");
}

TEST(ParallelPiecewiseRun, AMetaLogThatCannotBeWrittenEndsTheRunAsOnOneThread) {
  // The writing thread ends the run while workers are parsing ahead (and
  // waiting for the carry of the Quake III clock).
  TempDir dir;
  const std::vector<std::string> args = Prepare(dir, {"-q3a", {Source("tests/fixtures/reallogs/q3a/games_codeminer.log")}});
  fs::create_directory(dir / "games_codeminer.mlg");
  const Outputs oneThread = RunSplit(dir, args, Split{});
  ASSERT_EQ(oneThread.exitCode, 1) << oneThread.console;
  ExpectSame(oneThread, RunSplit(dir, args, Split{4, 512, {}}), "meta log is a directory");
}

TEST(ParallelPiecewiseRun, EmptyAndMissingFilesKeepTheOneThreadOrder) {
  TempDir dir;
  WriteFile(dir / "a.log", "");
  WriteFile(dir / "b.log", ReadFile(Source("samples/hl/L1021000.log")));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-hl", "a.log", "b.log"}, std::vector<std::string>{"-hl", "b.log", "gone.log"}}) {
    const Outputs oneThread = RunSplit(dir, args, Split{});
    ExpectSame(oneThread, RunSplit(dir, args, Split{4, 64, {}}), args[1] + " " + args[2]);
  }
}

// A Team Fortress log of mode 45 with several maps: roles set at the start
// of each map, kills that need them, a name change.
std::string TeamFortressLog() {
  static const char* const kNames[] = {"Bob", "Al", "Cy", "Dee", "Eve", "Fay"};
  static const char* const kRoles[] = {"Scout", "Soldier", "Medic", "Pyro", "Spy", "Sniper"};
  std::string log;
  char line[256];
  for (int map = 0; map < 12; ++map) {
    std::snprintf(line, sizeof line, "L 10/21/2001 - %02d:00:00: Log file started (file \"logs/L%d.log\")\n", map, map);
    log += line;
    std::snprintf(line, sizeof line, "L 10/21/2001 - %02d:00:01: Loading map \"map%d\"\n", map, map);
    log += line;
    for (int p = 0; p < 6; ++p) {
      std::snprintf(line, sizeof line, "L 10/21/2001 - %02d:00:02: \"%s<%d><WON:%d><%s>\" changed role to \"%s\"\n",
                    map, kNames[p], p, p, p % 2 == 0 ? "Blue" : "Red", kRoles[(p + map) % 6]);
      log += line;
    }
    for (int k = 0; k < 40; ++k) {
      const int killer = (k + map) % 6;
      const int victim = (k * 5 + 1) % 6;
      std::snprintf(line, sizeof line, "L 10/21/2001 - %02d:%02d:10: \"%s<%d><WON:%d><%s>\" killed \"%s<%d><WON:%d><%s>\" with \"axe\"\n",
                    map, k, kNames[killer], killer, killer, killer % 2 == 0 ? "Blue" : "Red", kNames[victim], victim,
                    victim, victim % 2 == 0 ? "Blue" : "Red");
      log += line;
    }
  }
  return log;
}

// 8-bit text as the 16-bit (little-endian) text ngStats writes.
std::string Wide(std::string_view text) {
  std::string wide;
  for (const char c : text) {
    wide += c;
    wide += '\0';
  }
  return wide;
}

// An ngStats log of twelve games on one server (8-bit text; Wide makes it
// the file). Player numbers go on from game to game, except that every
// third game starts again from 0 with other names, so a name carried from
// the wrong game shows. The last game has a kill by the host, who
// connected in the first game only. One suicide record begins with the
// two characters of a byte-order mark, which only the file's first line
// may lose.
std::string NgStatsGames() {
  std::string log;
  char line[256];
  for (int game = 0; game < 12; ++game) {
    std::snprintf(line, sizeof line, "0.00\tinfo\tLog_Standard\tngLog\r\n0.00\tinfo\tAbsolute_Time\t2001.10.%02d.20.30.00.000.2.0\r\n",
                  game + 1);
    log += line;
    std::snprintf(line, sizeof line, "0.00\tmap\tTitle\tmap%d\r\n0.00\tgame_start\r\n", game);
    log += line;
    if (game == 0) log += "0.00\tplayer\tConnect\tHost\t999\tFalse\r\n";
    const int base = game % 3 == 2 ? 0 : 10 * game;
    for (int p = 0; p < 6; ++p) {
      std::snprintf(line, sizeof line, "1.00\tplayer\tConnect\tG%dP%d\t%d\tFalse\r\n", game, p, base + p);
      log += line;
    }
    for (int k = 0; k < 40; ++k) {
      std::snprintf(line, sizeof line, "%d.50\tkill\t%d\tEnforcer\t%d\tShock Rifle\r\n", 10 + k * 7,
                    base + (k + game) % 6, base + (k * 5 + 1) % 6);
      log += line;
    }
    if (game == 5) {
      std::snprintf(line, sizeof line, "\xFF\xFE" "61.00\tsuicide\t%d\tNone\tFell\tNone\r\n", base);
      log += line;
    }
    if (game == 11) log += "400.00\tkill\t999\tMinigun\t0\tEnforcer\r\n";
    log += "500.00\tgame_end\ttimelimit\r\n";
  }
  return "\xFF\xFE" + Wide(log);  // the byte-order mark
}

TEST(ParallelPiecewiseRun, NgStatsCutsAtGameStartsAndInsideCharacters) {
  TempDir dir;
  const std::string text = NgStatsGames();
  WriteFile(dir / "ng.log", text);
  const std::vector<std::string> args = {"-ut", "ng.log"};
  const Outputs oneThread = RunSplit(dir, args, Split{});
  // 12 x 40 kills, the host's kill and the suicide.
  ASSERT_NE(oneThread.console.find("Frag Lines:     482"), std::string::npos) << oneThread.console;
  // Line starts (after "\n\0") of every start-time and game start record,
  // of the record after each, and the same places plus one byte: inside
  // the character, where the cut must move on to the next line end.
  std::vector<std::uint64_t> atStarts;
  std::vector<std::uint64_t> inside;
  for (const std::string marker : {"Absolute_Time", "game_start", "\xFF\xFE" "61.00"}) {
    const std::string wide = Wide(marker);
    for (std::size_t at = text.find(wide, 2); at != std::string::npos; at = text.find(wide, at + 1)) {
      const std::size_t start = text.rfind(Wide("\n"), at) + 2;
      const std::size_t next = text.find(Wide("\n"), at) + 2;
      for (const std::size_t cut : {start, next}) {
        atStarts.push_back(cut);
        inside.push_back(cut + 1);
      }
    }
  }
  ASSERT_EQ(atStarts.size(), (12 + 12 + 1) * std::size_t{2});
  for (const Split& split : {Split{3, 0, atStarts}, Split{3, 0, inside}, Split{4, 997, {}}, Split{4, 1, {}}}) {
    const Outputs pieces = RunSplit(dir, args, split);
    ExpectSame(oneThread, pieces, "ngStats, " + std::to_string(split.cuts.size()) + " cuts, pieces of " +
                                      std::to_string(split.pieceBytes));
    EXPECT_GT(pieces.accepted + pieces.reparsed, 10);
  }
}

TEST(ParallelPiecewiseRun, RoleTableCarriesAndSpeculationIsMostlyKept) {
  struct Kept {
    LogCase log;
    std::uint64_t pieceBytes;
    double keptAtLeast;  // share of the pieces whose speculative result is taken
  };
  TempDir logs;
  WriteFile(logs / "tfa.log", TeamFortressLog());
  WriteFile(logs / "ng.log", NgStatsGames());
  const std::vector<Kept> table = {
      // Counter-Strike carries nothing: every piece is taken.
      {{"-cs", {Source("tests/fixtures/reallogs/cstrike/L0000000_steam_hlds_log_parser.log")}}, 4096, 1.0},
      // Quake III: the clock bank is carried exactly, and so is the date of
      // OSP's games from their ServerTime lines (tenths of seconds).
      {{"-q3a", {Source("tests/fixtures/reallogs/q3a/games_codeminer.log")}}, 8192, 0.9},
      {{"-q3a", {Source("tests/fixtures/reallogs/q3a/vsp_osp.log")}}, 2048, 1.0},
      // Quake II, Heretic II and QuakeWorld keep their state in the run
      // record: every piece is taken, one line each.
      {{"-q2", {Source("tests/fixtures/quake2/lithium_console.log")}}, 1, 1.0},
      {{"-hr2", {Source("samples/hr2/server.log")}}, 1, 1.0},
      {{"-qw", {Source("samples/qw/frags.log")}}, 1, 1.0},
      // Unreal: pieces warm up from the last record, for its map name.
      {{"-u", {Source("samples/u/server.log")}}, 1, 1.0},
      // Team Fortress: pieces warm up from the last log start.
      {{"-tfa", {(logs / "tfa.log").string()}}, 2048, 0.9},
      // ngStats: pieces warm up from the last start time; only the piece
      // with the host's kill needs a player of an earlier game.
      {{"-ut", {(logs / "ng.log").string()}}, 4096, 0.8},
  };
  for (const Kept& k : table) {
    TempDir dir;
    const std::vector<std::string> args = Prepare(dir, k.log);
    const Outputs oneThread = RunSplit(dir, args, Split{});
    const Outputs pieces = RunSplit(dir, args, Split{4, k.pieceBytes, {}});
    ExpectSame(oneThread, pieces, k.log.mode);
    const int total = pieces.accepted + pieces.reparsed;
    EXPECT_GE(total, 8) << k.log.mode;
    EXPECT_GE(pieces.accepted, static_cast<int>(k.keptAtLeast * total))
        << k.log.mode << ": " << pieces.accepted << " of " << total << " pieces taken";
  }
  // The role table really matters in the log: kills need it.
  TempDir dir;
  const std::vector<std::string> args = Prepare(dir, {"-tfa", {(logs / "tfa.log").string()}});
  const Outputs oneThread = RunSplit(dir, args, Split{});
  EXPECT_NE(oneThread.console.find("Frag Lines:     480"), std::string::npos) << oneThread.console;
}

TEST(ParallelPiecewiseRun, SmallInputsAndOneThreadStayOnTheOneThreadPath) {
  TempDir dir;
  const std::vector<std::string> args = Prepare(dir, {"-cs", {Source("samples/cs/L0805064.log")}});
  // Many threads but a small input and no test split; a split but one thread.
  for (const Split& split : {Split{8, 0, {}}, Split{1, 64, {}}}) {
    const Outputs run = RunSplit(dir, args, split);
    EXPECT_EQ(run.accepted + run.reparsed, 0);
  }
  // A big log with lone-CR line ends has no place to cut: one piece, so the
  // run stays on one thread instead of keeping the whole output to copy it.
  std::string kills;
  while (kills.size() < vorprep::kPiecewiseMinBytes + 4096)
    kills += "L 10/21/2001 - 18:08:01: \"Bob<12><WON:345><>\" killed \"Al<13><WON:346><>\" with \"crowbar\"\r";
  WriteFile(dir / "cr.log", kills);
  const Outputs oneThread = RunSplit(dir, {"-hl", "cr.log"}, Split{});
  const Outputs many = RunSplit(dir, {"-hl", "cr.log"}, Split{8, 0, {}});
  EXPECT_EQ(many.accepted + many.reparsed, 0);
  ExpectSame(oneThread, many, "lone-CR log");
}

TEST(ParallelCutRule, CutsMoveToTheNextLineEnd) {
  struct Case {
    const char* text;
    std::size_t size;
    bool wide;
    std::uint64_t offset;
    std::uint64_t cut;
  };
  const Case table[] = {
      {"ab\r\ncd\n", 7, false, 0, 0},
      {"ab\r\ncd\n", 7, false, 1, 4},  // inside the first line
      {"ab\r\ncd\n", 7, false, 3, 4},  // between CR and LF
      {"ab\r\ncd\n", 7, false, 4, 4},  // right after a line end: stays
      {"ab\r\ncd\n", 7, false, 5, 7},  // only the file's end follows
      {"ab\rcd", 5, false, 1, 5},      // a lone CR is no place to cut
      // 16-bit text: after "\n\0" at an even place, never inside a character
      {"a\0\n\0b\0", 6, true, 1, 4},
      {"a\0\n\0b\0", 6, true, 2, 4},
      {"a\0\n\0b\0", 6, true, 3, 4},
      {"a\0\n\0b\0", 6, true, 4, 4},
      {"a\0\n\0b\0", 6, true, 5, 6},
      {"\n\0a\0", 4, true, 1, 2},
      {"a\n\0b\0\n", 6, true, 1, 6},  // "\n\0" at an odd place is no line end
      // 16-bit text of an odd length without a place after the offset: the
      // file's end (the single byte at the end is read once)
      {"a\0b\0c", 5, true, 1, 5},
      {"a\0\n", 3, true, 2, 3},
  };
  TempDir dir;
  for (const Case& c : table) {
    WriteFile(dir / "t.log", std::string(c.text, c.size));
    const vorprep::LogFileHandle file(std::fopen((dir / "t.log").string().c_str(), "rb"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(vorprep::legalCut(file.get(), c.size, c.offset, c.wide), c.cut)
        << "offset " << c.offset << (c.wide ? " (16-bit)" : "");
  }
}

// Planning reads the files once, whatever the distance between their line
// feeds: a stretch without one is not read again for every wanted cut.
TEST(ParallelCutRule, PlanningReadsEveryByteAtMostOnce) {
  struct Case {
    const char* label;
    std::string text;
    std::size_t pieces;
  };
  const std::size_t size = std::size_t{1} << 20;
  std::string crLines;
  while (crLines.size() < size) crLines += std::string(99, 'c') + "\r";
  std::string lfLines;
  while (lfLines.size() < size) lfLines += std::string(99, 'l') + "\n";
  const Case table[] = {
      {"no line feed", std::string(size, 'A'), 1},
      {"one line feed at the end", std::string(size - 1, 'A') + "\n", 1},
      {"lone CR line ends", crLines, 1},  // no place to cut
      {"a line feed every 100 bytes", lfLines, size / 1024},
  };
  TempDir dir;
  for (const Case& c : table) {
    WriteFile(dir / "t.log", c.text);
    vorprep::RunPlan plan;
    plan.files = {(dir / "t.log").string()};
    ASSERT_TRUE(vorprep::planPieces(plan, 1024, {}, false)) << c.label;
    EXPECT_EQ(plan.pieces.size(), c.pieces) << c.label;
    // A search reads 4 KB first and up to 64 KB while it goes on: a long
    // stretch costs about size / 64 KB reads, short ones one read a cut.
    EXPECT_LE(plan.planReads, c.text.size() / 65536 + 8 + plan.pieces.size()) << c.label;
  }
  // 16-bit text: the same.
  WriteFile(dir / "w.log", std::string(size + 1, 'A'));
  vorprep::RunPlan wide;
  wide.files = {(dir / "w.log").string()};
  ASSERT_TRUE(vorprep::planPieces(wide, 1024, {999, 5000, 77777}, true));
  EXPECT_EQ(wide.pieces.size(), 1u);
  EXPECT_LE(wide.planReads, size / 65536 + 8);
}

// An ngStats log (8-bit text, read by the 16-bit decoder) with one line far
// longer than a piece and an odd size: the run ends, with the one-thread
// outputs, also when the line is longer than the cap of a line.
TEST(ParallelPiecewiseRun, NgStatsLineLongerThanAPiece) {
  const std::string start =
      "0.00\tinfo\tLog_Standard\tngLog\n0.00\tinfo\tAbsolute_Time\t2001.10.01.20.30.00.000.2.0\n"
      "0.00\tmap\tTitle\tDeck16\n0.00\tgame_start\n1.00\tplayer\tConnect\tAl\t0\tFalse\n"
      "1.00\tplayer\tConnect\tBo\t1\tFalse\n";
  const std::string kill = "10.50\tkill\t0\tEnforcer\t1\tShock Rifle\n";
  TempDir dir;
  WriteFile(dir / "ng.log", start + kill + std::string(5301, 'A') + "\n" + kill + kill);
  ASSERT_EQ(fs::file_size(dir / "ng.log") % 2, 1u);
  const std::vector<std::string> args = {"-ut", "ng.log"};
  for (const std::size_t lineBytes : {std::size_t{0}, std::size_t{1000}}) {
    Split one;
    one.lineBytes = lineBytes;
    const Outputs oneThread = RunSplit(dir, args, one);
    ASSERT_NE(oneThread.console.find("Frag Lines:       3"), std::string::npos) << oneThread.console;
    for (const Split& split : {Split{2, 512, {}, lineBytes}, Split{3, 64, {}, lineBytes},
                               Split{3, 0, {start.size() + 1, start.size() + 4000}, lineBytes}})
      ExpectSame(oneThread, RunSplit(dir, args, split),
                 "pieces of " + std::to_string(split.pieceBytes) + ", cap " + std::to_string(lineBytes));
  }
}

// Lines longer than the cap are read in parts on one thread and in pieces
// alike: the parts of a line begin at its start, wherever the pieces are
// cut, in every family that parses in pieces (warm-up, digest and carry).
TEST(ParallelPiecewiseRun, OverLongLinesArriveInTheSamePartsInPieces) {
  struct LongCase {
    LogCase log;
    std::string marker;  // a long line is put before each line holding it
  };
  TempDir logs;
  WriteFile(logs / "tfa.log", TeamFortressLog());
  const std::vector<LongCase> table = {
      {{"-tfa", {(logs / "tfa.log").string()}}, "Loading map"},
      {{"-q3a", {Source("tests/fixtures/quake3/clock_forms.log")}}, "InitGame"},
      {{"-q3a", {Source("tests/fixtures/quake3/osp_servertime.log")}}, "Kill:"},
      {{"-u", {Source("samples/u/server.log")}}, "\n"},
      {{"-qw", {Source("samples/qw/frags.log")}}, "\n"},
  };
  for (const LongCase& c : table) {
    const std::string original = ReadFile(c.log.files.front());
    // Before every fifth line holding the marker: a line of 5 to 12 parts,
    // its text the line after it, over and over, so that parts of it
    // look like log lines.
    std::string text;
    int seen = 0;
    for (std::size_t start = 0; start < original.size();) {
      const std::size_t end = std::min(original.find('\n', start), original.size() - 1) + 1;
      const std::string line = original.substr(start, end - start);
      if (line.find(c.marker) != std::string::npos && seen++ % 5 == 0) {
        std::string body = line.substr(0, line.size() - 1);
        std::string longLine;
        while (longLine.size() < 5 * 97 + static_cast<std::size_t>(seen % 8) * 97) longLine += body + " ";
        text += longLine + "\n";
      }
      text += line;
      start = end;
    }
    TempDir dir;
    const std::string name = fs::path(c.log.files.front()).filename().string();
    WriteFile(dir / name, text);
    const std::vector<std::string> args = {c.log.mode, name};
    Split one;
    one.lineBytes = 97;
    const Outputs oneThread = RunSplit(dir, args, one);
    ASSERT_EQ(oneThread.exitCode, 0) << c.log.mode << oneThread.console;
    for (const Split& split : {Split{3, 211, {}, 97}, Split{4, 1, {}, 97}, Split{2, 4096, {}, 97}})
      ExpectSame(oneThread, RunSplit(dir, args, split),
                 std::string(c.log.mode) + " " + name + ", pieces of " + std::to_string(split.pieceBytes));
  }
}

}  // namespace
