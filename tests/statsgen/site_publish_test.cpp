// A run puts its site in place all or nothing: on a full disk, a read-only
// site, a data file that cannot be written, a stop signal or a second run
// on the same site, the site stays as the last good run left it and no
// temporary file remains; the next run removes what a killed run left.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "common/game_catalogue.h"
#include "console_capture.h"
#include "statsgen/input/config.h"
#include "statsgen/input/meta_reader.h"
#include "statsgen/input/score_file.h"
#include "statsgen/run_abort.h"
#include "statsgen/site/site_batch.h"
#include "statsgen/site/site_files.h"
#include "statsgen/site/site_json.h"
#include "statsgen/site/site_writer.h"
#include "statsgen/site/temporaries.h"
#include "statsgen/stats/run_statistics.h"
#include "statsgen/stats_info.h"
#include "support/meta_text.h"
#include "support/test_support.h"

namespace vortally {
namespace {

namespace fs = std::filesystem;
using vortest::ReadFile;
using vortest::RunProgram;
using vortest::RunResult;
using vortest::TempDir;
using vortest::WriteFile;

// A Counter-Strike meta log: `players` players, each fragging the next one
// `rounds` times, on one map run; more rounds give other pages.
std::string MetaLog(int players, int rounds) {
  // Each frag is stamped one second after the last, starting at 10:00:00 on 2001-10-21; frag
  // number 3725, for example, is stamped 11:02:05. P<p> frags P<(p+1) mod players>, and the weapon
  // cycles through 0 to 4 with the round. The hour stays below 24 only while the log has fewer
  // than 50400 frags, and the largest log here has 20000.
  std::string text = vortest::MetaHeader(vor::kModeHalfLife);
  int second = 0;
  for (int r = 0; r < rounds; ++r) {
    for (int p = 0; p < players; ++p) {
      char date[32];
      std::snprintf(date, sizeof date, "20011021%02d%02d%02d", 10 + second / 3600, second / 60 % 60, second % 60);
      ++second;
      text += vortest::FragText(date, "1@Crossfire", "P" + std::to_string((p + 1) % players),
                                "P" + std::to_string(p), std::to_string(r % 5));
    }
  }
  return text;
}

// Every file below `dir` but the templates, with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  // Keyed by path relative to dir, so two snapshots of the same tree compare equal whatever the
  // order of iteration. A symlink's target is never read; it shows as "<link>".
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file() && !entry.is_symlink()) continue;
    // Only files that sit directly in a directory named headers are skipped as templates.
    if (entry.path().parent_path().filename() == "headers") continue;
    files[fs::relative(entry.path(), dir).string()] = entry.is_regular_file() ? ReadFile(entry.path()) : "<link>";
  }
  return files;
}

// Matches any .tmp extension, whatever its form, so stale names of either form count as well as
// this process's own.
std::vector<std::string> Temporaries(const fs::path& dir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.path().extension() == ".tmp") found.push_back(entry.path().string());
  }
  return found;
}

// A site directory with the default site and a configuration that ranks
// up to 3000 players; the meta logs lie beside the site, outside stats/.
class SiteDir {
 public:
  // The configuration's "./stats/" is relative, so --init-site and every run work in dir_. The
  // constructor cannot use ASSERT, so a failed init is only recorded and the test goes on.
  explicit SiteDir(fs::path dir) : dir_(std::move(dir)) {
    WriteFile(dir_ / "Vortally.cfg", "Path=./stats/\nRankedPlayers=3000\n");
    const RunResult init = RunProgram(VORTALLY_BIN, {"--init-site"}, dir_);
    EXPECT_EQ(init.exitCode, 0) << init.out;
  }
  RunResult run(const fs::path& metaLog) const { return RunProgram(VORTALLY_BIN, {metaLog.string()}, dir_); }
  fs::path stats() const { return dir_ / "stats"; }
  const fs::path& path() const { return dir_; }

 private:
  fs::path dir_;
};

