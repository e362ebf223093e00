// Tables of frags and deaths per weapon, suicide type, event, player class
// and row length, and the weapon and class correlation matrices.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <span>

#include "statsgen/input/helpers.h"
#include "statsgen/console.h"
#include "statsgen/site/html_writer.h"
#include "statsgen/stats/table_vocabulary.h"
#include "statsgen/site/tables.h"

namespace vortally {

namespace {

// The kinds of items a variant lists.
enum class FDItems { kWeapons, kSuicideTypes, kEvents, kRoles, kStreaks };

// One variant of TableGlobalWeaponsFD: its titles and headings, the items it
// lists, whose figures it shows (a player's or the server's), its extra
// columns, and what a server table says in its place when it has no row
// (the player variants then write nothing, and the page leaves their
// section out).
struct WeaponsFDDef {
  const char* firstTitle;
  const char* secondTitle;
  const char* itemHeading;
  const char* noRows;  // nullptr for the player variants
  FDItems items;
  bool player;     // the current player's figures
  bool global;     // the title begins "Global N° of"
  bool scored;     // Points and Score columns (events)
  bool classes;    // E, F, D, S columns (player classes)
};
// Indexed by WeaponsFDVariant.
constexpr WeaponsFDDef kWeaponsFD[] = {
    {"Frags", "Deaths", "Weapon", "no frags were logged.", FDItems::kWeapons, false, true, false, false},
    {"Suicides", "Damage Types", "Form of Death", "no suicides were logged.", FDItems::kSuicideTypes, false,
     true, false, false},
    {"Suicides", "Damage Types", "Form of Death", nullptr, FDItems::kSuicideTypes, true, false, false, false},
    {"Events", "", "Event Types", "no events were logged.", FDItems::kEvents, false, true, true, false},
    {"Roles", "", "Player Classes", "no player classes were logged.", FDItems::kRoles, false, true, false,
     true},
    {"Events", "", "Event Types", nullptr, FDItems::kEvents, true, false, true, false},
    {"Roles", "", "Player Classes", nullptr, FDItems::kRoles, true, false, false, true},
    {"Frags", "Deaths/Suis", "Player Streaks", nullptr, FDItems::kStreaks, true, false, false, false},
};
static_assert(std::size(kWeaponsFD) == kFdPlayerStreaks + 1, "one row per weapons table variant");

// The data of one variant: n items, first column A, optional second column B,
// and for the class variants the four per-class arrays.
struct WeaponsFDData {
  std::int32_t n = 0;
  std::span<const std::int32_t> a;
  std::span<const std::int32_t> b;  // empty for the variants without B
  bool secondShown = false;
  const Counts* classes[4] = {nullptr, nullptr, nullptr, nullptr};  // E, F, D, S
};

std::int32_t ValueAt(std::span<const std::int32_t> values, std::int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)]
                                                               : 0;
}

// The figures a variant shows: the server's (player == nullptr) or a player's.
WeaponsFDData DataOf(const StatsInfo& gInfo, const PlInfo* player, const WeaponsFDDef& def) {
  const std::int32_t m = gInfo.gameMode;
  switch (def.items) {
    case FDItems::kWeapons:
      return {WeaponCount(gInfo), gInfo.weaponFrags, gInfo.victimWeaponFrags,
              gInfo.carries(vor::kColVictimWeapon), {}};
    case FDItems::kSuicideTypes:
      if (player != nullptr) {
        return {SuicideTypeCount(gInfo), player->suicidesPerType, player->incidentsPerType,
                EnvironmentCount(m) > 0, {}};
      }
      return {SuicideTypeCount(gInfo), gInfo.suicidesPerType, gInfo.incidentsPerType,
              EnvironmentCount(m) > 0, {}};
    case FDItems::kEvents:
      return {EventCount(gInfo), player != nullptr ? player->eventsPerType : gInfo.eventsPerType, {}, false, {}};
    case FDItems::kRoles:
      if (player != nullptr) {
        return {RoleCount(m), player->roleIncidents, {}, false,
                {&player->roleEvents, &player->roleFrags, &player->roleDeaths, &player->roleSuicides}};
      }
      return {RoleCount(m), gInfo.roleIncidents, {}, false,
              {&gInfo.roleEvents, &gInfo.roleFrags, &gInfo.roleDeaths, &gInfo.roleSuicides}};
    case FDItems::kStreaks:
      return {kRowLengths, player->fragRows, player->deathRows, true, {}};
  }
  return {};
}

