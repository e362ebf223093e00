// The statistics stage as a whole, on a small Half-Life meta log read by the
// meta log reader.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "statsgen/stats/map_runs.h"
#include "statsgen/input/meta_reader.h"
#include "statsgen/stats/run_statistics.h"
#include "stats_fixture.h"
#include "support/meta_text.h"
#include "support/test_support.h"
#include "console_capture.h"

namespace vortally {
namespace {

using namespace statstest;

// alf frags Bob twice, Bob frags alf, cid kills himself on Crossfire; on
// Bounce alf frags cid and cid frags Bob.
std::string MetaLog() {
  using vortest::FragText;
  return vortest::MetaHeader(vor::kModeHalfLife) +
         FragText("20011021120000", "1@Crossfire", "Bob", "alf", "3") +
         FragText("20011021120100", "1@Crossfire", "Bob", "alf", "3") +
         FragText("20011021120200", "1@Crossfire", "alf", "Bob", "3") +
         vortest::SuicideText("20011021120300", "1@Crossfire", "cid", "2") +
         FragText("20011021121000", "2@Bounce", "cid", "alf", "3") +
         FragText("20011021122000", "2@Bounce", "Bob", "cid", "3");
}

class StatsRunStatistics : public testing::Test {
 protected:
  void SetUp() override {
    vortest::WriteFile(dir_ / "run.mlg", MetaLog());
    HtmlPaths paths;
    paths.metaLogFile = (dir_ / "run.mlg").string();
    vortest::ConsoleCapture capture;
    info_.gameMode = readMetaData(paths, info_);
    readLOGparse(paths, info_);
    capture.take();
    info_.ranked = 2;
    info_.ladderFactor = 8;
    info_.buddyMode = 5;
  }

  int Run() {
    vortest::ConsoleCapture capture;
    const int status = RunStatistics(info_, info_, info_);
    capture.take();
    return status;
  }

  const PlInfo& Player(const std::string& name) const {
    for (const PlInfo* p : info_.players) {
      if (p->name == name) return *p;
    }
    ADD_FAILURE() << "no player " << name;
    return *info_.players.front();
  }

  vortest::TempDir dir_;
  StatsInfo info_;
};

TEST_F(StatsRunStatistics, CountsMapRunsRowsAndRanking) {
  ASSERT_EQ(info_.uniquePlayers, 3);
  ASSERT_EQ(Run(), 0);

  EXPECT_EQ(info_.totalFrags, 5);
  EXPECT_EQ(info_.totalSuicides, 1);
  EXPECT_EQ(info_.levelChanges, 2);
  EXPECT_EQ(info_.plpermap, (Counts{3, 3}));
  EXPECT_EQ(info_.mapUptime, (Counts{180, 600}));
  EXPECT_EQ(Player("cid").connects, 2);

  const PlInfo& alf = Player("alf");
  EXPECT_EQ(alf.fragTotal, 3);
  EXPECT_EQ(alf.deathTotal, 1);
  EXPECT_DOUBLE_EQ(alf.nettoPercent, 50.0);
  // Crossfire: F F D; Bounce: F.
  EXPECT_EQ(alf.fragRows[1], 1);
  EXPECT_EQ(alf.fragRows[0], 1);
  EXPECT_EQ(alf.deathRows[0], 1);
  EXPECT_EQ(info_.totalIncidents, 11);

  // Incidents 4, 4, 3: alf, Bob, cid; the first two are ranked.
  EXPECT_EQ(Order(info_.players), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(info_.rankedCount, 2);
  EXPECT_EQ(info_.rankMatrix, (CountMatrix{{0, 2}, {1, 0}}));
  // alf won 2 of 3 fights: (1/3 + 1) * 50.
  EXPECT_NEAR(alf.rankScore, 200.0 / 3.0, 1e-9);
  EXPECT_NEAR(Player("Bob").rankScore, 100.0 / 3.0, 1e-9);
  EXPECT_EQ(alf.rankPos, 0);
  EXPECT_EQ(Player("Bob").rankPos, 1);

  // buddyMode 5, two ranked players.
  EXPECT_EQ(info_.buddyCount, 2);
  EXPECT_EQ(info_.buddies[0], 0);
  EXPECT_EQ(info_.buddies[1], 1);

  // The per-map queries answer from the finished run: alf's lines on
  // Crossfire run from 12:00:00 to 12:02:00.
  std::span<PlInfo* const> players = info_.players;
  EXPECT_EQ(getplTimeInMaps(info_, players, 0, 0), 120);
}

TEST_F(StatsRunStatistics, LadderRanking) {
  info_.ladderRanking = 1;
  ASSERT_EQ(Run(), 0);
  // Bob loses twice, then wins once; cid's lines are not ranked.
  auto expected = [](double ratingA, double ratingB) {
    return 8.0 / (1.0 + std::pow(10.0, (ratingB - ratingA) / 400.0));
  };
  const double second = expected(0.0, 4.0);  // Bob's expectation in the second frag
  const double alfBefore = 4.0 + second;
  const double third = expected(alfBefore, 0.0);  // alf's expectation in the third
  EXPECT_NEAR(Player("alf").rankScore, alfBefore - third, 1e-9);
  EXPECT_NEAR(Player("Bob").rankScore, third, 1e-9);
  EXPECT_EQ(Player("Bob").rankPos, 0);
  EXPECT_EQ(Player("alf").rankPos, 1);
}

TEST_F(StatsRunStatistics, MoreRankedThanPlayers) {
  info_.ranked = 90;
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(info_.rankedCount, 3);
  EXPECT_EQ(info_.rankMatrix.size(), 3u);
}

TEST_F(StatsRunStatistics, FragLineNamingAnUnknownPlayerFails) {
  info_.frags[2][kKiller] = 3;
  vortest::ConsoleCapture capture;
  EXPECT_EQ(RunStatistics(info_, info_, info_), 1);
  EXPECT_NE(capture.take().find("Err-RunStatistics"), std::string::npos);
}

}  // namespace
}  // namespace vortally
