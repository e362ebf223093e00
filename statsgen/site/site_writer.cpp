// The page stage: the site pages in page list order and then the player
// pages, all from the player array as the ranking left it, written side by
// side on the run's threads and put in place in that order; then the removal
// of the player pages of places no longer ranked, and last the run's data
// files.
#include "statsgen/site/site_writer.h"

#include <memory>
#include <vector>

#include "common/threads.h"
#include "statsgen/ordered_tasks.h"
#include "statsgen/site/pages.h"
#include "statsgen/site/site_json.h"
#include "statsgen/site/stale_player_pages.h"
#include "statsgen/stats_info.h"

namespace vortally {

void WritePages(const HtmlPaths& paths, const StatsInfo& gInfo, unsigned threads) {
  const Players players(gInfo.players);
  if (threads <= 1) {
    // One page after the other on the calling thread.
    PageContext context;
    for (std::int32_t page = 0; page < kPageCount; ++page) {
      if (page != kPlayerPage) DoPage(paths, gInfo, context, players, page);
    }
    PlayerStatsPages(paths, gInfo, context, players);
    return;
  }
  std::vector<std::int32_t> sitePages;
  for (std::int32_t page = 0; page < kPageCount; ++page) {
    if (page != kPlayerPage) sitePages.push_back(page);
  }
  const std::size_t playerPages = gInfo.rankedCount > 0 ? static_cast<std::size_t>(gInfo.rankedCount) : 0;
  // One task per page, each with a page context of its own; a page is put in
  // place, in page order, only once every page before it is.
  std::vector<std::unique_ptr<PageFile>> written(sitePages.size() + playerPages);
  RunTasksInOrder(
      written.size(), threads,
      [&](std::size_t task) {
        PageContext context;
        written[task] =
            task < sitePages.size()
                ? WriteSitePage(paths, gInfo, context, players, sitePages[task])
                : WritePlayerPage(paths, gInfo, context, players,
                                  static_cast<std::int32_t>(task - sitePages.size()));
      },
      [&](std::size_t task) {
        written[task]->Publish();
        written[task].reset();
      });
  PageContext context;
  PlayerPagesDone(gInfo, context);
}

int WriteSite(const HtmlPaths& paths, const StatsInfo& gInfo) {
  const Players players(gInfo.players);
  WritePages(paths, gInfo, vor::threadCount());
  RemoveStalePlayerPages(paths, gInfo, players);
  WriteSiteData(paths, gInfo, players);
  return 0;
}

}  // namespace vortally
