// The nightly update command (tools/vorstats-update): the archive keeps
// every log once, however the server's log directory changes; a failed run
// leaves the site as it was; two runs never overlap; Quake III logs keep
// their file times and so their dates.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/meta_line.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using vortest::ReadFile;
using vortest::RunResult;
using vortest::SplitLines;
using vortest::TempDir;
using vortest::WriteFile;

const std::string kUpdate = std::string(VOR_SOURCE_DIR) + "/tools/vorstats-update";

// A Half-Life log line at 18:mm:ss of 10/01/2026.
std::string HlLine(const std::string& clock, const std::string& text) {
  return "L 10/01/2026 - 18:" + clock + ": " + text + "\n";
}
std::string HlKill(const std::string& clock, const std::string& killer, const std::string& victim) {
  // Each player has an id of his own (one id under several names would
  // make them one player).
  return HlLine(clock, "\"" + killer + "<1><WON:" + killer + "><>\" killed \"" + victim + "<2><WON:" + victim +
                           "><>\" with \"crowbar\"");
}
std::string HlStart(const std::string& map) {
  return HlLine("00:00", "Log file started (file \"logs/x.log\") (game \"valve\")") +
         HlLine("00:01", "Loading map \"" + map + "\"") +
         HlLine("00:02", "Started map \"" + map + "\" (CRC \"1\")");
}

// A scratch installation: the server's log directory, the working directory
// with the settings and Vortally's configuration, and the site below www/.
struct Installation {
  TempDir root;
  fs::path server = root / "server";
  fs::path work = root / "work";
  fs::path www = root / "www";
  fs::path site = www / "stats";

  explicit Installation(const std::string& game) {
    fs::create_directories(server);
    WriteFile(work / "vorstats-update.conf",
              "# test settings\nGAME=" + game + "\nLOGS=" + server.string() + "\nPATTERN=*.log\n" +
                  "BIN=" + fs::path(VORPREP_BIN).parent_path().string() + "\n");
    // Path without its slash, as an operator may well write it.
    WriteFile(work / "vortally.cfg", "Path=" + site.string() + "\nCssFile=vortally.css\n");
  }

  RunResult Update() const {
    return vortest::RunProgram("/bin/sh", {kUpdate, "vorstats-update.conf"}, work);
  }

  // The meta lines (header lines dropped) of the last good run's meta log,
  // as "victim<TAB>killer" pairs, sorted.
  std::vector<std::string> Frags() const {
    std::vector<std::string> frags;
    const std::vector<std::string> lines = SplitLines(ReadFile(work / "vorstats.mlg"));
    for (std::size_t i = 2; i < lines.size(); ++i) {
      if (vor::isPlayerRecordLine(lines[i])) continue;  // who is who, no frag
      std::vector<std::string> columns;
      std::size_t from = 0;
      for (std::size_t tab; (tab = lines[i].find('\t', from)) != std::string::npos; from = tab + 1) {
        columns.push_back(lines[i].substr(from, tab - from));
      }
      frags.push_back(columns.at(2) + "\t" + columns.at(3));
    }
    std::sort(frags.begin(), frags.end());
    return frags;
  }
};

// Every file below `dir` with its bytes and modification time.
std::map<std::string, std::pair<std::string, fs::file_time_type>> Snapshot(const fs::path& dir) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = fs::relative(entry.path(), dir).string();
    if (entry.is_directory()) {
      files[name + "/"] = {"", fs::file_time_type()};
    } else {
      files[name] = {ReadFile(entry.path()), entry.last_write_time()};
    }
  }
  return files;
}

std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

