// Tables of frags and deaths per weapon, suicide type, event, player class
// and row length, and the weapon and class correlation matrices.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "statsgen/input/helpers.h"
#include "statsgen/console.h"
#include "statsgen/site/html_writer.h"
#include "statsgen/site/table_vocabulary.h"
#include "statsgen/site/tables.h"

namespace vortally {

namespace {

// Titles and headings of the eight variants of TableGlobalWeaponsFD, and
// what a server table says in its place when it has no row (the player
// variants then write nothing, and the page leaves their section out).
struct WeaponsFDLabels {
  const char* firstTitle;
  const char* secondTitle;
  const char* itemHeading;
  const char* noRows;  // nullptr for the player variants
};
constexpr WeaponsFDLabels kWeaponsFDLabels[8] = {
    {"Frags", "Deaths", "Weapon", "no frags were logged."},
    {"Suicides", "Damage Types", "Form of Death", "no suicides were logged."},
    {"Suicides", "Damage Types", "Form of Death", nullptr},
    {"Events", "", "Event Types", "no events were logged."},
    {"Roles", "", "Player Classes", "no player classes were logged."},
    {"Events", "", "Event Types", nullptr},
    {"Roles", "", "Player Classes", nullptr},
    {"Frags", "Deaths/Suis", "Player Streaks", nullptr},
};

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

bool EventsAvailable(const StatsInfo& gInfo) {
  return gInfo.hasEventData();
}

bool RolesAvailable(const StatsInfo& gInfo) {
  return gInfo.hasRoleData();
}

const char* ItemName(std::int32_t variant, std::int32_t m, std::int32_t i) {
  switch (variant) {
    case 0:
      return WeaponName(m, i);
    case 1:
    case 2:
      return SuicideName(m, i);
    case 3:
    case 5:
      return EventName(m, i);
    default:
      return RoleName(m, i);
  }
}

// Sum of a column; the streak variant counts each row with its length.
std::int64_t ColumnSum(std::int32_t variant, std::span<const std::int32_t> values, std::int32_t n) {
  std::int64_t sum = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    sum += std::int64_t{ValueAt(values, i)} * (variant == 7 ? i + 1 : 1);
  }
  return sum;
}

std::int32_t AtLeastOne(std::int32_t value) { return value < 1 ? 1 : value; }

float ColumnShare(std::int32_t value, std::int64_t sum) {
  return static_cast<float>(Percent(value, static_cast<double>(sum < 1 ? 1 : sum)));
}

}  // namespace

