// Map tables: the column chart of players (or a player's net frags per hour)
// per map run and the list of map runs with times and counts. Both show the
// most recent map runs only.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "statsgen/stats/counts.h"
#include "statsgen/input/dates.h"
#include "statsgen/site/html_escape.h"
#include "statsgen/site/html_writer.h"
#include "statsgen/stats/map_runs.h"
#include "statsgen/stats/rows.h"
#include "statsgen/site/tables.h"

namespace vortally {

namespace {

// A number written top to bottom: every character followed by a line break,
// a single character as it stands.
std::string Vertical(std::int64_t value) {
  const std::string digits = std::to_string(value);
  if (digits.size() == 1) return digits;
  std::string text;
  for (char ch : digits) {
    text += ch;
    text += "<br>";
  }
  return text;
}

// The label of the closing row of the map lists, which averages each column
// over the map runs listed.
constexpr const char* kAverageLabel = "Average per map run -&gt;";

bool Played(const PlInfo& p, std::int32_t m) {
  return std::int64_t{CountAt(p.mapFrags, m)} + CountAt(p.mapDeaths, m) +
             CountAt(p.mapSuicides, m) !=
         0;
}

// The map runs a table shows, oldest first. Variant 0 takes the last
// `mapsShown` map runs of the server; variant 1 the last `mapsShown` map runs
// that the player played (none when the setting is 0 or below).
std::vector<std::int32_t> MapWindow(const StatsInfo& gInfo, const PlInfo* player) {
  const std::int32_t shown = gInfo.mapsShown;
  std::vector<std::int32_t> runs;
  if (player == nullptr) {
    const std::int32_t n = gInfo.levelChanges;
    const std::int64_t first = n > shown ? std::int64_t{n} - shown : 0;
    for (std::int64_t m = std::max<std::int64_t>(first, 0); m < n; ++m) {
      runs.push_back(static_cast<std::int32_t>(m));
    }
    return runs;
  }
  // Only a map run with a count can have been played: those are looked at,
  // newest first, instead of every map run of the server.
  std::vector<std::int32_t> counted;
  for (const MapRunCounts* counts : {&player->mapFrags, &player->mapDeaths, &player->mapSuicides}) {
    for (const MapRunCounts::Entry& e : counts->entries()) {
      if (e.run < gInfo.uniqueMaps) counted.push_back(e.run);
    }
  }
  std::sort(counted.begin(), counted.end(), std::greater<>());
  counted.erase(std::unique(counted.begin(), counted.end()), counted.end());
  for (const std::int32_t m : counted) {
    if (std::ssize(runs) >= shown) break;
    if (Played(*player, m)) runs.push_back(m);
  }
  std::reverse(runs.begin(), runs.end());
  return runs;
}

// The player of a player-page variant; nullptr when the log has no incident
// times (such a table writes nothing) or no player is current.
const PlInfo* TimedPlayer(const StatsInfo& gInfo, const PageContext& page, Players players) {
  if (!gInfo.carries(vor::kColDate)) return nullptr;
  return CurrentPlayer(page, players);
}

// First and last meta line of map run m.
std::int32_t FirstLine(const StatsInfo& gInfo, std::int32_t m) {
  return CountAt(gInfo.gleveloffset, m);
}
std::int32_t LastLine(const StatsInfo& gInfo, std::int32_t m) {
  return CountAt(gInfo.gleveloffset, std::int64_t{m} + 1) - 1;
}

// Display name of the map run that line b belongs to.
std::string MapNameOfLine(const StatsInfo& gInfo, std::int32_t b) {
  if (b < 0 || static_cast<std::size_t>(b) >= gInfo.frags.size()) return "";
  const std::int32_t run = gInfo.frags[static_cast<std::size_t>(b)][kMapRun];
  if (run < 0 || static_cast<std::size_t>(run) >= gInfo.mapNames.size()) return "";
  return gInfo.mapNames[static_cast<std::size_t>(run)];
}

}  // namespace

namespace {

// The vertical scale of a column chart: its top and bottom values and the
// pixel heights over and under the axis.
struct ChartScale {
  std::int64_t top = 1, bottom = 0, total = 0;
  std::int64_t height = 0, range = 1, below = 0, above = 0;
};

ChartScale ScaleOf(const StatsInfo& gInfo, const std::vector<std::int64_t>& values) {
  ChartScale c;
  for (const std::int64_t v : values) {
    c.top = std::max(c.top, v);
    c.bottom = std::min(c.bottom, v);
    c.total += v;
  }
  c.height = gInfo.height;
  c.range = c.top - c.bottom != 0 ? c.top - c.bottom : 1;
  c.below = c.height * -c.bottom / c.range + 1;  // space under the axis
  c.above = c.height * c.top / c.range + 1;      // space over the axis
  return c;
}

// A column of the players-per-map chart.
void PlayersColumn(std::FILE* out, std::int64_t v, const ChartScale& c, const char* colour) {
  std::fputs("      <td valign=bottom>\n", out);
  std::fprintf(out, "      <table cellspacing=0 border=0 height=%lld>\n", static_cast<long long>(v * c.height / c.top));
  std::fprintf(out, "         <tr><td valign=center align=center class=%s>\n", colour);
  std::fprintf(out, "             <span class=small>%s</span></td></tr>\n", Vertical(v).c_str());
  std::fputs("      </table></td>\n", out);
}

// A column of the frags-per-hour chart, which may reach below the axis.
void FphColumn(std::FILE* out, std::int64_t v, const ChartScale& c, const char* colour) {
  const bool negative = v < 0;
  const char* align = negative ? "top" : "bottom";
  const std::int64_t bar = std::llabs(v) * c.height / c.range;
  // Short negative numbers fit on one line when the chart goes only a
  // little below the axis.
  const std::string text = (v > -10 && v < 0 && c.bottom > -5) ? std::to_string(v) : Vertical(v);
  std::fprintf(out, "      <td valign=%s>\n", align);
  if (negative) {
    std::fprintf(out, "      <table cellspacing=0 border=0 height=%lld valign=top>\n", static_cast<long long>(c.above));
    std::fputs("         <tr><td align=center nowrap class=text>&nbsp;</td></tr></table>\n", out);
  }
  std::fprintf(out, "      <table cellspacing=0 border=0 height=%lld valign=%s>\n", static_cast<long long>(bar), align);
  std::fprintf(out, "        <tr><td align=center nowrap class=%s>\n", colour);
  std::fprintf(out, "            <span class=small>%s</span></td></tr></table>\n", text.c_str());
  if (!negative && c.bottom < 0) {
    std::fprintf(out, "      <table cellspacing=0 border=0 height=%lld valign=bottom>\n",
                 static_cast<long long>(c.below));
    std::fputs("         <tr><td align=center nowrap class=small>&nbsp;</td></tr></table>\n", out);
  }
  std::fputs("      </td>\n", out);
}

// Title and the scale at the chart's left.
void ChartHead(std::FILE* out, const StatsInfo& gInfo, MapChartVariant variant, const ChartScale& c,
               std::int64_t shown) {
  const bool players = variant == kChartPlayersPerMap;
  OpenFrame(out, gInfo, Frame::kCenter);
  std::fputs("  <tr><td class=title>\n", out);
  std::fprintf(out, "      &nbsp;&nbsp;%s per Map&nbsp;&nbsp;<br>\n", players ? "N\260 of Players" : "FPH");
  std::fputs("      <span class=small>&nbsp;&nbsp;( Last\n", out);
  std::fprintf(out, "      <span class=blue>%lld</span> of %d maps played, average %s: ", static_cast<long long>(shown),
               gInfo.levelChanges, players ? "PPM" : "FPH");
  std::fprintf(out, "      <span class=blue>%lld</span> )&nbsp;&nbsp;</span>\n", static_cast<long long>(c.total / shown));
  std::fputs("  </td></tr>\n", out);
  OpenDataRow(out);
  std::fputs("      <table cellpadding=0 border=0>\n", out);
  std::fprintf(out, "      <tr><td valign=bottom><table cellspacing=0 border=0 height=%lld>\n",
               static_cast<long long>(c.height));
  std::fprintf(out, "      <tr><td align=right valign=top    class=sbg>%3.1f</td></tr>\n", static_cast<double>(c.top));
  std::fprintf(out, "      <tr><td align=right valign=center class=sbg>%3.1f</td></tr>\n",
               static_cast<double>(c.top - c.bottom) * 0.5 + static_cast<double>(c.bottom));
  std::fprintf(out, "      <tr><td align=right valign=bottom class=sbg>%3.1f</td></tr>\n", static_cast<double>(c.bottom));
  std::fputs("      </table></td>\n", out);
}

}  // namespace

void TableGlobalPlPerMap(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                         MapChartVariant variant) {
  if (variant != kChartPlayersPerMap && variant != kChartPlayerFragsPerHour) return;
  const PlInfo* player = nullptr;
  if (variant == kChartPlayerFragsPerHour) {
    player = TimedPlayer(gInfo, page, players);
    if (player == nullptr) return;
  }
  const std::vector<std::int32_t> runs = MapWindow(gInfo, player);
  std::vector<std::int64_t> values;
  for (std::int32_t m : runs) {
    values.push_back(variant == kChartPlayersPerMap ? CountAt(gInfo.plpermap, m)
                                                    : getplFPH(gInfo, players, page.curPlayer, m));
  }
  const ChartScale scale = ScaleOf(gInfo, values);
  ChartHead(out, gInfo, variant, scale, std::max<std::int64_t>(std::ssize(runs), 1));
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const char* colour = SpectrumClass(runs[k]);
    if (variant == kChartPlayersPerMap) {
      PlayersColumn(out, values[k], scale, colour);
    } else {
      FphColumn(out, values[k], scale, colour);
    }
  }
  std::fputs("    </tr>\n", out);
  std::fputs("    <tr><td align=center class=sbg>N\260</td>\n", out);
  for (std::int32_t m : runs) {
    std::fprintf(out, "        <td align=center class=sbg>%s</td>\n", Vertical(m + 1).c_str());
  }
  std::fputs("    </tr></table>\n", out);
  std::fputs("  </td></tr>\n", out);
  std::fputs("</table>\n", out);
}