const char* ItemName(FDItems items, std::int32_t m, std::int32_t i) {
  switch (items) {
    case FDItems::kWeapons: return WeaponName(m, i);
    case FDItems::kSuicideTypes: return SuicideName(m, i);
    case FDItems::kEvents: return EventName(m, i);
    default: return RoleName(m, i);
  }
}

// Sum of a column; the streak variant counts each row with its length.
std::int64_t ColumnSum(FDItems items, std::span<const std::int32_t> values, std::int32_t n) {
  std::int64_t sum = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    sum += std::int64_t{ValueAt(values, i)} * (items == FDItems::kStreaks ? i + 1 : 1);
  }
  return sum;
}

std::int32_t AtLeastOne(std::int32_t value) { return value < 1 ? 1 : value; }

float ColumnShare(std::int32_t value, std::int64_t sum) {
  return static_cast<float>(Percent(value, static_cast<double>(sum < 1 ? 1 : sum)));
}

// The column sums and bar scales of one table.
struct WeaponsFDScale {
  std::int64_t sumA = 0, sumB = 0;
  std::int32_t topA = 1, topB = 1;
};

WeaponsFDScale ScaleOf(const WeaponsFDDef& def, const WeaponsFDData& d) {
  WeaponsFDScale s;
  s.sumA = ColumnSum(def.items, d.a, d.n);
  s.sumB = ColumnSum(def.items, d.b, d.n);
  const std::int32_t maxA = MAX(d.a, d.n, -1);
  const std::int32_t maxB = MAX(d.b, d.n, -1);
  const std::int32_t maxAB = AtLeastOne(maxA > maxB ? maxA : maxB);
  // The weapon table scales both bars to the larger maximum, so that equal
  // frag and death counts give equal bars.
  const bool weapons = def.items == FDItems::kWeapons;
  s.topA = weapons ? maxAB : AtLeastOne(maxA);
  s.topB = weapons ? maxAB : AtLeastOne(maxB);
  return s;
}

// The title and the header row.
void WeaponsFDHead(std::FILE* out, const StatsInfo& gInfo, const WeaponsFDDef& def, bool second,
                   const WeaponsFDScale& s) {
  OpenFrame(out, gInfo, Frame::kCenter);
  std::fputs("  <tr><td class=title>\n", out);
  if (def.global) std::fputs("      Global N\260 of\n", out);
  if (def.items == FDItems::kWeapons) std::fputs("      <span class=blue>Weapon</span> related\n", out);
  if (def.items == FDItems::kStreaks) std::fputs("      Player Streaks&nbsp;&nbsp;-&nbsp;&nbsp;\n", out);
  std::fprintf(out, "      %s %c ", def.firstTitle, second ? '/' : ' ');
  if (second) std::fprintf(out, "      %s</td></tr>\n", def.secondTitle);

  OpenDataRow(out);
  std::fprintf(out, "  <table cellpadding=0 border=0 cellspacing=1 %s>\n", gInfo.tableAttributes.c_str());
  std::fputs("  <tr>\n", out);
  std::fputs("    <td align=right nowrap class=bg>% of Total N\260\n", out);
  std::fprintf(out, "       <span class=blue>%lld</span>&nbsp;&nbsp;<b>%s</b>&nbsp;</td>\n",
               static_cast<long long>(s.sumA), def.firstTitle);
  std::fputs("    <td align=center class=bg>&nbsp;N\260&nbsp;</td>\n", out);
  std::fprintf(out, "    <td align=center class=bg>&nbsp;%s&nbsp;</td>\n", def.itemHeading);
  if (second) {
    std::fputs("    <td align=center class=bg>&nbsp;N\260&nbsp;</td>\n", out);
    std::fprintf(out, "    <td nowrap class=bg>&nbsp;<b>%s</b>&nbsp;&nbsp;\n", def.secondTitle);
    std::fprintf(out, "       %% of Total N\260 <span class=blue>%lld</span></td>\n",
                 static_cast<long long>(s.sumB));
  }
  if (def.scored) {
    for (const char* heading : {"Points", "Score"}) {
      std::fprintf(out, "    <td align=center class=bg><span class=red>&nbsp;%s&nbsp;</span></td>\n", heading);
    }
  }
  if (def.classes) {
    for (const char* heading : {"E", "F", "D", "S"}) {
      std::fprintf(out,
                   "    <td align=center class=bg><span class=red>&nbsp;&nbsp;%s&nbsp;&nbsp;</span></td>\n",
                   heading);
    }
  }
  std::fputs("  </tr>\n", out);
}

