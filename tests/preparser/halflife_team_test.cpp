// The team modes of the Half-Life family: role codes, team kills, class and
// name changes of mode 45, the one- and two-player events of modes 45 and
// 47 with their quote checks, and the role table itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_capture.h"
#include "preparser/halflife_parser.h"
#include "preparser/player_lists.h"
#include "tests/preparser/halflife_harness.h"

namespace {

using hltest::Columns;
using hltest::HalfLifeHarness;

const std::string kStart = "L 10/21/2001 - 18:00:00: Log file started (file \"logs/L1021000.log\")";
const std::string kBobSoldier =
    "L 10/21/2001 - 18:00:01: \"Bob<12><WON:345><Blue>\" changed role to \"Soldier\"";
const std::string kAlMedic = "L 10/21/2001 - 18:00:02: \"Al<13><WON:346><Red>\" changed role to \"Medic\"";
const std::string kCyPyro = "L 10/21/2001 - 18:00:03: \"Cy<14><WON:347><Blue>\" changed role to \"Pyro\"";

// Role codes: team x 100 + role + 101. Bob: Blue (0), Soldier (2) -> 103;
// Al: Red (1), Medic (4) -> 205; Cy: Blue (0), Pyro (6) -> 107.
TEST(HalfLifeTeams, ClassFragCarriesRoleCodes) {
  HalfLifeHarness run(45);
  for (const std::string& line : {kStart, kBobSoldier, kAlMedic}) EXPECT_EQ(run.feed(line), 0);
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:08:01: \"Bob<12><WON:345><Blue>\" killed "
                     "\"Al<13><WON:346><Red>\" with \"axe\""),
            1);
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:08:02: \"Al<13><WON:346><Red>\" committed suicide with \"rocket\""), 1);
  const std::vector<std::string> lines = run.metaLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "20011021180801\t1@Unknown\tAl\tBob\t\t\t2\t\t\t205\t103\t\t\t");
  EXPECT_EQ(lines[1], "20011021180802\t1@Unknown\tAl\tAl\t11\t\t\t\t\t205\t205\t\t\t");
}

TEST(HalfLifeTeams, TeamKillBecomesTheFriendlyFireEvent) {
  HalfLifeHarness run(45);
  for (const std::string& line : {kStart, kBobSoldier, kAlMedic, kCyPyro}) run.feed(line);
  run.feed("L 10/21/2001 - 18:08:01: \"Bob<12><WON:345><Blue>\" killed \"Cy<14><WON:347><Blue>\" with \"axe\"");
  // Without team tags both team numbers are -1: also a team kill.
  run.feed("L 10/21/2001 - 18:08:02: \"Bob<12><WON:345><>\" killed \"Al<13><WON:346><>\" with \"axe\"");
  const std::vector<std::string> lines = run.metaLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "20011021180801\t1@Unknown\tCy\tBob\t\t\t\t\t\t107\t103\t\t34\t");
  // -1 x 100 + 4 + 101 = 5 for Al, -1 x 100 + 2 + 101 = 3 for Bob.
  EXPECT_EQ(lines[1], "20011021180802\t1@Unknown\tAl\tBob\t\t\t\t\t\t5\t3\t\t34\t");
}

// Roles last for one log: a class never announced since the last log start
// keeps a player's frags, suicides and events out.
TEST(HalfLifeTeams, UnannouncedClassWritesNothing) {
  HalfLifeHarness run(45);
  for (const std::string& line : {kStart, kBobSoldier, kAlMedic}) run.feed(line);
  const std::string frag =
      "L 10/21/2001 - 18:08:01: \"Bob<12><WON:345><Blue>\" killed \"Al<13><WON:346><Red>\" with \"axe\"";
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:08:01: \"Dee<15><WON:348><Red>\" killed "
                     "\"Bob<12><WON:345><Blue>\" with \"axe\""),
            0);
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:08:02: \"Dee<15><WON:348><Red>\" triggered \"flag\""), 0);
  EXPECT_EQ(run.feed(frag), 1);
  EXPECT_EQ(run.feed(kStart), 0);  // a new log: the roles are gone
  EXPECT_EQ(run.feed(frag), 0);
  EXPECT_EQ(run.path().mapCount, 2);
  EXPECT_EQ(run.metaLines().size(), 1u);
}

