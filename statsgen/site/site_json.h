// The run's figures for other tools and for the site's script: <Core>.json
// beside the pages, and <Core>-data.js, which holds the same JSON as a
// script (`window.vortallyData = ...;`) so that pages opened from disk can
// use it too. The fields are described in docs/json.md.
#pragma once

#include <string>
#include <vector>

#include "statsgen/stats_info.h"
#include "statsgen/site/site_batch.h"
#include "statsgen/site/tables.h"
#include "statsgen/stats/periods.h"

namespace vortally {

// The players the data lists, as the data lists them: the ranked players by
// place, then the others by player number (the byte order of their names);
// the world and the teams are none. `page` is the link to the player's page,
// empty when he has none.
struct ListedPlayer {
  const PlInfo* player;
  bool ranked;
  std::string page;
};
std::vector<ListedPlayer> ListedPlayers(const HtmlPaths& paths, const StatsInfo& gInfo, Players players);

// The JSON text (UTF-8, one line, no line end) of the run: date, game, every
// player in the order of the player array, every map run in log order and
// every weapon with at least one frag; then the periods, when there are any.
std::string SiteDataJson(const HtmlPaths& paths, const StatsInfo& gInfo, Players players,
                         const std::vector<PeriodRun>& periods = {});

// Writes Path + Core + ".json" and Path + Core + "-data.js", each into its
// temporary file, and hands them to `batch`. Ends the run (RunAbort 1) when a
// file cannot be written.
void WriteSiteData(const HtmlPaths& paths, const StatsInfo& gInfo, Players players, SiteBatch& batch,
                   const std::vector<PeriodRun>& periods = {});
// The same with a batch of its own, put in place at once.
void WriteSiteData(const HtmlPaths& paths, const StatsInfo& gInfo, Players players);

}  // namespace vortally