// A tmpfs of `bytes` mounted on `dir` while it lives (root only).
class Tmpfs {
 public:
  // A failed mount, for example without root, leaves mounted_ false so the test can skip. The size
  // is passed as the tmpfs "size=" option in bytes.
  Tmpfs(const fs::path& dir, std::size_t bytes) : dir_(dir) {
    fs::create_directories(dir);
    mounted_ = ::mount("tmpfs", dir.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) == 0;
  }
  // MNT_DETACH unmounts even while something inside is still open.
  ~Tmpfs() {
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  // Both remounts keep the files already on the disk. resize sets a new limit, and readOnly makes
  // every later write fail.
  bool resize(std::size_t bytes) const {
    return ::mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT, ("size=" + std::to_string(bytes)).c_str()) == 0;
  }
  bool readOnly() const {
    return ::mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  fs::path dir_;
  bool mounted_ = false;
};

// Blocks in use times fragment size: 300 blocks of 4096 bytes give 1228800. A failed statvfs gives
// 0.
std::size_t UsedBytes(const fs::path& dir) {
  struct statvfs fsInfo {};
  if (::statvfs(dir.c_str(), &fsInfo) != 0) return 0;
  return static_cast<std::size_t>(fsInfo.f_blocks - fsInfo.f_bfree) * fsInfo.f_frsize;
}

// TempDir is declared before Tmpfs, so the tmpfs is unmounted before the temporary directory is
// removed. 16 << 20 is 16 MiB.
TEST(SitePublish, FullDiskLeavesTheWholeSiteAsItWas) {
  TempDir base;
  const Tmpfs disk(base / "site", 16 << 20);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs (needs root)";
  WriteFile(base / "one.mlg", MetaLog(40, 3));
  WriteFile(base / "two.mlg", MetaLog(40, 6));
  const SiteDir site(base / "site");
  ASSERT_EQ(site.run(base / "one.mlg").exitCode, 0);
  const auto before = Snapshot(site.stats());
  std::size_t pages = 0;
  // Each file is rounded up to whole 4096-byte blocks, so 5000 bytes count as 8192. Half that
  // total is less than the second, larger run needs, which makes the disk fill partway through its
  // writes.
  for (const auto& [name, text] : before) pages += (text.size() + 4095) / 4096 * 4096;
  // Room for about half of the second run's files besides the first run's.
  ASSERT_TRUE(disk.resize(UsedBytes(site.path()) + pages / 2));

  const RunResult run = site.run(base / "two.mlg");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("  Reason: No space left on device\n"), std::string::npos) << run.out;
  // The failing file is named by its path under the configured "./stats/".
  EXPECT_NE(run.out.find("Error during HTML write...\n  <./stats/"), std::string::npos) << run.out;
  EXPECT_EQ(Snapshot(site.stats()), before);
  EXPECT_TRUE(Temporaries(site.path()).empty());
}

// The default site on a disk too small for it: every file there is whole,
// and the failed one is named with the reason.
TEST(SitePublish, InitSiteOnAFullDiskLeavesNoHalfFile) {
  TempDir base;
  // 64 << 10 is 64 KiB. Some default files must fit and some must not, and every file that exists
  // must equal its compiled text.
  const Tmpfs disk(base / "site", 64 << 10);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs (needs root)";
  const RunResult init = RunProgram(VORTALLY_BIN, {"--init-site"}, base / "site");
  EXPECT_EQ(init.exitCode, 1);
  EXPECT_NE(init.out.find("  Reason: No space left on device\n"), std::string::npos) << init.out;
  std::size_t whole = 0;
  for (const SiteFile& file : DefaultSiteFiles()) {
    const fs::path path = base / "site" / "stats" / std::string(file.name);
    if (!fs::exists(path)) continue;
    EXPECT_EQ(ReadFile(path), file.text) << path;
    ++whole;
  }
  EXPECT_GT(whole, 0u);
  EXPECT_LT(whole, DefaultSiteFiles().size());
  EXPECT_TRUE(Temporaries(base / "site").empty());
}

