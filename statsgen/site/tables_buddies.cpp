// Buddy comparison tables: one column per buddy, one row per weapon, type,
// event, class or overall figure, each cell coloured by the band its value
// falls into, like a heat map.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "statsgen/input/helpers.h"
#include "statsgen/console.h"
#include "statsgen/site/html_writer.h"
#include "statsgen/stats/table_vocabulary.h"
#include "statsgen/site/tables.h"

namespace vortally {

namespace {

// Events count as shown in the overview in every game mode but 0 that logs
// one- or two-player events.
bool OverviewShowsEvents(const StatsInfo& gInfo) {
  return gInfo.hasEventData();
}

std::int32_t Sum(const Counts& values, std::int32_t n) {
  return SUM(values, std::min<std::int32_t>(n, static_cast<std::int32_t>(values.size())));
}

// The seven overview figures of one buddy.
void FillOverview(const StatsInfo& gInfo, const PlInfo& p, std::vector<std::int32_t>& column) {
  const std::int32_t frags = Sum(p.weaponFrags, WeaponCount(gInfo));
  const std::int32_t deaths = Sum(p.weaponDeaths, WeaponCount(gInfo));
  const std::int32_t suicides = Sum(p.suicidesPerType, SuicideTypeCount(gInfo));
  const std::int32_t events = OverviewShowsEvents(gInfo) ? Sum(p.eventsPerType, EventCount(gInfo)) : 0;
  const std::int32_t incidents = frags + deaths + suicides;
  const std::int32_t netto = frags - deaths - suicides;
  column = {
      frags,
      deaths,
      suicides,
      events,
      incidents,
      netto,
      static_cast<std::int32_t>(std::trunc(netto * 100.0 / (incidents == 0 ? 1 : incidents)))};
}

// Value bands of the colour legend: band 0 holds the largest values.
struct Band {
  std::int64_t lo = 0;
  std::int64_t hi = 0;
  std::int32_t grade = 0;
};

std::vector<Band> MakeBands(std::int64_t top, std::int32_t used) {
  std::vector<Band> bands(static_cast<std::size_t>(used));
  if (used == 0) return bands;
  const double span = static_cast<double>(top) / used;
  const double step = 10.0 / used;
  for (std::int32_t k = 0; k < used; ++k) {
    Band& band = bands[static_cast<std::size_t>(k)];
    band.lo = static_cast<std::int64_t>(std::trunc((used - k - 1) * span)) + 1;
    band.hi = k == 0 ? top : static_cast<std::int64_t>(std::trunc((used - k) * span));
    band.grade = static_cast<std::int32_t>(std::trunc(k * step));
  }
  return bands;
}

// Grade of the first band that holds v; 9 for a value outside every band.
std::int32_t GradeOf(const std::vector<Band>& bands, std::int64_t v) {
  for (const Band& band : bands) {
    if (band.lo <= v && v <= band.hi) return band.grade;
  }
  return 9;
}

// The score of event r in points (the score file keeps tenths).
double EventPoints(const StatsInfo& gInfo, std::int32_t r) {
  return r < kMaxEvents ? gInfo.eventScore[r] / 10.0 : 0.0;
}

// What one buddy table needs before it can be drawn.
enum class BuddyNeeds { kNothing, kEvents, kRoles, kNotYet };

// One buddy table: its title and sum heading, what it needs, its rows (their
// count and names) and the figure of a buddy in row r. The overview fills
// its column at once (FillOverview) and has no figure function.
struct BuddyTableDef {
  const char* title;
  const char* sumHeading;
  BuddyNeeds needs;
  std::int32_t (*rowCount)(const StatsInfo& gInfo);
  std::string (*rowName)(const StatsInfo& gInfo, std::int32_t r);
  std::int32_t (*figure)(const StatsInfo& gInfo, const PlInfo& p, std::int32_t r);
};

constexpr const char* kOverviewRows[] = {"Frags", "Deaths", "Suicides", "Events", "Incidents", "Netto", "Netto%"};
// The last three overview rows are shown uncoloured and left out of the sums.
constexpr std::int32_t kOverviewExtraRows = 3;

std::int32_t Weapons(const StatsInfo& gInfo) { return WeaponCount(gInfo); }
std::int32_t SuicideTypes(const StatsInfo& gInfo) { return SuicideTypeCount(gInfo); }
std::int32_t Events(const StatsInfo& gInfo) { return EventCount(gInfo); }
std::int32_t Roles(const StatsInfo& gInfo) { return RoleCount(gInfo.gameMode); }
std::string Weapon(const StatsInfo& gInfo, std::int32_t r) { return WeaponName(gInfo.gameMode, r); }

// Indexed by BuddyTableVariant.
constexpr BuddyTableDef kBuddyTables[] = {
    {"Overview", "Data", BuddyNeeds::kNothing,
     [](const StatsInfo&) { return static_cast<std::int32_t>(std::size(kOverviewRows)); },
     [](const StatsInfo&, std::int32_t r) { return std::string(kOverviewRows[r]); }, nullptr},
    {"Frags", "Frags", BuddyNeeds::kNothing, Weapons, Weapon,
     [](const StatsInfo&, const PlInfo& p, std::int32_t r) { return CountAt(p.weaponFrags, r); }},
    {"Deaths", "Deaths", BuddyNeeds::kNothing, Weapons, Weapon,
     [](const StatsInfo&, const PlInfo& p, std::int32_t r) { return CountAt(p.weaponDeaths, r); }},
    {"Suicides", "Suis", BuddyNeeds::kNothing, SuicideTypes,
     [](const StatsInfo& g, std::int32_t r) { return std::string(SuicideName(g.gameMode, r)); },
     [](const StatsInfo&, const PlInfo& p, std::int32_t r) { return CountAt(p.suicidesPerType, r); }},
    {"Events", "Events", BuddyNeeds::kEvents, Events,
     [](const StatsInfo& g, std::int32_t r) { return std::string(EventName(g.gameMode, r)); },
     [](const StatsInfo&, const PlInfo& p, std::int32_t r) { return CountAt(p.eventsPerType, r); }},
    {"Event Scores", "Scores", BuddyNeeds::kEvents, Events,
     [](const StatsInfo& g, std::int32_t r) { return Format("%s (%4.1f)", EventName(g.gameMode, r), EventPoints(g, r)); },
     [](const StatsInfo& g, const PlInfo& p, std::int32_t r) {
       return static_cast<std::int32_t>(std::trunc(CountAt(p.eventsPerType, r) * EventPoints(g, r)));
     }},
    {"Roles", "Roles", BuddyNeeds::kRoles, Roles,
     [](const StatsInfo& g, std::int32_t r) { return std::string(RoleName(g.gameMode, r)); },
     [](const StatsInfo&, const PlInfo& p, std::int32_t r) { return CountAt(p.roleIncidents, r); }},
    {"Frag Streaks", "", BuddyNeeds::kNotYet, nullptr, nullptr, nullptr},
    {"Death Streaks", "", BuddyNeeds::kNotYet, nullptr, nullptr, nullptr},
    {"Placed At", "", BuddyNeeds::kNotYet, nullptr, nullptr, nullptr},
};
static_assert(std::size(kBuddyTables) == kBuddyPlacedAt + 1, "one row per buddy table variant");

// Writes the notice and returns false when the table's data is missing.
bool BuddyDataAvailable(std::FILE* out, const StatsInfo& gInfo, BuddyNeeds needs) {
  const auto& flag = gInfo.metadata;
  if (needs == BuddyNeeds::kEvents && !(flag[11] != 0 && flag[12] != 0)) {
    NotAvailable(out, gInfo, Notice::kNoEvents);
    return false;
  }
  if (needs == BuddyNeeds::kRoles && !(flag[9] != 0 && flag[10] != 0)) {
    NotAvailable(out, gInfo, Notice::kNoRoles);
    return false;
  }
  if (needs == BuddyNeeds::kNotYet) {
    NotAvailable(out, gInfo, Notice::kNotYet);
    return false;
  }
  return true;
}

}  // namespace

void TableBuddyCalcMatrix(std::FILE* out, const StatsInfo& gInfo, Players players,
                          BuddyTableVariant variant) {
  if (variant < 0 || variant > kBuddyPlacedAt) return;
  const BuddyTableDef& def = kBuddyTables[variant];
  if (!BuddyDataAvailable(out, gInfo, def.needs)) return;

  const std::array<std::string, 3> labels = {def.title, def.sumHeading, "Player Sums"};
  std::vector<std::string> rowNames;
  for (std::int32_t r = 0; r < def.rowCount(gInfo); ++r) rowNames.push_back(def.rowName(gInfo, r));
  BuddyMatrixDims dims;
  dims.rows = static_cast<std::int32_t>(rowNames.size());
  dims.columns = std::clamp<std::int32_t>(gInfo.buddyCount, 0, kMaxBuddies);
  dims.extra = variant == kBuddyOverview ? kOverviewExtraRows : 0;

  CountMatrix cells(static_cast<std::size_t>(dims.columns),
                    std::vector<std::int32_t>(static_cast<std::size_t>(dims.rows), 0));
  for (std::int32_t b = 0; b < dims.columns; ++b) {
    const std::int32_t position = gInfo.buddies[b];
    if (position < 0 || static_cast<std::size_t>(position) >= players.size()) continue;
    const PlInfo& p = *players[position];
    std::vector<std::int32_t>& column = cells[static_cast<std::size_t>(b)];
    if (def.figure == nullptr) {
      FillOverview(gInfo, p, column);
      continue;
    }
    for (std::int32_t r = 0; r < dims.rows; ++r) column[r] = def.figure(gInfo, p, r);
  }
  TableBuddyShowMatrix(out, gInfo, dims, labels, rowNames, cells);
}

namespace {

// A comparison matrix as drawn: C buddy columns, R rows of which the last X
// are shown uncoloured and left out of the sums; missing cells read 0.
struct BuddyGrid {
  const CountMatrix& cells;
  const std::vector<std::string>& rowNames;
  std::int32_t C, R, X;

