// The leaders table of the front page.
#include "statsgen/site/tables_leaders.h"

#include <algorithm>

#include "statsgen/site/html_escape.h"
#include "statsgen/site/html_writer.h"
#include "statsgen/site/tables_recent.h"

namespace vortally {

// A negative rankedCount counts as 0, and the count is capped at the array's size. stable_sort
// keeps array order among players with equal rankPos.
std::vector<const PlInfo*> RankedByPlace(const StatsInfo& gInfo, Players players) {
  const std::size_t ranked =
      std::min(static_cast<std::size_t>(std::max(gInfo.rankedCount, 0)), players.size());
  std::vector<const PlInfo*> byPlace(players.begin(), players.begin() + ranked);
  std::stable_sort(byPlace.begin(), byPlace.end(),
                   [](const PlInfo* a, const PlInfo* b) { return a->rankPos < b->rankPos; });
  return byPlace;
}

void TableLeaders(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, Players players) {
  const std::vector<const PlInfo*> byPlace = RankedByPlace(gInfo, players);
  // At most kLeadersShown rows are written, even when more players are ranked.
  const std::size_t rows = std::min(byPlace.size(), static_cast<std::size_t>(kLeadersShown));
  if (rows == 0) {
    std::fputs("<p class=\"leaders\">No player is ranked yet.</p>\n", out);
    return;
  }
  std::fputs("<table class=\"leaders\">\n", out);
  // The caption puts the places in context: "Place 1 to 10 of 1,340 ranked players".
  const std::string ofRanked = RankedPlayersText(gInfo.rankedCount);
  // The caption gets the singular form when only one player is ranked.
  if (rows == 1) {
    std::fprintf(out, "<caption>Place 1 of %s</caption>\n", ofRanked.c_str());
  } else {
    std::fprintf(out, "<caption>Place 1 to %zu of %s</caption>\n", rows, ofRanked.c_str());
  }
  std::fputs("<thead><tr><th>Place</th><th>Player</th><th>Rank</th><th>Frags</th>"
             "<th>Deaths</th></tr></thead>\n",
             out);
  std::fputs("<tbody>\n", out);
  for (std::size_t j = 0; j < rows; ++j) {
    const PlInfo& p = *byPlace[j];
    // The place shown is 1-based, while the link uses the 0-based rankPos as the file name.
    // rankPos 0 shows "1" and links to playerLink followed by "0.html".
    std::fprintf(out, "<tr><td>%ld</td><td><a href=\"%s%ld.html\">",
                 static_cast<long>(p.rankPos) + 1, paths.playerLink.c_str(),
                 static_cast<long>(p.rankPos));
    WriteHtmlEscaped(out, p.name);
    std::fputs("</a>", out);
    // The bot mark is written after the closing link tag, so it is not part of the link text.
    if (p.bot) std::fputs(kBotMark, out);
    std::fprintf(out, "</td><td>%.2f</td><td>%ld</td><td>%ld</td></tr>\n", p.rankScore,
                 static_cast<long>(p.fragTotal), static_cast<long>(p.deathTotal));
  }
  std::fputs("</tbody>\n</table>\n", out);
}

}  // namespace vortally
