// Vortally's command line and run order: configuration, file names, meta log
// header, event scores, meta lines and numbering, statistics, then the site.
#pragma once

#include <string>

#include "statsgen/console.h"

namespace vortally {

inline constexpr const char* kDefaultConfig = "Vortally.cfg";

// What the command line asks for.
struct CommandLine {
  std::string cfgFile = kDefaultConfig;  // -c
  bool cfgGiven = false;    // -c was given: its file must exist
  std::string metaLog;
  bool ladder = false;      // -l: ladder rating instead of the matrix rank score
  bool showUnused = false;  // -u: weapons nobody used appear in player tables
  bool initSite = false;    // --init-site: write the default site files and stop
};

enum class CommandLineResult { kRun, kDone, kUsageError };

// Reads the arguments. -h/--help and -V/--version print their text and give
// kDone; a problem prints one line saying what is wrong and gives
// kUsageError (the caller prints the usage text).
CommandLineResult ParseCommandLine(int argc, char** argv, CommandLine& options);

// The usage text.
void PrintUsage();

// Runs Vortally with the program's arguments and returns its exit status:
// 0 on success, 1 on a usage error or a fatal condition of the run. Every
// message of the run goes to `console`.
int RunVortally(int argc, char** argv, Console& console);

}  // namespace vortally