TEST(SitePublish, ReadOnlySiteNamesTheFileAndTheReason) {
  TempDir base;
  const Tmpfs disk(base / "site", 16 << 20);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs (needs root)";
  WriteFile(base / "one.mlg", MetaLog(5, 2));
  const SiteDir site(base / "site");
  ASSERT_EQ(site.run(base / "one.mlg").exitCode, 0);
  const auto before = Snapshot(site.stats());
  // Remounted read-only only after the first run succeeded, so the second run fails on its first
  // open. The message names VortallyMain.html and the reason.
  ASSERT_TRUE(disk.readOnly());
  const RunResult run = site.run(base / "one.mlg");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("Can't >>open<< write your HTML file...\n  <./stats/VortallyMain.html>\n"
                         "  Reason: Read-only file system\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(Snapshot(site.stats()), before);
}

// The stages of a run in this process, so that the temporary name of a data
// file (which holds this process's id) can be made to lead to /dev/full.
TEST(SitePublish, DataFileThatCannotBeWrittenIsNamedAndNoPageMoves) {
  // /dev/full fails every write with "No space left on device". The stages run inside this process
  // so that TemporaryName, which holds the process id, gives exactly the name the data writer will
  // use.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempDir dir;
  WriteFile(dir / "one.mlg", MetaLog(6, 2));
  WriteFile(dir / "two.mlg", MetaLog(6, 4));
  WriteFile(dir / "Vortally.cfg", "Path=" + (dir / "stats").string() + "/\n");
  // Any RunAbort is turned into a status, and the console output is captured and returned with it.
  auto tally = [&](const std::string& metaLog, bool fullJson) {
    vortest::ConsoleCapture capture;
    int status = 0;
    StatsInfo info;
    HtmlPaths paths;
    paths.cfgFile = (dir / "Vortally.cfg").string();
    paths.metaLogFile = (dir / metaLog).string();
    paths.scoreFile = (dir / "no-scores.cfg").string();
    try {
      readCFGfile(paths, info);
      setHTMLpaths(paths, info);
      // Fixed dates, so the pages of a run do not depend on the clock.
      info.currentDate = "Sunday, October 21st 2001";
      info.currentDateTime = "Sunday, October 21st  18:08  2001";
      info.rankShown = info.matrix;
      info.gameMode = readMetaData(paths, info);
      readScorefile(paths, info);
      readLOGparse(paths, info);
      RunStatistics(info, info, info, 1);
      const std::string json = paths.Path + paths.Core + ".json";
      // The symlink is made only for the failing run. It occupies the data file's temporary name,
      // so writing the JSON goes to /dev/full.
      if (fullJson) fs::create_symlink("/dev/full", TemporaryName(json));
      SiteBatch batch;
      WritePages(paths, info, 2, batch);
      WriteSiteData(paths, info, info.players, batch);
      // Pages and data are only staged in the batch until Commit. A failure in WriteSiteData
      // aborts before Commit, so no page moves into place, no "HTML write" error appears and the
      // snapshot stays the same.
      batch.Commit();
    } catch (const RunAbort& abort) {
      status = abort.status;
    }
    return std::make_pair(status, capture.take());
  };
  const RunResult init = RunProgram(VORTALLY_BIN, {"-c", "Vortally.cfg", "--init-site"}, dir.path());
  ASSERT_EQ(init.exitCode, 0) << init.out;
  ASSERT_EQ(tally("one.mlg", false).first, 0);
  const auto before = Snapshot(dir / "stats");
  const auto [status, console] = tally("two.mlg", true);
  EXPECT_EQ(status, 1);
  const std::string json = (dir / "stats" / "Vortally.json").string();
  EXPECT_NE(console.find("Error during data file write...\n  <" + json + ">\n  Reason: No space left on device\n"),
            std::string::npos)
      << console;
  EXPECT_EQ(console.find("HTML write"), std::string::npos) << console;
  EXPECT_EQ(Snapshot(dir / "stats"), before);
  // The symlink's name ends in ".tmp" too, so this also shows it was removed.
  EXPECT_TRUE(Temporaries(dir.path()).empty());
  // Without the symlink the same log succeeds and replaces the site.
  EXPECT_EQ(tally("two.mlg", false).first, 0);
  EXPECT_NE(Snapshot(dir / "stats"), before);
}

TEST(SitePublish, LeftoversOfAKilledRunAreRemovedAndOtherFilesKept) {
  TempDir dir;
  WriteFile(dir / "one.mlg", MetaLog(5, 2));
  const SiteDir site(dir.path());
  ASSERT_EQ(site.run(dir / "one.mlg").exitCode, 0);
  const fs::path stats = site.stats();
  // Only names with ".vortally-" followed by digits, or the plain ".html.tmp" of one of the site's
  // own page names, count as leftovers. The others differ by a stray letter, empty digits or an
  // unknown stem, and must be kept; the count of 5 matches the leftovers exactly.
  const std::vector<fs::path> leftovers = {
      stats / "VortallyMain.html.vortally-123456.tmp",      // this version, another process
      stats / "Vortally.json.vortally-7.tmp",
      stats / "VortallyRanking.html.tmp",                   // an earlier version
      stats / "players" / "VortallyPlayer42.html.tmp",
      stats / "players" / "VortallyPlayer3.html.vortally-99.tmp",
  };
  const std::vector<fs::path> others = {
      stats / "notes.tmp", stats / "VortallyMainX.html.tmp", stats / "players" / "VortallyPlayerX.html.tmp",
      stats / "Main.vortally-.tmp", stats / "Main.vortally-12a.tmp",
  };
  for (const fs::path& file : leftovers) WriteFile(file, "left over");
  for (const fs::path& file : others) WriteFile(file, "not ours");
  const RunResult run = site.run(dir / "one.mlg");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("        Removed 5 temporary files left by an earlier run\n"), std::string::npos) << run.out;
  for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
  for (const fs::path& file : others) EXPECT_EQ(ReadFile(file), "not ours") << file;
}