namespace {

// What a map list shows: whose map runs, which columns, and the sums of its
// closing row.
struct MapList {
  MapListVariant variant;
  const PlInfo* player;  // variant 1
  bool names, times, events;
  std::vector<const char*> columns;  // the count columns after Happenings/Netto
  std::int64_t sumE = 0, sumF = 0;
  std::vector<std::int64_t> sums;
};

void MapListHead(std::FILE* out, const StatsInfo& gInfo, const MapList& l) {
  OpenFrame(out, gInfo, Frame::kCenter);
  std::fputs("  <tr><td nowrap class=title>", out);
  if (l.variant == kMapListPlayer) {
    std::fputs("Frags per Hour & Times", out);
  } else {
    if (!l.names && !l.times) std::fputs("Map List", out);
    if (l.names) std::fputs("Map Names", out);
    if (l.names && l.times) std::fputs(" & ", out);
    if (l.times) std::fputs("Times", out);
  }
  std::fputs("</td></tr>\n", out);
  OpenDataRow(out);
  std::fputs("      <table cellpadding=1 border=0 align=center>\n", out);

  std::fputs("      <tr><td align=center class=sbg>&nbsp;N\260&nbsp;</td>\n", out);
  if (l.names) std::fputs("          <td nowrap class=sbg>&nbsp;Map Name&nbsp;</td>\n", out);
  if (l.times) {
    std::fputs("          <td class=sbg>&nbsp;Begin&nbsp;</td>\n", out);
    std::fputs("          <td nowrap class=sbg>&nbsp;Up Time&nbsp;</td>\n", out);
    std::fprintf(out, "          <td align=center class=bg>&nbsp;<span class=red>%s</span>&nbsp;</td>\n",
                 l.variant == kMapListPlayer ? "FPH" : "HPH");
  }
  std::fprintf(out, "          <td class=sbg>&nbsp;%s&nbsp;</td>\n",
               l.variant == kMapListPlayer ? "Netto" : "Happenings");
  for (std::size_t k = 0; k < l.columns.size(); ++k) {
    std::fprintf(out,
                 k < 3 ? "          <td class=sbg>&nbsp;%s&nbsp;</td>\n"
                       : "          <td align=center class=sbg>&nbsp;%s&nbsp;</td>\n",
                 l.columns[k]);
  }
  std::fputs("          </tr>\n", out);
}

// The count columns of map run m (lines b to e).
std::vector<std::int64_t> MapListCounts(const StatsInfo& gInfo, const PageContext& page, Players players,
                                        const MapList& l, std::int32_t m, std::int32_t b, std::int32_t e) {
  if (l.variant == kMapListServer) {
    std::array<std::int32_t, 3> fse{};
    PerRangeCountFSE(gInfo, b, e, fse, 0);
    std::vector<std::int64_t> counts = {fse[0], fse[1]};
    if (l.events) counts.push_back(fse[2]);
    return counts;
  }
  const PlInfo& p = *l.player;
  const MapRowHist rows = plMapRows(gInfo, players, page.curPlayer, m);
  return {CountAt(p.mapFrags, m),    CountAt(p.mapDeaths, m),
          CountAt(p.mapSuicides, m), getplMapsWon(gInfo, players, page.curPlayer, m),
          plLongestStreak(rows, 0),  plLongestStreak(rows, 1)};
}

// The row of map run m; adds its figures to the list's sums.
void MapListRow(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players, MapList& l,
                std::int32_t m, bool firstRow) {
  const std::int32_t b = FirstLine(gInfo, m);
  const std::int32_t e = LastLine(gInfo, m);
  const std::int64_t E = l.variant == kMapListServer
                             ? std::int64_t{e} - b + 1
                             : std::int64_t{CountAt(l.player->mapFrags, m)} - CountAt(l.player->mapDeaths, m) -
                                   CountAt(l.player->mapSuicides, m);
  std::int64_t F = 0;
  std::string duration;
  if (l.times) {
    const std::int32_t d = timediff(gInfo, b, e, 0, duration);
    if (d != 0 && d >= gInfo.minMapTime) F = static_cast<std::int64_t>(std::trunc(static_cast<double>(E) / (d / 3600.0)));
  }
  l.sumE += E;
  l.sumF += F;

  std::fputs("          <tr>\n", out);
  std::fprintf(out, "          <td align=right class=sbg>%d&nbsp;</td>\n", m + 1);
  if (l.names) {
    std::fputs("          <td nowrap class=small>&nbsp;", out);
    WriteHtmlEscaped(out, MapNameOfLine(gInfo, b));
    std::fputs("&nbsp;</td>\n", out);
  }
  if (l.times) {
    std::string text;
    chardate(gInfo, b, firstRow ? 3 : 2, text);
    std::fprintf(out, "          <td nowrap align=center class=small>&nbsp;%s&nbsp;</td>\n", text.c_str());
    std::fprintf(out, "          <td nowrap align=right class=small>&nbsp;%s&nbsp;</td>\n", duration.c_str());
    std::fprintf(out, "          <td align=right class=sbg>&nbsp;%lld&nbsp;</td>\n", static_cast<long long>(F));
  }
  std::fprintf(out, "          <td align=center class=small>%lld</td>\n", static_cast<long long>(E));
  const std::vector<std::int64_t> counts = MapListCounts(gInfo, page, players, l, m, b, e);
  for (std::size_t k = 0; k < counts.size(); ++k) {
    l.sums[k] += counts[k];
    if (l.variant == kMapListPlayer && k == 3) {
      std::fprintf(out, "          <td align=center class=sbg>&nbsp;<b>%lld</b> of %d&nbsp;</td>\n",
                   static_cast<long long>(counts[k]), CountAt(gInfo.plpermap, m));
    } else {
      std::fprintf(out, "          <td align=center class=small>%lld</td>\n", static_cast<long long>(counts[k]));
    }
  }
  std::fputs("      </tr>\n", out);
}

// Closing row: the averages per map run over the `rows` rows written. The
// rates stay whole numbers; the counts get one decimal, as a sum would not
// be an average.
void MapListAverages(std::FILE* out, const MapList& l, std::int64_t rows) {
  const std::int64_t r = std::max<std::int64_t>(rows, 1);
  const auto average = [r](std::int64_t sum) { return static_cast<double>(sum) / static_cast<double>(r); };
  std::fprintf(out, "      <tr><td align=center %sclass=small>%s</td>\n", l.times ? "" : "nowrap ",
               l.times ? "&nbsp;" : kAverageLabel);
  if (l.names) std::fputs("          <td nowrap class=small>&nbsp;</td>\n", out);
  if (l.times) {
    std::fputs("          <td class=small>&nbsp;</td>\n", out);
    std::fprintf(out, "          <td align=right nowrap class=small>%s</td>\n", kAverageLabel);
    std::fprintf(out, "          <td align=center class=sbg><span class=blue><b>%lld</b></span></td>\n",
                 static_cast<long long>(l.sumF / r));
  }
  std::fprintf(out, "          <td align=center class=sbg><span class=red><b>%4.1f</b></span></td>\n",
               average(l.sumE));
  for (const std::int64_t sum : l.sums) {
    std::fprintf(out, "          <td align=center class=sbg><span class=blue><b>%4.1f</b></span></td>\n",
                 average(sum));
  }
  std::fputs("      </tr></table>\n", out);
  std::fputs("      </td>\n", out);
  std::fputs("  </tr>\n", out);
  std::fputs("</table>\n\n", out);
}

}  // namespace

