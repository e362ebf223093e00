// Vortally's command line and run order. Every stage prints its own progress
// to the console the driver installs, and ends the run through RunAbort on
// fatal conditions; the driver turns that into the exit status.
#include "statsgen/driver.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "common/threads.h"
#include "statsgen/console.h"
#include "statsgen/input/config.h"
#include "statsgen/input/dates.h"
#include "statsgen/input/named_config.h"
#include "statsgen/input/meta_reader.h"
#include "statsgen/run_abort.h"
#include "statsgen/stats/awards.h"
#include "statsgen/stats/history.h"
#include "statsgen/stats/periods.h"
#include "statsgen/stats/run_statistics.h"
#include "statsgen/input/score_file.h"
#include "statsgen/site/score_sample.h"
#include "statsgen/site/site_files.h"
#include "statsgen/site/site_lock.h"
#include "statsgen/site/site_writer.h"
#include "statsgen/stats_info.h"
#include "statsgen/version.h"

namespace vortally {

void PrintUsage() {
  Print(
      "Usage: Vortally [-c CONFIG] [-l] [-u] METALOG\n"
      "       Vortally [-c CONFIG] --init-site\n"
      "Reads a meta log written by Vorprep and writes the statistics pages.\n"
      "  -c CONFIG    configuration file (default: %s in the working directory)\n"
      "  -l           rank the players by the ladder rating instead of the matrix score\n"
      "  -u           list every weapon of the game in the player weapon tables\n"
      "  --init-site  write the default header templates, style sheet and a sample\n"
      "               configuration below the configured Path, then stop\n"
      "  -h, --help   show this text\n"
      "  -V, --version  show the version\n",
      kDefaultConfig);
}

// Arguments are read left to right and the first problem returns at once. After "--" every
// argument is a meta log name, and a lone "-" (size 1) is one too. For "-c my.cfg -l run.log":
// cfgFile my.cfg, cfgGiven, ladder, metaLog run.log, kRun.
CommandLineResult ParseCommandLine(int argc, char** argv, CommandLine& options) {
  bool optionsEnd = false;
  bool haveMetaLog = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
      if (arg == "--") {
        optionsEnd = true;
      } else if (arg == "-h" || arg == "--help") {
        PrintUsage();
        return CommandLineResult::kDone;
      } else if (arg == "-V" || arg == "--version") {
        Print("%s\n", kVersion);
        return CommandLineResult::kDone;
      } else if (arg == "-c") {
        if (i + 1 >= argc) {
          Print("Vortally: option -c needs a file name\n");
          return CommandLineResult::kUsageError;
        }
        // -c takes the next argument, whatever it looks like, and skips it.
        options.cfgFile = argv[++i];
        options.cfgGiven = true;
      } else if (arg == "-l") {
        options.ladder = true;
      } else if (arg == "-u") {
        options.showUnused = true;
      } else if (arg == "--init-site") {
        options.initSite = true;
      } else {
        Print("Vortally: unknown option %s\n", argv[i]);
        return CommandLineResult::kUsageError;
      }
      continue;
    }
    if (haveMetaLog) {
      Print("Vortally: only one meta log per run (%s)\n", argv[i]);
      return CommandLineResult::kUsageError;
    }
    options.metaLog = argv[i];
    haveMetaLog = true;
  }
  // --init-site is the only way to run without a meta log.
  if (!haveMetaLog && !options.initSite) {
    Print("Vortally: no meta log given\n");
    return CommandLineResult::kUsageError;
  }
  return CommandLineResult::kRun;
}

namespace {

namespace fs = std::filesystem;

// Without -c and without Vortally.cfg, a configuration whose name differs
// only in letter case (vortally.cfg) is surely the one meant: the run stops
// before the analysis and names the option. True when the run may go on.
bool ImplicitConfigFound(const CommandLine& options) {
  if (options.cfgGiven) return true;
  std::error_code ec;
  // A directory error leaves `ec` set and the loop below empty, so the run goes on as if nothing
  // similar were found.
  if (fs::exists(options.cfgFile, ec)) return true;
  const auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
  };
  for (const auto& entry : fs::directory_iterator(".", ec)) {
    const std::string name = entry.path().filename().string();
    // Both names are lowered, so the file named by default also matches itself; that case has
    // already returned above.
    if (lower(name) == lower(options.cfgFile)) {
      Print("Vortally: there is no %s here, but %s: name it with -c %s\n", options.cfgFile.c_str(), name.c_str(),
            name.c_str());
      return false;
    }
  }
  return true;
}