  std::int32_t cell(std::int32_t c, std::int32_t r) const {
    if (static_cast<std::size_t>(c) >= cells.size()) return 0;
    return CountAt(cells[static_cast<std::size_t>(c)], r);
  }
  std::string rowName(std::int32_t r) const {
    return static_cast<std::size_t>(r) < rowNames.size() ? rowNames[static_cast<std::size_t>(r)] : std::string();
  }
  bool ordinary(std::int32_t r) const { return r < R - X; }
};

void BuddyGridHead(std::FILE* out, const StatsInfo& gInfo, const BuddyGrid& g,
                   const std::array<std::string, 3>& labels) {
  OpenFrame(out, gInfo, Frame::kCenter);
  TitleRow(out, "Comparison&nbsp;&nbsp;-&nbsp;&nbsp;" + labels[0]);
  OpenDataRow(out);
  std::fprintf(out, "  <table cellpadding=1 cellspacing=1 border=0 %s>\n", gInfo.tableAttributes.c_str());
  std::fputs("    <tr>\n", out);
  std::fputs("    <td colspan=2 class=sbg>&nbsp;</td>\n", out);
  for (std::int32_t c = 0; c < g.C; ++c) {
    EvenColumnCell(out, c,
                   Format("<td align=right width=15 class=%s><span class=small>%d</span></td>", SpectrumClass(c),
                          c + 1));
  }
  std::fputs("\n", out);
  std::fprintf(out, "    <td align=center class=sbg><span class=blue>&nbsp;&nbsp;%s&nbsp;&nbsp;</span></td>\n",
               labels[1].c_str());
  std::fputs("    <td align=center class=sbg><em>&nbsp;&nbsp;Intensity&nbsp;&nbsp;</em></td></tr>\n", out);
}

// Row r with its sum and the legend cell of `band`.
void BuddyGridRow(std::FILE* out, const BuddyGrid& g, const std::vector<Band>& bands, std::int32_t r,
                  const Band& band) {
  std::fputs("    <tr>\n", out);
  std::fprintf(out, "    <td align=right nowrap class=sbg>&nbsp;%s&nbsp;</td>\n", g.rowName(r).c_str());
  std::fprintf(out, "    <td align=right class=sbg>%d</td>\n", r + 1);
  std::int64_t rowSum = 0;
  for (std::int32_t c = 0; c < g.C; ++c) {
    const std::int32_t v = g.cell(c, r);
    rowSum += v;
    if (r % 3 == 0) std::fputs("    ", out);
    if (v == 0) {
      std::fputs("<td class=sbg>&nbsp;</td>", out);
    } else if (g.ordinary(r)) {
      std::fprintf(out, "<td align=right class=%s><span class=small>%d</span></td>",
                   IntensityClass(GradeOf(bands, v)), v);
    } else {
      std::fprintf(out, "<td align=right class=sbg>%d</td>", v);
    }
  }
  std::fputs("\n", out);
  std::fprintf(out, "    <td align=right class=sbg>%lld&nbsp;</td>\n", static_cast<long long>(rowSum));
  LegendCell(out, IntensityClass(band.grade), band.lo, band.hi);
}

// Bottom row: each buddy's sum over the ordinary rows.
void BuddyGridBottom(std::FILE* out, const BuddyGrid& g, const std::string& label) {
  std::fputs("    <tr>\n", out);
  std::fprintf(out, "    <td align=right colspan=2 class=sbg><span class=blue>&nbsp;%s&nbsp;</span></td>\n",
               label.c_str());
  std::int64_t total = 0;
  for (std::int32_t c = 0; c < g.C; ++c) {
    std::int64_t columnSum = 0;
    for (std::int32_t r = 0; g.ordinary(r); ++r) columnSum += g.cell(c, r);
    total += columnSum;
    EvenColumnCell(out, c,
                   Format("<td align=right class=%s><span class=small>%lld</span></td>", SpectrumClass(c),
                          static_cast<long long>(columnSum)));
  }
  std::fputs("\n", out);
  std::fprintf(out, "    <td align=right class=sbg><span class=blue><b>%lld&nbsp;</b></span></td>\n",
               static_cast<long long>(total));
  std::fputs("    <td class=bg>&nbsp;</td></tr>\n", out);
}

}  // namespace

void TableBuddyShowMatrix(std::FILE* out, const StatsInfo& gInfo, const BuddyMatrixDims& dims,
                          const std::array<std::string, 3>& labels,
                          const std::vector<std::string>& rowNames, const CountMatrix& cells) {
  const BuddyGrid g{cells, rowNames, dims.columns, dims.rows,
                    std::clamp<std::int32_t>(dims.extra, 0, std::max(dims.rows, 0))};
  if (g.C <= 0 || g.R <= 0) {
    // Without buddies (the default) the tables stay empty without a word.
    if (gInfo.buddyCount > 0) Print("Error: TableBuddyShowMatrix matrix size is size %dx%d!\n", g.C, g.R);
    return;
  }
  // Largest value of the ordinary rows, and the rows that hold anything.
  std::int64_t top = 0;
  std::vector<std::int32_t> usedRows;
  for (std::int32_t r = 0; r < g.R; ++r) {
    bool used = false;
    for (std::int32_t c = 0; c < g.C; ++c) {
      const std::int32_t v = g.cell(c, r);
      if (g.ordinary(r)) top = std::max<std::int64_t>(top, v);
      used = used || v != 0;
    }
    if (used) usedRows.push_back(r);
  }
  const std::vector<Band> bands = MakeBands(top, static_cast<std::int32_t>(usedRows.size()));

  BuddyGridHead(out, gInfo, g, labels);
  for (std::size_t s = 0; s < usedRows.size(); ++s) BuddyGridRow(out, g, bands, usedRows[s], bands[s]);
  BuddyGridBottom(out, g, labels[2]);
  CloseFrame(out);
}

}  // namespace vortally
