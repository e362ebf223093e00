// The page writer: one site page from its header template, and one page per
// ranked player from the player page template. Every page is written to a
// temporary file beside it (PageFile) and renamed into place when complete.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "statsgen/site/page_context.h"
#include "statsgen/site/page_file.h"
#include "statsgen/stats_info.h"
#include "statsgen/site/tables.h"

namespace vortally {

// Writes site page `page` (0..12) from its template, all its parts when its
// long table is split; `context` is set to that page (its current player
// stays). Ends the run (RunAbort 1) when the page
// cannot be written.
void DoPage(const HtmlPaths& paths, const StatsInfo& gInfo, PageContext& context, Players players,
            std::int32_t page);

// DoPage and PlayerPage (below) without their last step: the page written
// into its temporary file and closed, not yet in place (PageFile::Publish).
// WriteSitePage writes part `context.part` of a split page.
std::unique_ptr<PageFile> WriteSitePage(const HtmlPaths& paths, const StatsInfo& gInfo,
                                        PageContext& context, Players players, std::int32_t page);
// WriteSitePage for every part of a page whose long table is split over
// several pages (split_tables.h), in order: one file for other pages.
std::vector<std::unique_ptr<PageFile>> WriteSitePageParts(const HtmlPaths& paths, const StatsInfo& gInfo,
                                                          PageContext& context, Players players,
                                                          std::int32_t page);
std::unique_ptr<PageFile> WritePlayerPage(const HtmlPaths& paths, const StatsInfo& gInfo,
                                          PageContext& context, Players players, std::int32_t j);

// Writes the page of player j (position j of the array), named after
// PlayerPageNumber, after its progress text: the file name for the
// first page, the place for the others, ten to a line. `context` is set to
// that player's page. Ends the run (RunAbort 1) when the page cannot be
// written.
void PlayerPage(const HtmlPaths& paths, const StatsInfo& gInfo, PageContext& context,
                Players players, std::int32_t j);
// Every real player has a page (the world and the teams have none): the
// ranked players first, then the others. The page of the player at
// position j of the array is numbered by its ranking place when ranked,
// else by j, which no ranking place reaches.
std::int32_t PlayerPageCount(const StatsInfo& gInfo, Players players);
std::int32_t PlayerPageNumber(const StatsInfo& gInfo, Players players, std::int32_t j);

// The line end that closes the progress text of the player pages
// (nothing when the last line is full); `context` leaves player page mode.
void PlayerPagesDone(const StatsInfo& gInfo, PageContext& context);

// Writes the page of each of the first PlayerPageCount players in order, with
// progress on the console. Ends the run (RunAbort 1) when a page cannot be
// written; pages already written stay.
void PlayerStatsPages(const HtmlPaths& paths, const StatsInfo& gInfo, PageContext& context,
                      Players players);

}  // namespace vortally
