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
            "<thead><tr><th>Place</th><th>Player</th><th>Rank</th><th>Frags</th>"
            "<th>Deaths</th></tr></thead>\n<tbody>\n" +
                rows + "</tbody>\n</table>\n");
}

TEST(TableLeaders, NobodyRanked) {
  EXPECT_EQ(Leaders({0, 1}, 0), "<p class=\"leaders\">No player is ranked yet.</p>\n");
  EXPECT_EQ(Leaders({}, 3), "<p class=\"leaders\">No player is ranked yet.</p>\n");
}

}  // namespace
}  // namespace vortally