TEST(HalfLifeTeams, NameChangeMovesTheRole) {
  HalfLifeHarness run(45);
  for (const std::string& line : {kStart, kBobSoldier, kAlMedic}) run.feed(line);
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:05:00: \"Bob<12><WON:345><Blue>\" changed name to \"Robert\""), 0);
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:08:01: \"Robert<12><WON:345><Blue>\" killed "
                     "\"Al<13><WON:346><Red>\" with \"axe\""),
            1);
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:08:02: \"Bob<12><WON:345><Blue>\" killed "
                     "\"Al<13><WON:346><Red>\" with \"axe\""),
            0);
  const std::vector<std::string> lines = run.metaLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "20011021180801\t1@Unknown\tAl\tRobert\t\t\t2\t\t\t205\t103\t\t\t");
}

// Roles are kept under the proper name, so a class announced under an alias
// holds for frags under any alias of the same player.
TEST(HalfLifeTeams, RolesFollowTheAliasList) {
  HalfLifeHarness run(45);
  vortest::TempDir dir;
  vortest::WriteFile(dir / "alias.txt", "Robert\nbob\nbobby\n");
  vorprep_test::CaptureRun([&] { vorprep::readAliasListFrom((dir / "alias.txt").string(), run.path().filters); });
  for (const std::string& line : {kStart, kBobSoldier, kAlMedic}) run.feed(line);
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:08:01: \"BOBBY<12><WON:345><Blue>\" killed "
                     "\"Al<13><WON:346><Red>\" with \"axe\""),
            1);
  const std::vector<std::string> lines = run.metaLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "20011021180801\t1@Unknown\tAl\tRobert\t\t\t2\t\t\t205\t103\t\t\t");
  EXPECT_EQ(run.path().filters.aliasRenamed, 2);
}

TEST(HalfLifeTeams, ClassEventsOfOneAndTwoPlayers) {
  HalfLifeHarness run(45);
  for (const std::string& line : {kStart, kBobSoldier, kAlMedic, kCyPyro}) run.feed(line);
  // " triggered \"flag\"": pattern 34, event 2 (Got Flag.).
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:09:00: \"Bob<12><WON:345><Blue>\" triggered \"flag\""), 1);
  // Medic_Heal: pattern 67, event 17; the target is the third quoted part.
  EXPECT_EQ(run.feed("L 10/21/2001 - 18:09:01: \"Al<13><WON:346><Red>\" triggered \"Medic_Heal\" "
                     "against \"Cy<14><WON:347><Blue>\""),
            1);
  const std::vector<std::string> lines = run.metaLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "20011021180900\t1@Unknown\tBob\tBob\t\t\t\t\t\t103\t103\t2\t\t");
  EXPECT_EQ(lines[1], "20011021180901\t1@Unknown\tCy\tAl\t\t\t\t\t\t107\t205\t\t17\t");
}

