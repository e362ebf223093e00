// The page writer: site pages, player pages and their progress lines, and
// that a page is never left half written.
#include "statsgen/site/pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "statsgen/run_abort.h"
#include "support/test_support.h"
#include "console_capture.h"

namespace vortally {
namespace {

using vortest::ReadFile;
using vortest::TempDir;
using vortest::WriteFile;
namespace fs = std::filesystem;

// Fixture for the page writer, built around a temporary directory. Each test registers ranked
// players with Rank, wraps a writer call in Console to catch its output and end status, then
// checks which files exist and what they hold. The maps, context and player pointers are members,
// so one test can call the writer several times against the same state.
class PagesTest : public ::testing::Test {
 protected:
  // Each page p is named after its index: page 5 gets Page5.html, template Page5Head.html and link
  // "Page5.html". Only the player page's template is written here, so any other page fails to read
  // its template unless the test writes one first.
  PagesTest() {
    fs::create_directories(dir / "players");
    paths.playerFile = (dir / "players" / "VortallyPlayer").string();
    for (int p = 0; p < kPageCount; ++p) {
      auto& page = paths.pages[static_cast<std::size_t>(p)];
      page.pageFile = (dir / ("Page" + std::to_string(p) + ".html")).string();
      page.pageHead = (dir / ("Page" + std::to_string(p) + "Head.html")).string();
      page.pageLink = "Page" + std::to_string(p) + ".html";
    }
    WriteFile(paths.pages[kPlayerPage].pageHead, "<p>\n<!--#PlayerName -->\n</p>\n");
  }

  // `count` ranked players; player j has ranking place rankPos[j] (j if absent).
  void Rank(int count, const std::vector<std::int32_t>& rankPos = {}) {
    // records owns the PlInfo objects and players holds raw pointers to them. The unique_ptrs keep
    // each object in place when records grows, so those pointers stay valid. Rank appends rather
    // than replaces, so a caller reusing the fixture clears both vectors first.
    for (int j = 0; j < count; ++j) {
      records.push_back(std::make_unique<PlInfo>());
      records.back()->name = "P" + std::to_string(j);
      records.back()->rankPos = rankPos.empty() ? j : rankPos[static_cast<std::size_t>(j)];
      players.push_back(records.back().get());
    }
    gInfo.rankedCount = count;
  }

  std::string PlayerPage(std::int32_t place) const {
    return paths.playerFile + std::to_string(place) + ".html";
  }

  // Runs `write` and returns its console output; `status` gets the exit
  // status of an ended run, or 0.
  template <class Write>
  std::string Console(Write write, int* status = nullptr) {
    // The capture spans the whole call, so lines printed before a RunAbort are kept along with the
    // error text.
    vortest::ConsoleCapture capture;
    int ended = 0;
    try {
      write();
    } catch (const RunAbort& abort) {
      ended = abort.status;
    }
    if (status != nullptr) *status = ended;
    return capture.take();
  }

