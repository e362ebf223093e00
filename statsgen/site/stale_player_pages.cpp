// Finding and removing the player pages this run did not write.
#include "statsgen/site/stale_player_pages.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "statsgen/console.h"
#include "statsgen/site/pages.h"

namespace vortally {

namespace fs = std::filesystem;

namespace {

// The number in a player page name "<prefix><digits>.html", or "" when the
// name has another shape.
std::string PageNumber(const std::string& name, const std::string& prefix) {
  constexpr std::string_view kSuffix = ".html";
  if (name.size() <= prefix.size() + kSuffix.size()) return "";
  if (!name.starts_with(prefix) || !name.ends_with(kSuffix)) return "";
  std::string number = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
  const bool digits = std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
  return digits ? number : "";
}

}  // namespace

void RemoveStalePlayerPages(const HtmlPaths& paths, const StatsInfo& gInfo, Players players) {
  SiteBatch batch;
  RemoveStalePlayerPages(paths, gInfo, players, batch);
  batch.Commit();
}

void RemoveStalePlayerPages(const HtmlPaths& paths, const StatsInfo& gInfo, Players players, SiteBatch& batch) {
  // playerFile is directory + name prefix; an empty directory part is the
  // working directory.
  const std::string& playerFile = paths.playerFile;
  const std::size_t slash = playerFile.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : playerFile.substr(0, slash + 1);
  const std::string prefix = slash == std::string::npos ? playerFile : playerFile.substr(slash + 1);

  std::set<std::string> written;
  const std::int32_t pages = PlayerPageCount(gInfo, players);
  for (std::int32_t j = 0; j < pages; ++j) {
    written.insert(std::to_string(PlayerPageNumber(gInfo, players, j)));
  }

  std::error_code error;
  fs::directory_iterator entries(dir, error);
  if (error) return;  // no player page directory: nothing was ever written there
  std::vector<fs::path> stale;
  for (const fs::directory_entry& entry : entries) {
    if (!entry.is_regular_file(error)) continue;
    const std::string number = PageNumber(entry.path().filename().string(), prefix);
    if (!number.empty() && !written.contains(number)) stale.push_back(entry.path());
  }
  // In the order of the places (shorter numbers first), as the console lists
  // the pages it writes.
  std::sort(stale.begin(), stale.end(), [](const fs::path& a, const fs::path& b) {
    const std::string x = a.filename().string();
    const std::string y = b.filename().string();
    return x.size() != y.size() ? x.size() < y.size() : x < y;
  });
  for (const fs::path& page : stale) {
    const std::string name = (slash == std::string::npos ? "" : dir) + page.filename().string();
    batch.RemoveAfter(name);
    Print("        Removing... <%s>\n", name.c_str());
  }
}

}  // namespace vortally