void TableGlobalWeaponsFD(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                          WeaponsFDVariant variant) {
  if (variant < 0 || variant > 7) return;
  const std::int32_t m = gInfo.gameMode;
  // Without event or class data a player page gets the notice (its section
  // is then left out); the server's Events and Roles pages say it in a line.
  const bool noEvents = (variant == 3 || variant == 5) && !EventsAvailable(gInfo);
  const bool noRoles = (variant == 4 || variant == 6) && !RolesAvailable(gInfo);
  if (noEvents || noRoles) {
    if (variant == 3 || variant == 4) {
      NothingToShow(out, Format("no %s are counted for %s.", noEvents ? "events" : "player classes",
                                GameName(gInfo)));
    } else {
      NotAvailable(out, gInfo);
    }
    return;
  }
  const bool playerVariant = variant == 2 || variant == 5 || variant == 6 || variant == 7;
  const PlInfo* player = CurrentPlayer(page, players);
  if (playerVariant && player == nullptr) return;

  WeaponsFDData d;
  switch (variant) {
    case 0:
      d = {WeaponCount(gInfo), gInfo.weaponFrags, gInfo.victimWeaponFrags, gInfo.carries(vor::kColVictimWeapon), {}};
      break;
    case 1:
      d = {SuicideTypeCount(gInfo),
           gInfo.suicidesPerType,
           gInfo.incidentsPerType,
           EnvironmentCount(m) > 0,
           {}};
      break;
    case 2:
      d = {SuicideTypeCount(gInfo),
           player->suicidesPerType,
           player->incidentsPerType,
           EnvironmentCount(m) > 0,
           {}};
      break;
    case 3:
      d = {EventCount(gInfo), gInfo.eventsPerType, {}, false, {}};
      break;
    case 4:
      d = {RoleCount(m),
           gInfo.roleIncidents,
           {},
           false,
           {&gInfo.roleEvents, &gInfo.roleFrags, &gInfo.roleDeaths, &gInfo.roleSuicides}};
      break;
    case 5:
      d = {EventCount(gInfo), player->eventsPerType, {}, false, {}};
      break;
    case 6:
      d = {RoleCount(m),
           player->roleIncidents,
           {},
           false,
           {&player->roleEvents, &player->roleFrags, &player->roleDeaths, &player->roleSuicides}};
      break;
    case 7:
      d = {kRowLengths, player->fragRows, player->deathRows, true, {}};
      break;
  }
  const WeaponsFDLabels& labels = kWeaponsFDLabels[variant];
  bool anyRow = false;
  for (std::int32_t i = 0; i < d.n && !anyRow; ++i) anyRow = ValueAt(d.a, i) > 0 || ValueAt(d.b, i) > 0;
  if (!anyRow) {
    if (labels.noRows != nullptr) NothingToShow(out, labels.noRows);
    return;
  }
  const bool second = d.secondShown;
  const bool scored = variant == 3 || variant == 5;
  const bool classes = variant == 4 || variant == 6;

  const std::int64_t sumA = ColumnSum(variant, d.a, d.n);
  const std::int64_t sumB = ColumnSum(variant, d.b, d.n);
  const std::int32_t maxA = MAX(d.a, d.n, -1);
  const std::int32_t maxB = MAX(d.b, d.n, -1);
  const std::int32_t maxAB = AtLeastOne(maxA > maxB ? maxA : maxB);
  // The weapon table scales both bars to the larger maximum, so that equal
  // frag and death counts give equal bars.
  const std::int32_t topA = variant == 0 ? maxAB : AtLeastOne(maxA);
  const std::int32_t topB = variant == 0 ? maxAB : AtLeastOne(maxB);

  // Title.
  OpenFrame(out, gInfo, Frame::kCenter);
  std::fputs("  <tr><td class=title>\n", out);
  if (variant == 0 || variant == 1 || variant == 3 || variant == 4) {
    std::fputs("      Global N\260 of\n", out);
  }
  if (variant == 0) std::fputs("      <span class=blue>Weapon</span> related\n", out);
  if (variant == 7) std::fputs("      Player Streaks&nbsp;&nbsp;-&nbsp;&nbsp;\n", out);
  std::fprintf(out, "      %s %c ", labels.firstTitle, second ? '/' : ' ');
  if (second) std::fprintf(out, "      %s</td></tr>\n", labels.secondTitle);

  // Headings.
  OpenDataRow(out);
  std::fprintf(out, "  <table cellpadding=0 border=0 cellspacing=1 %s>\n",
               gInfo.tableAttributes.c_str());
  std::fputs("  <tr>\n", out);
  std::fputs("    <td align=right nowrap class=bg>% of Total N\260\n", out);
  std::fprintf(out, "       <span class=blue>%lld</span>&nbsp;&nbsp;<b>%s</b>&nbsp;</td>\n",
               static_cast<long long>(sumA), labels.firstTitle);
  std::fputs("    <td align=center class=bg>&nbsp;N\260&nbsp;</td>\n", out);
  std::fprintf(out, "    <td align=center class=bg>&nbsp;%s&nbsp;</td>\n", labels.itemHeading);
  if (second) {
    std::fputs("    <td align=center class=bg>&nbsp;N\260&nbsp;</td>\n", out);
    std::fprintf(out, "    <td nowrap class=bg>&nbsp;<b>%s</b>&nbsp;&nbsp;\n", labels.secondTitle);
    std::fprintf(out, "       %% of Total N\260 <span class=blue>%lld</span></td>\n",
                 static_cast<long long>(sumB));
  }
  if (scored) {
    for (const char* heading : {"Points", "Score"}) {
      std::fprintf(out,
                   "    <td align=center class=bg><span class=red>&nbsp;%s&nbsp;</span></td>\n",
                   heading);
    }
  }
  if (classes) {
    for (const char* heading : {"E", "F", "D", "S"}) {
      std::fprintf(out,
                   "    <td align=center class=bg><span class=red>&nbsp;&nbsp;%s&nbsp;&nbsp;</span>"
                   "</td>\n",
                   heading);
    }
  }
  std::fputs("  </tr>\n", out);

  // One row per item with anything to show.
  std::int32_t row = -1;
  float pointsTotal = 0.0f;
  for (std::int32_t i = 0; i < d.n; ++i) {
    const std::int32_t a = ValueAt(d.a, i);
    const std::int32_t b = ValueAt(d.b, i);
    if (a <= 0 && b <= 0) continue;
    ++row;
    const char* colour = SpectrumClass(row);
    ShareBarCell(out, BarWidth(a, gInfo.width, topA), colour, ColumnShare(a, sumA));
    std::fprintf(out, "      <td align=center class=bg>&nbsp;%d&nbsp;</td>\n", a);
    const char* align = second ? "center" : "left";
    if (variant == 7) {
      std::fprintf(out,
                   "      <td align=%s nowrap class=text>&nbsp;<b>%d%s</b>&nbsp;%s&nbsp;</td>\n",
                   align, i + 1, i == kRowLengths - 1 ? "+" : "", "in a Row");
    } else {
      std::fprintf(out, "      <td align=%s nowrap class=text>&nbsp;%s&nbsp;</td>\n", align,
                   ItemName(variant, m, i));
    }
    if (scored) {
      const std::int32_t score = i < kMaxEvents ? gInfo.eventScore[static_cast<std::size_t>(i)] : 0;
      const float points = static_cast<float>(a) * static_cast<float>(score) / 10.0f;
      pointsTotal += points;
      std::fprintf(out, "      <td align=center class=sbg>&nbsp;x&nbsp;%4.1f&nbsp;=&nbsp;</td>\n",
                   score / 10.0);
      std::fprintf(out, "      <td align=center class=bg>&nbsp;%.1f&nbsp;</td>\n",
                   static_cast<double>(points));
    }
    if (classes) {
      for (const Counts* counts : d.classes) {
        std::fprintf(out, "      <td align=center class=bg>&nbsp;%d&nbsp;</td>\n",
                     CountAt(*counts, i));
      }
    }
    if (second) {
      std::fprintf(out, "      <td align=center class=bg>&nbsp;%d&nbsp;</td>\n", b);
      std::fprintf(out, "      <td><table width=%d><tr>\n", BarWidth(b, gInfo.width, topB));
      std::fprintf(out,
                   "        <td class=%s><span class=text>%4.1f%%</span></td></tr></table></td>\n",
                   colour, static_cast<double>(ColumnShare(b, sumB)));
    }
    std::fputs("   </tr>\n", out);
  }

  // Totals.
  TotalRowStart(out);
  SumCell(out, sumA);
  std::fputs("       <td class=text>&nbsp;</td>\n", out);
  if (second) {
    SumCell(out, sumB);
    std::fputs("       <td class=text>&nbsp;</td>\n", out);
  }
  if (scored) {
    std::fputs("       <td class=text>&nbsp;</td>", out);
    SumCell(out, static_cast<double>(pointsTotal));
  }
  if (classes) {
    for (const Counts* counts : d.classes) SumCell(out, std::int64_t{SUM(*counts, d.n)});
  }
  std::fputs("   </tr>\n", out);
  CloseFrameIndented(out);
}

