// The ngStats family record by record: kills, team kills, head shots and
// suicides by player number, the weapon and suicide columns, the messages
// for records it cannot use, the start time and the per-mode head shot
// weapon.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "console_capture.h"
#include "ngstats_harness.h"
#include "preparser/player_lists.h"

namespace {

using ngtest::Frag;
using ngtest::NgStatsHarness;
using ngtest::Suicide;

// Game mode handed to every harness here; the head shot test below shows that mode 14's weapon
// table puts Head Shot at index 16.
constexpr int kUt = 14;

// The log starts at 2001-10-21 20:30:00 on map Deck16][; Bob is player 3
// and Al player 5.
const std::vector<std::string> kPrelude = {
    "0.00\tinfo\tLog_Version\t1.2",
    "0.00\tinfo\tAbsolute_Time\t2001.10.21.20.30.00.000.2.0",
    "0.00\tmap\tName\tDM-Deck16][.unr",
    "0.00\tmap\tTitle\tDeck16][",
    "2.10\tplayer\tConnect\tBob\t3\tFalse",
    "2.40\tplayer\tConnect\tAl\t5\tFalse",
};

// Map column for records after kPrelude: the map run count (1 after one Absolute_Time record),
// "@", then the Title record's text.
const char kMap[] = "1@Deck16][";

// One parameterised case. The record is fed after kPrelude to a fresh harness, and both its meta
// lines and its printed text must match exactly.
struct RecordCase {
  // Shown in failure output through PrintTo, since the generated test names carry only an index.
  const char* what;
  std::string record;
  std::vector<std::string> meta;  // the meta lines it gives
  std::string printed;            // what it prints
};

// gtest finds this overload by argument-dependent lookup and uses it to print a parameter.
// Printing only the description keeps tab-filled records out of the test listing.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.what; }

class NgStatsRecords : public testing::TestWithParam<RecordCase> {};

// Each case builds its own harness, so players, map run and date never leak from one case into the
// next.
TEST_P(NgStatsRecords, RecordGivesItsMetaLines) {
  const RecordCase& c = GetParam();
  NgStatsHarness harness(kUt);
  // The prelude must print nothing. It sets the start time to 20:30:00, the map run and players 3
  // (Bob) and 5 (Al), from which each case's time stamp is derived. For example, 12.50 becomes
  // 20:30:12 because the fraction is dropped.
  EXPECT_EQ(harness.feedCapturing(kPrelude), "");
  EXPECT_EQ(harness.feedCapturing({c.record}), c.printed);
  // metaLines holds everything written so far; the prelude adds none, so these are the record's
  // own lines.
  EXPECT_EQ(harness.metaLines(), c.meta);
}

// Weapon indexes of ut_weap: Minigun 1, Enforcer 2, Pulse Gun 4, Flak Cannon 7,
// Sniper Rifle 10, Double Enforcers 15, Head Shot 16. Suicide indexes of
// ut_suis: Died. 0, Fell. 1, Decapitated 15, Flaked self. 17, Failed Rocket Jump. 23.
INSTANTIATE_TEST_SUITE_P(
    Ut, NgStatsRecords,
    testing::Values(
        RecordCase{"kill: victim in column 2, victim's weapon in column 5",
                   "12.50\tkill\t3\tFlak Cannon\t5\tEnforcer",
                   {Frag("20011021203012", kMap, "Al", "Bob", "2", "7")},
                   ""},
        RecordCase{"team kill written like a kill",
                   "95.00\tteamkill\t5\tSniper Rifle\t3\tMinigun",
                   {Frag("20011021203135", kMap, "Bob", "Al", "1", "10")},
                   ""},
        RecordCase{"weapon names are matched exactly, not by containment",
                   "12.50\tkill\t3\tDouble Enforcers\t5\tPulse Gun",
                   {Frag("20011021203012", kMap, "Al", "Bob", "4", "15")},
                   ""},
        RecordCase{"head shot: Head Shot for both players",
                   "12.50\theadshot\t3\t5",
                   {Frag("20011021203012", kMap, "Al", "Bob", "16", "16")},
                   ""},
        RecordCase{"Self suicide with a suicide weapon",
                   "61.00\tsuicide\t5\tRocket Launcher\tRocketDeath\tSelf",
                   {Suicide("20011021203101", kMap, "Al", "23")},
                   ""},
        RecordCase{"Self suicide: the suicide weapon is searched inside the field",
                   "61.00\tsuicide\t5\tBotpack.Flak Cannon\tRocketDeath\tSelf",
                   {Suicide("20011021203101", kMap, "Al", "17")},
                   ""},
        RecordCase{"Self suicide with a weapon that is no suicide weapon gives index 0",
                   "61.00\tsuicide\t5\tSniper Rifle\tshot\tSelf",
                   {Suicide("20011021203101", kMap, "Al", "0")},
                   ""},
        RecordCase{"environment suicide",
                   "61.00\tsuicide\t5\tNone\tFell\tNone",
                   {Suicide("20011021203101", kMap, "Al", "1")},
                   ""},
        RecordCase{"environment names are searched inside the field",
                   "61.00\tsuicide\t5\tNone\tDecapitated!\tNone",
                   {Suicide("20011021203101", kMap, "Al", "15")},
                   ""},
        RecordCase{"environment Unknown gives Died.",
                   "61.00\tsuicide\t5\tNone\tUnknown\tNone",
                   {Suicide("20011021203101", kMap, "Al", "0")},
                   ""},
        RecordCase{"unknown damage type: message, no meta line",
                   "61.00\tsuicide\t5\tNone\tFrozen\tNone",
                   {},
                   "Unreal-Enviro-Err: Unrecognised suicide <Frozen>!\n"
                   " Please report this line on the Vorstats issue tracker: <61.00\tsuicide\t5\tNone\tFrozen\tNone>\n"},
        RecordCase{"a weapon None drops the kill silently",
                   "12.50\tkill\t3\tFlak Cannon\t5\tNone",
                   {},
                   ""},
        RecordCase{"unknown weapon: message, no meta line",
                   "12.50\tkill\t3\tBFG\t5\tEnforcer",
                   {},
                   "UT-Weap-Err: Unrecognised Weapon <BFG>! Please report the weapon on the Vorstats issue tracker.\n"},
        RecordCase{"both weapons unknown: two messages",
                   "12.50\tkill\t3\tBFG\t5\tRailgun",
                   {},
                   "UT-Weap-Err: Unrecognised Weapon <BFG>! Please report the weapon on the Vorstats issue tracker.\n"
                   "UT-Weap-Err: Unrecognised Weapon <Railgun>! Please report the weapon on the Vorstats issue tracker.\n"},
        RecordCase{"a record of another kind gives nothing", "12.50\tplayer\tPing\t3\t50", {}, ""},
        RecordCase{"stat records are no kills", "99.00\tstat_player\tkills\t3\t4", {}, ""}),
    [](const testing::TestParamInfo<RecordCase>& info) {
      // gtest allows only letters, digits and underscores in parameter names, and the descriptions
      // contain spaces and punctuation, so the case index is used instead.
      return "Case" + std::to_string(info.index);
    });

// The name stays raw in the player table and is changed only when written. In this case its angle
// brackets become square brackets.
TEST(NgStatsRecords, PlayerNamesAreHtmlFilteredOnlyInTheMetaLine) {
  NgStatsHarness harness(kUt);
  harness.feedCapturing(kPrelude);
  // Player 7 connects after the prelude, so numbers beyond those in kPrelude are tracked as they
  // appear.
  harness.feed("3.00\tplayer\tConnect\t<Cat>\t7\tFalse");
  harness.feed("12.50\tkill\t7\tFlak Cannon\t3\tEnforcer");
  EXPECT_EQ(harness.players().playerName[7], "<Cat>");
  // Player 7 is in record field 2 and so lands in Frag's fourth argument, the same slot Bob takes
  // in the plain kill case.
  EXPECT_EQ(harness.metaLines(),
            std::vector<std::string>{Frag("20011021203012", kMap, "Bob", "[Cat]", "2", "7")});
}

// A Connect for a number already in use replaces its name, so later records of player 5 are
// written as Albert.
TEST(NgStatsRecords, LaterConnectOfTheSameNumberRenames) {
  NgStatsHarness harness(kUt);
  harness.feedCapturing(kPrelude);
  harness.feed("40.00\tplayer\tConnect\tAlbert\t5\tFalse");
  harness.feed("61.00\tsuicide\t5\tNone\tFell\tNone");
  EXPECT_EQ(harness.metaLines(),
            std::vector<std::string>{Suicide("20011021203101", kMap, "Albert", "1")});
}

// Notes mode writes weapon and suicide names in place of their indexes and records which indexes
// the run met.
TEST(NgStatsRecords, NotesModeWritesNamesAndMarksThem) {
  NgStatsHarness harness(kUt, /*notes=*/true);
  harness.feedCapturing(kPrelude);
  harness.feed("12.50\tkill\t3\tFlak Cannon\t5\tEnforcer");
  harness.feed("12.50\theadshot\t3\t5");
  harness.feed("61.00\tsuicide\t5\tRocket Launcher\tRocketDeath\tSelf");
  const vorprep::ParseRun& path = harness.path();
  // Every index up to kMaxPatterns is checked, so a mark on any unexpected weapon or damage entry
  // fails. The head shot marks index 16 once although it fills both weapon columns.
  for (int i = 0; i < vorprep::kMaxPatterns; ++i) {
    EXPECT_EQ(path.weaponSeen[i], i == 2 || i == 7 || i == 16 ? 1 : 0) << "weapon " << i;
    EXPECT_EQ(path.damageSeen[i], i == 23 ? 1 : 0) << "damage " << i;
  }
  EXPECT_EQ(harness.metaLines(),
            (std::vector<std::string>{
                Frag("20011021203012", kMap, "Al", "Bob", "Enforcer", "Flak Cannon"),
                Frag("20011021203012", kMap, "Al", "Bob", "Head Shot", "Head Shot"),
                Suicide("20011021203101", kMap, "Al", "Failed Rocket Jump.")}));
}

// The head shot weapon is the entry before "None" in each mode's weapon table.
TEST(NgStatsRecords, HeadShotWeaponOfEachMode) {
  // Each mode with the index its head shot record must write in both weapon columns.
  const struct {
    int mode;
    const char* index;
  } modes[] = {{14, "16"}, {32, "24"}, {33, "10"}, {34, "17"}, {38, "20"}, {46, "15"}};
  // A new harness per mode, because the weapon table is chosen by the mode given to the harness.
  for (const auto& m : modes) {
    NgStatsHarness harness(m.mode);
    harness.feedCapturing(kPrelude);
    harness.feed("12.50\theadshot\t3\t5");
    EXPECT_EQ(harness.metaLines(),
              std::vector<std::string>{Frag("20011021203012", kMap, "Al", "Bob", m.index, m.index)})
        << "mode " << m.mode;
  }
}

// Mode 46 names its weapons in French, with Latin-1 accents.
TEST(NgStatsRecords, FrenchWeaponNamesWithAccents) {
  NgStatsHarness harness(46);
  harness.feedCapturing(kPrelude);
  // The literal is split after each \xE9 because a hex escape keeps reading hex digits. Written as
  // "\xE9cision", the c would become part of the escape.
  EXPECT_EQ(harness.feedCapturing({"12.50\tkill\t3\tFusil de pr\xE9"
                                   "cision\t5\tT\xE9l\xE9porteur",
                                   "61.00\tsuicide\t5\tEnforcer\tshot\tSelf"}),
            "");
  // Both weapon fields and the Self suicide's Enforcer resolve through mode 46's own tables, to
  // 14, 12 and 25.
  EXPECT_EQ(harness.metaLines(),
            (std::vector<std::string>{Frag("20011021203012", kMap, "Al", "Bob", "14", "12"),
                                      Suicide("20011021203101", kMap, "Al", "25")}));
}

// Each Absolute_Time record starts a new map run and resets the date that record times are added
// to.
TEST(NgStatsRecords, StartTimeCountsMapRunsAndDatesTheRecords) {
  NgStatsHarness harness(kUt);
  harness.feedCapturing(kPrelude);
  vorprep::ParseRun& path = harness.path();
  EXPECT_EQ(path.mapCount, 1);
  // Only year, month, day, hour, minute and second are kept; the fields after the seconds are not
  // stored.
  EXPECT_EQ(path.logDate, (std::array<std::int32_t, 6>{2001, 10, 21, 20, 30, 0}));
  // 3700.99 seconds: 1 hour, 1 minute, 40 seconds; the fraction is dropped.
  harness.feed("3700.99\tkill\t3\tFlak Cannon\t5\tEnforcer");
  // A second log: day 31 plus one day rolls into the next month; the title
  // keeps its letter case.
  harness.feed("0.00\tinfo\tAbsolute_Time\t2001.10.31.23.59.30.000.2.0");
  // The second run's map column takes this title as written, "2@deck16".
  harness.feed("0.00\tmap\tTitle\tdeck16");
  // 23:59:30 on October 31 plus 86,430 seconds (one day and 30 seconds) crosses both midnight and
  // the month end. The result is 2001-11-02 00:00:00, and Bob's number 3 still holds from the
  // first log.
  harness.feed("86430.00\tsuicide\t3\tNone\tFell\tNone");
  EXPECT_EQ(path.mapCount, 2);
  EXPECT_EQ(harness.metaLines(),
            (std::vector<std::string>{Frag("20011021213140", kMap, "Al", "Bob", "2", "7"),
                                      Suicide("20011102000000", "2@deck16", "Bob", "1")}));
}

// With no Absolute_Time record the map run count stays 0 and the title is Unknown, so the map
// column reads "0@Unknown".
TEST(NgStatsRecords, NoStartTimeLeavesTheDateColumnEmpty) {
  NgStatsHarness harness(kUt);
  harness.feed("2.10\tplayer\tConnect\tBob\t3\tFalse");
  harness.feed("61.00\tsuicide\t3\tNone\tFell\tNone");
  EXPECT_EQ(harness.metaLines(), std::vector<std::string>{Suicide("", "0@Unknown", "Bob", "1")});
}

// The harness state is set by hand instead of through kPrelude, so no map run exists and the map
// column is "0@Unknown".
TEST(NgStatsRecords, ByteOrderMarkBeforeTheFirstRecord) {
  NgStatsHarness harness(kUt);
  harness.path().logDate = {2001, 10, 21, 20, 30, 0};
  harness.players().playerName[3] = "Bob";
  // The mark is not part of the time stamp: 61 seconds, not 0.
  EXPECT_EQ(harness.feed("\xFF\xFE"
                         "61.00\tsuicide\t3\tNone\tFell\tNone"),
            1);
  EXPECT_EQ(harness.metaLines(),
            std::vector<std::string>{Suicide("20011021203101", "0@Unknown", "Bob", "1")});
}

TEST(NgStatsRecords, LogVersionWarning) {
  const struct {
    const char* version;
    bool warns;
  } versions[] = {{"1.2", false}, {"ngLog 1.2.1", false}, {"0.4.2", true}, {"", true}};
  for (const auto& v : versions) {
    NgStatsHarness harness(kUt);
    const std::string printed =
        harness.feedCapturing({std::string("0.00\tinfo\tLog_Version\t") + v.version});
    const std::string warning = std::string("UT-Version-Err: ngStats Log Version ") + v.version +
                                " has changed, was 1.2!\n"
                                "                Might cause problems... please report the version on the Vorstats issue tracker.\n";
    EXPECT_EQ(printed, v.warns ? warning : "") << v.version;
  }
}

// An out-of-range number in a Connect record is only reported and skipped; the run goes on. In
// kill, head shot and suicide records it ends the run instead.
TEST(NgStatsRecords, ConnectOutsideThePlayerRangeIsSkipped) {
  NgStatsHarness harness(kUt);
  harness.feedCapturing(kPrelude);
  // The message prints the number given, even -1, against 2048 with ">".
  EXPECT_EQ(harness.feedCapturing({"3.00\tplayer\tConnect\tEve\t2048\tFalse",
                                   "3.00\tplayer\tConnect\tMal\t-1\tFalse"}),
            "UT-Name-Err: Player number in ngStats (2048>2048)! Please report this line on the Vorstats issue tracker.\n"
            "             <3.00\tplayer\tConnect\tEve\t2048\tFalse>\n"
            "UT-Name-Err: Player number in ngStats (-1>2048)! Please report this line on the Vorstats issue tracker.\n"
            "             <3.00\tplayer\tConnect\tMal\t-1\tFalse>\n");
  // Player 2047 is the last one tracked.
  harness.feed("3.00\tplayer\tConnect\tZed\t2047\tFalse");
  harness.feed("61.00\tsuicide\t2047\tNone\tFell\tNone");
  EXPECT_EQ(harness.metaLines(),
            std::vector<std::string>{Suicide("20011021203101", kMap, "Zed", "1")});
}

// Al's name fails the ban filter when he connects: every kill, death, head
// shot and suicide of his is dropped and counted once as a banned line; the
// connect record itself is not counted.
TEST(NgStatsRecords, BannedAtConnect) {
  // The ban list is loaded before the prelude because the ban is decided when Al's Connect record
  // is read, not when his later records arrive.
  NgStatsHarness harness(kUt);
  vorprep::ParseRun& path = harness.path();
  const auto banFile = harness.dir() / "banlist.txt";
  vortest::WriteFile(banFile, "\"al\"\n");
  // CaptureRun swallows whatever loading the list prints.
  vorprep_test::CaptureRun([&] { vorprep::readBanListFrom(banFile.string(), path.filters); });

  harness.feedCapturing(kPrelude);
  // Only player 5 is marked, and his name is still stored as given.
  EXPECT_EQ(harness.players().utBannedId[5], 1);
  EXPECT_EQ(harness.players().utBannedId[3], 0);
  EXPECT_EQ(path.filters.bannedLines, 0);
  EXPECT_EQ(harness.players().playerName[5], "Al");

  harness.feed("12.50\tkill\t3\tFlak Cannon\t5\tEnforcer");  // Al dies
  harness.feed("13.00\tkill\t5\tFlak Cannon\t3\tEnforcer");  // Al kills
  harness.feed("13.00\theadshot\t5\t3");
  harness.feed("61.00\tsuicide\t5\tNone\tFell\tNone");
  // A banned killer leaves the victim's number unread, so this one does not
  // end the run.
  harness.feed("62.00\tkill\t5\tFlak Cannon\t4000\tEnforcer");
  harness.feed("95.00\tsuicide\t3\tNone\tFell\tNone");  // Bob's own suicide
  // Five dropped records: the two kills, the head shot, the suicide and the kill with player 4000.
  // Bob's suicide passes and gives the only meta line, at 20:31:35.
  EXPECT_EQ(path.filters.bannedLines, 5);
  // A single entry, counted once, although five records were dropped.
  EXPECT_EQ(path.filters.banHits, std::vector<std::int32_t>{1});
  EXPECT_EQ(harness.metaLines(),
            std::vector<std::string>{Suicide("20011021203135", kMap, "Bob", "1")});
}

// Alias file lines "Alfred" then "al", loaded before the prelude so Al's Connect is renamed at
// once. It counts as one rename.
TEST(NgStatsRecords, AliasAppliedAtConnect) {
  NgStatsHarness harness(kUt);
  vorprep::ParseRun& path = harness.path();
  const auto aliasFile = harness.dir() / "alias.txt";
  vortest::WriteFile(aliasFile, "Alfred\nal\n");
  vorprep_test::CaptureRun([&] { vorprep::readAliasListFrom(aliasFile.string(), path.filters); });

  harness.feedCapturing(kPrelude);
  // A Connect with an empty name leaves player 6 unnamed and is not counted as a rename.
  harness.feed("3.00\tplayer\tConnect\t\t6\tFalse");  // an empty name is refused
  harness.feed("12.50\tkill\t3\tFlak Cannon\t5\tEnforcer");
  EXPECT_EQ(path.filters.aliasRenamed, 1);
  EXPECT_EQ(harness.players().playerName[6], "");
  EXPECT_EQ(harness.metaLines(),
            std::vector<std::string>{Frag("20011021203012", kMap, "Alfred", "Bob", "2", "7")});
}

}  // namespace