  TempDir dir;
  HtmlPaths paths;
  StatsInfo gInfo;
  PageContext context;
  std::vector<std::unique_ptr<PlInfo>> records;
  std::vector<PlInfo*> players;
};

TEST_F(PagesTest, ProgressLinesByNumberOfRankedPlayers) {
  const std::string first = "        Writing... <" + (dir / "players/VortallyPlayer0.html").string() + ">\n";
  const std::string tenNumbers = "    1    2    3    4    5    6    7    8    9   10";
  // The places of the pages after the first come under a line that says
  // what they are.
  const std::string label = "        ...and the player pages of the places\n";
  struct Case {
    int ranked;
    std::string console;
  };
  // The first ranked place gets its own "Writing..." line, and later places are printed five
  // columns wide, ten to a row. With 12 ranked players, places 1..10 fill one row and place 11
  // starts a second. With none ranked, only a newline is printed.
  const Case cases[] = {
      {0, "\n"},
      {1, first},
      {11, first + label + "        " + tenNumbers + "\n"},
      {12, first + label + "        " + tenNumbers + "\n" + "        " + "   11" + "\n"},
  };
  for (const auto& c : cases) {
    // The fixture persists across cases, so the vectors are cleared to restart player numbering at
    // 0.
    records.clear();
    players.clear();
    Rank(c.ranked);
    EXPECT_EQ(Console([&] { PlayerStatsPages(paths, gInfo, context, players); }), c.console) << c.ranked;
    EXPECT_EQ(context.playerPageMode, 0);
    EXPECT_EQ(context.curPage, kPlayerPage);
  }
  // After the 12-player case, the context still points at its last place, 11.
  EXPECT_EQ(context.curPlayer, 11);  // the last ranked player of the last run
  EXPECT_TRUE(fs::exists(PlayerPage(11)));
}

// Page files are named by rankPos, not array index, so P0 lands in page 2. The first "Writing..."
// line follows array order (players[0]), and places 0 and 1 follow in the row.
TEST_F(PagesTest, PlayerPagesAreNamedByRankingPlaceAndShowTheirPlayer) {
  // The array order is not the ranking order: P0 is placed third.
  Rank(3, {2, 0, 1});
  // rankPos 3 is not below rankedCount 3, so this player gets no page.
  records.push_back(std::make_unique<PlInfo>());  // an unranked player
  records.back()->name = "Unranked";
  records.back()->rankPos = 3;
  players.push_back(records.back().get());

  const std::string console = Console([&] { PlayerStatsPages(paths, gInfo, context, players); });
  EXPECT_EQ(console, "        Writing... <" + PlayerPage(2) + ">\n" + "        ...and the player pages of the places\n" +
                         "            0    1\n");
  EXPECT_EQ(ReadFile(PlayerPage(2)), "<p>\nP0\n</p>\n");
  EXPECT_EQ(ReadFile(PlayerPage(0)), "<p>\nP1\n</p>\n");
  EXPECT_EQ(ReadFile(PlayerPage(1)), "<p>\nP2\n</p>\n");
  EXPECT_FALSE(fs::exists(PlayerPage(3)));
  EXPECT_FALSE(fs::exists(PlayerPage(2) + ".tmp"));
}

TEST_F(PagesTest, SitePageReplacesTheOldOne) {
  // Page 5's template uses LinkRanking, which resolves to the link of page 1.
  const auto& page = paths.pages[5];
  WriteFile(page.pageFile, "old page");
  WriteFile(page.pageHead, "<h1>\n<!--#LinkRanking -->\nRanking</a></h1>\n");
  EXPECT_EQ(Console([&] { DoPage(paths, gInfo, context, players, 5); }),
            "        Writing... <" + page.pageFile + ">\n");
  EXPECT_EQ(context.curPage, 5);
  EXPECT_EQ(ReadFile(page.pageFile), "<h1>\n<a href=Page1.html>\nRanking</a></h1>\n");
  EXPECT_FALSE(fs::exists(page.pageFile + ".tmp"));
}

// Page 2 has no template file, so the run ends with status 1. The old page must survive untouched.
TEST_F(PagesTest, FailedTemplateLeavesTheOldPageAndNoTemporaryFile) {
  const auto& page = paths.pages[2];
  WriteFile(page.pageFile, "old page");
  int status = 0;
  const std::string console = Console([&] { DoPage(paths, gInfo, context, players, 2); }, &status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(console, "        Writing... <" + page.pageFile + ">\n" +
                         "Can't >>open<< read your subHeader file...\n  <" + page.pageHead + ">\n");
  EXPECT_EQ(ReadFile(page.pageFile), "old page");
  EXPECT_FALSE(fs::exists(page.pageFile + ".tmp"));
}

// The parent directory is missing, so creating the page fails and the system error text is printed
// as the Reason.
TEST_F(PagesTest, PageThatCannotBeCreatedEndsTheRun) {
  auto& page = paths.pages[1];
  page.pageFile = (dir / "no-such-dir" / "Page1.html").string();
  WriteFile(page.pageHead, "x\n");
  int status = 0;
  EXPECT_EQ(Console([&] { DoPage(paths, gInfo, context, players, 1); }, &status),
            "Can't >>open<< write your HTML file...\n  <" + page.pageFile + ">\n"
            "  Reason: No such file or directory\n");
  EXPECT_EQ(status, 1);

  Rank(2);
  // PlayerPage reads paths.playerFile, so the expected name below is the path inside the missing
  // directory. The error is for place 0, the first one written.
  paths.playerFile = (dir / "no-such-dir" / "VortallyPlayer").string();
  EXPECT_EQ(Console([&] { PlayerStatsPages(paths, gInfo, context, players); }, &status),
            "Can't >>open<< write your subHTML file...\n  <" + PlayerPage(0) + ">\n"
            "  Reason: No such file or directory\n");
  EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace vortally