// Row `row` (counted over the rows shown) for item i; adds an event row's
// points to `pointsTotal`.
void WeaponsFDRow(std::FILE* out, const StatsInfo& gInfo, const WeaponsFDDef& def, const WeaponsFDData& d,
                  const WeaponsFDScale& s, std::int32_t row, std::int32_t i, float& pointsTotal) {
  const std::int32_t a = ValueAt(d.a, i);
  const std::int32_t b = ValueAt(d.b, i);
  const bool second = d.secondShown;
  const char* colour = SpectrumClass(row);
  ShareBarCell(out, BarWidth(a, gInfo.width, s.topA), colour, ColumnShare(a, s.sumA));
  std::fprintf(out, "      <td align=center class=bg>&nbsp;%d&nbsp;</td>\n", a);
  const char* align = second ? "center" : "left";
  if (def.items == FDItems::kStreaks) {
    std::fprintf(out, "      <td align=%s nowrap class=text>&nbsp;<b>%d%s</b>&nbsp;%s&nbsp;</td>\n", align,
                 i + 1, i == kRowLengths - 1 ? "+" : "", "in a Row");
  } else {
    std::fprintf(out, "      <td align=%s nowrap class=text>&nbsp;%s&nbsp;</td>\n", align,
                 ItemName(def.items, gInfo.gameMode, i));
  }
  if (def.scored) {
    const std::int32_t score = i < kMaxEvents ? gInfo.eventScore[static_cast<std::size_t>(i)] : 0;
    const float points = static_cast<float>(a) * static_cast<float>(score) / 10.0f;
    pointsTotal += points;
    std::fprintf(out, "      <td align=center class=sbg>&nbsp;x&nbsp;%4.1f&nbsp;=&nbsp;</td>\n", score / 10.0);
    std::fprintf(out, "      <td align=center class=bg>&nbsp;%.1f&nbsp;</td>\n", static_cast<double>(points));
  }
  if (def.classes) {
    for (const Counts* counts : d.classes) {
      std::fprintf(out, "      <td align=center class=bg>&nbsp;%d&nbsp;</td>\n", CountAt(*counts, i));
    }
  }
  if (second) {
    std::fprintf(out, "      <td align=center class=bg>&nbsp;%d&nbsp;</td>\n", b);
    std::fprintf(out, "      <td><table width=%d><tr>\n", BarWidth(b, gInfo.width, s.topB));
    std::fprintf(out, "        <td class=%s><span class=text>%4.1f%%</span></td></tr></table></td>\n", colour,
                 static_cast<double>(ColumnShare(b, s.sumB)));
  }
  std::fputs("   </tr>\n", out);
}

void WeaponsFDTotals(std::FILE* out, const WeaponsFDDef& def, const WeaponsFDData& d, const WeaponsFDScale& s,
                     float pointsTotal) {
  TotalRowStart(out);
  SumCell(out, s.sumA);
  std::fputs("       <td class=text>&nbsp;</td>\n", out);
  if (d.secondShown) {
    SumCell(out, s.sumB);
    std::fputs("       <td class=text>&nbsp;</td>\n", out);
  }
  if (def.scored) {
    std::fputs("       <td class=text>&nbsp;</td>", out);
    SumCell(out, static_cast<double>(pointsTotal));
  }
  if (def.classes) {
    for (const Counts* counts : d.classes) SumCell(out, std::int64_t{SUM(*counts, d.n)});
  }
  std::fputs("   </tr>\n", out);
  CloseFrameIndented(out);
}

