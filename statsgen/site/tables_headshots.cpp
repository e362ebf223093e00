// The headshot panel: shares per weapon, a player's own headshots and the
// headshot top list.
#include "statsgen/site/tables_headshots.h"
#include "statsgen/site/tables_recent.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "statsgen/site/html_escape.h"
#include "statsgen/site/html_writer.h"
#include "statsgen/stats/table_vocabulary.h"

namespace vortally {

namespace {

void OpenTable(std::FILE* out, const char* cssClass, const char* first) {
  std::fprintf(out, "<table class=\"%s\">\n", cssClass);
  std::fprintf(out, "<thead><tr><th>%s</th><th>Frags</th><th>Headshots</th><th>Share</th></tr></thead>\n<tbody>\n",
               first);
}

void CloseTable(std::FILE* out) { std::fputs("</tbody>\n</table>\n", out); }

// The cells after the first of a row, and its end.
void RowEnd(std::FILE* out, std::int32_t frags, std::int32_t headshots) {
  // Closes a first cell that the caller has opened and filled, then writes the frags, headshots
  // and their share.
  std::fprintf(out, "</td><td>%ld</td><td>%ld</td><td>%.1f%%</td></tr>\n", static_cast<long>(frags),
               static_cast<long>(headshots), Percent(headshots, frags));
}

// One row per weapon with headshots: its name, frags, headshots, share.
void WeaponRows(std::FILE* out, const StatsInfo& gInfo, const Counts& frags, const Counts& headshots) {
  // Walks the headshot counts. Weapons without headshots are skipped, and a weapon beyond the end
  // of frags shows 0 frags.
  for (std::size_t w = 0; w < headshots.size(); ++w) {
    if (headshots[w] == 0) continue;
    std::fputs("<tr><td>", out);
    WriteHtmlEscaped(out, WeaponName(gInfo.gameMode, static_cast<std::int32_t>(w)));
    RowEnd(out, w < frags.size() ? frags[w] : 0, headshots[w]);
  }
}

void PlayerTables(std::FILE* out, const StatsInfo& gInfo, const PlInfo& p) {
  const Headshots& headshots = gInfo.headshots;
  const std::int32_t own = HeadshotsOf(headshots, p.plIndex);
  OpenTable(out, "headshots", "Weapon");
  // The per-weapon rows are written only when the player has headshots; the All weapons row
  // follows in any case.
  if (own > 0) WeaponRows(out, gInfo, p.weaponFrags, headshots.byPlayer[static_cast<std::size_t>(p.plIndex)]);
  std::fputs("<tr><td>All weapons", out);
  RowEnd(out, p.fragTotal, own);
  CloseTable(out);
}

void SiteTables(std::FILE* out, const StatsInfo& gInfo, Players players, const HtmlPaths* links) {
  const Headshots& headshots = gInfo.headshots;
  OpenTable(out, "headshots", "Weapon");
  WeaponRows(out, gInfo, gInfo.weaponFrags, headshots.byWeapon);
  std::fputs("<tr><td>All weapons", out);
  RowEnd(out, gInfo.totalFrags, headshots.total);
  CloseTable(out);

  std::vector<std::pair<std::int32_t, const PlInfo*>> top;
  for (const PlInfo* p : players) {
    // Bots are left out of the list unless gInfo.botsRanked is set.
    if (p->bot && !gInfo.botsRanked) continue;  // a top list: bots are not ranked
    const std::int32_t own = HeadshotsOf(headshots, p->plIndex);
    if (own > 0) top.emplace_back(own, p);
  }
  // Most headshots first, ties by name ascending. For example, (12, b), (15, c) and (12, a) come
  // out as c, a, b.
  std::sort(top.begin(), top.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second->name < b.second->name;
  });
  // Only the first kHeadshotTopShown entries after sorting are kept.
  if (top.size() > static_cast<std::size_t>(kHeadshotTopShown)) top.resize(kHeadshotTopShown);
  OpenTable(out, "headshots top", "Player");
  for (const auto& [own, p] : top) {
    std::fprintf(out, "<tr><td %s>%s", kNameCell, LinkedPlayerName(links, gInfo, *p).c_str());
    RowEnd(out, p->fragTotal, own);
  }
  CloseTable(out);
}

}  // namespace

void TableHeadshots(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                    const HtmlPaths* links) {
  // A site without any headshots gets no panel at all.
  if (gInfo.headshots.total == 0) return;
  const bool playerPage = page.playerPageMode != 0;
  // On a player page with a current player index outside players, nothing is written, not even the
  // panel.
  if (playerPage && (page.curPlayer < 0 || static_cast<std::size_t>(page.curPlayer) >= players.size())) return;
  // The whole panel is written here, so that a site without headshots keeps
  // its pages as they were.
  std::fputs("<section class=\"panel\">\n<h2>Headshots</h2>\n<div class=\"tablewrap\">\n", out);
  // A player page shows only that player's table, while other pages get the weapon table and the
  // top list.
  if (playerPage) {
    PlayerTables(out, gInfo, *players[static_cast<std::size_t>(page.curPlayer)]);
  } else {
    SiteTables(out, gInfo, players, links);
  }
  std::fputs("</div>\n</section>\n", out);
}

}  // namespace vortally
