// Player records and incident counts: frags, suicides, events, roles, the
// environment lines of game mode 0 and the per-player totals.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "statsgen/stats/counts.h"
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

// Everything the counting stage does, in its order.
std::string CountAll(StatsInfo& info) {
  CreatePlayerRecords(info, info);
  return Captured([&] {
    FragsDeathsSuisEvents(info, info);
    plFragsDeathsSuisEvents(info, info.players);
    FillweapFDMatrix(info, info);
    FillplayerFDMatrix(info, info.players);
  });
}

int Sum(const Counts& counts) {
  int sum = 0;
  for (int c : counts) sum += c;
  return sum;
}

TEST(StatsCounts, HalfLifeFragCountsWeaponOnBothSidesAndTheDiagonal) {
  StatsInfo info = MakeInfo(1, {Frag(0, /*victim*/ 0, /*killer*/ 1, 3)}, 2);
  EXPECT_EQ(CountAll(info), "");
  PlInfo& victim = *info.players[0];
  PlInfo& killer = *info.players[1];
  EXPECT_EQ(info.totalFrags, 1);
  EXPECT_EQ(info.totalSuicides, 0);
  EXPECT_EQ(info.weaponFrags[3], 1);
  EXPECT_EQ(killer.weaponFrags[3], 1);
  EXPECT_EQ(victim.weaponDeaths[3], 1);
  EXPECT_EQ(Sum(killer.weaponDeaths) + Sum(victim.weaponFrags), 0);
  EXPECT_EQ(killer.mapFrags[0], 1);
  EXPECT_EQ(victim.mapDeaths[0], 1);
  // Half-Life has no victim weapon: the frag lands on the diagonal.
  EXPECT_EQ(info.weaponMatrix[3][3], 1);
  EXPECT_EQ(Sum(info.victimWeaponFrags), 0);
  EXPECT_EQ(Sum(info.incidentsPerType) + Sum(victim.incidentsPerType) +
                Sum(killer.incidentsPerType),
            0);
}

TEST(StatsCounts, SuicideCountsItsTypeOnceAndItsIncidentTypeTwice) {
  StatsInfo info = MakeInfo(1, {Suicide(0, 1, 2)}, 2);
  EXPECT_EQ(CountAll(info), "");
  PlInfo& player = *info.players[1];
  EXPECT_EQ(info.totalSuicides, 1);
  EXPECT_EQ(info.suicidesPerType[2], 1);
  EXPECT_EQ(player.suicidesPerType[2], 1);
  EXPECT_EQ(player.incidentsPerType[2], 2);
  EXPECT_EQ(player.mapSuicides[0], 1);
  EXPECT_EQ(Sum(player.weaponDeaths), 0);
  EXPECT_EQ(info.weaponMatrix[2][2], 0);
  plNettoPercent(info, info, info.players);
  EXPECT_EQ(player.incidents, 1);
  EXPECT_DOUBLE_EQ(player.nettoPercent, -100.0);
}

TEST(StatsCounts, LineWithNeitherWeaponNorSuicideTypeIsReported) {
  StatsInfo info = MakeInfo(1, {Blank(0, 0, 0)}, 1);
  EXPECT_EQ(CountAll(info), "Err-FillweapFDMatrix: Weapon of fragger does not exist line: 0\n");
}

// Game mode 45 has 11 roles: code 205 is role 4, 101 role 0, 200 role -1.
TEST(StatsCounts, RoleCodesGiveRolesOfVictimAndKiller) {
  StatsInfo info = MakeInfo(45, {WithRoles(Frag(0, 0, 1, 3), 205, 101)}, 2);
  EXPECT_EQ(CountAll(info), "        Filling Player Role Frags/Deaths Correlation Matrix...\n");
  PlInfo& victim = *info.players[0];
  PlInfo& killer = *info.players[1];
  EXPECT_EQ(info.roleDeaths[4], 1);
  EXPECT_EQ(info.roleFrags[0], 1);
  EXPECT_EQ(info.roleIncidents[4], 1);
  EXPECT_EQ(info.roleIncidents[0], 1);
  EXPECT_EQ(info.roleMatrix[0][4], 1);
  EXPECT_EQ(victim.roleDeaths[4], 1);
  EXPECT_EQ(victim.roleIncidents[4], 1);
  EXPECT_EQ(killer.roleFrags[0], 1);
  EXPECT_EQ(killer.roleIncidents[0], 1);
  EXPECT_EQ(killer.roleMatrix[0][4], 1);
  EXPECT_EQ(victim.roleMatrix[4][0], 1);
}

