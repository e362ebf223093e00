// The configuration file: keyword lines that set the site's paths and names,
// page texts, table sizes and statistics limits; and the file names of every
// page and template derived from them.
#pragma once

#include <string_view>

#include "statsgen/stats_info.h"

namespace vortally {

inline constexpr int kCfgKeyWords = 63;

// The 63 keywords; the position of a keyword selects what its line sets.
// Every keyword ends in "=", and none is the end of another.
extern const std::string_view cfgKeyWords[kCfgKeyWords];

// Puts every default in place, reads `paths.cfgFile` (a missing file is no
// error: defaults and Path "./stats/"), clamps, prints two ".Cfg:" lines.
// A read error ends the run (RunAbort 1).
void readCFGfile(HtmlPaths& paths, StatsInfo& gInfo);

// Applies one configuration line (line end still attached) to the settings.
void applyCfgLine(const std::string& lineAsRead, HtmlPaths& paths, StatsInfo& gInfo);

// Builds playerLink, playerFile and the 13 page entries, prints two ".Cfg:"
// lines and stamps currentDate and currentDateTime.
void setHTMLpaths(HtmlPaths& paths, StatsInfo& gInfo);

}  // namespace vortally
