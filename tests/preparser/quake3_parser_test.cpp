// The Quake III family line by line: the game clock, the continuous date of
// column 0, InitGame map names, and Kill lines matched from the highest
// pattern down with the suicide acceptance rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console_capture.h"
#include "preparser/meta_writer.h"
#include "preparser/parse_run.h"
#include "preparser/quake3_dates.h"
#include "preparser/quake3_parser.h"
#include "support/test_support.h"

namespace {

using vorprep::ParseRun;

struct Parsed {
  std::vector<std::string> meta;  // meta lines written
  std::string console;            // what the family printed
  std::unique_ptr<ParseRun> run;
  vorprep::Q3Clock clock;         // the family's clock after the last line
};

// 21 October 2001, 00:00:00 (year from 1900, month 0..11).
constexpr std::array<std::int32_t, 6> kLogDate = {101, 9, 21, 0, 0, 0};

// Feeds `lines` through the family as one log file of game mode `mode`
// dated `logDate`.
Parsed Parse(int mode, const std::vector<std::string>& lines, bool notes = false,
             const std::array<std::int32_t, 6>& logDate = kLogDate) {
  Parsed result;
  result.run = std::make_unique<ParseRun>();
  ParseRun& path = *result.run;
  vorprep::InitializePathVars(path);
  path.gameMode = mode;
  path.notesMode = notes ? 1 : 0;
  path.logFileNo = 1;
  path.logFileCount = 1;
  path.logDate = logDate;

  vortest::TempDir dir;
  const std::string metaName = (dir / "out.mlg").string();
  vorprep::MetaFile metaFile;
  EXPECT_TRUE(metaFile.open(metaName, false));
  vorprep::Quake3Family family;
  family.prepareFile(path);
  result.console = vorprep_test::CaptureRun([&] {
                     for (const std::string& text : lines) {
                       std::string line = text + "\n";
                       if (!family.prepareLine(line, path)) continue;
                       vorprep::writeFragLine(family.ripLogline(line, path), metaFile, path);
                     }
                   }).text;
  result.clock = family.clock();
  EXPECT_TRUE(metaFile.close());
  result.meta = vortest::SplitLines(vortest::ReadFile(metaName));
  return result;
}

std::string Frag(const std::string& when, const std::string& map, const std::string& victim,
                 const std::string& killer, const std::string& weapon) {
  return when + "\t" + map + "\t" + victim + "\t" + killer + "\t\t\t" + weapon + "\t\t\t\t\t\t\t";
}

std::string Suicide(const std::string& when, const std::string& map, const std::string& name,
                    const std::string& kind) {
  return when + "\t" + map + "\t" + name + "\t" + name + "\t" + kind + "\t\t\t\t\t\t\t\t\t";
}

const std::string kWarning =
    "Warning: The Line contains no ':' for 'ripOutTimeInSeconds'... ignoring it...\n <";

TEST(Quake3Clock, MinutesAndSecondsBeforeTheFirstColon) {
  struct Case {
    std::string line;
    std::int32_t seconds;  // -1: no usable clock
    bool warned;
  };
  const Case cases[] = {
      {"  3:45 Kill: 2 5 7: Bob killed Al by MOD_ROCKET", 225, false},
      {"981:06 ShutdownGame:", 58866, false},
      {"  0:05.6 ClientConnect: 0", 5, false},  // tenths after the seconds
      {" 20:38 ", 1238, false},                  // nothing after the clock but a blank
      {"", -1, false},                           // empty: silently ignored
      {"no colon at all", -1, true},
      {"  1:00", -1, true},                      // fewer than three characters after ':'
      {"37.2 Kill: 0 0 24: ru killed ru by MOD_SUICIDE", 37, false},  // OSP: seconds, a tenth
      {"103./ Item: 0 ammo_shells", 103, false},  // CPMA: a tenth below zero
      {"1101:28Kill: 1 0 1: Bob killed Al by MOD_SHOTGUN", 66088, false},  // ioquake3 from 1000 minutes
      {"37.25 Kill: 0 0 24: ru killed ru by MOD_SUICIDE", -1, true},  // two tenths: no clock
      {" 26  0:00 -------", -1, true},           // two lines run together
  };
  for (const Case& c : cases) {
    const std::string out = vorprep_test::CaptureRun([&] {
                              EXPECT_EQ(vorprep::ripOutTimeInSeconds(c.line), c.seconds) << c.line;
                            }).text;
    EXPECT_EQ(out, c.warned ? kWarning + c.line + ">\n" : "") << c.line;
  }
}

struct KillCase {
  int mode;
  std::string line;
  std::string expected;  // the meta line, or empty when none is written
};

// Names the case in test output by its mode and line.
void PrintTo(const KillCase& c, std::ostream* os) { *os << "mode " << c.mode << ": " << c.line; }

class Quake3Kills : public testing::TestWithParam<KillCase> {};

TEST_P(Quake3Kills, OneLineGivesItsMetaLine) {
  const KillCase& c = GetParam();
  const Parsed parsed = Parse(c.mode, {c.line});
  EXPECT_EQ(parsed.console, "");
  if (c.expected.empty()) {
    EXPECT_TRUE(parsed.meta.empty()) << parsed.meta[0];
  } else {
    ASSERT_EQ(parsed.meta.size(), 1u);
    EXPECT_EQ(parsed.meta[0], c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Quake3Kills,
    testing::Values(
        // Killer and victim differ: the suicide pattern 26 of the same text
        // is passed over and frag pattern 6 takes the line.
        KillCase{16, "  3:45 Kill: 2 5 7: Bob killed Al by MOD_ROCKET_SPLASH",
                 Frag("20011021000345", "0@Unknown", "Al", "Bob", "6")},
        KillCase{16, "  3:45 Kill: 3 3 7: Bob killed Bob by MOD_ROCKET_SPLASH",
                 Suicide("20011021000345", "0@Unknown", "Bob", "7")},
        KillCase{16, "  3:45 Kill: 1022 3 22: <world> killed Bob by MOD_FALLING",
                 Suicide("20011021000345", "0@Unknown", "Bob", "5")},
        // The world as killer with a suicide phrase of no world pattern.
        KillCase{16, "  0:09 Kill: 1022 3 20: <world> killed Bob by MOD_SUICIDE",
                 Suicide("20011021000009", "0@Unknown", "Bob", "11")},
        // A kill by the world with a weapon (a telefrag, a map's shooter) is
        // the victim's death by the world, not a frag of a player "[world]":
        // the plain suicide type.
        KillCase{16, "  0:08 Kill: 1022 0 18: <world> killed Bob by MOD_TELEFRAG",
                 Suicide("20011021000008", "0@Unknown", "Bob", "11")},
        KillCase{16, "  0:08 Kill: 1022 0 6: <world> killed Bob by MOD_ROCKET",
                 Suicide("20011021000008", "0@Unknown", "Bob", "11")},
        // A client that kills himself with any weapon commits suicide...
        KillCase{16, "  0:08 Kill: 1 1 3: Crash killed Crash by MOD_MACHINEGUN",
                 Suicide("20011021000008", "0@Unknown", "Crash", "11")},
        KillCase{16, "  0:08 Kill: 1 1 10: Crash killed Crash by MOD_RAILGUN 3",
                 Suicide("20011021000008", "0@Unknown", "Crash", "11")},
        // ... while two clients of one name still frag each other.
        KillCase{16, "  0:08 Kill: 2 3 10: Sarge killed Sarge by MOD_RAILGUN",
                 Frag("20011021000008", "0@Unknown", "Sarge", "Sarge", "9")},
        // Colour codes go before the names are cut out.
        KillCase{16, "  3:45 Kill: 2 5 10: ^1Bo^7b killed ^2A^3l by MOD_RAILGUN",
                 Frag("20011021000345", "0@Unknown", "Al", "Bob", "9")},
        KillCase{16, "  0:05.6 Kill: 2 5 10: Bob killed Al by MOD_RAILGUN",
                 Frag("20011021000005", "0@Unknown", "Al", "Bob", "9")},
        // Names in UTF-8 (Jürgen, Игрок) keep their letters, while the
        // control bytes 16 and 17 still become brackets; without the
        // exception the Quake 1 mapping made "JC[rgen" of the first.
        KillCase{16,
                 "  3:45 Kill: 2 5 10: ^1\x10J\xC3\xBCrgen\x11 killed "
                 "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA by MOD_RAILGUN",
                 Frag("20011021000345", "0@Unknown", "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA",
                      "[J\xC3\xBCrgen]", "9")},
        // Quake 1 coloured letters (each + 128) are no UTF-8 and still map:
        // red "Bob" and the brackets 16, 17.
        KillCase{16, "  3:45 Kill: 2 5 10: \x10\xC2\xEF\xE2\x11 killed Al by MOD_RAILGUN",
                 Frag("20011021000345", "0@Unknown", "Al", "[Bob]", "9")},
        // Team changes and warm-up lines are no frags.
        KillCase{16, "  3:45 Kill: 4 4 10: Bob killed Bob by MOD_CHANGE_TEAM", ""},
        KillCase{16, "  0:00 Warmup:", ""},
        // Urban Terror: the higher index wins, so a thrown knife is not
        // taken for a knife.
        KillCase{30, "  1:53 Kill: 1 0 20: Pizzuto killed TommyBlue by UT_MOD_G36",
                 Frag("20011021000153", "0@Unknown", "TommyBlue", "Pizzuto", "3")},
        KillCase{30, "  1:53 Kill: 1 0 13: Pizzuto killed TommyBlue by UT_MOD_KNIFE_THROWN",
                 Frag("20011021000153", "0@Unknown", "TommyBlue", "Pizzuto", "8")},
        KillCase{30, "  1:53 Kill: 2 2 23: Agea killed Agea by UT_MOD_BLED",
                 Suicide("20011021000153", "0@Unknown", "Agea", "1")},
        KillCase{30, "  1:53 Kill: 0 0 10: TommyBlue killed TommyBlue by MOD_CHANGE_TEAM", ""},
        // The world's kill with a weapon, and a self-kill with a weapon that
        // has no suicide pattern: deaths of the plain suicide type.
        KillCase{30, "  1:53 Kill: 1022 2 1: <world> killed Joe by UT_MOD_BERETTA",
                 Suicide("20011021000153", "0@Unknown", "Joe", "0")},
        KillCase{30, "  1:53 Kill: 2 2 1: Joe killed Joe by UT_MOD_SPAS",
                 Suicide("20011021000153", "0@Unknown", "Joe", "0")}));

TEST(Quake3Clock, ClockBackAtZeroBanksTheTimeReached) {
  const std::string kill = " Kill: 2 5 10: Bob killed Al by MOD_RAILGUN";
  const Parsed parsed = Parse(16, {" 12:30" + kill, "  0:00 ------", "  0:00 ------",
                                   "  1:00" + kill, " 12:30" + kill, "  0:00 ------",
                                   "  0:01" + kill});
  // 750 s banked, then 60 s; then 750 s more: 1500 + 1.
  EXPECT_EQ(parsed.meta, (std::vector<std::string>{
                             Frag("20011021001230", "0@Unknown", "Al", "Bob", "9"),
                             Frag("20011021001330", "0@Unknown", "Al", "Bob", "9"),
                             Frag("20011021002500", "0@Unknown", "Al", "Bob", "9"),
                             Frag("20011021002501", "0@Unknown", "Al", "Bob", "9"),
                         }));
  EXPECT_EQ(parsed.clock.timeOffset, 1500);
  EXPECT_EQ(parsed.clock.lastTime, 1);
}

// A piece's digest for the parallel parse: whether it has a clock, whether
// the first clock is 0:00, the time banked inside it and its last clock,
// read as ripLogline reads each line's clock (tabs, CR LF, tenths and
// minutes that run into the text included), in one call or in several.
TEST(Quake3Clock, DigestOfLinesFollowsEveryClock) {
  struct Case {
    std::string text;
    vorprep::LogFamily::RunCarry digest;
  };
  const Case cases[] = {
      // 12:30 is 750 s, banked when the clock goes back to 0:00 (behind a
      // tab); the second 0:00 banks nothing; then 1:00, 0:05 (a tenth
      // after it), a line without a clock, and 1101:28 = 66088 s. The last
      // line has fewer than three characters after its colon: no clock.
      {" 12:30 a\n\t0:00 b\n  0:00 c\n  1:00 d\r\n  0:05.6 e\nno clock\n1101:28Kill: x\n  0:00",
       {1, 0, 750, 66088}},
      {"  0:00 x\n  0:07 y\n  0:00 z\n", {1, 1, 7, 0}},
      {"37.2 Kill: 0 0 24: ru killed ru by MOD_SUICIDE\n", {1, 0, 0, 37}},
      {"no clock\n\n", {0, 0, 0, 0}},
  };
  ParseRun path;
  vorprep::InitializePathVars(path);
  path.gameMode = 16;
  for (const Case& c : cases) {
    vorprep::Quake3Family family;
    vorprep::LogFamily::RunCarry whole{};
    vorprep_test::CaptureRun([&] { family.digestLines(c.text, whole, path); });
    EXPECT_EQ(whole, c.digest) << c.text;
    // The same text line by line, each call going on from the last.
    vorprep::LogFamily::RunCarry parts{};
    vorprep_test::CaptureRun([&] {
      for (std::size_t start = 0; start < c.text.size();) {
        const std::size_t end = std::min(c.text.find('\n', start), c.text.size() - 1) + 1;
        family.digestLines(std::string_view(c.text).substr(start, end - start), parts, path);
        start = end;
      }
    });
    EXPECT_EQ(parts, c.digest) << c.text;
  }
}

// Game starts and ServerTime lines in a digest, and the carry chained from
// it: a copy of the family starts its piece with the date of the game in
// force there, without reading the lines before the piece.
TEST(Quake3Clock, DigestAndCarryFollowTheGameDate) {
  using Q3 = vorprep::Quake3Family;
  ParseRun path;
  vorprep::InitializePathVars(path);
  path.gameMode = 16;
  Q3 family;
  // (tabs are blanks once the line is prepared)
  const auto stamp = vorprep::serverTimeStamp(" 20180816162623 16:26:23 (16 Aug 2018)");
  ASSERT_TRUE(stamp.has_value());
  // 2:00 then back at 0:00 banks 120 s; the ServerTime line at 0:05 dates
  // the game; the Kill line at 1:00 is the last clock.
  vorprep::LogFamily::RunCarry digest{};
  vorprep_test::CaptureRun([&] {
    family.digestLines("  2:00 ------\n  0:00 InitGame: \\mapname\\q3dm17\n"
                       "  0:05 ServerTime:\t20180816162623\t16:26:23 (16 Aug 2018)\n"
                       "  1:00 Kill: 2 5 10: Bob killed Al by MOD_RAILGUN\n",
                       digest, path);
  });
  EXPECT_EQ(digest[Q3::kHasClock], 1);
  EXPECT_EQ(digest[Q3::kFirstAtZero], 0);
  EXPECT_EQ(digest[Q3::kBanked], 120);
  EXPECT_EQ(digest[Q3::kLastClock], 60);
  EXPECT_EQ(digest[Q3::kDateEvent], Q3::kGameDated);
  EXPECT_EQ(digest[Q3::kStampLessClock], *stamp - 5);
  EXPECT_EQ(digest[Q3::kBankedBefore], 120);

  // From a bank of 100 s at a last clock of 30 s, a piece that begins at
  // 0:00 banks the 30 s first: 130 s, then 120 s in the piece. The game's
  // zero is the stamp less the run clock of its line: 130 + 120 + 5.
  vorprep::LogFamily::RunCarry start{100, 30, 1, 12345};
  vorprep::LogFamily::RunCarry atZero = digest;
  atZero[Q3::kFirstAtZero] = 1;
  const vorprep::LogFamily::RunCarry dated = family.carryThrough(start, atZero);
  EXPECT_EQ(dated, (vorprep::LogFamily::RunCarry{250, 60, 1, *stamp - 255}));
  // A game start after the stamp leaves the game undated; a piece with
  // neither keeps the date in force; a piece without a clock changes nothing.
  atZero[Q3::kDateEvent] = Q3::kGameStarted;
  EXPECT_EQ(family.carryThrough(start, atZero), (vorprep::LogFamily::RunCarry{250, 60, 0, 0}));
  atZero[Q3::kDateEvent] = Q3::kNoDateEvent;
  EXPECT_EQ(family.carryThrough(start, atZero), (vorprep::LogFamily::RunCarry{250, 60, 1, 12345}));
  EXPECT_EQ(family.carryThrough(start, vorprep::LogFamily::RunCarry{}), start);
}

// Only the last line that starts or dates a game counts in a digest; the
// lines are those the parse takes as such: a tab after "InitGame:" is a
// blank once the line is prepared, a ServerTime marker quoted in a chat
// line, a stamp that is no date and a line without a clock do nothing.
TEST(Quake3Clock, DigestKeepsTheLastLineThatDatesTheGame) {
  using Q3 = vorprep::Quake3Family;
  const auto stamp = vorprep::serverTimeStamp(" 20180816162623 16:26:23 (16 Aug 2018)");
  ASSERT_TRUE(stamp.has_value());
  const std::string dating = "ServerTime:\t20180816162623\t16:26:23 (16 Aug 2018)";
  struct Case {
    std::string text;
    std::int64_t event, stampLessClock, bankedBefore;
  };
  const Case cases[] = {
      {"  1:00 " + dating + "\n  2:00 say: x\n  0:00 InitGame:\t\\mapname\\q3dm17\n  0:10 ------\n",
       Q3::kGameStarted, 0, 0},
      // 2:00 is banked at the next 0:00, before the ServerTime line at 0:05.
      {"  0:00 InitGame: \\mapname\\q3dm17\n  2:00 ------\n  0:00 ------\n  0:05 " + dating +
           "\n  0:20 say: Al: " + dating + "\n  0:30 ServerTime: 20181345999999 nonsense\n" + dating + "\n",
       Q3::kGameDated, *stamp - 5, 120},
      {"  0:07 " + dating + "\n  0:09 InitGame\n", Q3::kGameDated, *stamp - 7, 0},
      {"  3:00 say: InitGame: \\mapname\\q3dm17\n", Q3::kGameStarted, 0, 0},
      {"  3:00 say: hello\n", Q3::kNoDateEvent, 0, 0},
  };
  ParseRun path;
  vorprep::InitializePathVars(path);
  path.gameMode = 16;
  for (const Case& c : cases) {
    Q3 family;
    vorprep::LogFamily::RunCarry whole{};
    vorprep::LogFamily::RunCarry parts{};
    vorprep_test::CaptureRun([&] {
      family.digestLines(c.text, whole, path);
      for (std::size_t start = 0; start < c.text.size();) {
        const std::size_t end = c.text.find('\n', start) + 1;
        family.digestLines(std::string_view(c.text).substr(start, end - start), parts, path);
        start = end;
      }
    });
    for (const auto& digest : {whole, parts}) {
      EXPECT_EQ(digest[Q3::kDateEvent], c.event) << c.text;
      EXPECT_EQ(digest[Q3::kStampLessClock], c.stampLessClock) << c.text;
      EXPECT_EQ(digest[Q3::kBankedBefore], c.bankedBefore) << c.text;
    }
  }
}

// Clock values far beyond any game stay within the 32-bit clock instead of
// running over into negative times: the minutes are held at the largest
// clock, and the banked time of the run never turns negative.
TEST(Quake3Clock, AbsurdClockValuesDoNotRunOver) {
  EXPECT_EQ(vorprep::ripOutTimeInSeconds("9000000000000000000:00 x"), INT32_MAX);
  EXPECT_EQ(vorprep::ripOutTimeInSeconds("99999999999999999999:00 x"), INT32_MAX);
  const std::string huge = "35791394:07 ------";  // 2147483647 seconds
  const Parsed parsed = Parse(16, {huge, "  0:00 ------", huge, "  0:00 ------"});
  EXPECT_EQ(parsed.clock.lastTime, 0);
  EXPECT_EQ(parsed.clock.timeOffset, INT32_MAX);
}

TEST(Quake3Clock, DateIsTheSameInEveryTimeZone) {
  // 25 March 2001, 01:59:00 plus one minute: in central Europe summer time
  // began at 02:00 that night, but the date of a frag is plain arithmetic.
  const std::string kill = "  1:00 Kill: 2 5 10: Bob killed Al by MOD_RAILGUN";
  const std::string old = std::getenv("TZ") ? std::getenv("TZ") : "";
  for (const char* zone : {"UTC0", "CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M4.1.0,M10.5.0"}) {
    setenv("TZ", zone, 1);
    tzset();
    const Parsed parsed = Parse(16, {kill}, false, {101, 2, 25, 1, 59, 0});
    EXPECT_EQ(parsed.meta,
              std::vector<std::string>{Frag("20010325020000", "0@Unknown", "Al", "Bob", "9")})
        << zone;
  }
  if (old.empty()) {
    unsetenv("TZ");
  } else {
    setenv("TZ", old.c_str(), 1);
  }
  tzset();
}

// OSP's ServerTime line dates its own game: the stamp is the time at the
// line's clock. A chat line quoting the marker and a stamp that is no date
// change nothing; the next InitGame goes back to the log file's date.
TEST(Quake3ServerTime, DatesItsGameFromTheStamp) {
  const std::string kill = " Kill: 2 5 10: Bob killed Al by MOD_RAILGUN";
  const Parsed parsed = Parse(16, {"  0:00 InitGame: \\mapname\\q3dm17",
                                   "  0:03 ServerTime:\t20180816162625\t16:26:25 (16 Aug 2018)",
                                   "  1:03" + kill,  // 16:26:25 - 3 s + 63 s
                                   "  1:10 say: Bob: ServerTime: 20990101000000",
                                   "  1:13" + kill,
                                   "  1:20 InitGame: \\mapname\\q3dm6",
                                   "  1:30" + kill,  // file date, 21 October 2001, + 90 s
                                   "  1:40 ServerTime: 20181332000000",
                                   "  1:45" + kill});
  EXPECT_EQ(parsed.console, "");
  EXPECT_EQ(parsed.meta, (std::vector<std::string>{
                             Frag("20180816162725", "1@Q3dm17", "Al", "Bob", "9"),
                             Frag("20180816162735", "1@Q3dm17", "Al", "Bob", "9"),
                             Frag("20011021000130", "2@Q3dm6", "Al", "Bob", "9"),
                             Frag("20011021000145", "2@Q3dm6", "Al", "Bob", "9"),
                         }));
}

TEST(Quake3InitGame, CountsAMapAndTakesItsName) {
  struct Case {
    std::string settings;
    std::string map;  // column 1 of the next frag
  };
  const Case cases[] = {
      {"\\sv_hostname\\noname\\mapname\\q3dm17\\g_gametype\\0", "1@Q3dm17"},
      {"\\g_gametype\\0\\mapname\\Q3TOURNEY5", "1@Q3TOURNEY5"},
      {"\\sv_hostname\\noname\\g_gametype\\0", "1@Unknown"},
      {"\\g_gametype\\0\\mapname\\", "1@Unknown"},
  };
  for (const Case& c : cases) {
    const Parsed parsed = Parse(16, {"  0:00 InitGame: " + c.settings,
                                     "  0:07 Kill: 2 5 10: Bob killed Al by MOD_RAILGUN"});
    ASSERT_EQ(parsed.meta.size(), 1u) << c.settings;
    EXPECT_EQ(parsed.meta[0], Frag("20011021000007", c.map, "Al", "Bob", "9")) << c.settings;
  }
}

TEST(Quake3Messages, UnrecognisedAndMalformedKillLines) {
  const Parsed parsed = Parse(16, {
      "",
      "  3:45 Kill: 2 5 20: Bob killed Al by MOD_SUICIDE",    // suicide phrase, two players
      "  3:46 Kill: 2 5 99: ^1Bob killed Al by MOD_NEWGUN",  // phrase of no pattern
      "  3:47 Kill: Bob killed Al by MOD_SHOTGUN",           // numbers and their colon missing
      "Bob killed Al",
  });
  EXPECT_TRUE(parsed.meta.empty());
  EXPECT_EQ(parsed.console,
            "Fragline not recognized: Kill: 2 5 20: Bob killed Al by MOD_SUICIDE\n"
            "Fragline not recognized: Kill: 2 5 99: Bob killed Al by MOD_NEWGUN\n"
            "Kill: 1 2 1: ... was missing 1 :'s\nKill: Bob killed Al by MOD_SHOTGUN\n" +
                kWarning + "Bob killed Al>\n");
}

TEST(Quake3NotesMode, WeaponAndSuicideNamesReplaceTheIndexes) {
  const Parsed parsed = Parse(16, {"  0:10 Kill: 2 5 7: Bob killed Al by MOD_ROCKET_SPLASH",
                                   "  0:11 Kill: 5 5 7: Al killed Al by MOD_ROCKET_SPLASH"},
                              /*notes=*/true);
  EXPECT_EQ(parsed.meta, (std::vector<std::string>{
                             Frag("20011021000010", "0@Unknown", "Al", "Bob", "Rocket Splash"),
                             Suicide("20011021000011", "0@Unknown", "Al", "Rocket Splash")}));
  EXPECT_EQ(parsed.run->weaponSeen[6], 1);
  EXPECT_EQ(parsed.run->damageSeen[7], 1);
}

}  // namespace
