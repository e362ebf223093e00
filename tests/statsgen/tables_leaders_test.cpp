// The leaders table: the best ten ranked players by place, whatever order
// the ranking left the player array in.
#include "statsgen/site/tables_leaders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace vortally {
namespace {

// The table for players named P0, P1, ... with the given places (rankPos),
// of whom the first `ranked` are ranked.
std::string Leaders(const std::vector<std::int32_t>& places, std::int32_t ranked) {
  StatsInfo gInfo;
  gInfo.rankedCount = ranked;
  for (std::size_t i = 0; i < places.size(); ++i) {
    auto record = std::make_unique<PlInfo>();
    record->name = "P" + std::to_string(i);
    record->rankPos = places[i];
    record->rankScore = 90.0 - places[i];
    record->fragTotal = static_cast<std::int32_t>(i);
    record->deathTotal = 7;
    gInfo.players.push_back(record.get());
    gInfo.playerRecords.push_back(std::move(record));
  }
  HtmlPaths paths;
  paths.playerLink = "players/VortallyPlayer";
  vortest::TempDir dir;
  const auto file = dir / "leaders.html";
  std::FILE* out = std::fopen(file.c_str(), "wb");
  EXPECT_NE(out, nullptr);
  TableLeaders(out, paths, gInfo, gInfo.players);
  std::fclose(out);
  return vortest::ReadFile(file);
}

TEST(TableLeaders, TopTenInPlaceOrder) {
  // Twelve ranked players, the array in reverse order of place, and an
  // unranked one at the end.
  std::vector<std::int32_t> places;
  for (std::int32_t p = 11; p >= 0; --p) places.push_back(p);
  places.push_back(0);
  const std::string table = Leaders(places, 12);
  std::string rows;
  for (std::int32_t place = 0; place < 10; ++place) {
    const std::string name = "P" + std::to_string(11 - place);
    rows += "<tr><td>" + std::to_string(place + 1) + "</td><td><a href=\"players/VortallyPlayer" +
            std::to_string(place) + ".html\">" + name + "</a></td><td>" +
            std::to_string(90 - place) + ".00</td><td>" + std::to_string(11 - place) +
            "</td><td>7</td></tr>\n";
  }
  EXPECT_EQ(table,
            "<table class=\"leaders\">\n"
            "<caption>Place 1 to 10 of 12 ranked players</caption>\n"
            "<thead><tr><th>Place</th><th>Player</th><th>Rank</th><th>Frags</th>"
            "<th>Deaths</th></tr></thead>\n<tbody>\n" +
                rows + "</tbody>\n</table>\n");
}

// The caption gives the places shown and the size of the whole ranking.
TEST(TableLeaders, CaptionSaysOfHowManyRankedPlayers) {
  struct Case {
    std::int32_t ranked;
    std::string caption;
  };
  const Case cases[] = {
      {1, "<caption>Place 1 of 1 ranked player</caption>\n"},
      {3, "<caption>Place 1 to 3 of 3 ranked players</caption>\n"},
      {10, "<caption>Place 1 to 10 of 10 ranked players</caption>\n"},
      {1340, "<caption>Place 1 to 10 of 1,340 ranked players</caption>\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> places;
    for (std::int32_t p = 0; p < c.ranked; ++p) places.push_back(p);
    const std::string table = Leaders(places, c.ranked);
    EXPECT_EQ(table.rfind("<table class=\"leaders\">\n" + c.caption + "<thead>", 0), 0u)
        << c.ranked;
  }
}

TEST(TableLeaders, NobodyRanked) {
  EXPECT_EQ(Leaders({0, 1}, 0), "<p class=\"leaders\">No player is ranked yet.</p>\n");
  EXPECT_EQ(Leaders({}, 3), "<p class=\"leaders\">No player is ranked yet.</p>\n");
}

}  // namespace
}  // namespace vortally
