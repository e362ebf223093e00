// Player page tables: the weapon usage chart, frags and deaths per weapon,
// and the buddy list.
#include <cstdio>
#include <vector>

#include "statsgen/input/helpers.h"
#include "statsgen/console.h"
#include "statsgen/site/html_writer.h"
#include "statsgen/stats/table_vocabulary.h"
#include "statsgen/site/tables.h"
#include "statsgen/site/tables_recent.h"

namespace vortally {

namespace {

// The figures of one player in normal or alternate mode.
struct PlayerFigures {
  // These point into the PlInfo passed to FiguresOf, so they stay valid only as long as that
  // player does.
  const Counts* frags;
  const Counts* deaths;
  const Counts* suicides;
  std::int32_t fragTotal;
  std::int32_t deathTotal;
  std::int32_t suicideTotal;
  // The player's incidents are the denominator of every percentage in both weapon tables.
  std::int32_t incidents;
};

// Variant 1 selects the alternate-mode figures. Every other value selects the normal ones.
PlayerFigures FiguresOf(const PlInfo& p, std::int32_t variant) {
  if (variant == 1) {
    return {&p.altWeaponFrags, &p.altWeaponDeaths, &p.altSuicidesPerType, p.altFragTotal,
            p.altDeathTotal,   p.altSuicideTotal,  p.altIncidents};
  }
  return {&p.weaponFrags, &p.weaponDeaths, &p.suicidesPerType, p.fragTotal,
          p.deathTotal,   p.suicideTotal,  p.incidents};
}

// The weapons a player table lists: all of the game's with showUnusedWeapons
// 1, otherwise those the player fragged or died by.
std::vector<std::int32_t> ShownWeapons(const StatsInfo& gInfo, const PlayerFigures& f) {
  std::vector<std::int32_t> shown;
  const std::int32_t n = WeaponCount(gInfo);
  for (std::int32_t w = 0; w < n; ++w) {
    // A weapon whose frags and deaths are both 0 is left out unless showUnusedWeapons is 1. Weapon
    // index order is kept.
    if (gInfo.showUnusedWeapons == 1 || CountAt(*f.frags, w) + CountAt(*f.deaths, w) > 0) {
      shown.push_back(w);
    }
  }
  return shown;
}

// The alternate variants need the alternate-mode columns; the normal ones
// always have their data. Writes the notice when it is missing.
bool ModeAvailable(std::FILE* out, const StatsInfo& gInfo, std::int32_t variant) {
  // One of the two alternate columns suffices. Only when both are missing does the notice replace
  // the table.
  if (variant == 1 && !gInfo.carries(vor::kColVictimWeaponAlt) && !gInfo.carries(vor::kColFragWeaponAlt)) {
    NotAvailable(out, gInfo);
    return false;
  }
  return true;
}

// Normal mode gets an empty title, leaving the blue span before "Weapon Usage" empty.
const char* ModeTitle(std::int32_t variant) { return variant == 1 ? "Alternate" : ""; }

}  // namespace

void TablePlayerWeaponUsage(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                            WeaponModeVariant variant) {
  // Any other variant writes nothing, not even a notice.
  if (variant != 0 && variant != 1) return;
  if (!ModeAvailable(out, gInfo, variant)) return;
  const PlInfo* player = CurrentPlayer(page, players);
  if (player == nullptr) return;
  const std::int32_t m = gInfo.gameMode;
  const PlayerFigures f = FiguresOf(*player, variant);
  const std::vector<std::int32_t> shown = ShownWeapons(gInfo, f);

  std::int32_t top = MAX(*f.frags, WeaponCount(gInfo), 0);
  top = MAX(*f.deaths, WeaponCount(gInfo), top);
  const std::int32_t suicides = SUM(*f.suicides, SuicideTypeCount(gInfo));
  if (suicides > top) top = suicides;
  // When the player has no frags, deaths or suicides, top becomes 1, so barHeight never divides by
  // zero and every bar is 0 high.
  if (top == 0) top = 1;
  // The product is formed in 64 bits before dividing. With height 100, value 15 and top 60, the
  // bar is 100 * 15 / 60 = 25 pixels.
  const auto barHeight = [&](std::int32_t value) {
    return static_cast<std::int32_t>(std::int64_t{gInfo.height} * value / top);
  };

  OpenFrame(out, gInfo, Frame::kPlain);
  std::fputs("  <tr><td class=title>\n", out);
  std::fprintf(out, "      <span class=blue>%s</span> Weapon Usage</td></tr>\n",
               ModeTitle(variant));
  OpenDataRow(out);
  std::fputs("      <table cellpadding=0 border=0>\n", out);
  std::fputs("      <tr><td valign=bottom>\n", out);

  // The scale, in percent of the player's incidents.
  std::fprintf(out, "       <table cellspacing=0 border=0 height=%d>\n", gInfo.height);
  // The scale labels are the tallest count as a percent of incidents, then half that value, then
  // 0, matching a bar range from 0 to top.
  std::fprintf(out, "       <tr><td align=right valign=top    class=sbg>%4.1f</td></tr>\n",
               Percent(top, f.incidents));
  std::fprintf(out, "       <tr><td align=right valign=center class=sbg>%4.1f</td></tr>\n",
               Percent(top, f.incidents) / 2.0);
  std::fputs("       <tr><td align=right valign=bottom class=sbg>0</td></tr>\n", out);
  std::fputs("       </table></td>\n", out);

  for (std::size_t k = 0; k < shown.size(); ++k) {
    const std::int32_t w = shown[k];
    // Colours follow the position in the shown list, not the weapon index. A weapon's F and D bars
    // share one colour, and TablePlayerFragsDeaths colours row k the same way.
    const char* colour = SpectrumClass(static_cast<std::int64_t>(k));
    std::fprintf(out, "    <td valign=bottom><table cellspacing=0 border=0 height=%d>\n",
                 barHeight(CountAt(*f.frags, w)));
    std::fprintf(
        out, "       <tr><td width=8 class=%s><span class=small>F</span></td></tr></table></td>\n",
        colour);
    std::fprintf(out, "    <td valign=bottom><table cellspacing=0 border=0 height=%d>\n",
                 barHeight(CountAt(*f.deaths, w)));
    std::fprintf(
        out, "       <tr><td width=8 class=%s><span class=small>D</span></td></tr></table></td>\n",
        colour);
  }
  // The suicide column spans two cells, so it lines up with the two-cell "Suicides" label in the
  // row below.
  std::fprintf(out, "    <td valign=bottom colspan=2><table cellspacing=0 border=0 height=%d>\n",
               barHeight(f.suicideTotal));
  std::fputs("       <tr><td class=s10><span class=small>S</span></td></tr></table></td>\n", out);
  std::fputs("    </tr>\n\n", out);

  std::fputs("    <tr>\n", out);
  // This first label cell sits under the scale column, keeping the weapon labels aligned with
  // their bar pairs.
  std::fputs("    <td align=center class=sbg>%</td>\n", out);
  // Each pair of bars is labelled with the weapon's whole name (the site's
  // style sheet turns these labels upright, so long names fit the chart).
  for (const std::int32_t w : shown) {
    std::fprintf(out, "    <td colspan=2 align=center class=sbg>%s</td>\n", WeaponName(m, w));
  }
  std::fputs("    <td colspan=2 align=center class=sbg>Suicides</td>\n", out);
  std::fputs("        </tr>\n", out);
  CloseFrame(out);
}

void TablePlayerFragsDeaths(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                            WeaponModeVariant variant) {
  // These are the same guards as the usage chart, so both tables agree on when a mode is missing.
  if (variant != 0 && variant != 1) return;
  if (!ModeAvailable(out, gInfo, variant)) return;
  const PlInfo* player = CurrentPlayer(page, players);
  if (player == nullptr) return;
  const std::int32_t m = gInfo.gameMode;
  const PlayerFigures f = FiguresOf(*player, variant);
  const std::vector<std::int32_t> shown = ShownWeapons(gInfo, f);

  OpenFrame(out, gInfo, Frame::kPlain);
  std::fputs("  <tr><td class=title>\n", out);
  std::fprintf(out, "      <span class=blue>%s</span> Frags, Deaths, Suicides", ModeTitle(variant));
  std::fputs("</td></tr>\n", out);
  OpenDataRow(out);
  std::fputs("  <table cellpadding=0 cellspacing=1 border=0><tr>\n", out);
  std::fputs("    <td align=center class=sbg>&nbsp;Frags&nbsp;</td>\n", out);
  std::fputs("    <td align=center class=sbg>&nbsp;F %&nbsp;</td>\n", out);
  std::fputs("    <td align=center class=sbg>&nbsp;Deaths&nbsp;</td>\n", out);
  std::fputs("    <td align=center class=sbg>&nbsp;D %&nbsp;</td>\n", out);
  std::fputs("    <td class=sbg>&nbsp;Weapons</td></tr>\n", out);

  // Rows follow the shown order, and each share is that weapon's frags or deaths over all of the
  // player's incidents.
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const std::int32_t w = shown[k];
    const char* colour = SpectrumClass(static_cast<std::int64_t>(k));
    const std::int32_t frags = CountAt(*f.frags, w);
    const std::int32_t deaths = CountAt(*f.deaths, w);
    std::fprintf(out, "    <tr><td align=center class=sbg>%d</td>\n", frags);
    std::fprintf(out, "    <td align=right class=%s><span class=small>%4.1f%%</span></td>\n",
                 colour, Percent(frags, f.incidents));
    std::fprintf(out, "    <td align=center class=sbg>%d</td>\n", deaths);
    std::fprintf(out, "    <td align=right class=%s><span class=small>%4.1f%%</span></td>\n",
                 colour, Percent(deaths, f.incidents));
    std::fprintf(out, "    <td nowrap class=sbg>&nbsp;%s&nbsp;</td></tr>\n", WeaponName(m, w));
  }

