// The awards on the front page and the player pages.
#include "statsgen/site/tables_awards.h"

#include <string>
#include <vector>

#include "statsgen/site/html_escape.h"
#include "statsgen/site/html_writer.h"
#include "statsgen/stats/awards.h"
#include "statsgen/stats/periods.h"

namespace vortally {

namespace {

// Splits a date packed as yyyymmdd: 20260301 gives 2026, 3 and 1, printed zero-padded as
// 2026-03-01.
std::string IsoDate(std::int32_t date) {
  return Format("%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
}

// "the day 2026-03-01" or "the week 2026-02-23 to 2026-03-01".
std::string AwardDays(const Award& award) {
  if (!award.week) return "day " + IsoDate(award.endDate);
  // A week is the seven days ending on endDate, so its first day is six day numbers earlier,
  // converted back to a packed date.
  return "week " + IsoDate(DateOfDay(DayNumber(award.endDate) - 6)) + " to " + IsoDate(award.endDate);
}

}  // namespace

void TableAwards(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, Players players) {
  // Returns before any output, so without an awards record or with a non-positive lastDate not
  // even a heading is written.
  if (gInfo.awards == nullptr || gInfo.awards->lastDate <= 0) return;
  // The position in the array of each player number, for his page.
  std::vector<std::int32_t> position(static_cast<std::size_t>(std::max(gInfo.uniquePlayers, 0)), -1);
  // Maps each plIndex to its index in players. Numbers outside the range are ignored, and if two
  // players share a number the later one wins.
  for (std::size_t j = 0; j < players.size(); ++j) {
    const std::int32_t number = players[j]->plIndex;
    if (number >= 0 && static_cast<std::size_t>(number) < position.size()) position[static_cast<std::size_t>(number)] = static_cast<std::int32_t>(j);
  }
  const std::int32_t lastDate = gInfo.awards->lastDate;
  // Two passes, the day first and then the week. Each writes its heading whether or not it has
  // awards.
  for (const bool week : {false, true}) {
    const std::string days = week ? "week " + IsoDate(DateOfDay(DayNumber(lastDate) - 6)) + " to " + IsoDate(lastDate)
                                  : "day " + IsoDate(lastDate);
    std::fprintf(out, "<h3>The last %s</h3>\n", days.c_str());
    bool any = false;
    for (const Award& award : gInfo.awards->awards) {
      // Only bucket 0 awards whose period matches this pass are listed, in array order.
      if (award.bucket != 0 || award.week != week) continue;
      // The table opens on the first match, so a period without any gets the paragraph below
      // instead of an empty table.
      if (!any) std::fputs("<table class=\"awards\">\n<tbody>\n", out);
      any = true;
      std::fputs("<tr><td>", out);
      WriteHtmlEscaped(out, AwardTitle(gInfo.gameMode, award));
      std::fputs("</td><td>", out);
      // An out-of-range or unknown winner gives -1. The row is still written, with an empty winner
      // cell.
      const std::int32_t pos = award.player >= 0 && static_cast<std::size_t>(award.player) < position.size()
                                   ? position[static_cast<std::size_t>(award.player)]
                                   : -1;
      const PlInfo* p = pos >= 0 ? players[static_cast<std::size_t>(pos)] : nullptr;
      if (p != nullptr) {
        // Only players placed below rankedCount get a link, to the page numbered by their rankPos.
        const bool hasPage = pos < gInfo.rankedCount;
        if (hasPage) std::fprintf(out, "<a href=\"%s%ld.html\">", paths.playerLink.c_str(), static_cast<long>(p->rankPos));
        WriteHtmlEscaped(out, p->name);
        if (hasPage) std::fputs("</a>", out);
        if (p->bot) std::fputs(kBotMark, out);
      }
      std::fprintf(out, "</td><td>%s</td></tr>\n", AwardFigure(award).c_str());
    }
    if (any) {
      std::fputs("</tbody>\n</table>\n", out);
    } else {
      std::fputs("<p class=\"awards\">No award: nobody qualified.</p>\n", out);
    }
  }
}

void PlayerAwardRibbon(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players) {
  const PlInfo* player = CurrentPlayer(page, players);
  if (player == nullptr || gInfo.awards == nullptr) return;
  std::int32_t shown = 0;
  for (const Award& award : gInfo.awards->awards) {
    if (award.player != player->plIndex) continue;
    // Stops after kRibbonAwards matches taken in array order. The list opens on the first match
    // and is closed below only if it was opened.
    if (shown == kRibbonAwards) break;
    if (shown == 0) std::fputs("<ul class=\"ribbon\">\n", out);
    ++shown;
    std::fputs("<li><b>", out);
    WriteHtmlEscaped(out, AwardTitle(gInfo.gameMode, award));
    std::fprintf(out, "</b> of the %s: %s</li>\n", AwardDays(award).c_str(), AwardFigure(award).c_str());
  }
  if (shown > 0) std::fputs("</ul>\n", out);
}

}  // namespace vortally