TEST(SitePublish, TemporaryNamesHoldTheProcessId) {
  // The temporary name is the file name plus ".vortally-<pid>.tmp". IsTemporaryName needs a
  // non-empty stem and a non-empty run of digits only.
  const std::string name = TemporaryName("dir/Page.html");
  EXPECT_EQ(name, "dir/Page.html.vortally-" + std::to_string(::getpid()) + ".tmp");
  EXPECT_TRUE(IsTemporaryName("Page.html.vortally-1.tmp"));
  EXPECT_FALSE(IsTemporaryName("Page.html.tmp"));
  EXPECT_FALSE(IsTemporaryName(".vortally-1.tmp"));
  EXPECT_FALSE(IsTemporaryName("Page.html.vortally-.tmp"));
  EXPECT_FALSE(IsTemporaryName("Page.html.vortally-1x.tmp"));
}

TEST(SitePublish, SecondRunOnALockedSiteStopsAndSaysSo) {
  TempDir dir;
  WriteFile(dir / "one.mlg", MetaLog(5, 2));
  WriteFile(dir / "two.mlg", MetaLog(5, 4));
  const SiteDir site(dir.path());
  ASSERT_EQ(site.run(dir / "one.mlg").exitCode, 0);
  const auto before = Snapshot(site.stats());
  // The lock a running Vortally holds on the site directory.
  const int fd = ::open(site.stats().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  // While the lock is held, the run must stop with exit code 1 and the lock message, before it
  // writes any page.
  const RunResult run = site.run(dir / "two.mlg");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("Can't >>lock<< your site directory...\n  <./stats/>\n"
                         "  Another Vortally run is writing this site; run again when it has ended.\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("Writing..."), std::string::npos) << run.out;
  EXPECT_EQ(Snapshot(site.stats()), before);
  ::close(fd);
  // Closing the descriptor releases the lock, so the same run now succeeds.
  EXPECT_EQ(site.run(dir / "two.mlg").exitCode, 0);
  EXPECT_NE(Snapshot(site.stats()), before);
}

// Starts Vortally in `dir` on `metaLog`, its output to a file, with the stop
// signals at their defaults whatever this process does with them.
pid_t Start(const fs::path& dir, const fs::path& metaLog) {
  // Handlers set to ignore and blocked signals survive exec, so the child restores the defaults
  // and clears the mask. It then writes its standard output to run.out in dir, and _exit keeps the
  // test runner's exit handlers from running in the child.
  const pid_t pid = ::fork();
  if (pid == 0) {
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) ::signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    const int out = ::open("run.out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::execl(VORTALLY_BIN, VORTALLY_BIN, metaLog.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

// 2500 players over 8 rounds make 20000 frags, enough for writing to last until the signal
// arrives. Each signal gets a fresh run started from the same good site.
TEST(SitePublish, StopSignalRemovesTheTemporariesAndLeavesTheSite) {
  TempDir dir;
  WriteFile(dir / "one.mlg", MetaLog(20, 2));
  WriteFile(dir / "big.mlg", MetaLog(2500, 8));
  const SiteDir site(dir.path());
  ASSERT_EQ(site.run(dir / "one.mlg").exitCode, 0);
  const auto before = Snapshot(site.stats());
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    const pid_t pid = Start(dir.path(), dir / "big.mlg");
    ASSERT_GT(pid, 0);
    // Stopped while it writes: once its first temporary file is there.
    bool writing = false;
    int status = 0;
    bool ended = false;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Checks every 200 microseconds for the first temporary file, for up to 60 seconds. If the
    // process ends first, the test fails instead of signalling a finished run.
    while (!writing && !ended && std::chrono::steady_clock::now() < give_up) {
      writing = !Temporaries(site.stats()).empty();
      ended = ::waitpid(pid, &status, WNOHANG) == pid;
      if (!writing && !ended) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(writing) << "the run ended before it wrote a page";
    ::kill(pid, sig);
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The run must end by the same signal, not by an exit, and leave no temporary file behind.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    EXPECT_TRUE(Temporaries(dir.path()).empty());
    EXPECT_EQ(Snapshot(site.stats()), before);
  }
}

}  // namespace
}  // namespace vortally