TEST(StatsCounts, RoleCodeWithoutRoleIsReportedByEveryRoutine) {
  StatsInfo info = MakeInfo(45,
                            {WithRoles(Frag(0, 0, 1, 3), 200, 101),
                             WithRoles(Suicide(0, 1, 2), 300, 300)},
                            2);
  EXPECT_EQ(CountAll(info),
            "Err-FragsDeathsSuisEvents: No role number (-1,0) present: 0\n"
            "Err-FragsDeathsSuisEvents: No role number (-1) present: 1\n"
            "Err-plFragsDeathsSuisEvents: No role number (-1,0) present: 0\n"
            "Err-plFragsDeathsSuisEvents: No role number (-1) present: 1\n"
            "Err-FillweapFDMatrix: No role number (-1,0) present: 0\n"
            "Err-FillweapFDMatrix: No role number (-1,-1) present: 1\n"
            "        Filling Player Role Frags/Deaths Correlation Matrix...\n"
            "Err-FillplayerFDMatrix: No role number (-1,0) present: 0\n");
  // The other counts of the lines are still made.
  EXPECT_EQ(info.totalFrags, 1);
  EXPECT_EQ(info.players[1]->weaponFrags[3], 1);
  EXPECT_EQ(info.players[1]->suicidesPerType[2], 1);
  EXPECT_EQ(Sum(info.roleIncidents), 0);
}

// Game mode 47 has 3 roles: code 205 (role 4) lies beyond them.
TEST(StatsCounts, RoleBeyondTheVocabularyIsSkippedGloballyAndReportedPerPlayer) {
  StatsInfo info = MakeInfo(47,
                            {WithRoles(Frag(0, 0, 1, 3), 205, 101),
                             WithRoles(Suicide(0, 1, 2), 205, 205)},
                            2);
  EXPECT_EQ(CountAll(info),
            "Err-plFragsDeathsSuisEvents: No role number (4,0) present: 0\n"
            "        Filling Player Role Frags/Deaths Correlation Matrix...\n"
            "Err-FillplayerFDMatrix: No role number (4,0) present: 0\n");
  EXPECT_EQ(Sum(info.roleIncidents), 0);
  EXPECT_EQ(Sum(info.players[0]->roleIncidents) + Sum(info.players[1]->roleIncidents), 0);
}

// With several threads the lines that may carry a role error are picked out
// in blocks of lines; the reports must still come in line order, across block
// borders, and the counts must be those of one thread. Game mode 47 has 3
// roles: codes 101..103 are valid, 205 lies beyond them, 200 has no role.
TEST(StatsCounts, RoleErrorsOnSeveralThreadsComeInLineOrder) {
  std::vector<FragLine> lines;
  for (int i = 0; i < 70000; ++i) lines.push_back(WithRoles(Frag(0, i % 4, (i + 1) % 4, 3), 101, 102));
  lines[5] = WithRoles(Frag(0, 0, 1, 3), 205, 101);
  lines[65535] = WithRoles(Frag(0, 1, 2, 3), 101, 205);
  lines[65536] = WithRoles(Suicide(0, 2, 2), 300, 300);
  lines[65537] = WithRoles(Suicide(0, 2, 2), 205, 205);  // beyond: skipped silently
  lines[69999] = WithRoles(Frag(0, 3, 0, 3), 200, 101);
  const std::string expected =
      "Err-plFragsDeathsSuisEvents: No role number (4,0) present: 5\n"
      "Err-plFragsDeathsSuisEvents: No role number (0,4) present: 65535\n"
      "Err-plFragsDeathsSuisEvents: No role number (-1) present: 65536\n"
      "Err-plFragsDeathsSuisEvents: No role number (-1,0) present: 69999\n";

  StatsInfo one = MakeInfo(47, lines, 4);
  CreatePlayerRecords(one, one, 1);
  EXPECT_EQ(Captured([&] { plFragsDeathsSuisEvents(one, one.players, 1); }), expected);
  StatsInfo many = MakeInfo(47, lines, 4);
  CreatePlayerRecords(many, many, 4);
  EXPECT_EQ(Captured([&] { plFragsDeathsSuisEvents(many, many.players, 4); }), expected);

  ASSERT_EQ(many.players.size(), 4u);
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(many.players[p]->plIndex, p);
    EXPECT_EQ(many.players[p]->roleFrags, one.players[p]->roleFrags);
    EXPECT_EQ(many.players[p]->roleDeaths, one.players[p]->roleDeaths);
    EXPECT_EQ(many.players[p]->weaponFrags, one.players[p]->weaponFrags);
  }
  // 69995 clean frags, each a frag of role 1; the three frags with a bad
  // role and the two suicides count no role frag.
  EXPECT_EQ(Sum(many.players[0]->roleFrags) + Sum(many.players[1]->roleFrags) +
                Sum(many.players[2]->roleFrags) + Sum(many.players[3]->roleFrags),
            69995);
}

