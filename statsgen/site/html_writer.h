// The pieces that the HTML tables share, written in one place: outer frames
// and their closing lines, percentage bars, sum cells, colour classes and
// grades, legend cells, the missing-data notices and the escaped names.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "statsgen/site/colour_classes.h"
#include "statsgen/site/page_context.h"
#include "statsgen/stats_info.h"

namespace vortally {

// --- Colour classes ----------------------------------------------------------

// The class tables cspectrum and cINVintensity live in colour_classes.h.

// cspectrum[k mod 10] (a negative k counts from its absolute value).
const char* SpectrumClass(std::int64_t k);
// cINVintensity[grade], a grade below 0 taken as 0 and above 9 as 9.
const char* IntensityClass(std::int64_t grade);
// Grade of place p (from 0) in a list of at most `rows` rows:
// floor(p / (rows / 10)), kept within 0..9.
std::int32_t PlaceGrade(std::int64_t place, std::int64_t rows);

// --- Numbers -------------------------------------------------------------------

// Pixel width of a bar: value * width / top in integer arithmetic, a top
// below 1 taken as 1.
std::int32_t BarWidth(std::int64_t value, std::int64_t width, std::int64_t top);
// value * 100 / divisor in floating point; 0 when the divisor is 0 or
// negative (a share of nothing).
double Percent(double value, double divisor);

// --- Frames --------------------------------------------------------------------

// The outer table tags; all but kCenterNoAttributes end with tableAttributes.
enum class Frame {
  kPlain,               // "<table border=1 cellpadding=1 cellspacing=0 %s>"
  kCenter,              // "<table align=center border=1 ... %s>"
  kCenterLast,          // "<table border=1 cellpadding=1 cellspacing=0 align=center %s>"
  kCenterNoAttributes,  // "<table align=center border=1 cellpadding=1 cellspacing=0>"
};
void OpenFrame(std::FILE* out, const StatsInfo& gInfo, Frame frame);
// "  <tr><td class=title>%s</td></tr>\n" with a title of the program's own.
void TitleRow(std::FILE* out, std::string_view title);
// "  <tr><td nowrap>\n": the row that holds the inner table.
void OpenDataRow(std::FILE* out);
// "  </table>\n", "  </td></tr>\n", "</table>" and then `after`.
void CloseFrame(std::FILE* out, const char* after = "\n");
// The same closing lines indented by three blanks: "   </table>\n",
// "   </td></tr>\n", "</table>\n".
void CloseFrameIndented(std::FILE* out);

// --- Notices -------------------------------------------------------------------

enum class Notice {
  kMissing,   // "[Not available for %s]\n"
  kNoEvents,  // "[Not available for %s - no event data!]\n"
  kNoRoles,   // "[Not available for %s - no role data!]\n"
  kNotYet,    // " [Not available for %s - yet :)]\n"
};
// Writes the notice with the game name of the run's game mode.
void NotAvailable(std::FILE* out, const StatsInfo& gInfo, Notice notice = Notice::kMissing);
// The one line a site table writes in its place when it has no row to show:
// "<p class=nodata>Nothing to show: %s</p>\n" with `why` as given (HTML).
void NothingToShow(std::FILE* out, std::string_view why);
// The display name of the run's game mode ("" outside 0..47).
const char* GameName(const StatsInfo& gInfo);

// --- Cells ---------------------------------------------------------------------

// A row opening with a percentage bar:
// "  <tr><td align=right><table width=%ld><tr>\n" and
// "         <td class=%s><span class=text>%4.1f%%</span></td></tr></table></td>\n".
void ShareBarCell(std::FILE* out, std::int32_t barWidth, const char* cssClass, float share);
// "   <tr><td class=text>&nbsp</td>\n": the opening of a total row.
void TotalRowStart(std::FILE* out);
// A blue bold sum: "       <td align=center class=bg><span class=blue>" and
// "          <b>&nbsp;%ld&nbsp;</b></span></td>\n".
void SumCell(std::FILE* out, std::int64_t sum);
// The same with a one-decimal figure ("%.1f").
void SumCell(std::FILE* out, double sum);
// A legend cell that ends its row:
// "    <td align=center class=%s><span class=small>%ld-%ld</span></td></tr>\n".
void LegendCell(std::FILE* out, const char* cssClass, std::int64_t lo, std::int64_t hi);
// A cell of a wide row whose even columns stand on lines of their own:
// "    " before and "\n" after the cell when column j is even.
void EvenColumnCell(std::FILE* out, std::int64_t column, std::string_view cell);

// A table's header row of whole heading cells, each on a line of its own:
// "<indent><tr>\n", "<indent><cell>\n" for every cell, "<indent></tr>\n".
void HeaderRow(std::FILE* out, std::initializer_list<std::string_view> cells,
               std::string_view indent = "    ");

// --- Texts ---------------------------------------------------------------------

// printf into a string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A player or map name made safe for the page.
std::string Escaped(std::string_view name);
// The mark shown after a bot's name wherever players are listed; a text of
// its own, so the page says it without the style sheet or the site script.
inline constexpr const char* kBotMark = " <span class=\"bot\">bot</span>";
// A player's name made safe for the page, followed by kBotMark for a bot.
std::string PlayerNameHtml(const PlInfo& player);
void WritePlayerName(std::FILE* out, const PlInfo& player);
// The mark of a table cell that holds a player's name and no link of its
// own: the site script links such cells (and only those) to the player's
// page. An attribute of the cell's tag: "<td class=bg %s>" with kNameCell.
inline constexpr const char* kNameCell = "data-player";

// The player whose page is being written, or nullptr when `curPlayer` does
// not index the player array.
const PlInfo* CurrentPlayer(const PageContext& page, std::span<PlInfo* const> players);

// counts[i], or 0 when i lies outside the array.
std::int32_t CountAt(const Counts& counts, std::int64_t i);

}  // namespace vortally
