// Vortally's run record `StatsInfo`: the settings, the meta log data and the
// statistics, each a record of its own that one stage writes and the later
// stages read; and `HtmlPaths`, the record of every file name the run reads
// or writes. The state of the page being written is the page writer's own
// (site/page_context.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "statsgen/frag_line.h"
#include "statsgen/meta_log_data.h"
#include "statsgen/player_record.h"
#include "statsgen/settings.h"
#include "statsgen/statistics.h"

namespace vortally {

inline constexpr int kPageCount = 13;      // site pages, one per `pagelist` stem

// The run record, one per run: the configuration reader writes its settings,
// the input stage its meta log data, the statistics stage its statistics.
// Each stage's routines take the part they write and const references to the
// parts they read; the driver holds the whole.
struct StatsInfo : Settings, MetaLogData, Statistics {};

// File names of one page: link (relative), output file and header template.
struct PageNames {
  std::string pageLink;
  std::string pageFile;
  std::string pageHead;
};

// Every file name the run reads or writes.
struct HtmlPaths {
  std::string cfgFile;
  std::string scoreFile;
  std::string metaLogFile;
  std::string Path;      // HTML output directory, with its trailing "/"
  std::string Core;      // name stem of the page files
  std::string Head;      // name stem of the header templates
  std::string SubDir;    // header template directory below Path
  std::string PlDir;     // player page directory
  std::string playerLink;  // PlDir + Core + "Player"
  std::string playerFile;  // Path + PlDir + Core + "Player"
  std::array<PageNames, kPageCount> pages;
  // The number N of each player's page playerLink + N + ".html", by player
  // number (plIndex); -1 without a page. Set by the page stage for its run;
  // empty before, when a player's place names his page.
  std::vector<std::int32_t> playerPageOf;
};

// The site pages, in `pagelist` order.
enum Page : std::int32_t {
  kPageMain = 0, kPageRanking = 1, kPageWeapons = 2, kPagePlayer = 3, kPageMaps = 4,
  kPageTopLists = 5, kPageSuicides = 6, kPageEvents = 7, kPageRoles = 8, kPageBuddies = 9,
  kPageMatrix = 10, kPagePlayers = 11, kPageLadder = 12,
};
// The page whose template every player page uses.
inline constexpr Page kPlayerPage = kPagePlayer;

// The 13 page stems; page kPlayerPage is the player page template.
extern const char* const pagelist[kPageCount];

}  // namespace vortally