std::size_t LineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(UpdateCommand, ThreeNightsCountEveryFragOnceAndAFailedNightChangesNothing) {
  Installation in("-hl");
  // Night 1: an old log, and today's, which the server is still writing.
  const std::string old = HlStart("crossfire") + HlKill("01:00", "Ann", "Bob") + HlKill("02:00", "Bob", "Cid") +
                          HlKill("03:00", "Cid", "Ann") + HlLine("04:00", "Log file closed");
  const std::string todayBegin = HlStart("bounce") + HlKill("10:00", "Ann", "Bob") + HlKill("11:00", "Ann", "Cid");
  WriteFile(in.server / "L1001000.log", old);
  WriteFile(in.server / "L1001001.log", todayBegin);

  RunResult r = in.Update();
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  const std::size_t night1Lines = LineCount(old) + LineCount(todayBegin);
  EXPECT_EQ(r.out.substr(0, r.out.rfind(", ")),
            "vorstats-update: 2 logs (2 new, 0 grown, 0 restarted), " + std::to_string(night1Lines) +
                " lines, 5 frag lines, 3 players");
  EXPECT_TRUE(r.out.ends_with(" s\n")) << r.out;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(in.Frags(), Sorted({"Bob\tAnn", "Cid\tBob", "Ann\tCid", "Bob\tAnn", "Cid\tAnn"}));
  EXPECT_TRUE(fs::exists(in.site / "VortallyMain.html"));
  EXPECT_TRUE(fs::exists(in.site / "players/VortallyPlayer2.html"));

  // Before night 2 the server deleted the old log, today's log grew (Dan
  // joins) and a new log began (Eve joins).
  fs::remove(in.server / "L1001000.log");
  const std::string today = todayBegin + HlKill("12:00", "Bob", "Ann") + HlKill("13:00", "Dan", "Ann") +
                            HlLine("14:00", "Log file closed");
  WriteFile(in.server / "L1001001.log", today);
  const std::string next = HlStart("datacore") + HlKill("20:00", "Eve", "Ann");
  WriteFile(in.server / "L1001002.log", next);

  // Night 2 fails: the ladder page's template, the last page written, is
  // gone, so Vortally ends after writing the other pages.
  fs::remove(in.site / "headers/VortallyLadderHead.html");
  const auto before = Snapshot(in.www);
  r = in.Update();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "vorstats-update: Vortally failed, see <" + in.work.string() +
                       "/vortally.out>; the site is left as it was\n");
  EXPECT_NE(ReadFile(in.work / "vortally.out").find("        Writing... <"), std::string::npos);
  // Vortally's output names the site, not the copy it wrote into, which is
  // gone.
  EXPECT_EQ(ReadFile(in.work / "vortally.out").find(".stats.new-"), std::string::npos);
  EXPECT_NE(ReadFile(in.work / "vortally.out").find("<" + in.site.string() + "/VortallyMain.html>"),
            std::string::npos);
  EXPECT_TRUE(Snapshot(in.www) == before) << "the failed run changed the site";
  // The archive took the logs in all the same.
  EXPECT_EQ(ReadFile(in.work / "archive/L1001000.log"), old);
  EXPECT_EQ(ReadFile(in.work / "archive/L1001001.log"), today);
  EXPECT_EQ(ReadFile(in.work / "archive/L1001002.log"), next);

  // Night 3, the template back: every frag of the three logs, once.
  WriteFile(in.site / "headers/VortallyLadderHead.html",
            ReadFile(fs::path(VOR_SOURCE_DIR) / "site/VortallyLadderHead.html"));
  r = in.Update();
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  const std::size_t allLines = LineCount(old) + LineCount(today) + LineCount(next);
  EXPECT_EQ(r.out.substr(0, r.out.rfind(", ")),
            "vorstats-update: 3 logs (0 new, 0 grown, 0 restarted), " + std::to_string(allLines) +
                " lines, 8 frag lines, 5 players");
  EXPECT_EQ(in.Frags(), Sorted({"Bob\tAnn", "Cid\tBob", "Ann\tCid", "Bob\tAnn", "Cid\tAnn", "Ann\tBob",
                                "Ann\tDan", "Ann\tEve"}));
  EXPECT_TRUE(fs::exists(in.site / "players/VortallyPlayer4.html"));
  // Nothing of the runs is left beside the site or in the working directory.
  std::vector<std::string> wwwEntries, workEntries;
  for (const auto& e : fs::directory_iterator(in.www)) wwwEntries.push_back(e.path().filename().string());
  for (const auto& e : fs::directory_iterator(in.work)) workEntries.push_back(e.path().filename().string());
  EXPECT_EQ(wwwEntries, std::vector<std::string>{"stats"});
  EXPECT_EQ(Sorted(workEntries), Sorted({"archive", "vorstats-update.conf", "vortally.cfg", "Vorscore.cfg",
                                         "vorprep.out", "vortally.out", "vorstats.mlg", "vorstats-update.lock"}));
}

