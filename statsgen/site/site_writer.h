// Entry point of the page stage: the site pages, then the player pages.
#pragma once

namespace vortally {
struct StatsInfo;
struct HtmlPaths;

// Writes every site page but the player page template's own (page 3), then
// one page per ranked player, on at most `threads` threads (one: in that
// order on the calling thread). Pages and console text are the same for
// every thread count. A page that cannot be written ends the run (RunAbort 1).
void WritePages(const HtmlPaths& paths, const StatsInfo& gInfo, unsigned threads);

// Writes the pages (WritePages on vor::threadCount() threads), then removes
// the player pages of earlier runs that this run did not write, then writes
// <Core>.json and <Core>-data.js. Returns 0; a file that cannot be written
// ends the program with status 1.
int WriteSite(const HtmlPaths& paths, const StatsInfo& gInfo);
}  // namespace vortally
