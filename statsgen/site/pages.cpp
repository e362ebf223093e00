// The page writer: a page is its template expanded into a PageFile.
#include "statsgen/site/pages.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "statsgen/console.h"
#include "statsgen/run_abort.h"
#include "statsgen/site/page_file.h"
#include "statsgen/site/split_tables.h"
#include "statsgen/site/templates.h"
#include "statsgen/stats/pseudo_players.h"

namespace vortally {

std::unique_ptr<PageFile> WriteSitePage(const HtmlPaths& paths, const StatsInfo& gInfo,
                                        PageContext& context, Players players, std::int32_t page) {
  // curPage is set before the template is expanded because the key words read the page from the
  // context.
  context.curPage = page;
  const PageNames& names = paths.pages[static_cast<std::size_t>(page)];
  // PartName gives each part of a split page its own file, chosen by context.part.
  const std::string name = PartName(names.pageFile, context.part);
  auto file = std::make_unique<PageFile>(name);
  if (file->out() == nullptr) {
    Print("Can't >>open<< write your HTML file...\n  <%s>\n", name.c_str());
    Print("  Reason: %s\n", file->reason());
    AbortRun(1);
  }
  Print("        Writing... <%s>\n", name.c_str());
  ReadHeaderInsertData(names.pageHead, file->out(), paths, gInfo, context, players);
  // A failed write or close ends the run inside Close, so a file that is returned holds the whole
  // page.
  file->Close();
  return file;
}

std::vector<std::unique_ptr<PageFile>> WriteSitePageParts(const HtmlPaths& paths, const StatsInfo& gInfo,
                                                          PageContext& context, Players players,
                                                          std::int32_t page) {
  std::vector<std::unique_ptr<PageFile>> files;
  // PagePartCount decides how many files the page needs; each is written with context.part set to
  // its index.
  const std::int32_t parts = PagePartCount(gInfo, players, page);
  for (std::int32_t part = 0; part < parts; ++part) {
    context.part = part;
    files.push_back(WriteSitePage(paths, gInfo, context, players, page));
  }
  // Reset so that the next page written with this context starts at its first part, since
  // WriteSitePage always reads context.part.
  context.part = 0;
  return files;
}

void DoPage(const HtmlPaths& paths, const StatsInfo& gInfo, PageContext& context, Players players,
            std::int32_t page) {
  // Every part is written and closed before the first rename, so a failed write on any part ends
  // the run before any old part is replaced.
  for (auto& file : WriteSitePageParts(paths, gInfo, context, players, page)) file->Publish();
}

std::int32_t PlayerPageCount(const StatsInfo& gInfo, Players players) {
  const auto listed = static_cast<std::int32_t>(ListedPlayerCount(gInfo, players));
  // A negative rankedCount counts as 0, and the larger of it and the listed players wins: 40
  // ranked and 55 listed give 55 pages.
  return std::max(std::max(gInfo.rankedCount, 0), listed);
}

std::int32_t PlayerPageNumber(const StatsInfo& gInfo, Players players, std::int32_t j) {
  // Ranked players take their rankPos, the others their array position: with rankedCount 40,
  // position 45 gets page 45.
  return j < gInfo.rankedCount ? players[static_cast<std::size_t>(j)]->rankPos : j;
}

std::unique_ptr<PageFile> WritePlayerPage(const HtmlPaths& paths, const StatsInfo& gInfo,
                                          PageContext& context, Players players, std::int32_t j) {
  // Player page mode and curPlayer tell the key words whose data to write; PlayerPagesDone turns
  // the mode off again.
  context.curPage = kPlayerPage;
  context.playerPageMode = 1;
  context.curPlayer = j;
  const std::int32_t number = PlayerPageNumber(gInfo, players, j);
  auto file = std::make_unique<PageFile>(paths.playerFile + std::to_string(number) + ".html");
  if (file->out() == nullptr) {
    Print("Can't >>open<< write your subHTML file...\n  <%s>\n", file->name().c_str());
    Print("  Reason: %s\n", file->reason());
    AbortRun(1);
  }
  if (j == 0) {
    Print("        Writing... <%s>\n", file->name().c_str());
  } else {
    // Places of the pages after the first, ten to a line, under a line that
    // says what the numbers are.
    if (j == 1) Print("        ...and the player pages of the places\n");
    // Pages j = 1..10 fill the first progress line and j = 11 starts the next: column 0 opens a
    // line with indentation, column 9 ends it.
    const std::int32_t column = (j - 1) % 10;
    if (column == 0) Print("        ");
    Print("%5ld", static_cast<long>(number));
    FlushConsole();
    if (column == 9) Print("\n");
  }
  ReadHeaderInsertData(paths.pages[kPlayerPage].pageHead, file->out(), paths, gInfo, context, players);
  file->Close();
  return file;
}

void PlayerPage(const HtmlPaths& paths, const StatsInfo& gInfo, PageContext& context,
                Players players, std::int32_t j) {
  // Unlike DoPage's parts, each player page is put in place as soon as it is written.
  WritePlayerPage(paths, gInfo, context, players, j)->Publish();
}

// The last page, j = count-1, ended its line itself when j % 10 is 0: with 11 pages, j = 10 sits
// in column 9 and no line end is added; with 12 pages one is.
void PlayerPagesDone(const StatsInfo& gInfo, PageContext& context) {
  context.playerPageMode = 0;
  // The remainder is -1 without player pages: a lone line end then.
  if ((PlayerPageCount(gInfo, gInfo.players) - 1) % 10 != 0) Print("\n");
}

void PlayerStatsPages(const HtmlPaths& paths, const StatsInfo& gInfo, PageContext& context,
                      Players players) {
  context.curPage = kPlayerPage;
  const std::int32_t pages = PlayerPageCount(gInfo, players);
  for (std::int32_t j = 0; j < pages; ++j) PlayerPage(paths, gInfo, context, players, j);
  PlayerPagesDone(gInfo, context);
}

}  // namespace vortally
