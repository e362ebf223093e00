// The page writer. A page is built in "<file>.tmp" in its own directory and
// renamed over the old page only when it is complete, so that a reader never
// sees a half-written page, also when the run ends early.
#include "statsgen/site/pages.h"

#include <cstdio>
#include <string>

#include "statsgen/console.h"
#include "statsgen/run_abort.h"
#include "statsgen/site/templates.h"

namespace vortally {

namespace {

// One page being written. The temporary file is removed unless Commit put it
// in place, so a run that ends inside a template leaves the old page as it
// was and no temporary file behind.
class PageFile {
 public:
  explicit PageFile(std::string file) : file_(std::move(file)), temp_(file_ + ".tmp") {
    out_ = std::fopen(temp_.c_str(), "wb");
    if (out_ != nullptr) std::setvbuf(out_, buffer_, _IOFBF, sizeof buffer_);
  }
  ~PageFile() {
    if (out_ != nullptr) std::fclose(out_);
    if (!committed_) std::remove(temp_.c_str());
  }
  PageFile(const PageFile&) = delete;
  PageFile& operator=(const PageFile&) = delete;

  std::FILE* out() const { return out_; }
  const std::string& name() const { return file_; }

  // Closes the temporary file and renames it over the page. A failed write or
  // rename ends the run; the old page, if any, stays untouched.
  void Commit() {
    const bool writeFailed = std::ferror(out_) != 0;
    const bool closeFailed = std::fclose(out_) != 0;
    out_ = nullptr;
    if (writeFailed || closeFailed || std::rename(temp_.c_str(), file_.c_str()) != 0) {
      Print("Error during HTML write...\n  <%s>\n", file_.c_str());
      AbortRun(1);
    }
    committed_ = true;
  }

 private:
  std::string file_;
  std::string temp_;
  std::FILE* out_ = nullptr;
  bool committed_ = false;
  char buffer_[1 << 16];
};

}  // namespace

void DoPage(const HtmlPaths& paths, const StatsInfo& gInfo, PageContext& context, Players players,
            std::int32_t page) {
  context.curPage = page;
  const PageNames& names = paths.pages[static_cast<std::size_t>(page)];
  PageFile file(names.pageFile);
  if (file.out() == nullptr) {
    Print("Can't >>open<< write your HTML file...\n  <%s>\n", names.pageFile.c_str());
    AbortRun(1);
  }
  Print("        Writing... <%s>\n", names.pageFile.c_str());
  ReadHeaderInsertData(names.pageHead, file.out(), paths, gInfo, context, players);
  file.Commit();
}

void PlayerPage(const HtmlPaths& paths, const StatsInfo& gInfo, PageContext& context,
                Players players, std::int32_t j) {
  context.curPage = kPlayerPage;
  context.playerPageMode = 1;
  context.curPlayer = j;
  const PlInfo& player = *players[static_cast<std::size_t>(j)];
  PageFile file(paths.playerFile + std::to_string(player.rankPos) + ".html");
  if (file.out() == nullptr) {
    Print("Can't >>open<< write your subHTML file...\n  <%s>\n", file.name().c_str());
    AbortRun(1);
  }
  if (j == 0) {
    Print("        Writing... <%s>\n", file.name().c_str());
  } else {
    // Places of the pages after the first, ten to a line.
    const std::int32_t column = (j - 1) % 10;
    if (column == 0) Print("        ");
    Print("%5ld", static_cast<long>(player.rankPos));
    FlushConsole();
    if (column == 9) Print("\n");
  }
  ReadHeaderInsertData(paths.pages[kPlayerPage].pageHead, file.out(), paths, gInfo, context, players);
  file.Commit();
}

void PlayerPagesDone(const StatsInfo& gInfo, PageContext& context) {
  context.playerPageMode = 0;
  // The remainder is -1 without ranked players: a lone line end then.
  if ((gInfo.rankedCount - 1) % 10 != 0) Print("\n");
}

void PlayerStatsPages(const HtmlPaths& paths, const StatsInfo& gInfo, PageContext& context,
                      Players players) {
  context.curPage = kPlayerPage;
  for (std::int32_t j = 0; j < gInfo.rankedCount; ++j) PlayerPage(paths, gInfo, context, players, j);
  PlayerPagesDone(gInfo, context);
}

}  // namespace vortally
