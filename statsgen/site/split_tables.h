// Long tables split over several pages. The Ranking and the Players list of
// a big server hold thousands of rows; a page holds at most a fixed number of
// them, and the rest go to pages of their own, "<Page>-2.html",
// "<Page>-3.html", ..., beside the first, which keeps its name. Each part is
// the page's whole template with its slice of the table and, above and below
// the table, static links to the other parts: plain links that work without
// JavaScript.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "statsgen/site/page_context.h"
#include "statsgen/site/tables.h"
#include "statsgen/stats_info.h"

namespace vortally {

// Rows of the Ranking on one page, and names of the Players list.
inline constexpr std::int32_t kRankingRowsPerPage = 200;
inline constexpr std::int32_t kPlayerListNamesPerPage = 1000;

// The rows of page `page`'s split table in all, and how many one page
// holds; 0 and 0 for a page without a split table.
struct SplitTable {
  std::int32_t rows = 0;
  std::int32_t perPage = 0;
};
SplitTable SplitTableOf(const StatsInfo& gInfo, Players players, std::int32_t page);

// The number of pages site page `page` takes: 1 unless its table is split.
std::int32_t PagePartCount(const StatsInfo& gInfo, Players players, std::int32_t page);

// The file or link name of part `part` (0 = the first) of a page:
// "VortallyRanking.html", then "VortallyRanking-2.html", ...
std::string PartName(const std::string& name, std::int32_t part);

// The rows of the split table that part `context.part` shows: [first, end).
// All rows when the page is not split.
RowSlice PartRows(const StatsInfo& gInfo, Players players, const PageContext& context);

// The links to the parts of the page being written ("Places 201 to 400 of
// 3,000", 1 2 3 ... 15, previous, next); nothing when the page is not split.
// `what` names the rows: "Places" or "Players".
void WritePartLinks(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, Players players,
                    const PageContext& context, const char* what);

}  // namespace vortally
