// Vortally's run for the fuzz targets: configuration defaults, meta log,
// event scores, numbering and statistics, then key lines expanded into a
// sink, each step as the program runs it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "statsgen/stats_info.h"

namespace vorfuzz {

struct VortallyRun {
  std::unique_ptr<vortally::StatsInfo> gInfo = std::make_unique<vortally::StatsInfo>();
  vortally::HtmlPaths paths;
};

// Installs, for the whole process, a Vortally console that formats every
// message and drops it (libFuzzer reports on standard error).
void MuteVortally();

// Defaults of a missing configuration file, page names built.
void ConfigureDefaults(VortallyRun& run);

// Reads `metaLog` and runs the statistics on it. Fatal conditions end it
// with vortally::RunAbort, as in the program.
void ReadAndCount(VortallyRun& run, const std::string& metaLog, bool ladder);

// A template holding every key word once, each on a key line of its own.
const std::string& AllKeysTemplate();

// /dev/null, opened once.
std::FILE* Sink();

// Expands the template file `templateFile` into the sink as a site page, then
// as the page of the first ranked players (at most `playerPages`).
void ExpandTemplate(VortallyRun& run, const std::string& templateFile, int playerPages);

}  // namespace vorfuzz
