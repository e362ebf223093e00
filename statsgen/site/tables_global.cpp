// The general tables: misc run facts, the inventory of happenings and the
// overview of a player (or of the server).
#include <array>
#include <cstdio>
#include <iterator>

#include "statsgen/input/helpers.h"
#include "statsgen/site/html_writer.h"
#include "statsgen/stats/table_vocabulary.h"
#include "statsgen/site/tables.h"

namespace vortally {

void TableGlobalMisc(std::FILE* out, const StatsInfo& gInfo) {
  OpenFrame(out, gInfo, Frame::kPlain);
  std::fputs("  <tr><td nowrap class=title>&nbsp;&nbsp;Misc global info&nbsp;&nbsp;</td></tr>",
             out);
  std::fputs("  <tr><td>\n", out);
  std::fputs("  <table cellpadding=1 border=0>\n", out);
  std::fputs("    <tr><td align=center class=bg>N\260</td>\n", out);
  std::fputs("        <td align=center class=bg>Info</td></tr>\n", out);

  // Each count row puts its number in the first cell and its label in the second.
  std::fprintf(out, "    <tr><td align=right class=bg>&nbsp;%d&nbsp;</td>\n", gInfo.linesProcessed);
  std::fputs("        <td class=text>Total n\260 of lines processed</td></tr>\n", out);
  // Three count rows, in this order. Pseudo players are subtracted, so 52 unique names with 3
  // pseudo players show 49.
  const std::array<std::pair<std::int32_t, const char*>, 3> counts = {{
      {gInfo.playersServed, "Total n\260 of players served"},
      // The world and the teams are no players.
      {gInfo.uniquePlayers - gInfo.pseudoPlayers, "Unique player names"},
      {gInfo.levelChanges, "Level changes"},
  }};
  for (const auto& [number, label] : counts) {
    std::fprintf(out, "    <tr><td align=right class=bg>%d&nbsp;</td>\n", number);
    std::fprintf(out, "        <td class=text>%s</td></tr>\n", label);
  }

  std::fputs("    <tr><td nowrap class=sbg>&nbsp;Current date&nbsp;</td>\n", out);
  std::fprintf(out, "        <td nowrap class=text>%s&nbsp;</td></tr>\n",
               gInfo.currentDate.c_str());
  // The four time rows appear only when gInfo.carries reports the date column. Otherwise the table
  // ends after the current date.
  if (gInfo.carries(vor::kColDate)) {
    // Each label string carries its own row opening and first cell, and the value pointers refer
    // to strings held in gInfo.
    const std::array<std::pair<const char*, const std::string*>, 4> times = {{
        {"    <tr><td nowrap class=sbg>&nbsp;First frag&nbsp;</td>\n", &gInfo.firstIncident},
        {"    <tr><td class=sbg>&nbsp;Last frag</td>\n", &gInfo.lastIncident},
        {"    <tr><td class=sbg>&nbsp;Up time</td>\n", &gInfo.upTime},
        {"    <tr><td class=sbg>&nbsp;Map time</td>\n", &gInfo.mapTime},
    }};
    for (const auto& [label, value] : times) {
      std::fputs(label, out);
      std::fprintf(out, "        <td nowrap class=text>%s&nbsp;</td></tr>\n", value->c_str());
    }
  }
  CloseFrame(out, "\n\n");
}

void TableGlobalInventory(std::FILE* out, const StatsInfo& gInfo) {
  // The sum is taken in 64 bits so that three large 32-bit counts cannot overflow. For example,
  // 900 frags, 60 suicides and 40 events give 1000.
  const std::int64_t total =
      std::int64_t{gInfo.totalFrags} + gInfo.totalSuicides + gInfo.totalEvents;
  OpenFrame(out, gInfo, Frame::kPlain);
  TitleRow(out, "Inventory");
  OpenDataRow(out);
  std::fputs("  <table cellpadding=1 border=0 align=center>\n", out);
  // The doubled percent sign prints a literal percent before the total.
  std::fprintf(out,
               "    <tr><td align=right nowrap class=bg>&nbsp;%% of <span class=blue>%lld</span>"
               "&nbsp;</td>\n",
               static_cast<long long>(total));
  std::fputs("        <td align=center class=bg>N\260</td>\n", out);
  std::fputs("        <td class=text>&nbsp;</td></tr>\n", out);

  std::fprintf(out, "    <tr><td align=right class=text>%4.1f%%&nbsp;</td>",
               Percent(gInfo.totalFrags, static_cast<double>(total)));
  std::fprintf(out, "        <td align=center class=bg>%d</td>\n", gInfo.totalFrags);
  std::fputs("        <td nowrap class=text>Weapon related frags</td></tr>\n", out);

  std::fprintf(out, "    <tr><td align=right class=text>%4.1f%%</td>",
               Percent(gInfo.totalSuicides, static_cast<double>(total)));
  std::fprintf(out, "        <td align=center class=bg>%d</td>\n", gInfo.totalSuicides);
  std::fputs("        <td class=text>Suicides</td></tr>\n", out);

  // The events row is dropped when there are no events, but the total above already includes them,
  // so the rows still add up to it.
  if (gInfo.totalEvents > 0) {
    std::fprintf(out, "    <tr><td align=right class=text>%4.1f%%</td>",
                 Percent(gInfo.totalEvents, static_cast<double>(total)));
    std::fprintf(out, "        <td align=center class=bg>%d</td>\n", gInfo.totalEvents);
    std::fputs("        <td class=text>Events</td></tr>\n", out);
  }

  std::fputs("    <tr><td class=text>&nbsp;</td>", out);
  std::fprintf(out,
               "        <td align=right class=bg><span class=blue><b>&nbsp;%lld&nbsp;</b></span>"
               "</td>\n",
               static_cast<long long>(total));
  std::fputs("        <td nowrap class=bg>Total n\260 of happenings</td></tr>\n", out);
  CloseFrame(out);
}

namespace {

// The figures of an overview: up to four bars, and the player's netto and
// incidents below them.
struct OverviewFigures {
  // Up to four bar figures; rows says how many are drawn, 3 by default and 4 when a player page
  // has event data.
  std::array<std::int32_t, 4> values{};
  std::int32_t rows = 3;
  std::int32_t netto = 0;
  std::int32_t incidents = 0;
};

// Without a player, the values are the server's frags, suicides and events; netto and incidents
// stay 0 and rows stays 3.
OverviewFigures FiguresOf(const StatsInfo& gInfo, const PlInfo* player) {
  OverviewFigures f;
  if (player == nullptr) {
    f.values = {gInfo.totalFrags, gInfo.totalSuicides, gInfo.totalEvents, 0};
    return f;
  }
  const std::int32_t frags = SUM(player->weaponFrags, WeaponCount(gInfo));
  const std::int32_t deaths = SUM(player->weaponDeaths, WeaponCount(gInfo));
  const std::int32_t suicides = SUM(player->suicidesPerType, SuicideTypeCount(gInfo));
  // For example, 30 frags, 20 deaths and 2 suicides give a netto of 8 and 52 incidents.
  f.netto = frags - deaths - suicides;
  f.incidents = frags + deaths + suicides;
  f.values = {frags, deaths, suicides, 0};
  // A fourth bar for events is added only when event data exists, and rows is raised to match.
  if (gInfo.hasEventData()) {
    f.values[3] = SUM(player->eventsPerType, EventCount(gInfo));
    f.rows = 4;
  }
  return f;
}

// The player's netto, incidents and netto share under the bars.
void OverviewNetto(std::FILE* out, const OverviewFigures& f) {
  // A spacer row and a header row come before the three rows of netto, incidents and netto share.
  std::fputs("    <tr><td colspan=3 class=text>&nbsp;</td></tr>\n", out);
  std::fputs("    <tr><td class=text>&nbsp;</td>\n", out);
  std::fputs("        <td align=center class=bg>N\260</td>\n", out);
  std::fputs("    <td class=text>&nbsp;</td></tr>\n", out);
  const char* const rowStart = "    <tr><td align=right class=text>&nbsp;</td>\n";
  std::fputs(rowStart, out);
  std::fprintf(out, "        <td align=center class=bg>&nbsp;%d&nbsp;</td>\n", f.netto);
  std::fputs("        <td nowrap class=text>&nbsp;Netto&nbsp;</td></tr>\n", out);
  std::fputs(rowStart, out);
  std::fprintf(out, "        <td align=center class=bg>&nbsp;%d&nbsp;</td>\n", f.incidents);
  std::fputs("        <td nowrap class=text>&nbsp;Incidents&nbsp;</td></tr>\n", out);
  std::fputs(rowStart, out);
  std::fprintf(out, "        <td align=center class=bg><span class=red>&nbsp;<b>%4.1f%%</b>&nbsp;</span></td>\n",
               Percent(f.netto, f.incidents));
  std::fputs("        <td nowrap class=text><span class=blue>&nbsp;<b>Netto%</b></span></td></tr>\n", out);
}

// Title and bar labels, indexed by OverviewVariant.
constexpr const char* kOverviewLabels[][5] = {
    {"Inventory", "Frags", "Suicides", "Events", ""},
    {"Overview", "Frags", "Deaths", "Suicides", "Events"},
};
// Ties the label table to the variant enum, so a new variant without its labels fails to compile.
static_assert(std::size(kOverviewLabels) == kOverviewPlayer + 1, "one row per overview variant");

}  // namespace

void TableOverview(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players, OverviewVariant variant) {
  // Any other variant value writes nothing.
  if (variant != kOverviewServer && variant != kOverviewPlayer) return;
  const PlInfo* player = CurrentPlayer(page, players);
  // The player variant needs a current player; the server variant draws server figures even on a
  // player page.
  if (variant == kOverviewPlayer && player == nullptr) return;
  const OverviewFigures f = FiguresOf(gInfo, variant == kOverviewPlayer ? player : nullptr);
  // The total covers only the drawn bars, so a player's deaths count in it: 30, 20 and 2 give 52.
  const std::int32_t total = SUM(f.values, f.rows);
  // The largest drawn value is raised to at least 1, so bars are scaled against a positive maximum
  // even when every figure is zero.
  std::int32_t top = MAX(f.values, f.rows, -1);
  if (top < 1) top = 1;
  // Entry 0 of the labels row is the title and entries 1 to 4 name the bars, hence the k + 1
  // below.
  const char* const* labels = kOverviewLabels[variant];
  // Connects come from the current player whenever there is one, in either variant, and are 0
  // otherwise.
  const std::int32_t connects = player != nullptr ? player->connects : 0;

  OpenFrame(out, gInfo, Frame::kCenter);
  std::fprintf(out, "  <tr><td class=title>%s<br>\n", labels[0]);
  // A count of exactly one gets a space instead of the plural s.
  std::fprintf(out, " <span class=small>( <span class=blue>%d</span> map run%s )</span></td></tr>\n ", connects,
               connects == 1 ? " " : "s");
  OpenDataRow(out);
  std::fputs("  <table cellpadding=0 border=0 cellspacing=1>\n", out);
  std::fprintf(out, "    <tr><td align=right nowrap class=bg>%% of <span class=blue>%d</span>&nbsp;</td>\n", total);
  std::fputs("        <td align=center class=bg>N\260</td>\n", out);
  std::fputs("        <td class=bg>&nbsp;</td></tr>\n", out);
  for (std::int32_t k = 0; k < f.rows; ++k) {
    // The share divides by the total, with a total below 1 replaced by 1.
    const float share = static_cast<float>(Percent(f.values[k], total < 1 ? 1 : total));
    // The bar width comes from the value scaled against top within gInfo.width, and the colour
    // class from the row index.
    ShareBarCell(out, BarWidth(f.values[k], gInfo.width, top), SpectrumClass(k), share);
    std::fprintf(out, "      <td align=center class=bg>&nbsp;%d</td>\n", f.values[k]);
    std::fprintf(out, "      <td nowrap class=text>&nbsp;%s&nbsp;</td>\n", labels[k + 1]);
    std::fputs("   </tr>\n", out);
  }
  TotalRowStart(out);
  SumCell(out, std::int64_t{total});
  std::fputs("       <td class=text>&nbsp;</td></tr>\n", out);
  // Only player overviews get the netto block under the total row.
  if (variant == kOverviewPlayer) OverviewNetto(out, f);
  CloseFrameIndented(out);
}

}  // namespace vortally
