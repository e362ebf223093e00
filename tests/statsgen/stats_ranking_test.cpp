// Ranking: array orderings, the rank matrix, the incident barrier, virtual
// frags, the rank score, the ladder and the places.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "statsgen/stats/counts.h"
#include "statsgen/stats/ranking.h"
#include "stats_fixture.h"
#include "console_capture.h"

namespace vortally {
namespace {

using namespace statstest;

template <class F>
std::string Captured(F run) {
  vortest::ConsoleCapture capture;
  run();
  return capture.take();
}

// n bare player records in player-number order, ranked all.
StatsInfo Players(int n) {
  StatsInfo info = MakeInfo(1, {}, n);
  CreatePlayerRecords(info, info);
  info.rankedCount = n;
  return info;
}

const std::string kBarrierHeader =
    "        Removing player(s) with least Incidents:\n          "
    " pl:inc     pl:inc     pl:inc     pl:inc     pl:inc    \n          ";

// --- Orderings ------------------------------------------------------------------

TEST(StatsRanking, SortModes) {
  StatsInfo info = Players(4);
  const std::vector<std::string> names = {"bob", "alf", "Alf", "cid"};
  const std::vector<int> incidents = {1, 1, 2, 1};
  const std::vector<double> netto = {10.0, 30.0, 30.0, -5.0};
  for (int p = 0; p < 4; ++p) {
    info.players[p]->name = names[p];
    info.players[p]->incidents = incidents[p];
    info.players[p]->nettoPercent = netto[p];
  }
  const std::vector<PlInfo*> start = info.players;
  auto sorted = [&](SortMode mode, int ranked) {
    info.players = start;
    info.ranked = ranked;
    Captured([&] { plInfoSort(info, info, info.players, mode); });
    return Order(info.players);
  };
  // Exchange sort of 1, 1, 2, 1: the 2 swaps with the first 1, which lands
  // behind the second.
  EXPECT_EQ(sorted(kSortAllByIncidents, 90), (std::vector<int>{2, 1, 0, 3}));
  // Adjacent exchanges keep ties in order.
  EXPECT_EQ(sorted(kSortRankedByIncidents, 90), (std::vector<int>{2, 0, 1, 3}));
  EXPECT_EQ(sorted(kSortRankedByIncidents, 2), (std::vector<int>{0, 1, 2, 3}));
  // Byte order: upper case before lower case.
  EXPECT_EQ(sorted(kSortAllByName, 90), (std::vector<int>{2, 1, 0, 3}));
  EXPECT_EQ(sorted(kSortRankedByName, 2), (std::vector<int>{1, 0, 2, 3}));
  EXPECT_EQ(sorted(kSortAllByNetto, 90), (std::vector<int>{1, 2, 0, 3}));
  EXPECT_EQ(sorted(kSortTwiceRankedByNetto, 1), (std::vector<int>{1, 0, 2, 3}));
  EXPECT_EQ(sorted(kSortTwiceRankedByNetto, 2), (std::vector<int>{1, 2, 0, 3}));
}

TEST(StatsRanking, SortModeOutOfRange) {
  StatsInfo info = Players(3);
  info.players[2]->incidents = 5;
  EXPECT_EQ(Captured([&] { plInfoSort(info, info, info.players, static_cast<SortMode>(7)); }),
            "Err: plInfoSort - Player struct sorting mode is out of range: 7\n");
  EXPECT_EQ(Order(info.players), (std::vector<int>{0, 1, 2}));
}

TEST(StatsRanking, NettoThatIsNoNumberNeverMoves) {
  StatsInfo info = Players(3);
  info.players[0]->nettoPercent = 1.0;
  info.players[1]->nettoPercent = std::nan("");
  info.players[2]->nettoPercent = 5.0;
  plInfoSort(info, info, info.players, kSortAllByNetto);
  EXPECT_EQ(Order(info.players), (std::vector<int>{0, 1, 2}));
}

// --- Rank matrix ------------------------------------------------------------------

TEST(StatsRanking, MatrixOfTheRankedPlayersInArrayOrder) {
  // P0 frags P1 three times, P1 frags P0 once, P1 kills himself, P2 (not
  // ranked) frags P0; an event between ranked players is left out.
  StatsInfo info = MakeInfo(45,
                            {Frag(0, 1, 0, 1), Frag(0, 1, 0, 1), Frag(0, 1, 0, 1), Frag(0, 0, 1, 1),
                             Suicide(0, 1, 0), Frag(0, 0, 2, 1), TwoPlayerEvent(0, 0, 1, 3)},
                            3);
  CreatePlayerRecords(info, info);
  std::swap(info.players[0], info.players[1]);  // array: P1, P0, P2
  info.rankedCount = 2;
  FillMatrixWithPlayerData(info, info, info.players);
  EXPECT_EQ(info.rankMatrix, (CountMatrix{{-1, 1}, {3, 0}}));
}

TEST(StatsRanking, MatrixOfGameMode0ChargesTheEnvironmentToTheColumn3Player) {
  auto line = [](int victim, int killer, int victimWeapon) {
    FragLine l = Blank(0, victim, killer);
    l[kVictimWeapon] = victimWeapon;
    l[kFragWeapon] = 3;
    return l;
  };
  // Weapon 10 is the environment. Slots 11 and 12 hold items in this mode,
  // and a line with items counts like any other.
  FragLine withItem = line(0, 1, 2);
  withItem[kEventOne] = 0;
  withItem[kEventTwo] = 4;
  StatsInfo info = MakeInfo(0, {line(0, 1, 10), line(0, 1, 2), line(1, 1, 2), withItem}, 2);
  CreatePlayerRecords(info, info);
  info.rankedCount = 2;
  FillMatrixWithPlayerData(info, info, info.players);
  EXPECT_EQ(info.rankMatrix, (CountMatrix{{0, 0}, {3, -2}}));
}

TEST(StatsRanking, ThreeToOneGivesSeventyFiveAndTwentyFive) {
  StatsInfo info = MakeInfo(1, {Frag(0, 1, 0, 1), Frag(0, 1, 0, 1), Frag(0, 1, 0, 1), Frag(0, 0, 1, 1)},
                            2);
  CreatePlayerRecords(info, info);
  info.rankedCount = 2;
  FillMatrixWithPlayerData(info, info, info.players);
  CalcRank(info, info.players);
  EXPECT_DOUBLE_EQ(info.players[0]->rankScore, 75.0);
  EXPECT_DOUBLE_EQ(info.players[1]->rankScore, 25.0);
}

TEST(StatsRanking, SingleEncountersDoNotCount) {
  StatsInfo info = Players(4);
  // P0 met P1 four times (3:1) and P2 once; P3 met P2 once only.
  info.rankMatrix = {{0, 3, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 0}};
  CalcRank(info, info.players);
  EXPECT_DOUBLE_EQ(info.players[0]->rankScore, 75.0);
  EXPECT_DOUBLE_EQ(info.players[2]->rankScore, 0.0);
  EXPECT_DOUBLE_EQ(info.players[3]->rankScore, 0.0);
}

TEST(StatsRanking, RankScoreWeighsPairsThatMetMoreOften) {
  StatsInfo info = Players(3);
  // P0 beat P1 4:0 (w = 1/2) and lost to P2 0:9 (w = 2/3):
  // s = 1/2 - 2/3 = -1/6, W = 7/6, score = (-1/7 + 1) * 50 = 300/7.
  info.rankMatrix = {{0, 4, 0}, {0, 0, 0}, {9, 0, 0}};
  CalcRank(info, info.players);
  EXPECT_NEAR(info.players[0]->rankScore, 300.0 / 7.0, 1e-9);
  EXPECT_DOUBLE_EQ(info.players[1]->rankScore, 0.0);
  EXPECT_DOUBLE_EQ(info.players[2]->rankScore, 100.0);
}

// --- Incident barrier -------------------------------------------------------------

// P0 fragged P1 twice, P1 fragged P2 once, P2 killed himself once:
// incidents 2, 3, 2.
CountMatrix SmallMatrix() { return {{0, 2, 0}, {0, 0, 1}, {0, 0, -1}}; }

TEST(StatsRanking, BarrierRemovingEveryoneIsIgnored) {
  StatsInfo info = Players(3);
  info.rankMatrix = SmallMatrix();
  info.incidentBarrier = 1000;
  const std::string out = Captured([&] { plIncidentBarrier(info, info, info.players); });
  EXPECT_EQ(out,
            "        IncidentBarrier is at 1000... filtering out players...\n"
            "        Duplictating rank matrix to temp Matrix 3x3...\n" +
                kBarrierHeader +
                "  2:2        1:2      "
                "        Consistent application of IncidentBarrier at 1000\n"
                "          removes *all* players! Ignoring barrier, Ranking all 3 players...\n"
                "\n");
  EXPECT_EQ(info.rankMatrix, SmallMatrix());
  EXPECT_EQ(info.rankedCount, 3);
  EXPECT_EQ(Order(info.players), (std::vector<int>{0, 1, 2}));
}

TEST(StatsRanking, BarrierZeroOnlyReordersByIncidents) {
  StatsInfo info = Players(3);
  info.rankMatrix = SmallMatrix();
  const std::string out = Captured([&] { plIncidentBarrier(info, info, info.players); });
  EXPECT_EQ(out,
            "        IncidentBarrier is at   0... filtering out players...\n"
            "        Duplictating rank matrix to temp Matrix 3x3...\n"
            "        Number of ranked players reduced by 0 from 3 to 3\n");
  // Incidents 2, 3, 2 sorted: P1, P0, P2; rows and columns move along.
  EXPECT_EQ(Order(info.players), (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(info.rankMatrix, (CountMatrix{{0, 0, 1}, {2, 0, 0}, {0, 0, -1}}));
  EXPECT_EQ(info.rankedCount, 3);
}

TEST(StatsRanking, BarrierMovesTheRemovedPlayerBehindTheOthers) {
  StatsInfo info = Players(3);
  // P0 killed himself once and fragged P1 once (2 incidents); P1 fragged
  // P2 five times (6); P2 has 5.
  info.rankMatrix = {{-1, 1, 0}, {0, 0, 5}, {0, 0, 0}};
  info.incidentBarrier = 3;
  const std::string out = Captured([&] { plIncidentBarrier(info, info, info.players); });
  EXPECT_EQ(out,
            "        IncidentBarrier is at   3... filtering out players...\n"
            "        Duplictating rank matrix to temp Matrix 3x3...\n" +
                kBarrierHeader +
                "  0:2      \n"
                "        Number of ranked players reduced by 1 from 3 to 2\n");
  // Without P0, P1 and P2 both have 5: ties keep their order, P0 (-1) last;
  // P0's row and column carry the removal marks.
  EXPECT_EQ(Order(info.players), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(info.rankMatrix, (CountMatrix{{0, 5, -1}, {0, 0, -1}, {-1, -1, 1}}));
  EXPECT_EQ(info.rankedCount, 2);
}

TEST(StatsRanking, BarrierPrintsFiveRemovalsPerLine) {
  // A chain P0 -10-> P1 -20-> P2 -30-> P3 -40-> P4 -50-> P5 and a strong
  // pair P6 -200-> P7: incidents 10, 30, 50, 70, 90, 50, 200, 200.
  const int n = 8;
  StatsInfo info = Players(n);
  info.rankMatrix.assign(n, Counts(n, 0));
  for (int i = 0; i < 5; ++i) info.rankMatrix[i][i + 1] = 10 * (i + 1);
  info.rankMatrix[6][7] = 200;
  info.incidentBarrier = 100;
  const std::string out = Captured([&] { plIncidentBarrier(info, info, info.players); });
  // Each removal lowers the next in the chain: P1 20, P2 30, P3 40, then P4
  // and P5 both have 50 and the later one goes first, leaving P4 with 0.
  EXPECT_EQ(out,
            "        IncidentBarrier is at 100... filtering out players...\n"
            "        Duplictating rank matrix to temp Matrix 8x8...\n" +
                kBarrierHeader +
                "  0:10       1:20       2:30       3:40       5:50     \n          "
                "  4:0\n"
                "        Number of ranked players reduced by 6 from 8 to 2\n");
  // Exchange sort of -1 x 6, 200, 200 puts P6, P7 first, then the removed
  // ones with P0 and P1 moved behind the others.
  EXPECT_EQ(Order(info.players), (std::vector<int>{6, 7, 2, 3, 4, 5, 0, 1}));
  EXPECT_EQ(info.rankedCount, 2);
  EXPECT_EQ(info.rankMatrix[0][1], 200);
  EXPECT_EQ(info.rankMatrix[1][0], 0);
  EXPECT_EQ(info.rankMatrix[0][2], -1);
  EXPECT_EQ(info.rankMatrix[2][2], 1);
}

TEST(StatsRanking, BarrierOverSeveralTilesOnSeveralThreads) {
  // 150 players span three row tiles of the incident count. Player i killed
  // himself i times and has 1000 frags against player 149 - i (i < 75):
  // incidents i + 1000, all distinct, so the order is 149, 148, .., 0 and
  // new cell [a][b] is old cell [149 - a][149 - b].
  const int n = 150;
  for (const unsigned threads : {1u, 4u}) {
    StatsInfo info = Players(n);
    info.rankMatrix.assign(n, Counts(n, 0));
    for (int i = 0; i < n; ++i) info.rankMatrix[i][i] = -i;
    for (int i = 0; i < n / 2; ++i) info.rankMatrix[i][n - 1 - i] = 1000;
    info.incidentBarrier = 0;
    const std::string out = Captured([&] { plIncidentBarrier(info, info, info.players, threads); });
    EXPECT_EQ(out,
              "        IncidentBarrier is at   0... filtering out players...\n"
              "        Duplictating rank matrix to temp Matrix 150x150...\n"
              "        Number of ranked players reduced by 0 from 150 to 150\n");
    std::vector<int> order;
    for (int a = 0; a < n; ++a) order.push_back(n - 1 - a);
    EXPECT_EQ(Order(info.players), order) << threads << " threads";
    CountMatrix expected(n, Counts(n, 0));
    for (int a = 0; a < n; ++a) expected[a][a] = -(n - 1 - a);
    for (int a = n / 2; a < n; ++a) expected[a][n - 1 - a] = 1000;
    EXPECT_EQ(info.rankMatrix, expected) << threads << " threads";
  }
}

// --- Virtual frags ----------------------------------------------------------------

TEST(StatsRanking, VirtualFragsSumExactSharesPerReceiver) {
  StatsInfo info = Players(3);
  // A fragged B and C once, B fragged C once; A and B killed themselves
  // three times each. A: c = 2, d = 2, reduced 3, hands 1.5 to B and to C;
  // B: c = 2, d = 2, reduced 3, hands 1.5 to A and to C.
  info.rankMatrix = {{-3, 1, 1}, {0, -3, 1}, {0, 0, 0}};
  const int frags[] = {2, 1, 0};
  const int deaths[] = {0, 1, 2};
  for (int p = 0; p < 3; ++p) {
    info.players[p]->fragTotal = frags[p];
    info.players[p]->deathTotal = deaths[p];
    info.players[p]->suicideTotal = p < 2 ? 3 : 0;
  }
  const std::string out = Captured([&] { VirtualFrags(info, info.players); });
  EXPECT_EQ(out,
            "        -> Total suicides 6, 'reduced' suis: 6\n"
            "        -> Actually distributed virtual frags: 5\n");
  EXPECT_EQ(info.players[0]->reducedSuicides, 3);
  EXPECT_EQ(info.players[1]->reducedSuicides, 3);
  EXPECT_EQ(info.players[2]->reducedSuicides, 0);
  // C receives 1.5 + 1.5 = 3; the cells get 1 each.
  EXPECT_EQ(info.players[2]->virtualFrags, 3);
  EXPECT_EQ(info.players[0]->virtualFrags, 1);
  EXPECT_EQ(info.players[1]->virtualFrags, 1);
  EXPECT_EQ(info.rankMatrix, (CountMatrix{{0, 2, 1}, {1, 0, 1}, {1, 1, 0}}));
}

TEST(StatsRanking, VirtualFragsScaleSuicidesByTheFightsAmongTheRanked) {
  StatsInfo info = Players(2);
  // P0 met P1 4 times of its 8 fights: 5 suicides become 5 * 4 / 8 = 2.
  info.rankMatrix = {{-5, 3}, {1, 0}};
  info.players[0]->fragTotal = 5;
  info.players[0]->deathTotal = 3;
  info.players[0]->suicideTotal = 5;
  info.players[1]->fragTotal = 1;
  info.players[1]->deathTotal = 3;
  Captured([&] { VirtualFrags(info, info.players); });
  EXPECT_EQ(info.players[0]->reducedSuicides, 2);
  EXPECT_EQ(info.players[1]->virtualFrags, 2);
  EXPECT_EQ(info.rankMatrix, (CountMatrix{{0, 3}, {3, 0}}));
}

TEST(StatsRanking, VirtualFragsOfAPlayerWithoutFightsAmongTheRanked) {
  StatsInfo info = Players(2);
  // P1 never met P0 and has no frags or deaths at all, only 3 suicides.
  info.rankMatrix = {{0, 0}, {0, -3}};
  info.players[0]->fragTotal = 4;
  info.players[1]->suicideTotal = 3;
  const std::string out = Captured([&] { VirtualFrags(info, info.players); });
  // Suicides alone are no error: nothing but the totals is printed.
  EXPECT_EQ(out,
            "        -> Total suicides 3, 'reduced' suis: 3\n"
            "        -> Actually distributed virtual frags: 0\n");
  EXPECT_EQ(info.players[0]->virtualFrags, 0);
  EXPECT_EQ(info.rankMatrix, (CountMatrix{{0, 0}, {0, 0}}));
}

TEST(StatsRanking, VirtualFragsReportMoreFightsThanIncidents) {
  StatsInfo info = Players(2);
  info.rankMatrix = {{0, 3}, {1, 0}};
  info.players[0]->fragTotal = 2;
  info.players[0]->suicideTotal = 1;
  info.players[1]->fragTotal = 1;
  info.players[1]->deathTotal = 3;
  const std::string out = Captured([&] { VirtualFrags(info, info.players); });
  EXPECT_EQ(out.substr(0, out.find('\n') + 1),
            "        Error:  Non-Suis in Matrix 4 > All Non-Suis 2\n");
  // c lowered to 2: reduced = 1 * 2 / 2 = 1, all of it to P1 (4 fights of 2).
  EXPECT_EQ(info.players[0]->reducedSuicides, 1);
  EXPECT_EQ(info.players[1]->virtualFrags, 2);
}

// --- Ladder -------------------------------------------------------------------------

TEST(StatsRanking, LigaUpdate) {
  LigaRating first{0.0, 1.0, 0.0, 0.0, 8.0};
  CalcLigaRanking(first);
  EXPECT_DOUBLE_EQ(first.newRatingA, 0.0);  // -4 clamped
  EXPECT_DOUBLE_EQ(first.newRatingB, 4.0);

  // Negative results are shifted: -1 : 0 is a loss of A as well.
  LigaRating shifted{-1.0, 0.0, 100.0, 100.0, 8.0};
  CalcLigaRanking(shifted);
  EXPECT_DOUBLE_EQ(shifted.newRatingA, 96.0);
  EXPECT_DOUBLE_EQ(shifted.newRatingB, 104.0);

  // A draw pulls the ratings together: E = 1 / (1 + 10^(-400/400)) = 10/11.
  LigaRating draw{0.0, 0.0, 500.0, 100.0, 11.0};
  CalcLigaRanking(draw);
  EXPECT_NEAR(draw.newRatingA, 500.0 + (0.5 - 10.0 / 11.0) * 11.0, 1e-9);
  EXPECT_NEAR(draw.newRatingB, 100.0 - (0.5 - 10.0 / 11.0) * 11.0, 1e-9);
}

TEST(StatsRanking, LadderOverTheFragLines) {
  // P1 fragged P0 twice; a suicide of P0 and a frag on the unranked P2 change
  // nothing.
  StatsInfo info = MakeInfo(1, {Frag(0, 0, 1, 1), Suicide(0, 0, 0), Frag(0, 2, 1, 1),
                                Frag(0, 0, 1, 1)},
                            3);
  CreatePlayerRecords(info, info);
  info.rankedCount = 2;
  info.ladderFactor = 8;
  info.players[2]->rankScore = 33.0;
  const std::string out = Captured([&] { CalcLadderRanks(info, info, info, info.players); });
  EXPECT_EQ(out,
            "          Putting together lookp-up table. Size: 3\n"
            "          Main Ladder calculation Loop...\n"
            "          Done with Ladder calculation...\n");
  // Second frag: E = 1 / (1 + 10^((4 - 0) / 400)) for the loser, so the
  // winner gains 8 * (1 - 1 / (1 + 10^-0.01)).
  const double gain = 8.0 * (1.0 - 1.0 / (1.0 + std::pow(10.0, -0.01)));
  EXPECT_DOUBLE_EQ(info.players[0]->rankScore, 0.0);
  EXPECT_NEAR(info.players[1]->rankScore, 4.0 + gain, 1e-9);
  EXPECT_NEAR(gain, 3.95395, 1e-5);
  EXPECT_DOUBLE_EQ(info.players[2]->rankScore, 0.0);
}

// --- Places -------------------------------------------------------------------------

TEST(StatsRanking, PlacesByScoreKeepTiesInArrayOrder) {
  StatsInfo info = Players(4);
  const double scores[] = {50.0, 75.0, 50.0, 99.0};
  for (int p = 0; p < 4; ++p) info.players[p]->rankScore = scores[p];
  info.rankedCount = 3;
  info.players[3]->rankPos = -7;
  RankIntensity(info, info.players);
  EXPECT_EQ(info.players[1]->rankPos, 0);
  EXPECT_EQ(info.players[0]->rankPos, 1);
  EXPECT_EQ(info.players[2]->rankPos, 2);
  EXPECT_EQ(info.players[3]->rankPos, -7);  // not ranked
  EXPECT_EQ(Order(info.players), (std::vector<int>{0, 1, 2, 3}));
}

// Equal scores take the places the Ranking table shows them in, the order
// its exchange passes leave: scores 50, 50, 75. The pass at place 1 swaps
// with the 75 only (50 < 50 is false), leaving 75, 50 (player 1), 50
// (player 0); the pass at place 2 swaps nothing. A sort that kept ties in
// array order would put player 0 second and give him two places.
TEST(StatsRanking, TiedPlacesAreTheRankingTablesPlaces) {
  StatsInfo info = Players(3);
  const double scores[] = {50.0, 50.0, 75.0};
  for (int p = 0; p < 3; ++p) info.players[p]->rankScore = scores[p];
  info.rankedCount = 3;
  RankIntensity(info, info.players);
  EXPECT_EQ(info.players[2]->rankPos, 0);
  EXPECT_EQ(info.players[1]->rankPos, 1);
  EXPECT_EQ(info.players[0]->rankPos, 2);
}

}  // namespace
}  // namespace vortally
