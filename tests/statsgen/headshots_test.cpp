// Headshots: frags of Half-Life meta logs marked 1 in column 8, counted per
// player and weapon, and the panel that shows them.
#include "statsgen/stats/headshots.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "statsgen/site/tables_headshots.h"
#include "support/test_support.h"

namespace vortally {
namespace {

struct Kill {
  std::int32_t victim, killer, weapon, mark;
};

MetaLogData Data(std::int32_t mode, const std::vector<Kill>& kills) {
  MetaLogData data;
  data.gameMode = mode;
  data.uniquePlayers = 3;
  for (const Kill& k : kills) {
    FragLine line;
    line.set(kVictim, k.victim);
    line.set(kKiller, k.killer);
    line.set(kFragWeapon, k.weapon);
    line.set(kAltKiller, k.mark);
    data.frags.push_back(line);
  }
  data.linesProcessed = static_cast<std::int32_t>(data.frags.size());
  return data;
}

// P1 fragged P0 twice with weapon 10 (one headshot) and P2 once with
// weapon 3 (a headshot); P2 fragged P1 with weapon 10 (a headshot); a
// marked suicide and a marked line without weapon count for nothing.
const std::vector<Kill> kKills = {{0, 1, 10, 1}, {0, 1, 10, -1}, {2, 1, 3, 1},
                                  {1, 2, 10, 1}, {0, 0, 10, 1},  {2, 1, -1, 1}};

TEST(Headshots, CountedPerPlayerAndWeapon) {
  Headshots h;
  CountHeadshots(Data(8, kKills), 20, h);
  EXPECT_EQ(h.total, 3);
  EXPECT_EQ(h.byWeapon[10], 2);
  EXPECT_EQ(h.byWeapon[3], 1);
  EXPECT_EQ(HeadshotsOf(h, 0), 0);
  EXPECT_EQ(HeadshotsOf(h, 1), 2);
  EXPECT_EQ(HeadshotsOf(h, 2), 1);
  EXPECT_EQ(h.byPlayer[1][3], 1);
  EXPECT_EQ(h.byPlayer[1][10], 1);
}

TEST(Headshots, OtherFamiliesMarkAlternateFireInstead) {
  Headshots h;
  CountHeadshots(Data(5, kKills), 20, h);  // Heretic II
  EXPECT_EQ(h.total, 0);
}

std::string Panel(const StatsInfo& gInfo, const PageContext& page) {
  vortest::TempDir dir;
  const auto file = dir / "panel.html";
  std::FILE* out = std::fopen(file.c_str(), "wb");
  EXPECT_NE(out, nullptr);
  TableHeadshots(out, gInfo, page, gInfo.players);
  std::fclose(out);
  return vortest::ReadFile(file);
}

TEST(Headshots, PanelShowsSharesAndTheTopList) {
  StatsInfo gInfo;
  gInfo.gameMode = 8;
  const MetaLogData data = Data(8, kKills);
  CountHeadshots(data, 20, gInfo.headshots);
  gInfo.weaponFrags.assign(20, 0);
  gInfo.weaponFrags[10] = 3;
  gInfo.weaponFrags[3] = 1;
  gInfo.totalFrags = 4;
  const std::int32_t fragTotals[] = {0, 3, 1};
  for (std::int32_t i = 0; i < 3; ++i) {
    auto record = std::make_unique<PlInfo>();
    record->name = "P" + std::to_string(i);
    record->plIndex = i;
    record->fragTotal = fragTotals[i];
    record->weaponFrags.assign(20, 0);
    gInfo.players.push_back(record.get());
    gInfo.playerRecords.push_back(std::move(record));
  }
  gInfo.playerRecords[1]->weaponFrags[10] = 2;
  gInfo.playerRecords[1]->weaponFrags[3] = 1;

  PageContext site;
  const std::string page = Panel(gInfo, site);
  EXPECT_EQ(page.rfind("<section class=\"panel\">\n<h2>Headshots</h2>\n", 0), 0u) << page;
  // Weapon 3: 1 frag, 1 headshot; weapon 10: 3 frags, 2 headshots; all: 4, 3.
  const std::size_t w3 = page.find("</td><td>1</td><td>1</td><td>100.0%</td></tr>\n");
  const std::size_t w10 = page.find("</td><td>3</td><td>2</td><td>66.7%</td></tr>\n");
  const std::size_t all = page.find("<tr><td>All weapons</td><td>4</td><td>3</td><td>75.0%</td></tr>\n");
  ASSERT_NE(w3, std::string::npos) << page;
  ASSERT_NE(w10, std::string::npos) << page;
  ASSERT_NE(all, std::string::npos) << page;
  EXPECT_LT(w3, w10);
  // The top list: P1 (2 of 3 frags), then P2 (1 of 1); P0 has none.
  const std::size_t p1 = page.find("<tr><td data-player>P1</td><td>3</td><td>2</td><td>66.7%</td></tr>\n");
  const std::size_t p2 = page.find("<tr><td data-player>P2</td><td>1</td><td>1</td><td>100.0%</td></tr>\n");
  ASSERT_NE(p1, std::string::npos) << page;
  ASSERT_NE(p2, std::string::npos) << page;
  EXPECT_LT(p1, p2);
  EXPECT_EQ(page.find("<td>P0</td>"), std::string::npos);

  PageContext player;
  player.playerPageMode = 1;
  player.curPlayer = 1;
  const std::string own = Panel(gInfo, player);
  EXPECT_NE(own.find("<tr><td>All weapons</td><td>3</td><td>2</td><td>66.7%</td></tr>\n"), std::string::npos) << own;
  EXPECT_NE(own.find("</td><td>2</td><td>1</td><td>50.0%</td></tr>\n"), std::string::npos) << own;  // weapon 10

  // Without headshots the key word writes nothing at all.
  gInfo.headshots = Headshots{};
  EXPECT_EQ(Panel(gInfo, site), "");
}

}  // namespace
}  // namespace vortally
