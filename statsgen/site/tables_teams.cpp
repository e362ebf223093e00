// The team results: Counter-Strike logs a round's result for a team, which
// Vorprep writes as an event of the team's pseudo-player (***CT***). The
// teams are no players, so their results are shown here and nowhere else.
#include <cstdio>
#include <string>
#include <string_view>

#include "statsgen/site/html_writer.h"
#include "statsgen/stats/table_vocabulary.h"
#include "statsgen/site/tables.h"
#include "statsgen/stats/pseudo_players.h"

namespace vortally {

void TableTeamResults(std::FILE* out, const StatsInfo& gInfo, Players players) {
  const std::int32_t m = gInfo.gameMode;
  // The teams stand behind the real players in the array.
  const std::size_t first = ListedPlayerCount(gInfo, players);
  const std::size_t end =
      std::min(players.size(), static_cast<std::size_t>(std::max(gInfo.uniquePlayers, 0)));
  bool any = false;
  for (std::size_t i = first; i < end; ++i) {
    const PlInfo& team = *players[i];
    if (!isTeamPseudoPlayer(team.name) || team.eventTotal <= 0) continue;
    if (!any) {
      std::fputs("<section class=\"panel\">\n<h2>Team results</h2>\n<div class=\"tablewrap\">\n", out);
      OpenFrame(out, gInfo, Frame::kCenter);
      TitleRow(out, "Team results");
      OpenDataRow(out);
      std::fputs("  <table cellpadding=1 cellspacing=1 border=0>\n", out);
      std::fputs("    <tr><td align=center class=bg>&nbsp;Team&nbsp;</td>"
                 "<td align=center class=bg>&nbsp;Result&nbsp;</td>"
                 "<td align=center class=bg><span class=blue>&nbsp;Rounds&nbsp;</span></td></tr>\n",
                 out);
      any = true;
    }
    const std::string name = Escaped(teamOfPseudoPlayer(team.name));
    for (std::int32_t e = 0; e < EventCount(m); ++e) {
      const std::int32_t count = CountAt(team.eventsPerType, e);
      if (count <= 0) continue;
      std::fprintf(out,
                   "    <tr><td class=bg>&nbsp;%s&nbsp;</td><td class=bg>&nbsp;%s&nbsp;</td>"
                   "<td align=right class=bg><span class=blue>%d&nbsp;</span></td></tr>\n",
                   name.c_str(), EventName(m, e), count);
    }
  }
  if (!any) return;
  CloseFrame(out, "\n");
  std::fputs("</div>\n</section>\n", out);
}

}  // namespace vortally