void TableGlobalCorrWFD(std::FILE* out, const StatsInfo& gInfo, const PageContext& page, Players players,
                        CorrelationVariant variant) {
  if (variant < 0 || variant > 2) return;
  const std::int32_t m = gInfo.gameMode;
  const bool available = variant == 0
                             ? gInfo.metadata[vor::kColVictimWeapon] == 1
                             : gInfo.hasRoleData();
  if (!available) {
    NotAvailable(out, gInfo);
    return;
  }
  const CountMatrix* source = &gInfo.weaponMatrix;
  if (variant == 1) source = &gInfo.roleMatrix;
  if (variant == 2) {
    const PlInfo* player = CurrentPlayer(page, players);
    if (player == nullptr) return;
    source = &player->roleMatrix;
  }
  const std::int32_t n = variant == 0 ? WeaponCount(gInfo) : RoleCount(m);
  if (n <= 0) {
    Print("Error: TableGlobalCorr matrix size is 0!\n");
    return;
  }
  // A square work copy of n x n cells, so that a smaller stored matrix reads
  // as zeros.
  CountMatrix cells(static_cast<std::size_t>(n), Counts(static_cast<std::size_t>(n), 0));
  for (std::int32_t i = 0; i < n && static_cast<std::size_t>(i) < source->size(); ++i) {
    for (std::int32_t j = 0; j < n; ++j) {
      cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
          CountAt((*source)[static_cast<std::size_t>(i)], j);
    }
  }

  const double top = MAX2D(cells, n, n, 0, 0);
  const double span = top / n;
  const double step = 10.0 / n;
  const double grade = (top + 1.0) / 10.0;
  static const char* const kKind[3] = {"Weapon", "Role", "Role"};
  static const char* const kRowSum[3] = {"Frags", "Frags", "F+D"};
  static const char* const kColumnSum[3] = {"Deaths", "Deaths", ""};

  OpenFrame(out, gInfo, Frame::kCenter);
  std::fprintf(out,
               "  <tr><td class=title>Correlation&nbsp;&nbsp;-&nbsp;&nbsp;%s Frags/Deaths</b>"
               "</td></tr>\n",
               kKind[variant]);
  OpenDataRow(out);
  std::fprintf(out, "  <table cellpadding=1 cellspacing=1 border=0 %s>\n",
               gInfo.tableAttributes.c_str());

  std::fputs("    <tr>\n", out);
  std::fprintf(out, "    <td align=center class=sbg>%s</td>\n", kKind[variant]);
  std::fputs("    <td align=center width=15 class=sbg>&nbsp;</td>\n", out);
  for (std::int32_t j = 0; j < n; ++j) {
    EvenColumnCell(out, j, Format("<td align=right width=15 class=sbg>%d</td>", j));
  }
  std::fputs("\n", out);
  std::fprintf(out,
               "    <td align=center class=sbg>&nbsp;&nbsp;<span class=blue>%s</span>&nbsp;&nbsp;"
               "</td>\n",
               kRowSum[variant]);
  std::fputs(
      "    <td align=center class=sbg>&nbsp;&nbsp;<em>Intensity</em>&nbsp;&nbsp;</td></tr>\n", out);

  for (std::int32_t i = 0; i < n; ++i) {
    const Counts& row = cells[static_cast<std::size_t>(i)];
    std::fputs("    <tr>\n", out);
    std::fprintf(out, "    <td align=right nowrap class=sbg>&nbsp;&nbsp;%s&nbsp;&nbsp;</td>\n",
                 variant == 0 ? WeaponName(m, i) : RoleName(m, i));
    std::fprintf(out, "    <td align=right class=sbg>%d</td>\n", i);
    std::int64_t rowSum = 0;
    for (std::int32_t j = 0; j < n; ++j) {
      if (i % 3 == 0) std::fputs("    ", out);
      const std::int32_t v = row[static_cast<std::size_t>(j)];
      if (v != 0) {
        rowSum += v;
        const auto g = static_cast<std::int64_t>(std::trunc(v / grade));
        std::fprintf(out, "<td align=right class=%s><span class=small>%d</span></td>",
                     IntensityClass(9 - g), v);
      } else {
        std::fputs("<td align=right class=sbg>&nbsp;</td>", out);
      }
    }
    std::fprintf(out, "\n    <td align=right class=sbg>%lld&nbsp;</td>\n",
                 static_cast<long long>(rowSum));
    LegendCell(out, IntensityClass(static_cast<std::int64_t>(std::trunc(i * step))),
               static_cast<std::int64_t>(std::trunc((n - i - 1) * span)),
               static_cast<std::int64_t>(std::trunc((n - i) * span)));
  }

  std::fputs("    <tr>\n", out);
  std::fprintf(out,
               "    <td align=right colspan=2 class=sbg><span class=blue>%s&nbsp;&nbsp;</span>"
               "</td>\n",
               kColumnSum[variant]);
  std::int64_t total = 0;
  for (std::int32_t j = 0; j < n; ++j) {
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < n; ++i) {
      const std::int32_t v = cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      sum += variant == 0 ? std::abs(std::int64_t{v}) : v;
    }
    total += sum;
    EvenColumnCell(out, j,
                   Format("<td align=right class=sbg>%lld</td>", static_cast<long long>(sum)));
  }
  std::fprintf(out, "\n    <td align=right class=sbg><span class=blue><b>%lld</b></span></td>\n",
               static_cast<long long>(total));
  std::fputs("    <td align=right class=bg>&nbsp;</td></tr>\n", out);
  CloseFrame(out);
}

}  // namespace vortally
