// The pages of the periods (stats/periods.h): for each period its own
// Ranking, Top Lists, Weapons and Maps pages, written from the period's run
// record with the header templates of the all-time pages and page names
// with the period's suffix (VortallyRanking7d.html). On these pages the
// links to those four pages lead to the period's own.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "statsgen/site/page_context.h"
#include "statsgen/site/site_batch.h"
#include "statsgen/stats/periods.h"
#include "statsgen/stats_info.h"

namespace vortally {

// The pages every period has.
inline constexpr std::array<Page, 4> kPeriodPages = {kPageRanking, kPageTopLists, kPageWeapons, kPageMaps};

// `name` (ending in ".html") with `suffix` before its ".html".
std::string PeriodPageName(const std::string& name, const std::string& suffix);

// The file names of a period's pages: `paths` with the names of the four
// period pages suffixed.
HtmlPaths PeriodPaths(const HtmlPaths& paths, const std::string& suffix);

// Writes the pages of every period, on at most `threads` threads, each into
// its temporary file, and hands them to `batch` in period and page order.
void WritePeriodPages(const HtmlPaths& paths, const std::vector<PeriodRun>& periods, unsigned threads,
                      SiteBatch& batch);

// The navigation entries of the periods: on a period page first "All time"
// (the all-time ranking), then "Last N days" for every period, each linked
// to the period's page of the same kind when the page is one of the four,
// else to its ranking. Nothing when the meta log has no periods.
void WritePeriodLinks(std::FILE* out, const HtmlPaths& paths, const StatsInfo& gInfo, const PageContext& page);

// On a period page: " &middot; last N days" (PeriodName) and a paragraph
// naming the days it covers (PeriodHeading); nothing on other pages.
void WritePeriodName(std::FILE* out, const PageContext& page);
void WritePeriodHeading(std::FILE* out, const PageContext& page);

}  // namespace vortally
