// Ranking tables: the ranking matrix (who fragged whom, or the head-to-head
// balance, plain or in intensity colours), the ranked player list in several
// columns, and the ranking summary linked to the player pages.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "statsgen/stats/exchange_sort.h"
#include "statsgen/input/helpers.h"
#include "statsgen/site/html_escape.h"
#include "statsgen/site/html_writer.h"
#include "statsgen/site/tables.h"
#include "statsgen/site/tables_recent.h"

namespace vortally {

namespace {

// Number of ranked players that the array, the matrix and `limit` all hold.
std::int32_t ShownCount(const StatsInfo& gInfo, Players players, std::int32_t limit) {
  std::int64_t n = std::min(limit, gInfo.rankedCount);
  n = std::min<std::int64_t>(n, static_cast<std::int64_t>(players.size()));
  n = std::min<std::int64_t>(n, static_cast<std::int64_t>(gInfo.rankMatrix.size()));
  for (std::int64_t s = 0; s < n; ++s) {
    n = std::min<std::int64_t>(n, static_cast<std::int64_t>(gInfo.rankMatrix[s].size()));
  }
  return static_cast<std::int32_t>(std::max<std::int64_t>(n, 0));
}

// a / b, or 0 when there is nothing to divide by.
double Ratio(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

// The intensity grade of a matrix cell: cINVintensity[9 - g].
const char* GradeClass(double g) {
  return IntensityClass(9 - static_cast<std::int64_t>(std::trunc(g)));
}

// Key for the exchange sort that puts names in ascending byte order: the
// sort moves "larger" keys forward, so a smaller name counts as larger.
struct AscendingName {
  std::string name;
  bool operator>(const AscendingName& other) const { return name < other.name; }
};

// One variant of the ranking matrix: its title word, whether its cells are
// head-to-head balances, and whether they are graded in intensity colours.
struct MatrixDef {
  const char* titleWord;
  bool difference;
  bool intensity;
};
// Indexed by RankingMatrixVariant.
constexpr MatrixDef kMatrices[] = {
    {"Ranking", false, false},
    {"Difference", true, false},
    {"Intensity Ranking", false, true},
    {"Intensity Difference", true, true},
};
static_assert(std::size(kMatrices) == kMatrixIntensityDifference + 1, "one row per matrix variant");

// Scales of the intensity grades (all 0 and 1.0 in the plain variants).
struct MatrixScale {
  double b = 0.0, d = 0.0;
  double D1 = 1.0, D2 = 1.0;
};

MatrixScale ScaleOf(const CountMatrix& M, std::int32_t n, RankingMatrixVariant variant) {
  MatrixScale sc;
  if (variant == kMatrixIntensityFrags) {
    const std::int32_t a = MAX2D(M, n, n, 0, 0);
    const std::int32_t low = MAX2D(M, n, n, a, 1);
    sc.b = low;
    sc.D1 = (static_cast<double>(a) - low + 1) / 10.0;
    const std::int32_t diagLow = MAX2D(M, n, n, 0, 3);
    const std::int32_t e = MAX2D(M, n, n, diagLow, 2);
    sc.d = diagLow;
    sc.D2 = (static_cast<double>(e) - diagLow + 1) / 10.0;
  } else if (variant == kMatrixIntensityDifference) {
    const std::int32_t a = MAX2D(M, n, n, 0, 4);
    const std::int32_t low = MAX2D(M, n, n, a, 5);
    sc.b = low;
    sc.D1 = (static_cast<double>(a) - low + 1) / 10.0;
  }
  return sc;
}

// The cell of row s, column c; returns what it adds to the row sum (the
// diagonal adds nothing). `placeClass` is the colour of row s.
std::int64_t MatrixCell(std::FILE* out, const CountMatrix& M, RankingMatrixVariant variant, const MatrixScale& sc,
                        std::int32_t s, std::int32_t c, const char* placeClass) {
  const MatrixDef& def = kMatrices[variant];
  if (c != s && !def.difference) {
    const std::int32_t v = M[s][c];
    if (v == 0) {
      std::fputs("<td class=sbg>&nbsp;</td>", out);
    } else {
      const char* cls = def.intensity ? GradeClass((v - sc.b) / sc.D1) : "sbg";
      std::fprintf(out, "<td align=right class=%s><span class=small>%d</span></td>", cls, v);
    }
    return v;
  }
  if (c != s) {
    const std::int64_t x = std::int64_t{M[s][c]} - M[c][s];
    if (M[s][c] == 0 && M[c][s] == 0) {
      std::fputs("<td align=right class=sbg>&nbsp;</td>", out);
    } else {
      const char* cls = def.intensity ? GradeClass((std::fabs(sc.b) + x) / sc.D1) : "sbg";
      std::fprintf(out, "<td align=right class=%s><span class=small>%lld</span></td>", cls,
                   static_cast<long long>(x));
    }
    return x;
  }
  if (!def.intensity) {
    if (variant == kMatrixFrags && M[s][s] != 0) {
      std::fprintf(out, "<td align=right class=%s><span class=small>%d</span></td>", placeClass, M[s][s]);
    } else {
      std::fprintf(out, "<td align=right class=%s><span class=small>&nbsp;</span></td>", placeClass);
    }
  } else if (variant == kMatrixIntensityFrags && M[s][s] != 0) {
    std::fprintf(out, "<td align=right class=%s><span class=small>%d</span></td>",
                 GradeClass((std::fabs(sc.d) + M[s][s]) / sc.D2), M[s][s]);
  } else {
    std::fputs("<td align=right class=text>&nbsp;</td>", out);
  }
  return 0;
}

// Bottom row: what the others did to each player (deaths, or its balance).
void MatrixBottom(std::FILE* out, const CountMatrix& M, std::int32_t n, bool difference,
                  const std::vector<const char*>& classes) {
  std::fputs("    <tr>\n", out);
  std::fputs("    <td align=right colspan=2 class=sbg><span class=blue>Deaths&nbsp;</span></td>\n", out);
  std::int64_t total = 0;
  for (std::int32_t c = 0; c < n; ++c) {
    std::int64_t columnSum = 0;
    for (std::int32_t s = 0; s < n; ++s) {
      columnSum += difference ? std::int64_t{M[s][c]} - M[c][s] : std::llabs(M[s][c]);
    }
    total += columnSum;
    std::fprintf(out, "    <td align=right class=%s><span class=small>%lld</span></td>\n", classes[c],
                 static_cast<long long>(columnSum));
  }
  std::fputs("\n", out);
  std::fprintf(out, "    <td align=center class=sbg><span class=blue><b>%lld</b></span></td></tr>\n",
               static_cast<long long>(total));
}

}  // namespace

void TableRankingMatrix(std::FILE* out, const StatsInfo& gInfo, Players players,
                        RankingMatrixVariant variant, const HtmlPaths* links) {
  if (variant < 0 || variant > kMatrixIntensityDifference) return;
  const MatrixDef& def = kMatrices[variant];
  const std::int32_t n = ShownCount(gInfo, players, gInfo.rankShown);
  const CountMatrix& M = gInfo.rankMatrix;
  const MatrixScale sc = ScaleOf(M, n, variant);
  // The rows stand in the order of the ranking's incident count, not by
  // place: the title says so. In the plain variants the number, diagonal and
  // sum cells take the colour of the player's place (its tenth of the
  // ranking, as on the Ranking page), so no colour comes back further down.
  std::vector<const char*> classes;
  for (std::int32_t k = 0; k < n; ++k) {
    classes.push_back(def.intensity ? "sbg" : IntensityClass(PlaceGrade(players[k]->rankPos, gInfo.rankedCount)));
  }

  OpenFrame(out, gInfo, Frame::kCenter);
  std::fputs("  <tr><td class=title>\n", out);
  std::fprintf(out, "     <span class=blue>%s</span> Matrix for the\n", def.titleWord);
  std::fprintf(out,
               "     <span class=blue>%d</span> ranked players with the most incidents vs. ranked,"
               " most first</td></tr>\n",
               n);
  OpenDataRow(out);
  std::fputs("  <table cellpadding=1 cellspacing=1 border=0>\n", out);
  std::fputs("    <tr>\n", out);
  std::fputs("    <td align=center colspan=2 class=sbg>Player</td>\n", out);
  for (std::int32_t c = 0; c < n; ++c) {
    std::fprintf(out, "    <td align=right width=15 class=%s><span class=small>%d</span></td>\n", classes[c], c + 1);
  }
  std::fputs("\n", out);
  std::fputs("    <td align=center class=sbg><span class=blue>&nbsp;Frags&nbsp;</span></td></tr>\n", out);

  for (std::int32_t s = 0; s < n; ++s) {
    std::fputs("    <tr>\n", out);
    std::fprintf(out, "    <td align=right nowrap class=sbg %s>&nbsp;", kNameCell);
    std::fputs(LinkedPlayerName(links, gInfo, *players[s]).c_str(), out);
    std::fputs("&nbsp;</td>", out);
    std::fprintf(out, "<td align=right class=%s><span class=small>%d</span></td>\n", classes[s], s + 1);
    std::int64_t rowSum = 0;
    for (std::int32_t c = 0; c < n; ++c) {
      std::fputs("    ", out);
      rowSum += MatrixCell(out, M, variant, sc, s, c, classes[s]);
    }
    std::fputs("\n", out);
    std::fprintf(out, "    <td align=center class=%s><span class=small>%lld</span></td></tr>\n", classes[s],
                 static_cast<long long>(rowSum));
  }
  MatrixBottom(out, M, n, def.difference, classes);
  std::fputs("  </table>\n", out);
  std::fputs("</td></tr>\n</table>\n", out);
}

std::int32_t RankingRows(const StatsInfo& gInfo, Players players) {
  return ShownCount(gInfo, players, gInfo.rankedCount);
}

void TableRankingPlayerList(std::FILE* out, const StatsInfo& gInfo, Players players,
                            RankedListVariant variant, RowSlice slice, const HtmlPaths* links) {
  const std::int32_t n =
      ShownCount(gInfo, players, variant == 1 ? gInfo.rankedCount : gInfo.rankShown);
  const bool byPlace = variant != 0;  // variant 2 numbers and grades like variant 1

  std::vector<AscendingName> names(static_cast<std::size_t>(n));
  std::vector<std::int32_t> number(static_cast<std::size_t>(n));
  std::vector<std::int32_t> grade(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    names[i].name = players[i]->name;
    number[i] = byPlace ? players[i]->rankPos + 1 : i + 1;
    // Numbered by position (the rows of the matrix) or by place, a player
    // wears the colour of his tenth of the whole ranking, as in the matrices
    // and on the Ranking page, also when fewer players are shown.
    grade[i] = PlaceGrade(players[i]->rankPos, gInfo.rankedCount);
  }
  const std::vector<std::int32_t> order = exchangeSortOrder(names);

  // The table needs at least one column pair.
  const std::int32_t cols = std::max<std::int32_t>(gInfo.plRankedCols, 1);
  OpenFrame(out, gInfo, Frame::kCenterLast);
  std::fputs("  <tr><td class=title>", out);
  std::fprintf(out,
               "Ranked Player List&nbsp;&nbsp;-&nbsp;&nbsp;Top <span class=blue>%d</span>"
               "</td></tr>\n",
               n);
  OpenDataRow(out);
  std::fprintf(out, "  <table cellpadding=1 cellspacing=1 border=0 %s>\n",
               gInfo.tableAttributes.c_str());
  std::fputs("    <tr>\n", out);
  for (std::int32_t j = 0; j < cols; ++j) {
    std::fputs("    <td align=center class=sbg>N\260</td><td align=center class=sbg>Player</td>\n",
               out);
  }
  std::fputs("    </tr>\n", out);

  const std::int32_t from = std::clamp(slice.first, 0, n);
  const std::int32_t count = std::clamp(slice.end, from, n) - from;
  const std::int32_t rows = count / cols + (count % cols != 0 ? 1 : 0);
  for (std::int32_t r = 0; r < rows; ++r) {
    std::fputs("    <tr>", out);
    for (std::int32_t j = 0; j < cols; ++j) {
      const std::int64_t k = std::int64_t{from} + std::int64_t{rows} * j + r;
      if (k < from + count) {
        const std::int32_t who = order[static_cast<std::size_t>(k)];
        const std::int32_t num = number[static_cast<std::size_t>(who)];
        const char* cls = IntensityClass(grade[static_cast<std::size_t>(who)]);
        std::fprintf(out,
                     "<td align=right width=15 class=%s><span class=small><b>&nbsp;%d&nbsp;</b>"
                     "</span></td>",
                     cls, num);
        std::fprintf(out, "<td nowrap class=small %s>&nbsp;&nbsp;%s", kNameCell,
                     LinkedPlayerName(links, gInfo, *players[static_cast<std::size_t>(who)]).c_str());
        std::fputs("&nbsp;&nbsp;</td>", out);
      } else {
        std::fputs("<td class=small>&nbsp;</td>", out);
        std::fputs("<td nowrap class=small>&nbsp;</td>", out);
      }
    }
    std::fputs("</tr>\n", out);
  }
  CloseFrame(out);
}

namespace {

// One line of the ranking: the figures of a ranked player among the ranked.
struct RankingLine {
  const PlInfo* player;
  std::int64_t met, frags, deaths, suicides;
  double score;
};

// Sums over the ranked players for the averages row.
struct RankingSums {
  std::int64_t frags = 0, deaths = 0, suicides = 0, met = 0, allFrags = 0, allDeaths = 0;
  double score = 0.0;
};

// The ranking lines of the first n players, in the array's order.
std::vector<RankingLine> RankingLines(const StatsInfo& gInfo, Players players, std::int32_t n,
                                      RankingSums& sums) {
  const CountMatrix& M = gInfo.rankMatrix;
  std::vector<RankingLine> lines;
  lines.reserve(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    RankingLine line{players[i], 0, 0, 0, 0, players[i]->rankScore};
    for (std::int32_t j = 0; j < n; ++j) {
      if (j == i) continue;
      if (std::int64_t{M[j][i]} + M[i][j] > 0) ++line.met;
      line.frags += M[i][j];
      line.deaths += M[j][i];
    }
    line.frags -= players[i]->virtualFrags;
    line.suicides = std::llabs(M[i][i]);
    sums.frags += line.frags;
    sums.deaths += line.deaths;
    sums.suicides += line.suicides;
    sums.met += line.met;
    sums.allFrags += players[i]->fragTotal;
    sums.allDeaths += players[i]->deathTotal;
    sums.score += line.score;
    lines.push_back(line);
  }
  return lines;
}

// Best score first, ties in the order of the exchange sort. A score that is
// not a number never moves, which the fast order cannot promise, so then the
// plain exchange passes run.
void SortByScore(std::vector<RankingLine>& lines) {
  const bool anyNaN = std::any_of(lines.begin(), lines.end(),
                                  [](const RankingLine& l) { return std::isnan(l.score); });
  if (anyNaN) {
    for (std::size_t p = 0; p < lines.size(); ++p) {
      for (std::size_t q = p + 1; q < lines.size(); ++q) {
        if (lines[p].score < lines[q].score) std::swap(lines[p], lines[q]);
      }
    }
    return;
  }
  std::vector<double> scores;
  for (const RankingLine& l : lines) scores.push_back(l.score);
  const std::vector<std::int32_t> order = exchangeSortOrder(scores);
  std::vector<RankingLine> sorted;
  for (std::int32_t who : order) sorted.push_back(lines[static_cast<std::size_t>(who)]);
  lines.swap(sorted);
}

// The row of place i + 1 of n.
void RankingRow(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, const RankingLine& l,
                std::int32_t i, std::int32_t n) {
  const std::int64_t netto = l.frags - l.deaths - l.suicides;
  const std::int64_t I = l.frags + l.deaths + l.suicides;
  auto share = [I](std::int64_t v) -> long long {
    return I > 0 ? static_cast<long long>(std::trunc(static_cast<double>(v) * 100.0 / static_cast<double>(I)))
                 : 0;
  };
  std::fputs("    <tr>\n", out);
  std::fprintf(out, "    <td align=right class=%s><span class=small><b>%d</b></span></td>\n",
               IntensityClass(PlaceGrade(i, n)), i + 1);
  std::fprintf(out, "    <td nowrap class=bg>&nbsp;&nbsp;<a href=%s>",
               PlayerPageHref(paths, gInfo, *l.player).c_str());
  WriteHtmlEscaped(out, l.player->name);
  std::fputs("</a>", out);
  if (l.player->bot) std::fputs(kBotMark, out);
  std::fputs("&nbsp;&nbsp;</td>\n", out);
  if (gInfo.showRank != 0) {
    std::fprintf(out, "    <td align=center class=bg><span class=blue>%5.2f</span></td>\n", l.score);
  } else {
    std::fputs("    <td align=center class=bg>&nbsp;-censored-&nbsp;</td>\n", out);
  }
  std::fprintf(out, "    <td align=center class=bg>%lld&nbsp;</td>\n", static_cast<long long>(l.met));
  std::fprintf(out, "    <td align=right class=bg><em>%lld</em>&nbsp;</td>\n", static_cast<long long>(I));
  for (long long v : {static_cast<long long>(l.frags), share(l.frags), static_cast<long long>(l.deaths),
                      share(l.deaths), static_cast<long long>(netto)}) {
    std::fprintf(out, "    <td align=right class=bg>%lld&nbsp;</td>\n", v);
  }
  std::fprintf(out, "    <td align=right class=bg><span class=red>%lld</span>&nbsp;</td>\n", share(netto));
  std::fprintf(out, "    <td align=right class=bg>%d&nbsp;</td>\n", l.player->fragTotal);
  std::fprintf(out, "    <td align=right class=bg>%d&nbsp;</td>\n", l.player->deathTotal);
  std::fputs("    </tr>\n", out);
}

// Averages over the n ranked players; shares of an empty sum read 0.
void RankingAverages(std::FILE* out, const StatsInfo& gInfo, const RankingSums& sums, std::int32_t n) {
  const double all = static_cast<double>(sums.suicides + sums.frags + sums.deaths);
  const auto average = [n](std::int64_t sum) { return Ratio(static_cast<double>(sum), n); };
  std::fputs("    <tr>\n", out);
  std::fputs("    <td colspan=2 class=bg>&nbsp;</td>", out);
  if (gInfo.showRank != 0) {
    std::fprintf(out, "    <td align=right class=bg><span class=blue><em>%5.2f</em>&nbsp;</span></td>\n",
                 Ratio(sums.score, n));
  } else {
    std::fputs("    <td class=bg>&nbsp;</td>\n", out);
  }
  std::fprintf(out, "    <td align=center class=bg><em>%4.1f</em>&nbsp;</td>\n", average(sums.met));
  std::fprintf(out, "    <td align=right class=bg><em>%8.1f</em>&nbsp;</td>\n", Ratio(all, n));
  std::fprintf(out, "    <td align=right class=bg><em>%8.1f</em>&nbsp;</td>\n", average(sums.frags));
  std::fprintf(out, "    <td align=right class=bg><em>%5.1f</em>&nbsp;</td>\n",
               Ratio(static_cast<double>(sums.frags) * 100.0, all));
  std::fprintf(out, "    <td align=right class=bg><em>%8.1f</em>&nbsp;</td>\n", average(sums.deaths));
  std::fprintf(out, "    <td align=right class=bg><em>%5.1f</em>&nbsp;</td>\n",
               Ratio(static_cast<double>(sums.deaths) * 100.0, all));
  std::fputs("    <td colspan=2 class=bg>&nbsp;</td>", out);
  std::fprintf(out, "    <td align=right class=bg><em>%8.1f</em>&nbsp;</td>\n", average(sums.allFrags));
  std::fprintf(out, "    <td align=right class=bg><em>%8.1f</em>&nbsp;</td>\n", average(sums.allDeaths));
  std::fputs("  </tr>\n", out);
}

}  // namespace

void TableRankingSummery(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo,
                         Players players, RowSlice slice) {
  const std::int32_t n = ShownCount(gInfo, players, gInfo.rankedCount);
  RankingSums sums;
  std::vector<RankingLine> lines = RankingLines(gInfo, players, n, sums);
  SortByScore(lines);

  OpenFrame(out, gInfo, Frame::kCenterNoAttributes);
  std::fputs("  <tr><td class=title>\n", out);
  std::fputs("      <span class=blue>Ranking</span>\n", out);
  std::fprintf(out, "      for the Top <span class=blue>%d</span>\n", n);
  std::fprintf(out, "      of %s\n", RankedPlayersText(gInfo.rankedCount).c_str());
  std::fputs("  </td></tr>\n", out);
  std::fputs("<tr><td nowrap>\n", out);
  std::fputs("  <table cellpadding=1 cellspacing=1 border=0>\n", out);
  // The figures count among the ranked players only; the last two columns
  // are the player's totals against everybody, as the other pages show them.
  HeaderRow(out, {"<td align=center class=bg>N\260</td>",
                  "<td align=center class=bg>&nbsp;Player&nbsp;</td>",
                  "<td align=center class=bg><span class=blue>&nbsp;&nbsp;Rank&nbsp;&nbsp;</span></td>",
                  "<td align=center class=sbg>&nbsp;Opponents&nbsp;</td>",
                  "<td class=sbg>&nbsp;<em>Incidents vs. ranked</em>&nbsp;</td>",
                  "<td class=sbg>&nbsp;Frags vs. ranked&nbsp;</td>",
                  "<td align=center class=sbg>&nbsp;&nbsp;F%&nbsp;&nbsp;</td>",
                  "<td class=sbg>&nbsp;Deaths vs. ranked&nbsp;</td>",
                  "<td align=center class=sbg>&nbsp;&nbsp;D%&nbsp;&nbsp;</td>",
                  "<td class=sbg>&nbsp;<span class=red>Netto vs. ranked</span>&nbsp;</td>",
                  "<td align=center class=sbg>&nbsp;&nbsp;N%&nbsp;&nbsp;</td>",
                  "<td class=sbg>&nbsp;All frags&nbsp;</td>",
                  "<td class=sbg>&nbsp;All deaths&nbsp;</td>"});
  const std::int32_t end = std::clamp(slice.end, 0, n);
  for (std::int32_t i = std::clamp(slice.first, 0, n); i < end; ++i) {
    RankingRow(out, paths, gInfo, lines[static_cast<std::size_t>(i)], i, n);
  }
  RankingAverages(out, gInfo, sums, n);
  CloseFrame(out);
}

}  // namespace vortally