  std::fputs("    <tr>\n", out);
  // The totals row puts each total with its share under the Frags and Deaths columns. The fifth
  // cell stays blank under Weapons.
  for (const std::int32_t total : {f.fragTotal, f.deathTotal}) {
    std::fprintf(out, "    <td align=center class=sbg><span class=blue>%d</span></td>\n", total);
    std::fprintf(out, "    <td align=right class=sbg>%4.1f%%</td>\n", Percent(total, f.incidents));
  }
  std::fputs("    <td class=small>&nbsp;</td></tr>\n", out);
  std::fputs("    <tr><td colspan=5 class=small>&nbsp;</td></tr>\n", out);

  // The two leading cells are blanked so the suicide header and figures sit under the Deaths and D
  // % columns.
  std::fputs("    <tr>\n", out);
  std::fputs("    <td colspan=2 class=small>&nbsp;</td>\n", out);
  std::fputs("    <td align=center class=sbg>&nbsp;Suis&nbsp;</td>\n", out);
  std::fputs("    <td align=center class=sbg>&nbsp;S %&nbsp;</td>\n", out);
  std::fputs("    <td class=small>&nbsp;</td></tr>\n", out);
  std::fputs("    <tr>\n", out);
  std::fputs("    <td colspan=2 class=small>&nbsp;</td>\n", out);
  std::fprintf(out, "    <td align=center class=sbg><span class=blue>%d</span></td>\n",
               f.suicideTotal);
  std::fprintf(out, "    <td align=right class=s10><span class=small>%4.1f%%</span></td>\n",
               Percent(f.suicideTotal, f.incidents));
  std::fputs("    <td nowrap class=sbg>&nbsp;Damage type summery&nbsp;</td></tr>\n", out);
  CloseFrame(out);
}