void TableGlobalMNPlPerMap(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                           MapListVariant variant) {
  if (variant != kMapListServer && variant != kMapListPlayer) return;
  MapList l{variant, nullptr, gInfo.carries(vor::kColMapRun), gInfo.carries(vor::kColDate), false, {}, 0, 0, {}};
  if (variant == kMapListPlayer) {
    l.player = TimedPlayer(gInfo, page, players);
    if (l.player == nullptr) return;
  }
  l.events = !(gInfo.gameMode > vor::kModeUnreal && !gInfo.carries(vor::kColEventOne) &&
               !gInfo.carries(vor::kColEventTwo));
  if (variant == kMapListServer) {
    l.columns = {"Frags", "Suis"};
    if (l.events) l.columns.push_back("Events");
  } else {
    l.columns = {"Frags", "Deaths", "Suis", "Placed", "F-Row", "D-Row"};
  }
  l.sums.assign(l.columns.size(), 0);
  const std::vector<std::int32_t> runs = MapWindow(gInfo, l.player);

  MapListHead(out, gInfo, l);
  bool firstRow = true;
  for (std::int32_t m : runs) {
    MapListRow(out, gInfo, page, players, l, m, firstRow);
    firstRow = false;
  }
  MapListAverages(out, l, std::ssize(runs));
}

}  // namespace vortally