// Without event or class data a player page gets the notice (its section
// is then left out); the server's Events and Roles pages say it in a line.
// Returns false when the variant's data is missing.
bool WeaponsFDAvailable(std::FILE* out, const StatsInfo& gInfo, const WeaponsFDDef& def) {
  const bool noEvents = def.items == FDItems::kEvents && !gInfo.hasEventData();
  const bool noRoles = def.items == FDItems::kRoles && !gInfo.hasRoleData();
  if (!noEvents && !noRoles) return true;
  if (def.player) {
    NotAvailable(out, gInfo);
  } else {
    NothingToShow(out, Format("no %s are counted for %s.", noEvents ? "events" : "player classes", GameName(gInfo)));
  }
  return false;
}

}  // namespace

void TableGlobalWeaponsFD(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                          WeaponsFDVariant variant) {
  if (variant < 0 || variant > kFdPlayerStreaks) return;
  const WeaponsFDDef& def = kWeaponsFD[variant];
  if (!WeaponsFDAvailable(out, gInfo, def)) return;
  const PlInfo* player = def.player ? CurrentPlayer(page, players) : nullptr;
  if (def.player && player == nullptr) return;
  const WeaponsFDData d = DataOf(gInfo, player, def);

  bool anyRow = false;
  for (std::int32_t i = 0; i < d.n && !anyRow; ++i) anyRow = ValueAt(d.a, i) > 0 || ValueAt(d.b, i) > 0;
  if (!anyRow) {
    if (def.noRows != nullptr) NothingToShow(out, def.noRows);
    return;
  }
  const WeaponsFDScale scale = ScaleOf(def, d);
  WeaponsFDHead(out, gInfo, def, d.secondShown, scale);
  // One row per item with anything to show.
  std::int32_t row = -1;
  float pointsTotal = 0.0f;
  for (std::int32_t i = 0; i < d.n; ++i) {
    if (ValueAt(d.a, i) <= 0 && ValueAt(d.b, i) <= 0) continue;
    WeaponsFDRow(out, gInfo, def, d, scale, ++row, i, pointsTotal);
  }
  WeaponsFDTotals(out, def, d, scale, pointsTotal);
}

