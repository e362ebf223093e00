// Long tables split over several pages: how many parts a page takes, their
// names, the rows of each part and the links between the parts.
#include "statsgen/site/split_tables.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "statsgen/site/html_escape.h"
#include "statsgen/site/tables.h"
#include "statsgen/site/tables_recent.h"

namespace vortally {

// Both split pages count the rows of the ranking, with different page sizes; any other page gets
// {0, 0}, which PagePartCount reads as one part.
SplitTable SplitTableOf(const StatsInfo& gInfo, Players players, std::int32_t page) {
  if (page == kPageRanking) return {RankingRows(gInfo, players), kRankingRowsPerPage};
  if (page == kPagePlayers) return {RankingRows(gInfo, players), kPlayerListNamesPerPage};
  return {};
}

std::int32_t PagePartCount(const StatsInfo& gInfo, Players players, std::int32_t page) {
  const SplitTable table = SplitTableOf(gInfo, players, page);
  // A table that fits on one page, or has no page size, is a single part, so its name and rows
  // stay unsplit.
  if (table.perPage <= 0 || table.rows <= table.perPage) return 1;
  // Rounds up: 3000 rows at 200 per page give (3000 + 199) / 200 = 15 parts; exactly 200 rows
  // gives 1.
  return (table.rows + table.perPage - 1) / table.perPage;
}

std::string PartName(const std::string& name, std::int32_t part) {
  // Part 0 keeps the page's own name, and the number in the name is part + 1. So part 2 of
  // "VortallyRanking.html" is "VortallyRanking-3.html", and a name without ".html" just gets "-3"
  // appended.
  if (part <= 0) return name;
  constexpr std::string_view html = ".html";
  const bool page = name.ends_with(html);
  std::string part_name(name, 0, name.size() - (page ? html.size() : 0));
  part_name.push_back('-');
  part_name.append(std::to_string(part + 1));
  if (page) part_name.append(html);
  return part_name;
}

RowSlice PartRows(const StatsInfo& gInfo, Players players, const PageContext& context) {
  const SplitTable table = SplitTableOf(gInfo, players, context.curPage);
  // An unsplit page returns the empty slice, which the tables read as all rows.
  if (PagePartCount(gInfo, players, context.curPage) <= 1) return {};
  const std::int32_t first = context.part * table.perPage;
  // The last part is cut at the row count: part 14 of 3000 rows at 200 per page is [2800, 3000).
  return {first, std::min(table.rows, first + table.perPage)};
}

namespace {

// The parts linked by number: the first, the last, and two on each side of
// the current one; -1 stands for a gap ("...").
std::vector<std::int32_t> LinkedParts(std::int32_t current, std::int32_t count) {
  std::vector<std::int32_t> parts;
  for (std::int32_t k = 0; k < count; ++k) {
    // With current 7 of 15 this gives 0, -1, 5, 6, 7, 8, 9, -1, 14. A gap is added only between
    // indices that are not consecutive, so current 2 gives 0 to 4, then -1, then 14.
    if (k == 0 || k == count - 1 || (k >= current - 2 && k <= current + 2)) {
      if (!parts.empty() && parts.back() != k - 1) parts.push_back(-1);
      parts.push_back(k);
    }
  }
  return parts;
}

void WritePartLink(std::FILE* out, const std::string& link, std::int32_t part, const char* rel,
                   const char* text) {
  std::fputs("<a href=\"", out);
  WriteHtmlEscaped(out, PartName(link, part));
  // An empty rel writes no rel attribute at all.
  std::fprintf(out, "\"%s%s%s>%s</a>", rel[0] != '\0' ? " rel=\"" : "", rel, rel[0] != '\0' ? "\"" : "",
               text);
}

}  // namespace

void WritePartLinks(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, Players players,
                    const PageContext& context, const char* what) {
  const std::int32_t count = PagePartCount(gInfo, players, context.curPage);
  if (count <= 1) return;
  const SplitTable table = SplitTableOf(gInfo, players, context.curPage);
  const RowSlice rows = PartRows(gInfo, players, context);
  // Links from a part lead to the parts beside it, in the same directory.
  std::string link = paths.pages[static_cast<std::size_t>(context.curPage)].pageLink;
  const std::size_t slash = link.rfind('/');
  if (slash != std::string::npos) link = link.substr(slash + 1);
  const std::int32_t current = context.part;
  // The places are 1-based, so the second part at 200 per page reads "201 to 400 of 3,000".
  std::fprintf(out, "<nav class=\"pager\" aria-label=\"Pages of the table\"><span>%s %s to %s of %s:</span>\n",
               what, GroupedNumber(rows.first + 1).c_str(), GroupedNumber(rows.end).c_str(),
               GroupedNumber(table.rows).c_str());
  if (current > 0) {
    WritePartLink(out, link, current - 1, "prev", "previous");
    std::fputc('\n', out);
  }
  for (const std::int32_t k : LinkedParts(current, count)) {
    if (k < 0) {
      std::fputs("<span class=\"gap\">&hellip;</span>\n", out);
    } else if (k == current) {
      // The current part is marked as text, not as a link.
      std::fprintf(out, "<strong aria-current=\"page\">%d</strong>\n", k + 1);
    } else {
      const std::string text = std::to_string(k + 1);
      WritePartLink(out, link, k, "", text.c_str());
      std::fputc('\n', out);
    }
  }
  if (current < count - 1) {
    WritePartLink(out, link, current + 1, "next", "next");
    std::fputc('\n', out);
  }
  std::fputs("</nav>\n", out);
}

}  // namespace vortally