TEST(UpdateCommand, VortallyDoesNotRunWhenVorprepFailed) {
  Installation in("-hl");
  WriteFile(in.server / "L1001000.log", HlStart("crossfire") + HlKill("01:00", "Ann", "Bob"));
  ASSERT_EQ(in.Update().exitCode, 0);
  const auto before = Snapshot(in.www);
  fs::remove(in.work / "vortally.out");
  WriteFile(in.work / "vorstats-update.conf", ReadFile(in.work / "vorstats-update.conf") + "GAME=-nosuchgame\n");

  const RunResult r = in.Update();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "vorstats-update: Vorprep failed, see <" + in.work.string() +
                       "/vorprep.out>; the site is left as it was\n");
  EXPECT_FALSE(fs::exists(in.work / "vortally.out"));
  EXPECT_TRUE(Snapshot(in.www) == before);
}

TEST(UpdateCommand, ASecondRunEndsWhileTheFirstHoldsTheLock) {
  Installation in("-hl");
  WriteFile(in.server / "L1001000.log", HlStart("crossfire") + HlKill("01:00", "Ann", "Bob"));
  const std::string lock = (in.work / "vorstats-update.lock").string();
  const int fd = open(lock.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  const RunResult r = in.Update();
  close(fd);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "vorstats-update: another run is still going (lock " + lock + ")\n");
  EXPECT_FALSE(fs::exists(in.work / "archive"));
  EXPECT_FALSE(fs::exists(in.www));
}

// THREADS= reaches both programs as VORSTATS_THREADS; a value that is no
// whole number from 1 stops the run before anything is archived.
TEST(UpdateCommand, ThreadsSettingLimitsTheProgramsCores) {
  Installation in("-hl");
  WriteFile(in.server / "L1001000.log", HlStart("crossfire") + HlKill("01:00", "Ann", "Bob"));
  // Stand-ins for the programs that note the variable they were given.
  const fs::path bin = in.root / "bin";
  fs::create_directories(bin);
  for (const char* program : {"Vorprep", "Vortally"}) {
    WriteFile(bin / program, std::string("#!/bin/sh\necho \"${VORSTATS_THREADS-unset}\" >> ") +
                                 (in.root / "threads.txt").string() + "\nexit 1\n");
    fs::permissions(bin / program, fs::perms::owner_all);
  }
  const std::string settings = ReadFile(in.work / "vorstats-update.conf") + "BIN=" + bin.string() + "\n";

  WriteFile(in.work / "vorstats-update.conf", settings + "THREADS=3\n");
  EXPECT_EQ(in.Update().exitCode, 1);  // the stand-in Vorprep fails
  EXPECT_EQ(ReadFile(in.root / "threads.txt"), "3\n");

  for (const char* bad : {"0", "two", "-1", "2.5"}) {
    fs::remove_all(in.work / "archive");
    WriteFile(in.work / "vorstats-update.conf", settings + "THREADS=" + bad + "\n");
    const RunResult r = in.Update();
    EXPECT_EQ(r.exitCode, 1) << bad;
    EXPECT_EQ(r.err, "vorstats-update: THREADS= must be a whole number from 1 in <" +
                         (in.work / "vorstats-update.conf").string() + ">; the site is left as it was\n")
        << bad;
    EXPECT_FALSE(fs::exists(in.work / "archive")) << bad;
  }
  EXPECT_EQ(ReadFile(in.root / "threads.txt"), "3\n");  // no program ran for a bad value
}

