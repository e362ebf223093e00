// The shared pieces of the HTML tables: frames, bars, sum and legend cells,
// colour classes and grades, and the missing-data notices.
#include "statsgen/site/html_writer.h"

#include <cmath>
#include <cstdarg>

#include "common/game_catalogue.h"
#include "statsgen/site/html_escape.h"

namespace vortally {

// A negative k is mirrored before the rest is taken, so -13 and 13 both give cspectrum[3], and ten
// consecutive indexes cycle through all ten classes.
const char* SpectrumClass(std::int64_t k) {
  if (k < 0) k = -k;
  return cspectrum[k % 10];
}

// The grade is clamped, not wrapped, so any out-of-range grade stays at an end of the scale: -4
// gives index 0 and 15 gives index 9.
const char* IntensityClass(std::int64_t grade) {
  if (grade < 0) grade = 0;
  if (grade > 9) grade = 9;
  return cINVintensity[grade];
}

// Each tenth of the list is one grade, worked in floating point so short lists still spread out:
// 25 rows give tenths of 2.5, and place 7 gives trunc(2.8) = 2. With 5 rows, place 3 gives 6. No
// rows, or a negative count, give grade 0.
std::int32_t PlaceGrade(std::int64_t place, std::int64_t rows) {
  const double tenth = static_cast<double>(rows) / 10.0;
  if (tenth <= 0.0) return 0;
  const double grade = std::trunc(static_cast<double>(place) / tenth);
  if (grade < 0.0) return 0;
  if (grade > 9.0) return 9;
  return static_cast<std::int32_t>(grade);
}

// The product is taken before the division so that small values keep their width: 30 of a top of
// 120 across 200 pixels gives 6000 / 120 = 50. A top of 0 becomes 1, and the result is then value
// * width.
std::int32_t BarWidth(std::int64_t value, std::int64_t width, std::int64_t top) {
  if (top < 1) top = 1;
  return static_cast<std::int32_t>(value * width / top);
}

double Percent(double value, double divisor) {
  if (divisor <= 0.0) return 0.0;
  return value * 100.0 / divisor;
}

// tableAttributes comes from the operator's configuration and is inserted as it stands. kCenter
// and kCenterLast differ only in where align=center stands in the tag.
void OpenFrame(std::FILE* out, const StatsInfo& gInfo, Frame frame) {
  const char* attributes = gInfo.tableAttributes.c_str();
  switch (frame) {
    case Frame::kPlain:
      std::fprintf(out, "<table border=1 cellpadding=1 cellspacing=0 %s>\n", attributes);
      break;
    case Frame::kCenter:
      std::fprintf(out, "<table align=center border=1 cellpadding=1 cellspacing=0 %s>\n",
                   attributes);
      break;
    case Frame::kCenterLast:
      std::fprintf(out, "<table border=1 cellpadding=1 cellspacing=0 align=center %s>\n",
                   attributes);
      break;
    case Frame::kCenterNoAttributes:
      std::fputs("<table align=center border=1 cellpadding=1 cellspacing=0>\n", out);
      break;
  }
}

// The title is written unescaped. The precision form writes exactly the view's bytes, since a
// string_view need not end in a null.
void TitleRow(std::FILE* out, std::string_view title) {
  std::fprintf(out, "  <tr><td class=title>%.*s</td></tr>\n", static_cast<int>(title.size()),
               title.data());
}

void OpenDataRow(std::FILE* out) { std::fputs("  <tr><td nowrap>\n", out); }

// Closes, in order, the inner table, the row opened by OpenDataRow and the outer table of
// OpenFrame.
void CloseFrame(std::FILE* out, const char* after) {
  std::fputs("  </table>\n", out);
  std::fputs("  </td></tr>\n", out);
  std::fputs("</table>", out);
  std::fputs(after, out);
}

void CloseFrameIndented(std::FILE* out) {
  std::fputs("   </table>\n", out);
  std::fputs("   </td></tr>\n", out);
  std::fputs("</table>\n", out);
}

// The bounds check keeps a game mode outside the catalogue from indexing vor::game, and the
// notices then print an empty name.
const char* GameName(const StatsInfo& gInfo) {
  if (gInfo.gameMode < 0 || gInfo.gameMode >= vor::kGameModes) return "";
  return vor::game[gInfo.gameMode];
}

void NothingToShow(std::FILE* out, std::string_view why) {
  std::fprintf(out, "<p class=nodata>Nothing to show: %.*s</p>\n", static_cast<int>(why.size()), why.data());
}

void NotAvailable(std::FILE* out, const StatsInfo& gInfo, Notice notice) {
  const char* name = GameName(gInfo);
  switch (notice) {
    case Notice::kMissing:
      std::fprintf(out, "[Not available for %s]\n", name);
      break;
    case Notice::kNoEvents:
      std::fprintf(out, "[Not available for %s - no event data!]\n", name);
      break;
    case Notice::kNoRoles:
      std::fprintf(out, "[Not available for %s - no role data!]\n", name);
      break;
    case Notice::kNotYet:
      std::fprintf(out, " [Not available for %s - yet :)]\n", name);
      break;
  }
}

// The bar is a nested table whose width is the bar width, with the colour class on its one cell.
// The float share is widened to double, as printf's variadic arguments need.
void ShareBarCell(std::FILE* out, std::int32_t barWidth, const char* cssClass, float share) {
  std::fprintf(out, "  <tr><td align=right><table width=%d><tr>\n", barWidth);
  std::fprintf(out,
               "         <td class=%s><span class=text>%4.1f%%</span></td></tr></table></td>\n",
               cssClass, static_cast<double>(share));
}

void TotalRowStart(std::FILE* out) { std::fputs("   <tr><td class=text>&nbsp</td>\n", out); }

void SumCell(std::FILE* out, std::int64_t sum) {
  std::fputs("       <td align=center class=bg><span class=blue>", out);
  std::fprintf(out, "          <b>&nbsp;%lld&nbsp;</b></span></td>\n", static_cast<long long>(sum));
}

void SumCell(std::FILE* out, double sum) {
  std::fputs("       <td align=center class=bg><span class=blue>", out);
  std::fprintf(out, "          <b>&nbsp;%.1f&nbsp;</b></span></td>\n", sum);
}

void LegendCell(std::FILE* out, const char* cssClass, std::int64_t lo, std::int64_t hi) {
  std::fprintf(out, "    <td align=center class=%s><span class=small>%lld-%lld</span></td></tr>\n",
               cssClass, static_cast<long long>(lo), static_cast<long long>(hi));
}

// The indent starts every line through the precision form, so it need not end in a null. Cells are
// written raw and must already be HTML.
void HeaderRow(std::FILE* out, std::initializer_list<std::string_view> cells, std::string_view indent) {
  const int width = static_cast<int>(indent.size());
  std::fprintf(out, "%.*s<tr>\n", width, indent.data());
  for (std::string_view cell : cells) {
    std::fprintf(out, "%.*s%.*s\n", width, indent.data(), static_cast<int>(cell.size()), cell.data());
  }
  std::fprintf(out, "%.*s</tr>\n", width, indent.data());
}

// Odd columns are written bare, so they run on after the previous cell. Column 3 writes only the
// cell; column 4 writes four blanks, the cell and a line end. A negative even column also counts
// as even.
void EvenColumnCell(std::FILE* out, std::int64_t column, std::string_view cell) {
  const bool even = column % 2 == 0;
  if (even) std::fputs("    ", out);
  std::fwrite(cell.data(), 1, cell.size(), out);
  if (even) std::fputs("\n", out);
}

// Works in two passes: a measuring call with no buffer, then the real one. The first pass consumes
// its va_list, so it gets a copy. The buffer holds one extra byte for the null that vsnprintf
// writes, and the final resize drops it. A length of 0 or a formatting error leaves the string
// empty.
std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text;
  if (length > 0) {
    text.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
  }
  va_end(args);
  return text;
}

std::string Escaped(std::string_view name) { return HtmlEscape(name); }

// The bot mark is appended after escaping, so its own markup reaches the page intact.
std::string PlayerNameHtml(const PlInfo& player) {
  std::string html = HtmlEscape(player.name);
  if (player.bot) html += kBotMark;
  return html;
}

void WritePlayerName(std::FILE* out, const PlInfo& player) {
  WriteHtmlEscaped(out, player.name);
  if (player.bot) std::fputs(kBotMark, out);
}

// A negative or too large curPlayer gives nullptr; otherwise the stored pointer is returned as it
// is.
const PlInfo* CurrentPlayer(const PageContext& page, std::span<PlInfo* const> players) {
  if (page.curPlayer < 0 || static_cast<std::size_t>(page.curPlayer) >= players.size()) {
    return nullptr;
  }
  return players[static_cast<std::size_t>(page.curPlayer)];
}

std::int32_t CountAt(const Counts& counts, std::int64_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= counts.size()) return 0;
  return counts[static_cast<std::size_t>(i)];
}

}  // namespace vortally