// The site directory (Path=) and its Main template must be there before the
// analysis runs; --init-site writes both.
bool SiteReady(const CommandLine& options, const HtmlPaths& paths) {
  std::error_code ec;
  // An empty Path means the working directory. The suggested command repeats -c only when it was
  // given, so it reads the same configuration.
  const std::string dir = paths.Path.empty() ? std::string(".") : paths.Path;
  const std::string init = std::string("Vortally") + (options.cfgGiven ? " -c " + options.cfgFile : "") + " --init-site";
  if (!fs::is_directory(dir, ec)) {
    Print("Vortally: the site directory <%s> (Path=) does not exist; create it with its templates:\n  %s\n",
          dir.c_str(), init.c_str());
    return false;
  }
  // The Main template name is built by setHTMLpaths, so this check needs to run after it.
  const std::string& mainHead = paths.pages[kPageMain].pageHead;
  if (!fs::exists(mainHead, ec)) {
    Print("Vortally: the site <%s> has no templates (no <%s>); write the default ones:\n  %s\n", dir.c_str(),
          mainHead.c_str(), init.c_str());
    return false;
  }
  return true;
}

// The order matters: the configuration is checked and read first, --init-site stops before any
// site name is built, and the site check comes only after the meta header and scores are read, so
// their own errors show first. The one StatsInfo is passed for each of the views the later stages
// take.
int run(const CommandLine& options) {
  auto gInfo = std::make_unique<StatsInfo>();
  HtmlPaths paths;
  paths.cfgFile = options.cfgFile;
  paths.metaLogFile = options.metaLog;

  if (options.cfgGiven && !NamedConfigReadable(options.cfgFile)) return 1;
  if (!ImplicitConfigFound(options)) return 1;
  readCFGfile(paths, *gInfo);
  if (options.initSite) {
    // A failing InitSite returns its status and no score sample is written.
    const int status = InitSite(paths.Path);
    return status != 0 ? status : WriteScoreSample(paths.scoreFile);
  }
  setHTMLpaths(paths, *gInfo);
  // Held until the run ends: a second run on this site stops here.
  const SiteLock lock(paths.Path);
  stampRunDates(*gInfo);
  // The shown rank count starts as the configured Matrix value.
  gInfo->rankShown = gInfo->matrix;
  gInfo->showUnusedWeapons = options.showUnused ? 1 : 0;
  gInfo->ladderRanking = options.ladder ? 1 : 0;

  gInfo->gameMode = readMetaData(paths, *gInfo);
  readScorefile(paths, *gInfo);
  if (!SiteReady(options, paths)) return 1;
  readLOGparse(paths, *gInfo);

  // A nonzero status from the statistics ends the run before history, awards, periods or pages.
  if (const int status = RunStatistics(*gInfo, *gInfo, *gInfo, vor::threadCount()); status != 0) return status;
  gInfo->history = BuildHistory(*gInfo, *gInfo, *gInfo);
  gInfo->awards = BuildAwards(*gInfo, *gInfo, *gInfo);
  // The last days of the log beside all time (stats/periods.h).
  const std::vector<PeriodRun> periods = RunPeriods(*gInfo, vor::threadCount());
  return WriteSite(paths, *gInfo, periods);
}

}  // namespace

// The console stays installed for the whole call, parse messages included, and the previous one is
// back on return. A usage error prints its one-line reason, then the usage text. A RunAbort's
// status becomes the exit status. Running out of memory gives 1. The console is flushed after each
// of the three results.
int RunVortally(int argc, char** argv, Console& console) {
  const ConsoleScope scope(console);
  CommandLine options;
  int status = 0;
  switch (ParseCommandLine(argc, argv, options)) {
    case CommandLineResult::kDone:
      status = 0;
      break;
    case CommandLineResult::kUsageError:
      PrintUsage();
      status = 1;
      break;
    case CommandLineResult::kRun:
      try {
        status = run(options);
      } catch (const RunAbort& abort) {
        status = abort.status;
      } catch (const std::bad_alloc&) {
        Print("Malloc-Err: out of memory\n");
        status = 1;
      }
      break;
  }
  FlushConsole();
  return status;
}

}  // namespace vortally