TEST(HalfLifeTeams, EventsWithWrongQuoteCountsAreReported) {
  struct Case {
    int mode;
    std::string line;
    std::string warning;  // first line printed; the second repeats the log line
  };
  const std::string attack13 =
      "L 08/05/2013 - 20:51:00: \"A<1><BOT><CT>\" attacked \"B<2><BOT><TERRORIST>\" with \"ak47\" "
      "(damage \"27\") (damage_armor \"0\") (health \"73\") (armor 0\")";
  const Case cases[] = {
      {47, attack13,
       "Warning: The 2 player event line has only 13 quotation marks. Should be 6 or 8!\n"},
      {45, "L 10/21/2001 - 18:09:00: \"Bob<12><WON:345><Blue>\" triggered \"flag\" \"x\"",
       "Warning: The 1 player event line has only 6 quote marks. Should be 4!\n"},
      // Chat of mode 45 is an event like any other.
      {45, "L 10/21/2001 - 18:09:00: \"Bob<12><WON:345><Blue>\" say \"he said \"hi\"\"",
       "Warning: The 1 player event line has only 6 quote marks. Should be 4!\n"},
      {45, "L 10/21/2001 - 18:09:00: \"Bob<12><WON:345><Blue>\" triggered \"Medic_Heal\" against \"Al\" \"\" \"\"",
       "Warning: The 2 player event line has only 10 quotation marks. Should be 6 or 8!\n"},
      // A team result needs its score parts (8 quotes).
      {47, "L 08/05/2013 - 20:52:43: Team \"TERRORIST\" triggered \"Target_Bombed\" ",
       "Warning: The 1 player event line has only 4 quote marks. Should be 4!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    HalfLifeHarness run(c.mode);
    run.feed(kStart);
    run.feed(kBobSoldier);
    EXPECT_EQ(run.feedCapturing({c.line}), c.warning + "Warning: Line: >>>" + c.line + "<<< ignored.\n");
    EXPECT_TRUE(run.metaLines().empty());
  }
}

// Counter-Strike: the team tag is the role; team results are written for a
// pseudo-player named after the team.
TEST(HalfLifeTeams, CounterStrikeEventsAndTeamKills) {
  HalfLifeHarness run(47);
  const std::vector<std::string> log = {
      // Target_Bombed: pattern and event 49; TERRORIST is team 1: 1 x 100 + 1 + 101.
      "L 08/05/2013 - 20:52:43: Team \"TERRORIST\" triggered \"Target_Bombed\" (CT \"0\") (T \"1\")",
      "L 08/05/2013 - 20:59:05: Team \"CT\" triggered \"CTs_Win\" (CT \"1\") (T \"4\")",
      "L 08/05/2013 - 20:50:30: \"Make my Day<2><BOT><TERRORIST>\" triggered \"Spawned_With_The_Bomb\"",
      "L 08/05/2013 - 20:51:00: \"A<1><BOT><CT>\" attacked \"B<2><BOT><TERRORIST>\" with \"ak47\" "
      "(damage \"27\") (damage_armor \"0\") (health \"73\") (armor \"0\")",
      "L 08/05/2013 - 20:51:01: \"A<1><BOT><CT>\" killed \"C<3><BOT><CT>\" with \"m4a1\"",
      "L 08/05/2013 - 20:51:02: \"A<1><BOT><CT>\" committed suicide with \"grenade\"",
  };
  for (const std::string& line : log) EXPECT_EQ(run.feed(line), 1) << line;
  const std::vector<std::string> lines = run.metaLines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "20130805205243\t0@Unknown\t***TERRORIST***\t***TERRORIST***\t\t\t\t\t\t202\t202\t49\t\t");
  EXPECT_EQ(lines[1], "20130805205905\t0@Unknown\t***CT***\t***CT***\t\t\t\t\t\t101\t101\t43\t\t");
  EXPECT_EQ(lines[2], "20130805205030\t0@Unknown\tMake my Day\tMake my Day\t\t\t\t\t\t202\t202\t3\t\t");
  EXPECT_EQ(lines[3], "20130805205100\t0@Unknown\tB\tA\t\t\t\t\t\t202\t101\t\t16\t");
  // A team kill writes "Friendly Fire Frag", the last event of the mode.
  EXPECT_EQ(lines[4], "20130805205101\t0@Unknown\tC\tA\t\t\t\t\t\t101\t101\t\t53\t");
  EXPECT_EQ(lines[5], "20130805205102\t0@Unknown\tA\tA\t0\t\t\t\t\t101\t101\t\t\t");
}

