// The configuration file: keyword lines that set the site's paths and names,
// page texts, table sizes and statistics limits; and the file names of every
// page and template derived from them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "statsgen/stats_info.h"

namespace vortally {

inline constexpr int kCfgKeyWords = 67;

// One configuration keyword: its name (ending in "=") and the setter that
// its line's value goes to.
struct CfgKeyWord {
  std::string_view name;
  void (*apply)(const std::string& value, HtmlPaths& paths, Settings& settings);
};

// The 63 keywords in their fixed order, each with its setter. Every keyword
// ends in "=", and none is the end of another.
extern const std::array<CfgKeyWord, kCfgKeyWords> cfgKeyWordTable;

// The names of cfgKeyWordTable, in the same order.
extern const std::array<std::string_view, kCfgKeyWords> cfgKeyWords;

// Puts every default in place, reads `paths.cfgFile` (a missing file is no
// error: defaults and Path "./stats/"), clamps, prints two ".Cfg:" lines.
// A read error ends the run (RunAbort 1).
void readCFGfile(HtmlPaths& paths, Settings& gInfo);

// Applies one configuration line (line end still attached) to the settings.
void applyCfgLine(const std::string& lineAsRead, HtmlPaths& paths, Settings& gInfo);

// Builds playerLink, playerFile and the 13 page entries and prints two
// ".Cfg:" lines.
void setHTMLpaths(HtmlPaths& paths, const Settings& settings);

}  // namespace vortally
