// The configuration file: defaults, keyword positions, clamps, line shapes,
// and the page and template names built from the settings.
#include "statsgen/input/config.h"

#include <gtest/gtest.h>

#include <string>

#include "statsgen/input/dates.h"
#include "support/test_support.h"
#include "console_capture.h"

namespace vortally {
namespace {

// The result of one configuration read: the path settings, the other settings, and everything
// printed while reading.
struct Loaded {
  HtmlPaths paths;
  StatsInfo info;
  std::string out;
};

// Reads `text` as a configuration file (nullptr: the file does not exist).
Loaded load(const char* text) {
  // Each call gets its own temporary directory, so reads never see one another's files.
  vortest::TempDir dir;
  Loaded r;
  r.paths.cfgFile = (dir / "Vortally.cfg").string();
  // With nullptr no file is written, so readCFGfile meets a missing file.
  if (text != nullptr) vortest::WriteFile(r.paths.cfgFile, text);
  // The capture covers only the read, so out holds exactly that call's messages.
  vortest::ConsoleCapture capture;
  readCFGfile(r.paths, r.info);
  r.out = capture.take();
  return r;
}

// Checks the values that nothing in the file set. Path is left out because it differs between a
// missing file ("./stats/") and an empty one ("").
void expectDefaults(const Loaded& r) {
  const StatsInfo& g = r.info;
  EXPECT_EQ(r.paths.scoreFile, "./Vorscore.cfg");
  EXPECT_EQ(r.paths.Core, "Vortally");
  EXPECT_EQ(r.paths.Head, "Vortally");
  EXPECT_EQ(r.paths.SubDir, "headers/");
  EXPECT_EQ(r.paths.PlDir, "players/");
  EXPECT_EQ(g.noOfDaysRanked, 7);
  EXPECT_EQ(g.ranked, 90);
  EXPECT_EQ(g.matrix, 24);
  EXPECT_EQ(g.width, 180);
  EXPECT_EQ(g.mapsShown, 50);
  EXPECT_EQ(g.height, 240);
  EXPECT_EQ(g.columns, 3);
  EXPECT_EQ(g.plRankedCols, 3);
  EXPECT_EQ(g.topWeaponMinUse, 30);
  for (std::int32_t count : {g.topWeaponCount, g.topIncidentCount, g.topFODCount, g.topConnectCount,
                             g.topMapCount, g.topPerHourCount}) {
    EXPECT_EQ(count, 10);
  }
  EXPECT_EQ(g.showRank, 1);
  EXPECT_EQ(g.incidentBarrier, 0);
  EXPECT_EQ(g.extraSettingA, 16);
  EXPECT_EQ(g.extraSettingB, 0);
  EXPECT_EQ(g.ladderFactor, 8);
  EXPECT_EQ(g.serverName, "Server name for rent here ;)");
  // Only the email's presence is checked, not its text.
  EXPECT_FALSE(g.email.empty());
  EXPECT_EQ(g.bodyAttributes, "BGCOLOR=#000000 TEXT=#FFFFFF LINK=#D65C53 VLINK=#A9A4A4 alink=#FFFFFF");
  EXPECT_EQ(g.tableAttributes, "bgcolor=#000000");
  EXPECT_EQ(g.minMapTime, 60);
  EXPECT_EQ(g.buddyMode, 0);
  EXPECT_EQ(g.cssFile, "vortally.css");
  for (const std::string& buddy : g.buddyNames) EXPECT_EQ(buddy, "");
}

// The two echo lines printed at the end of every read, shown here with the default values.
const char* const kDefaultEcho =
    ".Cfg: Ranked[90] Matrix[24] Width[180]\n"
    ".Cfg: MapsShown[50] Height[240] Columns[3] PlRankedCols[3]\n";

// A missing file gives a message, the "./stats/" path and the internal defaults, followed by the
// usual echo.
TEST(Config, MissingFileUsesDefaultsBelowStats) {
  const Loaded r = load(nullptr);
  expectDefaults(r);
  EXPECT_EQ(r.paths.Path, "./stats/");
  EXPECT_EQ(r.out, "Can't >>open<< your .cfg file...\n  <" + r.paths.cfgFile +
                       ">\nUsing default '.' path \"./stats/\" and internal defaults!\n" + kDefaultEcho);
}

// Unlike a missing file, an empty file prints no message and leaves Path empty.
TEST(Config, EmptyFileLeavesPathEmpty) {
  const Loaded r = load("");
  expectDefaults(r);
  EXPECT_EQ(r.paths.Path, "");
  EXPECT_EQ(r.out, kDefaultEcho);
}

// A commented-out keyword, blank lines, and lines without a keyword and "=" all leave the defaults
// in place. "Width 99" has no "=", so it does not set Width.
TEST(Config, CommentsBlankLinesAndUnknownLinesChangeNothing) {
  const Loaded r = load("// Path=/nope/\n\n\nSomething else\nWidth 99\n   \n");
  expectDefaults(r);
  EXPECT_EQ(r.paths.Path, "");
}

// Builds one line per keyword, in table order, with the value 1000 plus its position, so each
// setting shows which table position set it.
TEST(Config, EveryKeywordSetsItsOwnSetting) {
  std::string text;
  for (int pos = 0; pos < kCfgKeyWords; ++pos) {
    text += std::string(cfgKeyWords[pos]) + " ";
    // Positions 42 to 61 are the 20 buddy names, given in quotes; they fill buddyNames[0] to
    // buddyNames[19].
    if (pos >= 42 && pos <= 61) text += "\"buddy" + std::to_string(pos) + "\"";
    else text += std::to_string(1000 + pos);
    text += "\n";
  }
  const Loaded r = load(text.c_str());
  const StatsInfo& g = r.info;
  EXPECT_EQ(r.paths.Path, "1000/");  // the directory slash is added
  EXPECT_EQ(r.paths.Core, "1001");
  EXPECT_EQ(r.paths.Head, "1002");
  EXPECT_EQ(r.paths.SubDir, "1003");
  EXPECT_EQ(g.noOfDaysRanked, 1004);
  EXPECT_EQ(r.paths.PlDir, "1005");
  EXPECT_EQ(g.ranked, 1006);
  EXPECT_EQ(g.matrix, 1006);  // 1007, lowered to RankedPlayers
  EXPECT_EQ(g.width, 1008);
  EXPECT_EQ(g.mapsShown, 1009);
  EXPECT_EQ(g.height, 1010);
  EXPECT_EQ(g.columns, 1011);
  EXPECT_EQ(g.plRankedCols, 1012);
  EXPECT_EQ(g.topWeaponMinUse, 1014);
  EXPECT_EQ(g.topWeaponCount, 1015);
  EXPECT_EQ(g.topIncidentCount, 1016);
  EXPECT_EQ(g.topFODCount, 1017);
  EXPECT_EQ(g.topConnectCount, 1018);
  EXPECT_EQ(g.topMapCount, 1019);
  EXPECT_EQ(g.topPerHourCount, 1020);
  EXPECT_EQ(g.showRank, 1);  // 1021, clamped
  EXPECT_EQ(g.incidentBarrier, 1022);
  EXPECT_EQ(g.extraSettingA, 1023);
  EXPECT_EQ(g.extraSettingB, 1026);
  EXPECT_EQ(g.ladderFactor, 1027);
  EXPECT_EQ(g.serverName, "1028");
  EXPECT_EQ(g.email, "1029");
  EXPECT_EQ(g.bodyAttributes, "1030");
  EXPECT_EQ(g.tableAttributes, "1036");
  EXPECT_EQ(r.paths.scoreFile, "1039");
  EXPECT_EQ(g.minMapTime, 1040);
  EXPECT_EQ(g.buddyMode, 1041);
  for (int b = 0; b < 20; ++b) EXPECT_EQ(g.buddyNames[b], "buddy" + std::to_string(42 + b));
  EXPECT_EQ(g.cssFile, "1062");
  // The echo prints the values as stored, so Matrix already shows the lowered 1006.
  EXPECT_EQ(r.out, ".Cfg: Ranked[1006] Matrix[1006] Width[1008]\n"
                   ".Cfg: MapsShown[1009] Height[1010] Columns[1011] PlRankedCols[1012]\n");
}

// Checks two rules of the keyword table: the only "=" in each keyword is its last character, and
// no keyword ends with the whole of another keyword.
TEST(Config, KeywordsAreUnambiguous) {
  for (int a = 0; a < kCfgKeyWords; ++a) {
    ASSERT_TRUE(cfgKeyWords[a].ends_with("=")) << cfgKeyWords[a];
    EXPECT_EQ(cfgKeyWords[a].find('='), cfgKeyWords[a].size() - 1) << cfgKeyWords[a];
    for (int b = 0; b < kCfgKeyWords; ++b) {
      if (a == b) continue;
      EXPECT_FALSE(cfgKeyWords[b].ends_with(cfgKeyWords[a])) << cfgKeyWords[a] << " in " << cfgKeyWords[b];
    }
  }
}

// Non-numbers are read as 0 and then raised to the least value. Leading blanks and trailing text
// are dropped, so "  42px " gives 42. Negative numbers stay where they are allowed.
TEST(Config, Clamps) {
  const struct {
    const char* text;
    std::int32_t StatsInfo::*field;
    std::int32_t value;
  } cases[] = {
      {"RankedPlayers=10\n", &StatsInfo::matrix, 10},
      {"RankedPlayers=10\n", &StatsInfo::ranked, 10},
      {"Matrix=5\n", &StatsInfo::matrix, 5},
      {"TopWeaponCount=0\n", &StatsInfo::topWeaponCount, 1},
      {"TopWeaponCount=-5\n", &StatsInfo::topWeaponCount, 1},
      {"TopWeaponMinUse=-1\n", &StatsInfo::topWeaponMinUse, 1},
      {"TopIncidentCount=0\n", &StatsInfo::topIncidentCount, 1},
      {"TopFODCount=0\n", &StatsInfo::topFODCount, 1},
      {"TopConnectCount=0\n", &StatsInfo::topConnectCount, 1},
      {"TopMapCount=0\n", &StatsInfo::topMapCount, 1},
      {"TopPerHourCount=nope\n", &StatsInfo::topPerHourCount, 1},
      {"IncidentBarrier=-3\n", &StatsInfo::incidentBarrier, -3},
      {"LadderFactor=-2\n", &StatsInfo::ladderFactor, -2},
      {"ShowRank=7\n", &StatsInfo::showRank, 1},
      {"ShowRank=-1\n", &StatsInfo::showRank, 0},
      {"ShowRank=0\n", &StatsInfo::showRank, 0},
      {"Width=abc\n", &StatsInfo::width, 1},  // read as 0, below the least width
      {"Width=-3\n", &StatsInfo::width, 1},
      {"Matrix=-5\n", &StatsInfo::matrix, 1},
      {"Matrix=abc\n", &StatsInfo::matrix, 1},
      {"MinMapTime=-60\n", &StatsInfo::minMapTime, 0},
      {"Width=  42px \n", &StatsInfo::width, 42},
  };
  // Each case is loaded on its own, so every field that is not checked keeps its default.
  for (const auto& c : cases) EXPECT_EQ(load(c.text).info.*c.field, c.value) << c.text;
  // RankedPlayers=10 lowers Matrix from its default of 24 to 10, and the echo shows the lowered
  // value.
  EXPECT_NE(load("RankedPlayers=10\n").out.find("Matrix[10]"), std::string::npos);
}

// Typos speak up: each line that sets nothing, each number that is no whole
// number and each number below its least sensible value gives a warning with
// the line number; the reading itself is unchanged.
TEST(Config, WarningsForTyposAndImpossibleValues) {
  const struct {
    const char* text;
    const char* warnings;  // after "Warning: <file> "
  } cases[] = {
      {"RankedPlayrs=10\n",
       "line 1: unknown keyword RankedPlayrs=, the line is ignored (nearest known keyword: RankedPlayers=)\n"},
      {"// c\n\nservername=x\n",
       "line 3: unknown keyword servername=, the line is ignored (nearest known keyword: ServerName=)\n"},
      {"Path=x/\nWidht=3\n", "line 2: unknown keyword Widht=, the line is ignored (nearest known keyword: Width=)\n"},
      {"Width 99\n", "line 1: no Keyword=value, the line is ignored: Width 99\n"},
      {"Matrix=abc\n", "line 1: Matrix=abc is not a whole number; 1 is used\n"},
      {"Height= 42px \n", "line 1: Height=42px is not a whole number; 42 is used\n"},
      {"Matrix=-5\n", "line 1: Matrix=-5 is below 1; 1 is used instead\n"},
      {"Width=-3\r\n", "line 1: Width=-3 is below 1; 1 is used instead\n"},
      {"TopMapCount=0\n", "line 1: TopMapCount=0 is below 1; 1 is used instead\n"},
      {"BuddyMode=-1\n", "line 1: BuddyMode=-1 is below 0; 0 is used instead\n"},
  };
  for (const auto& c : cases) {
    const Loaded r = load(c.text);
    const std::string prefix = "Warning: <" + r.paths.cfgFile + "> ";
    std::string expected;
    // Each entry in warnings must end in a newline: without one, find returns npos, npos + 1 wraps
    // to 0 and the loop never ends.
    for (std::string_view rest = c.warnings; !rest.empty();) {
      const std::size_t end = rest.find('\n') + 1;
      expected += prefix + std::string(rest.substr(0, end));
      rest.remove_prefix(end);
    }
    // Warnings come before the ".Cfg:" echo, so only the text in front of it is compared.
    EXPECT_EQ(r.out.substr(0, r.out.find(".Cfg:")), expected) << c.text;
  }
  // Well-formed files, with comments, blank lines, blanks around values and
  // negative numbers where they are allowed, read in silence.
  for (const char* text : {"// RankedPlayrs=1\n\n   \nPath=/x/\r\nWidth= 12 \nIncidentBarrier=-3\nServerName=a b\n",
                           "Buddy1=\"Bob\"\nBuddyMode=0\nShowRank=-1\n"}) {
    // The whole output is searched, so no warning may appear anywhere, not only before the echo.
    const Loaded r = load(text);
    EXPECT_EQ(r.out.find("Warning"), std::string::npos) << text << r.out;
  }
}

TEST(Config, LineShapes) {
  // CRLF line ends leave no "\r" in the values; blanks around values go.
  Loaded r = load("Core=  My Core  \r\nServerName=Frag Fest\r\nHeight=12\r\n");
  EXPECT_EQ(r.paths.Core, "My Core");
  EXPECT_EQ(r.info.serverName, "Frag Fest");
  EXPECT_EQ(r.info.height, 12);

  // A keyword with only its line end yields an empty value; without a line
  // end (last line of the file) it is not longer than the keyword and is
  // ignored.
  r = load("Core=\nHead=");
  EXPECT_EQ(r.paths.Core, "");
  EXPECT_EQ(r.paths.Head, "Vortally");

  // Text before the keyword: the value is still taken from behind the first
  // k characters of the line.
  r = load("  Head=abc\n");
  EXPECT_EQ(r.paths.Head, "d=abc");  // "  Head=abc" minus "  Hea"
}

TEST(Config, ValueContainingAnotherKeywordSetsOnlyItsOwn) {
  // A line sets only the keyword it starts with. Everything after that keyword's "=", other
  // keywords included, belongs to its value.
  const Loaded r = load("ServerName=Core=Quake Path=/x/ Width=3\nEmail=a@b Buddy1=\"x\"\n");
  EXPECT_EQ(r.info.serverName, "Core=Quake Path=/x/ Width=3");
  EXPECT_EQ(r.info.email, "a@b Buddy1=\"x\"");
  EXPECT_EQ(r.paths.Core, "Vortally");
  EXPECT_EQ(r.paths.Path, "");
  EXPECT_EQ(r.info.width, 180);
  EXPECT_EQ(r.info.buddyNames[0], "");
}

// Buddy names drop the quotes and the blanks outside them. A 40-character name is cut to 31
// characters. A name without quotes is kept whole but reports an error.
TEST(Config, BuddyNames) {
  const Loaded r = load(
      "Buddy1= \"Bob the <Great>\"  \n"
      "Buddy2=\"0123456789012345678901234567890123456789\"\n"
      "Buddy3=NoQuotes\n");
  EXPECT_EQ(r.info.buddyNames[0], "Bob the <Great>");
  EXPECT_EQ(r.info.buddyNames[1], "0123456789012345678901234567890");
  EXPECT_EQ(r.info.buddyNames[2], "NoQuotes");
  EXPECT_NE(r.out.find("Error: ripStringinQuotes - found 0 \"'s, should be at least 2!\nError: >>>NoQuotes<<<\n"),
            std::string::npos);
}

// The defaults come from a missing file. Each page's link is Core + stem + ".html", its file is
// Path + link, and its head is Path + SubDir + Head + stem + "Head.html".
TEST(HtmlPathNames, BuiltFromDefaults) {
  HtmlPaths paths;
  StatsInfo info;
  paths.cfgFile = "/nonexistent/dir/Vortally.cfg";
  vortest::ConsoleCapture capture;
  readCFGfile(paths, info);
  setHTMLpaths(paths, info);
  const std::string out = capture.take();
  EXPECT_NE(out.find(".Cfg: Path[./stats/] Core[Vortally] Head[Vortally]\n"
                     ".Cfg: SubDir[headers/] PlDir[players/] NoOfDaysRanked[7]\n"),
            std::string::npos);
  for (int p = 0; p < kPageCount; ++p) {
    const std::string stem = pagelist[p];
    EXPECT_EQ(paths.pages[p].pageLink, "Vortally" + stem + ".html");
    EXPECT_EQ(paths.pages[p].pageFile, "./stats/Vortally" + stem + ".html");
    EXPECT_EQ(paths.pages[p].pageHead, "./stats/headers/Vortally" + stem + "Head.html");
  }
  // The player link is PlDir + Core + "Player", and the player file puts Path in front of it.
  EXPECT_EQ(paths.playerLink, "players/VortallyPlayer");
  EXPECT_EQ(paths.playerFile, "./stats/players/VortallyPlayer");
  // The date texts are the run's: style 0 has no time, style 2 has one.
  stampRunDates(info);
  EXPECT_FALSE(info.currentDate.empty());
  EXPECT_EQ(info.currentDate.find(':'), std::string::npos);
  EXPECT_NE(info.currentDateTime.find(':'), std::string::npos);
}

// The settings are set directly, with no file read. Path already ends in its slash, and the output
// is captured only to keep it off the console.
TEST(HtmlPathNames, BuiltFromSettings) {
  HtmlPaths paths;
  StatsInfo info;
  paths.Path = "/srv/www/";
  paths.Core = "Q";
  paths.Head = "H";
  paths.SubDir = "t/";
  paths.PlDir = "p/";
  vortest::ConsoleCapture capture;
  setHTMLpaths(paths, info);
  capture.take();
  EXPECT_EQ(paths.pages[3].pageLink, std::string("Q") + pagelist[3] + ".html");
  EXPECT_EQ(paths.pages[3].pageFile, std::string("/srv/www/Q") + pagelist[3] + ".html");
  EXPECT_EQ(paths.pages[3].pageHead, std::string("/srv/www/t/H") + pagelist[3] + "Head.html");
  EXPECT_EQ(paths.playerLink, "p/QPlayer");
  EXPECT_EQ(paths.playerFile, "/srv/www/p/QPlayer");
}

}  // namespace
}  // namespace vortally