TEST(StatsCounts, EventLinesCountNeitherFragNorDeath) {
  FragLine armed = TwoPlayerEvent(0, 0, 1, 5);
  armed[kVictimWeapon] = 2;
  armed[kFragWeapon] = 3;
  StatsInfo info = MakeInfo(45,
                            {WithRoles(armed, 105, 202), WithRoles(OnePlayerEvent(0, 1, 2), 202, 202)},
                            2);
  CountAll(info);
  PlInfo& acted = *info.players[0];
  PlInfo& actor = *info.players[1];
  EXPECT_EQ(info.totalEvents, 2);
  EXPECT_EQ(info.totalFrags + info.totalSuicides, 0);
  EXPECT_EQ(info.eventsPerType[5], 1);
  EXPECT_EQ(info.eventsPerType[2], 1);
  EXPECT_EQ(info.roleEvents[1], 2);
  EXPECT_EQ(info.roleIncidents[1], 2);
  EXPECT_EQ(actor.eventsPerType[5], 1);
  EXPECT_EQ(actor.eventsPerType[2], 1);
  EXPECT_EQ(actor.mapEvents[0], 2);
  EXPECT_EQ(actor.roleEvents[1], 2);
  EXPECT_EQ(Sum(acted.eventsPerType), 0);
  EXPECT_EQ(Sum(acted.weaponDeaths) + Sum(actor.weaponFrags), 0);
  EXPECT_EQ(info.weaponMatrix[3][3], 0);
  EXPECT_EQ(Sum(actor.incidentsPerType), 0);

  // A player seen only in events has events but no incidents.
  plNettoPercent(info, info, info.players);
  EXPECT_EQ(actor.eventTotal, 2);
  EXPECT_EQ(actor.incidents, 0);
  EXPECT_EQ(actor.nettoPercent, 0.0);
  EXPECT_EQ(info.totalIncidents, 0);
}

// Game mode 0 (Unreal): weapon index 10 is the environment; damage types
// from 19 - 13 = 6 on are caused by another player.
TEST(StatsCounts, EnvironmentLineIsAFragGloballyButASuicideOfTheColumn3Player) {
  auto line = [](int victim, int killer, int type) {
    FragLine l = Blank(0, victim, killer);
    l[kSuicideType] = type;
    l[kVictimWeapon] = 10;
    l[kFragWeapon] = 2;
    l[kAltVictim] = 0;
    l[kAltKiller] = 0;
    return l;
  };
  StatsInfo info = MakeInfo(0, {line(0, 1, 3), line(0, 1, 8)}, 2);
  EXPECT_EQ(CountAll(info), "");
  PlInfo& died = *info.players[0];
  PlInfo& charged = *info.players[1];
  EXPECT_EQ(info.totalFrags, 2);
  EXPECT_EQ(info.totalSuicides, 0);
  EXPECT_EQ(Sum(info.weaponFrags) + Sum(info.victimWeaponFrags), 0);
  EXPECT_EQ(info.incidentsPerType[3], 1);
  EXPECT_EQ(info.incidentsPerType[8], 1);
  EXPECT_EQ(charged.suicidesPerType[3], 1);
  EXPECT_EQ(charged.suicidesPerType[8], 1);
  EXPECT_EQ(charged.mapSuicides[0], 2);
  EXPECT_EQ(Sum(charged.weaponFrags), 0);
  EXPECT_EQ(died.weaponDeaths[10], 2);
  EXPECT_EQ(died.mapDeaths[0], 2);
  EXPECT_EQ(Sum(charged.altSuicidesPerType) + Sum(died.altWeaponDeaths), 0);
  // Type 3 is the level's doing (victim's column), type 8 another player's.
  EXPECT_EQ(died.incidentsPerType[3], 1);
  EXPECT_EQ(charged.incidentsPerType[8], 1);
  EXPECT_EQ(died.incidentsPerType[8] + charged.incidentsPerType[3], 0);
  // No weapon matrix entry: the environment is not a weapon.
  EXPECT_EQ(info.weaponMatrix[2][10], 0);

  // Totals run over the real weapons only.
  plNettoPercent(info, info, info.players);
  EXPECT_EQ(charged.suicideTotal, 2);
  EXPECT_EQ(charged.incidents, 2);
  EXPECT_EQ(died.deathTotal, 0);
}

