// The leaders table of the front page.
#include "statsgen/tables_leaders.h"

#include <algorithm>

#include "statsgen/html_escape.h"

namespace vortally {

void TableLeaders(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, Players players) {
  // The shown count is bounded by kLeadersShown and clamped at 0, so a negative rankedCount gives
  // the "No player is ranked" paragraph.
  const auto shown = static_cast<std::size_t>(
      std::clamp<std::int32_t>(std::min(gInfo.rankedCount, kLeadersShown), 0, kLeadersShown));
  // This is also bounded by the array size so players[j] stays in range: rankedCount 3 with only 2
  // records gives 2 rows.
  const std::size_t rows = std::min(shown, players.size());
  if (rows == 0) {
    std::fputs("<p class=\"leaders\">No player is ranked yet.</p>\n", out);
    return;
  }
  std::fputs("<table class=\"leaders\">\n", out);
  std::fputs("<thead><tr><th>Place</th><th>Player</th><th>Rank</th><th>Frags</th>"
             "<th>Deaths</th></tr></thead>\n",
             out);
  std::fputs("<tbody>\n", out);
  for (std::size_t j = 0; j < rows; ++j) {
    const PlInfo& p = *players[j];
    // Rows follow array order. The place shown is rankPos + 1, but the link uses rankPos itself:
    // rankPos 0 shows place 1 and links to playerLink + "0.html".
    std::fprintf(out, "<tr><td>%ld</td><td><a href=\"%s%ld.html\">", static_cast<long>(p.rankPos) + 1,
                 paths.playerLink.c_str(), static_cast<long>(p.rankPos));
    WriteHtmlEscaped(out, p.name);
    std::fprintf(out, "</a></td><td>%.2f</td><td>%ld</td><td>%ld</td></tr>\n", p.rankScore,
                 static_cast<long>(p.fragTotal), static_cast<long>(p.deathTotal));
  }
  std::fputs("</tbody>\n</table>\n", out);
}

}  // namespace vortally