// Sets the modification time of `file` to hour `hour` of a day, UTC.
void SetFileTime(const fs::path& file, int year, int month, int day, int hour) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  const timespec times[2] = {{timegm(&t), 0}, {timegm(&t), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

TEST(UpdateCommand, QuakeThreeLogsKeepTheirFileTimeAlsoWhenTheServerStartsAfresh) {
  setenv("TZ", "UTC", 1);
  tzset();
  Installation in("-q3a");
  const std::string game =
      "  0:00 InitGame: \\sv_hostname\\Test\\g_gametype\\0\\mapname\\q3dm17\n"
      "  0:00 ClientUserinfoChanged: 0 n\\Ann\\t\\0\n"
      "  0:00 ClientUserinfoChanged: 1 n\\Bob\\t\\0\n";
  const std::string first = game + "  0:10 Kill: 0 1 10: Ann killed Bob by MOD_RAILGUN\n"
                                   "  1:05 Kill: 1 0 10: Bob killed Ann by MOD_RAILGUN\n";
  WriteFile(in.server / "games.log", first);
  SetFileTime(in.server / "games.log", 2020, 3, 19, 12);
  RunResult r = in.Update();
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(fs::last_write_time(in.work / "archive/games.log"), fs::last_write_time(in.server / "games.log"));

  // The server started its log afresh: shorter, other text, a day later.
  const std::string second = game + "  0:07 Kill: 0 1 10: Ann killed Bob by MOD_RAILGUN\n";
  WriteFile(in.server / "games.log", second);
  SetFileTime(in.server / "games.log", 2020, 3, 20, 12);
  r = in.Update();
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.out.rfind("vorstats-update: 2 logs (0 new, 0 grown, 1 restarted), ", 0), 0u) << r.out;
  EXPECT_EQ(ReadFile(in.work / "archive/games-20200319-120000.log"), first);
  EXPECT_EQ(ReadFile(in.work / "archive/games.log"), second);

  // The meta lines are dated from each file's time plus the game clock; the
  // clock runs on across the files of a run, so the second log's 0:07 comes
  // after the 65 seconds of the first: 12:00:00 + 65 + 7 s.
  std::vector<std::string> dates;
  const std::vector<std::string> lines = SplitLines(ReadFile(in.work / "vorstats.mlg"));
  for (std::size_t i = 2; i < lines.size(); ++i) dates.push_back(lines[i].substr(0, 14));
  EXPECT_EQ(Sorted(dates), Sorted({"20200319120010", "20200319120105", "20200320120112"}));
}

// --help and --version of all three commands; one version everywhere.
TEST(UpdateCommand, HelpAndVersionOfEveryCommand) {
  TempDir dir;
  const std::string bin = fs::path(VORPREP_BIN).parent_path().string();
  struct Case {
    std::string program;
    std::vector<std::string> args;
    std::string usageStart;
  };
  const std::vector<Case> helps = {
      {"/bin/sh", {kUpdate, "--help"}, "Usage: vorstats-update [SETTINGS]\n"},
      {"/bin/sh", {kUpdate, "-h"}, "Usage: vorstats-update [SETTINGS]\n"},
      {VORPREP_BIN, {"--help"}, "\n\n->>"},
      {VORPREP_BIN, {"--help", "a.log"}, "\n\n->>"},
      {VORTALLY_BIN, {"--help"}, "Usage: Vortally "},
  };
  for (const Case& c : helps) {
    const RunResult r = vortest::RunProgram(c.program, c.args, dir.path());
    EXPECT_EQ(r.exitCode, 0) << c.args.back();
    EXPECT_EQ(r.out.rfind(c.usageStart, 0), 0u) << r.out;
    EXPECT_EQ(r.out.find("forgot"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
  }
  const std::vector<Case> versions = {
      // The copy in bin/ asks Vortally beside it.
      {"/bin/sh", {bin + "/vorstats-update", "--version"}, "vorstats-update v5.21  21.10.01 18:08\n"},
      {"/bin/sh", {bin + "/vorstats-update", "-V"}, "vorstats-update v5.21  21.10.01 18:08\n"},
      {VORPREP_BIN, {"--version"}, "Vorprep v5.21  21.10.01 18:08\n"},
      {VORPREP_BIN, {"-V"}, "Vorprep v5.21  21.10.01 18:08\n"},
      {VORTALLY_BIN, {"--version"}, "Vortally v5.21  21.10.01 18:08\n"},
  };
  for (const Case& c : versions) {
    const RunResult r = vortest::RunProgram(c.program, c.args, dir.path());
    EXPECT_EQ(r.exitCode, 0) << c.args.back();
    EXPECT_EQ(r.out, c.usageStart);
  }
  const RunResult wrong = vortest::RunProgram("/bin/sh", {kUpdate, "--nosuch"}, dir.path());
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_EQ(wrong.err.rfind("vorstats-update: unknown option --nosuch\nUsage: vorstats-update", 0), 0u) << wrong.err;
}

// A night without any log matching PATTERN is warned about; the third in a
// row is an error. A log directory that cannot be listed is an error at once.
TEST(UpdateCommand, NoLogsToReadSpeaksUp) {
  Installation in("-hl");
  WriteFile(in.server / "L1001000.log", HlStart("crossfire") + HlKill("01:00", "Ann", "Bob"));
  ASSERT_EQ(in.Update().exitCode, 0);
  const std::string settings = ReadFile(in.work / "vorstats-update.conf");
  WriteFile(in.work / "vorstats-update.conf", settings + "PATTERN=*.txt\n");
  const std::string logs = in.server.string();
  for (int night = 1; night <= 2; ++night) {
    const RunResult r = in.Update();
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "vorstats-update: warning: no file in <" + logs + "> matches PATTERN=*.txt (run " +
                         std::to_string(night) + " in a row)\n");
  }
  const auto before = Snapshot(in.www);
  RunResult r = in.Update();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "vorstats-update: no file in <" + logs + "> matched PATTERN=*.txt for 3 runs in a row; check "
                   "LOGS= and PATTERN= in <" + (in.work / "vorstats-update.conf").string() +
                   ">; the site is left as it was\n");
  EXPECT_TRUE(Snapshot(in.www) == before);
  // The logs found again: quiet, and the count starts afresh.
  WriteFile(in.work / "vorstats-update.conf", settings);
  r = in.Update();
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(fs::exists(in.work / "vorstats-update.idle"));

  // A directory the user may not list. root may list anything, so as root
  // the command runs as the user nobody, who owns the installation.
  fs::permissions(in.server, fs::perms::none);
  std::string program = "/bin/sh";
  std::vector<std::string> args = {kUpdate, "vorstats-update.conf"};
  if (geteuid() == 0) {
    ASSERT_EQ(std::system(("chown -R 65534:65534 '" + in.root.path().string() + "'").c_str()), 0);
    program = "/usr/bin/setpriv";
    args.insert(args.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", "/bin/sh"});
  }
  r = vortest::RunProgram(program, args, in.work);
  fs::permissions(in.server, fs::perms::owner_all);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "vorstats-update: cannot list the server's log directory <" + logs + ">: cannot open directory '" +
                       logs + "': Permission denied; the site is left as it was\n");
}

// A run killed between its two renames left no site, only the kept copy
// beside it: the next run puts that copy back, with the operator's edited
// templates, and says so.
TEST(UpdateCommand, TheKeptCopyComesBackWhenTheSiteIsMissing) {
  Installation in("-hl");
  WriteFile(in.server / "L1001000.log", HlStart("crossfire") + HlKill("01:00", "Ann", "Bob"));
  ASSERT_EQ(in.Update().exitCode, 0);
  const fs::path mainHead = in.site / "headers/VortallyMainHead.html";
  WriteFile(mainHead, ReadFile(mainHead) + "<!-- edited by the operator -->\n");
  const fs::path kept = in.www / ".stats.old-4242";
  fs::rename(in.site, kept);
  fs::create_directories(in.www / ".stats.new-4242/headers");

  RunResult r = in.Update();
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "vorstats-update: warning: the site <" + in.site.string() + "> was missing; put back the copy <" +
                       kept.string() + "> that a killed run left\n");
  EXPECT_NE(ReadFile(mainHead).find("edited by the operator"), std::string::npos);
  EXPECT_NE(ReadFile(in.site / "VortallyMain.html").find("edited by the operator"), std::string::npos);
  std::vector<std::string> wwwEntries;
  for (const auto& e : fs::directory_iterator(in.www)) wwwEntries.push_back(e.path().filename().string());
  EXPECT_EQ(wwwEntries, std::vector<std::string>{"stats"});

  // No copy at all: the defaults, but not in silence.
  fs::remove_all(in.site);
  r = in.Update();
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "vorstats-update: warning: the site <" + in.site.string() +
                       "> was gone; it was made anew with the default templates\n");
  EXPECT_EQ(ReadFile(mainHead).find("edited by the operator"), std::string::npos);
}

// A good run on a real Counter-Strike log (players with suicides alone, no
// buddies configured) prints nothing that reads as an error, and the places
// of the player pages come under a line that says what they are.
TEST(GoodRun, RealCounterStrikeLogPrintsNoAlarm) {
  TempDir dir;
  fs::copy(fs::path(VOR_FIXTURES) / "reallogs/cstrike/L0000000_steam_hlds_log_parser.log", dir / "L.log");
  RunResult r = vortest::RunProgram(VORPREP_BIN, {"-cse", "L.log"}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  ASSERT_EQ(vortest::RunProgram(VORTALLY_BIN, {"--init-site"}, dir.path()).exitCode, 0);
  r = vortest::RunProgram(VORTALLY_BIN, {"L.mlg"}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  for (const char* alarm : {"Error", "error", "Err-"}) {
    EXPECT_EQ(r.out.find(alarm), std::string::npos) << alarm << "\n" << r.out;
  }
  const std::size_t first = r.out.find("/players/VortallyPlayer");
  ASSERT_NE(first, std::string::npos);
  const std::string after = r.out.substr(r.out.find('\n', first) + 1);
  EXPECT_EQ(after.rfind("        ...and the player pages of the places\n            ", 0), 0u) << after;
}

}  // namespace