TEST(StatsCounts, UnrealFragWithItemsFillsBothWeaponsAndTheAlternateCounts) {
  FragLine frag = Blank(0, 0, 1);
  frag[kSuicideType] = 7;
  frag[kVictimWeapon] = 4;
  frag[kFragWeapon] = 6;
  frag[kAltVictim] = 1;
  frag[kAltKiller] = 0;
  frag[kEventOne] = 0;  // items, as every Unreal record carries them
  frag[kEventTwo] = 8;
  StatsInfo info = MakeInfo(0, {frag}, 2);
  CountAll(info);
  PlInfo& victim = *info.players[0];
  PlInfo& killer = *info.players[1];
  EXPECT_EQ(info.weaponFrags[6], 1);
  EXPECT_EQ(info.victimWeaponFrags[4], 1);
  EXPECT_EQ(info.weaponMatrix[6][4], 1);
  EXPECT_EQ(killer.weaponFrags[6], 1);
  EXPECT_EQ(victim.weaponDeaths[4], 1);
  EXPECT_EQ(victim.altWeaponDeaths[4], 1);
  EXPECT_EQ(Sum(killer.altWeaponFrags), 0);
  EXPECT_EQ(killer.incidentsPerType[7], 1);
}

TEST(StatsCounts, NettoPercentAndTotals) {
  // Player 0: 3 frags, 1 death, 1 suicide.
  StatsInfo info = MakeInfo(1,
                            {Frag(0, 1, 0, 1), Frag(0, 1, 0, 2), Frag(0, 1, 0, 2),
                             Frag(0, 0, 1, 4), Suicide(0, 0, 0)},
                            2);
  CountAll(info);
  EXPECT_EQ(Captured([&] { plNettoPercent(info, info, info.players); }),
            "        Netto Percent Calculation\n");
  const PlInfo& p = *info.players[0];
  EXPECT_EQ(p.fragTotal, 3);
  EXPECT_EQ(p.deathTotal, 1);
  EXPECT_EQ(p.suicideTotal, 1);
  EXPECT_EQ(p.incidents, 5);
  EXPECT_DOUBLE_EQ(p.nettoPercent, 20.0);
  EXPECT_EQ(info.players[1]->incidents, 4);
  EXPECT_EQ(info.totalIncidents, 9);
}

TEST(StatsCounts, PerRangeCountFSE) {
  StatsInfo info = MakeInfo(45,
                            {Frag(0, 0, 1, 3), Suicide(0, 1, 2), OnePlayerEvent(0, 1, 4),
                             Frag(0, 1, 0, 3), TwoPlayerEvent(0, 0, 1, 6)},
                            2);
  std::array<std::int32_t, 3> counts{9, 9, 9};
  EXPECT_EQ(PerRangeCountFSE(info, 1, 4, counts, 2), 2);
  EXPECT_EQ(counts, (std::array<std::int32_t, 3>{1, 1, 2}));
  EXPECT_EQ(PerRangeCountFSE(info, 0, 0, counts, 0), 1);
  EXPECT_EQ(counts, (std::array<std::int32_t, 3>{1, 0, 0}));

  // Game mode 0 knows no events: one player is a suicide, two a frag.
  StatsInfo unreal = MakeInfo(0, {Frag(0, 0, 1, 3), OnePlayerEvent(0, 1, 4)}, 2);
  EXPECT_EQ(PerRangeCountFSE(unreal, 0, 1, counts, 1), 1);
  EXPECT_EQ(counts, (std::array<std::int32_t, 3>{1, 1, 0}));
}

}  // namespace
}  // namespace vortally