namespace {

// One correlation matrix: what its rows are, and the headings of its row
// and column sums.
struct CorrelationDef {
  const char* kind;
  const char* rowSum;
  const char* columnSum;
};
// Indexed by CorrelationVariant.
constexpr CorrelationDef kCorrelations[] = {
    {"Weapon", "Frags", "Deaths"},
    {"Role", "Frags", "Deaths"},
    {"Role", "F+D", ""},
};
static_assert(std::size(kCorrelations) == kCorrPlayerRoles + 1, "one row per correlation variant");

// A square work copy of n x n cells, so that a smaller stored matrix reads
// as zeros.
CountMatrix SquareCells(const CountMatrix& source, std::int32_t n) {
  CountMatrix cells(static_cast<std::size_t>(n), Counts(static_cast<std::size_t>(n), 0));
  for (std::int32_t i = 0; i < n && static_cast<std::size_t>(i) < source.size(); ++i) {
    for (std::int32_t j = 0; j < n; ++j) {
      cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = CountAt(source[static_cast<std::size_t>(i)], j);
    }
  }
  return cells;
}

void CorrelationHead(std::FILE* out, const StatsInfo& gInfo, const CorrelationDef& def, std::int32_t n) {
  OpenFrame(out, gInfo, Frame::kCenter);
  std::fprintf(out, "  <tr><td class=title>Correlation&nbsp;&nbsp;-&nbsp;&nbsp;%s Frags/Deaths</b></td></tr>\n",
               def.kind);
  OpenDataRow(out);
  std::fprintf(out, "  <table cellpadding=1 cellspacing=1 border=0 %s>\n", gInfo.tableAttributes.c_str());
  std::fputs("    <tr>\n", out);
  std::fprintf(out, "    <td align=center class=sbg>%s</td>\n", def.kind);
  std::fputs("    <td align=center width=15 class=sbg>&nbsp;</td>\n", out);
  for (std::int32_t j = 0; j < n; ++j) EvenColumnCell(out, j, Format("<td align=right width=15 class=sbg>%d</td>", j));
  std::fputs("\n", out);
  std::fprintf(out, "    <td align=center class=sbg>&nbsp;&nbsp;<span class=blue>%s</span>&nbsp;&nbsp;</td>\n",
               def.rowSum);
  std::fputs("    <td align=center class=sbg>&nbsp;&nbsp;<em>Intensity</em>&nbsp;&nbsp;</td></tr>\n", out);
}

// Row i with its sum and its legend cell.
void CorrelationRow(std::FILE* out, const CountMatrix& cells, const char* name, std::int32_t i, std::int32_t n,
                    double top) {
  const double span = top / n;
  const double step = 10.0 / n;
  const double grade = (top + 1.0) / 10.0;
  const Counts& row = cells[static_cast<std::size_t>(i)];
  std::fputs("    <tr>\n", out);
  std::fprintf(out, "    <td align=right nowrap class=sbg>&nbsp;&nbsp;%s&nbsp;&nbsp;</td>\n", name);
  std::fprintf(out, "    <td align=right class=sbg>%d</td>\n", i);
  std::int64_t rowSum = 0;
  for (std::int32_t j = 0; j < n; ++j) {
    if (i % 3 == 0) std::fputs("    ", out);
    const std::int32_t v = row[static_cast<std::size_t>(j)];
    if (v != 0) {
      rowSum += v;
      const auto g = static_cast<std::int64_t>(std::trunc(v / grade));
      std::fprintf(out, "<td align=right class=%s><span class=small>%d</span></td>", IntensityClass(9 - g), v);
    } else {
      std::fputs("<td align=right class=sbg>&nbsp;</td>", out);
    }
  }
  std::fprintf(out, "\n    <td align=right class=sbg>%lld&nbsp;</td>\n", static_cast<long long>(rowSum));
  LegendCell(out, IntensityClass(static_cast<std::int64_t>(std::trunc(i * step))),
             static_cast<std::int64_t>(std::trunc((n - i - 1) * span)),
             static_cast<std::int64_t>(std::trunc((n - i) * span)));
}

// The column sums; the weapon matrix sums the cells' absolute values.
void CorrelationBottom(std::FILE* out, const CountMatrix& cells, const CorrelationDef& def, std::int32_t n,
                       bool absolute) {
  std::fputs("    <tr>\n", out);
  std::fprintf(out, "    <td align=right colspan=2 class=sbg><span class=blue>%s&nbsp;&nbsp;</span></td>\n",
               def.columnSum);
  std::int64_t total = 0;
  for (std::int32_t j = 0; j < n; ++j) {
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < n; ++i) {
      const std::int32_t v = cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      sum += absolute ? std::abs(std::int64_t{v}) : v;
    }
    total += sum;
    EvenColumnCell(out, j, Format("<td align=right class=sbg>%lld</td>", static_cast<long long>(sum)));
  }
  std::fprintf(out, "\n    <td align=right class=sbg><span class=blue><b>%lld</b></span></td>\n",
               static_cast<long long>(total));
  std::fputs("    <td align=right class=bg>&nbsp;</td></tr>\n", out);
  CloseFrame(out);
}

}  // namespace

void TableGlobalCorrWFD(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                        CorrelationVariant variant) {
  if (variant < 0 || variant > kCorrPlayerRoles) return;
  const std::int32_t m = gInfo.gameMode;
  const bool weapons = variant == kCorrWeapons;
  const bool available = weapons ? gInfo.metadata[vor::kColVictimWeapon] == 1 : gInfo.hasRoleData();
  if (!available) {
    NotAvailable(out, gInfo);
    return;
  }
  const CountMatrix* source = weapons ? &gInfo.weaponMatrix : &gInfo.roleMatrix;
  if (variant == kCorrPlayerRoles) {
    const PlInfo* player = CurrentPlayer(page, players);
    if (player == nullptr) return;
    source = &player->roleMatrix;
  }
  const std::int32_t n = weapons ? WeaponCount(gInfo) : RoleCount(m);
  if (n <= 0) {
    Print("Error: TableGlobalCorr matrix size is 0!\n");
    return;
  }
  const CountMatrix cells = SquareCells(*source, n);
  const double top = MAX2D(cells, n, n, 0, 0);
  const CorrelationDef& def = kCorrelations[variant];
  CorrelationHead(out, gInfo, def, n);
  for (std::int32_t i = 0; i < n; ++i) {
    CorrelationRow(out, cells, weapons ? WeaponName(m, i) : RoleName(m, i), i, n, top);
  }
  CorrelationBottom(out, cells, def, n, weapons);
}

}  // namespace vortally