// Lines Counter-Strike drops without a word: players without a team tag,
// chat with quotes of its own, server chat, role and name changes.
TEST(HalfLifeTeams, CounterStrikeDropsSilently) {
  HalfLifeHarness run(47);
  const std::string out = run.feedCapturing({
      "L 08/05/2013 - 20:51:01: \"A<1><BOT><>\" killed \"C<3><BOT><CT>\" with \"m4a1\"",
      "L 08/05/2013 - 20:51:02: \"A<1><BOT><CT>\" say \"he said \"hi\"\"",
      "L 08/05/2013 - 20:51:03: Server say \"\"A<1><BOT><CT>\" killed \"C<3><BOT><TERRORIST>\" with \"m4a1\"\"",
      "L 08/05/2013 - 20:51:04: \"A<1><BOT><CT>\" changed name to \"C<3><BOT><TERRORIST>\" with \"m4a1\"",
  });
  EXPECT_EQ(out, "");
  EXPECT_TRUE(run.metaLines().empty());
}

TEST(HalfLifeRoleTable, SetLookUpRenameAndEmpty) {
  vorprep::HalfLifeRoles roles;
  std::string bob = "Bob", al = "Al", cy = "Cy", none;
  EXPECT_EQ(vorprep::hl_playerRole(bob, -1, roles), -1);  // unknown: entered with -1
  EXPECT_EQ(vorprep::hl_playerRole(bob, 2, roles), 2);
  EXPECT_EQ(vorprep::hl_playerRole(al, 4, roles), 4);
  EXPECT_EQ(vorprep::hl_playerRole(bob, -1, roles), 2);
  EXPECT_EQ(roles.playeridCount, 2);

  roles.pendingName = "Robert";
  EXPECT_EQ(vorprep::hl_playerRole(bob, -2, roles), 2);
  std::string robert = "Robert";
  EXPECT_EQ(vorprep::hl_playerRole(robert, -1, roles), 2);
  // Renaming a name that is not in the table enters the new name, unknown.
  roles.pendingName = "Dee";
  EXPECT_EQ(vorprep::hl_playerRole(cy, -2, roles), -1);
  EXPECT_EQ(roles.pendingName, "");
  EXPECT_EQ(roles.playerName[2], "Dee");

  EXPECT_EQ(vorprep::hl_playerRole(none, 3, roles), -1);  // only a look-up empties
  EXPECT_EQ(roles.playeridCount, 3);
  EXPECT_EQ(vorprep::hl_playerRole(none, -1, roles), -1);
  EXPECT_EQ(roles.playeridCount, 0);
  EXPECT_EQ(vorprep::hl_playerRole(al, -1, roles), -1);
}

TEST(HalfLifeRoleTable, LongNameIsCutWithWarning) {
  vorprep::HalfLifeRoles roles;
  std::string name(40, 'x');
  EXPECT_EQ(vorprep_test::CaptureRun([&] { EXPECT_EQ(vorprep::hl_playerRole(name, 1, roles), 1); }).text,
            "Warning: hl_playerRole - Name is longer than 31 chars: 40\n"
            "         Trimmed \"" + std::string(31, 'x') + "\"\n");
  EXPECT_EQ(name, std::string(31, 'x'));
}

// A full table still knows its players and can be emptied; only a player it
// cannot take in gets the default role 0, with the error pair.
TEST(HalfLifeRoleTable, FullTableKeepsKnownPlayers) {
  vorprep::HalfLifeRoles roles;
  for (int i = 0; i < vorprep::kMaxTrackedPlayers; ++i) {
    std::string name = "p" + std::to_string(i);
    vorprep::hl_playerRole(name, i % 11, roles);
  }
  std::string known = "p2047", newcomer = "q", none;
  EXPECT_EQ(vorprep_test::CaptureRun([&] { EXPECT_EQ(vorprep::hl_playerRole(known, -1, roles), 2047 % 11); }).text, "");
  EXPECT_EQ(vorprep_test::CaptureRun([&] { EXPECT_EQ(vorprep::hl_playerRole(newcomer, 5, roles), 0); }).text,
            "Error: hl_playerRole - path->playeridCount is exceeding hardcoded limit of 2047!\n"
            "Error:                 no further role tracking done... returning 0L default.\n");
  EXPECT_EQ(vorprep::hl_playerRole(none, -1, roles), -1);
  EXPECT_EQ(roles.playeridCount, 0);
  EXPECT_EQ(vorprep::hl_playerRole(newcomer, 5, roles), 5);
}

}  // namespace
