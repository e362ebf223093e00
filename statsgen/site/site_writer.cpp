// The page stage: the site pages in page list order and then the player
// pages, all from the player array as the ranking left it, written side by
// side on the run's threads into temporary files; then the stale player
// pages and the run's data files. Only when every file is written are they
// put in place together and the stale pages removed.
#include "statsgen/site/site_writer.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "common/threads.h"
#include "statsgen/console.h"
#include "statsgen/ordered_tasks.h"
#include "statsgen/site/pages.h"
#include "statsgen/site/period_pages.h"
#include "statsgen/site/search_index.h"
#include "statsgen/site/site_json.h"
#include "statsgen/site/split_tables.h"
#include "statsgen/site/stale_player_pages.h"
#include "statsgen/site/temporaries.h"
#include "statsgen/stats_info.h"

namespace vortally {

void WritePages(const HtmlPaths& paths, const StatsInfo& gInfo, unsigned threads, SiteBatch& batch) {
  const Players players(gInfo.players);
  if (threads <= 1) {
    // One page after the other on the calling thread.
    PageContext context;
    for (std::int32_t page = 0; page < kPageCount; ++page) {
      if (page == kPlayerPage) continue;
      for (auto& file : WriteSitePageParts(paths, gInfo, context, players, page)) batch.Add(std::move(file));
    }
    const std::int32_t pages = PlayerPageCount(gInfo, players);
    for (std::int32_t j = 0; j < pages; ++j) {
      batch.Add(WritePlayerPage(paths, gInfo, context, players, j));
    }
    PlayerPagesDone(gInfo, context);
    return;
  }
  // The site pages and their parts, each a task of its own.
  std::vector<std::pair<std::int32_t, std::int32_t>> sitePages;
  for (std::int32_t page = 0; page < kPageCount; ++page) {
    if (page == kPlayerPage) continue;
    const std::int32_t parts = PagePartCount(gInfo, players, page);
    for (std::int32_t part = 0; part < parts; ++part) sitePages.emplace_back(page, part);
  }
  const auto playerPages = static_cast<std::size_t>(PlayerPageCount(gInfo, players));
  // One task per page, each with a page context of its own; a page joins the
  // batch in page order, so the batch is that of one thread.
  std::vector<std::unique_ptr<PageFile>> written(sitePages.size() + playerPages);
  RunTasksInOrder(
      written.size(), threads,
      [&](std::size_t task) {
        PageContext context;
        if (task < sitePages.size()) context.part = sitePages[task].second;
        written[task] =
            task < sitePages.size()
                ? WriteSitePage(paths, gInfo, context, players, sitePages[task].first)
                : WritePlayerPage(paths, gInfo, context, players,
                                  static_cast<std::int32_t>(task - sitePages.size()));
      },
      [&](std::size_t task) { batch.Add(std::move(written[task])); });
  PageContext context;
  PlayerPagesDone(gInfo, context);
}

void WritePages(const HtmlPaths& paths, const StatsInfo& gInfo, unsigned threads) {
  SiteBatch batch;
  WritePages(paths, gInfo, threads, batch);
  batch.Commit();
}

namespace {

std::string DirectoryOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

std::string BaseName(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  return slash == std::string::npos ? file : file.substr(slash + 1);
}

// The name of the first part of a split page for the name of any part:
// "VortallyRanking-3.html" gives "VortallyRanking.html"; other names stay.
std::string FirstPartName(std::string_view name) {
  const std::string_view html = ".html";
  if (!name.ends_with(html)) return std::string(name);
  const std::string_view stem = name.substr(0, name.size() - html.size());
  const std::size_t dash = stem.rfind('-');
  if (dash == std::string_view::npos || dash + 1 == stem.size() ||
      stem.find_first_not_of("0123456789", dash + 1) != std::string_view::npos) {
    return std::string(name);
  }
  return std::string(stem.substr(0, dash)) + std::string(html);
}

// The parts of split pages and of the search data that an earlier run wrote
// and this one does not: removed with the batch, after the new files are in
// place.
void RemoveStaleParts(const HtmlPaths& paths, const StatsInfo& gInfo, const std::vector<PeriodRun>& periods,
                      const std::vector<std::string>& shards, SiteBatch& batch) {
  std::set<std::string> written(shards.begin(), shards.end());
  std::set<std::string> splitPages;  // first parts, by file name
  auto addParts = [&](const HtmlPaths& pagePaths, const StatsInfo& info) {
    for (const std::int32_t page : {std::int32_t{kPageRanking}, std::int32_t{kPagePlayers}}) {
      const std::string& file = pagePaths.pages[static_cast<std::size_t>(page)].pageFile;
      splitPages.insert(BaseName(file));
      const std::int32_t parts = PagePartCount(info, Players(info.players), page);
      for (std::int32_t part = 0; part < parts; ++part) written.insert(BaseName(PartName(file, part)));
    }
  };
  addParts(paths, gInfo);
  for (const PeriodRun& period : periods) addParts(PeriodPaths(paths, period.suffix), *period.info);
  for (const std::string& shard : shards) written.insert(BaseName(shard));
  const std::string shardPrefix = paths.Core + "-search-";
  std::error_code error;
  std::filesystem::directory_iterator entries(paths.Path.empty() ? "." : paths.Path, error);
  if (error) return;
  std::vector<std::string> stale;
  for (const std::filesystem::directory_entry& entry : entries) {
    if (!entry.is_regular_file(error)) continue;
    const std::string name = entry.path().filename().string();
    if (written.contains(name)) continue;
    const std::string first = FirstPartName(name);
    const bool part = first != name && splitPages.contains(first);
    const bool shard = name.starts_with(shardPrefix) && name.ends_with(".js");
    if (part || shard) stale.push_back(paths.Path + name);
  }
  std::sort(stale.begin(), stale.end());
  for (const std::string& file : stale) {
    batch.RemoveAfter(file);
    Print("        Removing... <%s>\n", file.c_str());
  }
}

}  // namespace

void RemoveLeftovers(const HtmlPaths& paths) {
  // The files a run writes, by directory and name.
  std::set<std::string> outputs;
  std::vector<std::string> dirs;
  auto add = [&](const std::string& file) {
    dirs.push_back(DirectoryOf(file));
    outputs.insert(file);
  };
  for (std::int32_t page = 0; page < kPageCount; ++page) {
    if (page != kPlayerPage) add(paths.pages[static_cast<std::size_t>(page)].pageFile);
  }
  // The pages of the periods: the four kinds with a suffix of digits and "d".
  std::vector<std::string> periodStems;
  for (const Page page : kPeriodPages) {
    const std::string& file = paths.pages[static_cast<std::size_t>(page)].pageFile;
    periodStems.push_back(BaseName(file.substr(0, file.size() - (file.ends_with(".html") ? 5 : 0))));
    dirs.push_back(DirectoryOf(file));
  }
  add(paths.Path + paths.Core + ".json");
  add(paths.Path + paths.Core + "-data.js");
  add(paths.Path + paths.Core + "-search.js");
  const std::string searchPrefix = paths.Core + "-search-";
  const std::string playerDir = DirectoryOf(paths.playerFile);
  const std::string playerPrefix = BaseName(paths.playerFile);
  dirs.push_back(playerDir);
  const std::size_t removed = RemoveLeftoverTemporaries(dirs, [&](const std::string& dir, std::string_view file) {
    if (outputs.contains(dir + std::string(file))) return true;
    const std::string first = FirstPartName(file);
    const std::string_view name = first;
    if (dir != playerDir && outputs.contains(dir + first)) return true;
    // A part of the search data: "<Core>-search-<key>.js" beside the pages.
    if (dir == paths.Path && name.starts_with(searchPrefix) && name.ends_with(".js")) return true;
    for (const std::string& stem : periodStems) {
      if (!name.starts_with(stem) || !name.ends_with("d.html")) continue;
      const std::string_view days = name.substr(stem.size(), name.size() - stem.size() - 6);
      if (!days.empty() && days.find_first_not_of("0123456789") == std::string_view::npos) return true;
    }
    // A player page: prefix, digits, ".html".
    if (dir != playerDir || !name.starts_with(playerPrefix) || !name.ends_with(".html")) return false;
    const std::string_view number = name.substr(playerPrefix.size(), name.size() - playerPrefix.size() - 5);
    return !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
  });
  if (removed > 0) {
    Print("        Removed %ld temporary files left by an earlier run\n", static_cast<long>(removed));
  }
}

int WriteSite(const HtmlPaths& sitePaths, const StatsInfo& gInfo, const std::vector<PeriodRun>& periods) {
  const Players players(gInfo.players);
  // Every real player's page number, so that a table can link any player.
  HtmlPaths paths = sitePaths;
  paths.playerPageOf.assign(static_cast<std::size_t>(std::max(gInfo.uniquePlayers, 0)), -1);
  const auto pages = PlayerPageCount(gInfo, players);
  for (std::int32_t j = 0; j < pages && static_cast<std::size_t>(j) < players.size(); ++j) {
    const std::int32_t number = players[static_cast<std::size_t>(j)]->plIndex;
    if (number >= 0 && static_cast<std::size_t>(number) < paths.playerPageOf.size()) {
      paths.playerPageOf[static_cast<std::size_t>(number)] = PlayerPageNumber(gInfo, players, j);
    }
  }
  RemoveLeftovers(paths);
  SiteBatch batch;
  WritePages(paths, gInfo, vor::threadCount(), batch);
  WritePeriodPages(paths, periods, vor::threadCount(), batch);
  RemoveStalePlayerPages(paths, gInfo, players, batch);
  WriteSiteData(paths, gInfo, players, batch, periods);
  const std::vector<std::string> shards = WriteSearchData(paths, gInfo, players, batch);
  RemoveStaleParts(paths, gInfo, periods, shards, batch);
  batch.Commit();
  return 0;
}

}  // namespace vortally