void TablePlayerList(std::FILE* out, const StatsInfo& gInfo, Players players,
                     PlayerListVariant variant, const HtmlPaths* links) {
  // Only variant 0 writes a list; other values write nothing.
  if (variant != 0) return;
  std::int32_t n = gInfo.buddyCount;
  if (n <= 0) {
    // No buddies configured (BuddyMode=0 and no BuddyN=) is the default,
    // not an error: the Buddies page says so in one line.
    if (n < 0) {
      // A negative count is only reported on the console, and the page gets nothing for this
      // table.
      Print("Error: TablePlayerList - number of players is %d <= 0\n", n);
    } else {
      NothingToShow(out, "no buddies are chosen (BuddyMode= or Buddy1= &hellip; Buddy20= in the configuration).");
    }
    return;
  }
  // The count is capped at kMaxBuddies, the size of the buddies array, so k never indexes past it.
  if (n > kMaxBuddies) n = kMaxBuddies;
  // A column count below 1 would divide by zero; one column is the least.
  const std::int32_t columns = gInfo.plRankedCols < 1 ? 1 : gInfo.plRankedCols;
  const std::array<std::int32_t, kMaxBuddies> buddies = gInfo.buddies;

  OpenFrame(out, gInfo, Frame::kCenterLast);
  std::fputs("  <tr><td class=title>", out);
  std::fprintf(out, "%s&nbsp;&nbsp;-&nbsp;&nbsp;<span class=blue>%d</span> in all</td></tr>",
               "List of Buddies", n);
  OpenDataRow(out);
  std::fputs("  <table cellpadding=1 cellspacing=1 border=0>\n", out);
  std::fputs("    <tr>\n", out);
  for (std::int32_t j = 0; j < columns; ++j) {
    std::fputs("    <td align=center width=15 class=sbg>N\260</td>\n", out);
    std::fputs("    <td align=center class=sbg>Player</td>\n", out);
  }
  std::fputs("    </tr>\n", out);

  // This is ceiling division: 7 buddies in 3 columns need 3 rows.
  const std::int32_t rows = (n + columns - 1) / columns;
  for (std::int32_t r = 0; r < rows; ++r) {
    std::fputs("    <tr>", out);
    for (std::int32_t j = 0; j < columns; ++j) {
      // Numbers run down each column first. With 3 rows, column 1 of row 0 holds k = 3, the fourth
      // buddy.
      const std::int32_t k = rows * j + r;
      if (k < n) {
        const std::int32_t position = buddies[static_cast<std::size_t>(k)];
        // A stored position outside the player array still gets its number cell, but the name cell
        // is left blank.
        const bool known = position >= 0 && static_cast<std::size_t>(position) < players.size();
        std::fprintf(out, "<td align=right class=%s><span class=small>&nbsp;%d&nbsp;</span></td>",
                     SpectrumClass(k), k + 1);
        if (known) {
          std::fprintf(out, "<td nowrap class=small %s>&nbsp;&nbsp;%s&nbsp;&nbsp;</td>", kNameCell,
                       LinkedPlayerName(links, gInfo, *players[static_cast<std::size_t>(position)]).c_str());
        } else {
          std::fputs("<td nowrap class=small>&nbsp;&nbsp;&nbsp;&nbsp;</td>", out);
        }
      } else {
        // Cells past the last buddy are blanked across both columns. With 7 buddies and 3 rows,
        // column 2 of row 1 gives k = 7, which is not below n.
        std::fputs("<td colspan=2 class=small>&nbsp;</td>", out);
      }
    }
    std::fputs("</tr>\n", out);
  }
  CloseFrame(out);
}

}  // namespace vortally
