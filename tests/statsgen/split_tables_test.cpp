// Long tables split over several pages: the names of the parts, the rows of
// each part, the links between them and the ranking's slices, worked out by
// hand for rankings of 401 and 1,401 places (200 places a page).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statsgen/site/split_tables.h"
#include "statsgen/site/tables.h"
#include "tables_fixture.h"

namespace {

using namespace tablestest;
using vortally::PageContext;
using vortally::RowSlice;

// Builds a run of `ranked` players named P0, P1, … in place order with strictly falling scores (P0
// 100.00, P1 99.99, …), and sets rankedCount and rankShown both to `ranked` so every ranked player
// is shown.
StatsInfo RankedRun(std::int32_t ranked) {
  StatsInfo g = MakeRun(1);
  for (std::int32_t i = 0; i < ranked; ++i) {
    PlInfo& p = AddPlayer(g, "P" + std::to_string(i));
    p.rankPos = i;
    p.rankScore = 100.0 - i * 0.01;  // best first, no ties
  }
  // Gives rankMatrix one all-zero row and one all-zero column per ranked player.
  g.rankMatrix.assign(static_cast<std::size_t>(ranked), vortally::Counts(static_cast<std::size_t>(ranked), 0));
  g.rankedCount = ranked;
  g.rankShown = ranked;
  g.showRank = 1;
  return g;
}

// PartName keeps part 0 unchanged and puts "-(part+1)" before the extension, keeping any
// directory. Part 14 of "./stats/VortallyRanking7d.html" becomes "-15". A name without a dot gets
// the suffix at its end.
TEST(SplitTables, PartNames) {
  struct Case {
    std::string name;
    std::int32_t part;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{
           {"VortallyRanking.html", 0, "VortallyRanking.html"},
           {"VortallyRanking.html", 1, "VortallyRanking-2.html"},
           {"./stats/VortallyRanking7d.html", 14, "./stats/VortallyRanking7d-15.html"},
           {"NoSuffix", 2, "NoSuffix-3"},
       }) {
    EXPECT_EQ(vortally::PartName(c.name, c.part), c.expected) << c.name << " part " << c.part;
  }
}

// At 200 places a page, 401 places need 3 ranking pages: 200 + 200 + 1. In this run the players
// and maps pages are not split.
TEST(SplitTables, RankingOf401PlacesTakesThreePagesThePlayersListOne) {
  const StatsInfo g = RankedRun(401);
  EXPECT_EQ(vortally::PagePartCount(g, g.players, vortally::kPageRanking), 3);
  EXPECT_EQ(vortally::PagePartCount(g, g.players, vortally::kPagePlayers), 1);
  EXPECT_EQ(vortally::PagePartCount(g, g.players, vortally::kPageMaps), 1);
  PageContext page;
  page.curPage = vortally::kPageRanking;
  // Half-open row ranges [first, end) for each part; the third part holds only place 401.
  const std::vector<std::pair<std::int32_t, std::int32_t>> rows = {{0, 200}, {200, 400}, {400, 401}};
  for (std::int32_t part = 0; part < 3; ++part) {
    page.part = part;
    const RowSlice slice = vortally::PartRows(g, g.players, page);
    EXPECT_EQ(slice.first, rows[static_cast<std::size_t>(part)].first) << part;
    EXPECT_EQ(slice.end, rows[static_cast<std::size_t>(part)].second) << part;
  }
  // A page without a split table shows all its rows.
  page.curPage = vortally::kPagePlayers;
  page.part = 0;
  EXPECT_EQ(vortally::PartRows(g, g.players, page).first, 0);
  // The expected end is whatever a default RowSlice holds, so this check does not fix that value.
  EXPECT_EQ(vortally::PartRows(g, g.players, page).end, RowSlice{}.end);
}

// 200 places fill exactly one page, so WritePartLinks writes nothing at all, not even an empty nav
// element.
TEST(SplitTables, RankingOf200PlacesIsOnePageWithoutLinks) {
  const StatsInfo g = RankedRun(200);
  EXPECT_EQ(vortally::PagePartCount(g, g.players, vortally::kPageRanking), 1);
  vortally::HtmlPaths paths;
  paths.pages[vortally::kPageRanking].pageLink = "VortallyRanking.html";
  PageContext page;
  page.curPage = vortally::kPageRanking;
  EXPECT_EQ(Capture([&](std::FILE* out) { vortally::WritePartLinks(out, paths, g, g.players, page, "Places"); }), "");
}

TEST(SplitTables, LinksShowTheEndsAndTwoPagesEitherSideOfTheCurrentOne) {
  const StatsInfo g = RankedRun(1401);  // 8 pages, the last of one place
  vortally::HtmlPaths paths;
  // The hrefs below drop the "sub/" directory: each link is the part name of the page link's file
  // name alone.
  paths.pages[vortally::kPageRanking].pageLink = "sub/VortallyRanking30d.html";
  PageContext page;
  page.curPage = vortally::kPageRanking;
  // `page` is captured by reference, so each call changes the shared context's part before
  // capturing the links for that part.
  auto links = [&](std::int32_t part) {
    page.part = part;
    return Capture([&](std::FILE* out) { vortally::WritePartLinks(out, paths, g, g.players, page, "Places"); });
  };
  // The first page has no "previous" link. It links pages 2 and 3, then a gap, then the last page
  // 8. The totals use a thousands separator, as in "1,401".
  EXPECT_EQ(links(0),
            "<nav class=\"pager\" aria-label=\"Pages of the table\"><span>Places 1 to 200 of 1,401:</span>\n"
            "<strong aria-current=\"page\">1</strong>\n"
            "<a href=\"VortallyRanking30d-2.html\">2</a>\n"
            "<a href=\"VortallyRanking30d-3.html\">3</a>\n"
            "<span class=\"gap\">&hellip;</span>\n"
            "<a href=\"VortallyRanking30d-8.html\">8</a>\n"
            "<a href=\"VortallyRanking30d-2.html\" rel=\"next\">next</a>\n"
            "</nav>\n");
  // Part 4 is page 5. It shows pages 3 to 7 around it, page 1 and a gap before them, and page 8
  // without a gap because 7 and 8 are adjacent. "previous" and "next" link pages 4 and 6.
  EXPECT_EQ(links(4),
            "<nav class=\"pager\" aria-label=\"Pages of the table\"><span>Places 801 to 1,000 of 1,401:</span>\n"
            "<a href=\"VortallyRanking30d-4.html\" rel=\"prev\">previous</a>\n"
            "<a href=\"VortallyRanking30d.html\">1</a>\n"
            "<span class=\"gap\">&hellip;</span>\n"
            "<a href=\"VortallyRanking30d-3.html\">3</a>\n"
            "<a href=\"VortallyRanking30d-4.html\">4</a>\n"
            "<strong aria-current=\"page\">5</strong>\n"
            "<a href=\"VortallyRanking30d-6.html\">6</a>\n"
            "<a href=\"VortallyRanking30d-7.html\">7</a>\n"
            "<a href=\"VortallyRanking30d-8.html\">8</a>\n"
            "<a href=\"VortallyRanking30d-6.html\" rel=\"next\">next</a>\n"
            "</nav>\n");
  // The last page holds the single place 1,401 and has no "next" link.
  EXPECT_EQ(links(7),
            "<nav class=\"pager\" aria-label=\"Pages of the table\"><span>Places 1,401 to 1,401 of 1,401:</span>\n"
            "<a href=\"VortallyRanking30d-7.html\" rel=\"prev\">previous</a>\n"
            "<a href=\"VortallyRanking30d.html\">1</a>\n"
            "<span class=\"gap\">&hellip;</span>\n"
            "<a href=\"VortallyRanking30d-6.html\">6</a>\n"
            "<a href=\"VortallyRanking30d-7.html\">7</a>\n"
            "<strong aria-current=\"page\">8</strong>\n"
            "</nav>\n");
}

// A slice {2, 4} of the ranking table writes only the rows of places 2 and 3 (P2, P3). Its closing
// averages row is the same text as the full table's, so the averages are taken over all players.
TEST(SplitTables, RankingSliceShowsItsPlacesAndTheAveragesOfAll) {
  const StatsInfo g = RankedRun(5);
  vortally::HtmlPaths paths;
  paths.playerLink = "pl/P";
  const std::string all = Capture([&](std::FILE* out) { vortally::TableRankingSummery(out, paths, g, g.players); });
  const std::string part =
      Capture([&](std::FILE* out) { vortally::TableRankingSummery(out, paths, g, g.players, RowSlice{2, 4}); });
  EXPECT_EQ(Occurrences(all, "<a href="), 5);
  EXPECT_EQ(Occurrences(part, "<a href="), 2);
  EXPECT_NE(part.find("<a href=pl/P2.html>P2</a>"), std::string::npos);
  EXPECT_NE(part.find("<a href=pl/P3.html>P3</a>"), std::string::npos);
  EXPECT_EQ(part.find("<a href=pl/P1.html>"), std::string::npos);
  EXPECT_EQ(part.find("<a href=pl/P4.html>"), std::string::npos);
  // The averages row (its first cell spans place and name) closes both.
  const std::string averages = all.substr(all.rfind("    <tr>\n    <td colspan=2 class=bg>"));
  EXPECT_TRUE(part.ends_with(averages));
}

TEST(SplitTables, PlayersListSliceLinksItsNames) {
  const StatsInfo g = RankedRun(5);
  vortally::HtmlPaths paths;
  paths.playerLink = "pl/P";
  const std::string part = Capture([&](std::FILE* out) {
    // Passing &paths links each name, and these hrefs are quoted, unlike the ranking table's.
    vortally::TableRankingPlayerList(out, g, g.players, vortally::kListByPlace, RowSlice{3, 5}, &paths);
  });
  // Names in name order P0 .. P4: the slice holds P3 and P4, linked.
  EXPECT_EQ(Occurrences(part, "<a href="), 2);
  EXPECT_NE(part.find("<a href=\"pl/P3.html\">P3</a>"), std::string::npos);
  EXPECT_NE(part.find("<a href=\"pl/P4.html\">P4</a>"), std::string::npos);
}

}  // namespace
