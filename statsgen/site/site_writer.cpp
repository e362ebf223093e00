// The page stage: walks the page list in order and then writes the player
// pages, all from the player array as the ranking left it, removes the
// player pages of places no longer ranked, and last writes the run's data
// files.
#include "statsgen/site/site_writer.h"

#include "statsgen/site/pages.h"
#include "statsgen/site/site_json.h"
#include "statsgen/site/stale_player_pages.h"
#include "statsgen/stats_info.h"

namespace vortally {

int WriteSite(const HtmlPaths& paths, const StatsInfo& gInfo) {
  const Players players(gInfo.players);
  PageContext context;
  for (std::int32_t page = 0; page < kPageCount; ++page) {
    if (page != kPlayerPage) DoPage(paths, gInfo, context, players, page);
  }
  PlayerStatsPages(paths, gInfo, context, players);
  RemoveStalePlayerPages(paths, gInfo, players);
  WriteSiteData(paths, gInfo, players);
  return 0;
}

}  // namespace vortally
