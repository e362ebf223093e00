// The page stage: walks the page list in order and then writes the player
// pages, all from the player array as the ranking left it, and last the
// run's data files.
#include "statsgen/site_writer.h"

#include "statsgen/pages.h"
#include "statsgen/site_json.h"
#include "statsgen/stats_info.h"

namespace vortally {

int WriteSite(const HtmlPaths& paths, StatsInfo& gInfo) {
  const Players players(gInfo.players);
  for (std::int32_t page = 0; page < kPageCount; ++page) {
    if (page != kPlayerPage) DoPage(paths, gInfo, players, page);
  }
  PlayerStatsPages(paths, gInfo, players);
  WriteSiteData(paths, gInfo, players);
  return 0;
}

}  // namespace vortally
