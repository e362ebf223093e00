// The player records after the meta lines ("#aka", "#bot"): the reader keeps
// them (on one thread and on several alike), warns once about an unreadable
// one, and matches them to the players; the site shows a player's other
// names and marks the bots, which are not ranked unless RankBots=1 or
// nobody else played.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "common/game_catalogue.h"
#include "common/meta_line.h"
#include "console_capture.h"
#include "statsgen/input/meta_reader.h"
#include "statsgen/run_abort.h"
#include "support/test_support.h"

namespace vortally {
namespace {

using vortest::ReadFile;
using vortest::RunProgram;
using vortest::TempDir;
using vortest::WriteFile;

// Weapon 10 of Counter-Strike is the AK-47, 12 the Desert Eagle .50AE.
void Frag(std::string& log, const std::string& when, const std::string& victim, const std::string& killer,
          int weapon) {
  vor::MetaLine line;
  line[vor::kColDate] = when;
  line[vor::kColMapRun] = "1@de_dust2";
  line[vor::kColVictim] = victim;
  line[vor::kColKiller] = killer;
  line[vor::kColFragWeapon] = std::to_string(weapon);
  vor::appendMetaLine(line, log);
}

void Aka(std::string& log, const std::string& player, const std::string& other) {
  vor::appendPlayerRecord({vor::PlayerRecordKind::kAlsoKnownAs, player, other}, log);
}
void Bot(std::string& log, const std::string& player) {
  vor::appendPlayerRecord({vor::PlayerRecordKind::kBot, player, ""}, log);
}

// Alice, Bob and the bots Sarge and Grunt on one map run:
//   Alice fragged Sarge 3 times (AK-47), Sarge Bob twice (Desert Eagle),
//   Bob Alice twice (AK-47), Alice Bob once (AK-47), Grunt Sarge once
//   (AK-47): 7 AK-47 frags and 2 Desert Eagle frags.
// Totals: Alice 4 frags 2 deaths, Bob 2 and 3, Sarge 2 and 4, Grunt 1 and 0.
// The records follow the meta lines, but for one bot record between them.
std::string MixedLog() {
  std::string log;
  vor::appendMetaHeader(vor::kModeCounterStrike, log);
  Frag(log, "20240101120000", "Sarge", "Alice", 10);
  Frag(log, "20240101120100", "Sarge", "Alice", 10);
  Frag(log, "20240101120200", "Sarge", "Alice", 10);
  Bot(log, "GRUNT");  // letter case as the numbering ignores it
  Frag(log, "20240101120300", "Bob", "Sarge", 12);
  Frag(log, "20240101120400", "Bob", "Sarge", 12);
  Frag(log, "20240101120500", "Alice", "Bob", 10);
  Frag(log, "20240101120600", "Alice", "Bob", 10);
  Frag(log, "20240101120700", "Bob", "Alice", 10);
  Frag(log, "20240101120800", "Sarge", "Grunt", 10);
  Aka(log, "Alice", "Alicia");
  Aka(log, "alice", "<b>Ali");
  Aka(log, "Alice", "ALICIA");    // given twice: once on the page
  Aka(log, "Alice", "Bob");       // a player of his own: no other name
  Bot(log, "Sarge");
  Bot(log, "Nobody");             // nobody of the meta lines: ignored
  Aka(log, "Nobody", "Someone");
  log += "#aka\tAlice\t\t\n";     // no other name
  log += "#bot\tSarge\textra\t\n";  // a field too many
  log += "#tag\tBob\t\n";         // no such record
  return log;
}

// ---------------------------------------------------------------------------
// The reader.

struct Read {
  int status = 0;
  std::string out;
  std::int32_t lines = 0;
  std::vector<std::string> names;
  std::vector<vor::PlayerRecord> records;
  std::vector<std::uint8_t> bots;
  std::vector<std::vector<std::string>> otherNames;
};

Read ReadLog(const std::string& file, const MetaReadOptions& options) {
  HtmlPaths paths;
  paths.metaLogFile = file;
  StatsInfo info;
  Read r;
  vortest::ConsoleCapture capture;
  try {
    info.gameMode = readMetaData(paths, info);
    readLOGparse(paths, info, options);
  } catch (const RunAbort& abort) {
    r.status = abort.status;
  }
  r.out = capture.take();
  r.lines = info.linesProcessed;
  r.names = info.playerNames;
  r.records = info.recordLines;
  r.bots = info.playerIsBot;
  r.otherNames = info.otherNames;
  return r;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(PlayerRecordsReader, RecordsAreKeptWarnedAndMatched) {
  TempDir dir;
  const std::string file = (dir / "run.mlg").string();
  WriteFile(file, MixedLog());
  const Read r = ReadLog(file, MetaReadOptions{1, std::size_t{1} << 20});
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.lines, 9);  // the records are no data lines
  EXPECT_EQ(r.names, (std::vector<std::string>{"Alice", "Bob", "Grunt", "Sarge"}));
  using K = vor::PlayerRecordKind;
  EXPECT_EQ(r.records, (std::vector<vor::PlayerRecord>{
                           {K::kBot, "GRUNT", ""},
                           {K::kAlsoKnownAs, "Alice", "Alicia"},
                           {K::kAlsoKnownAs, "alice", "<b>Ali"},
                           {K::kAlsoKnownAs, "Alice", "ALICIA"},
                           {K::kAlsoKnownAs, "Alice", "Bob"},
                           {K::kBot, "Sarge", ""},
                           {K::kBot, "Nobody", ""},
                           {K::kAlsoKnownAs, "Nobody", "Someone"},
                       }));
  EXPECT_EQ(r.bots, (std::vector<std::uint8_t>{0, 0, 1, 1}));
  EXPECT_EQ(r.otherNames,
            (std::vector<std::vector<std::string>>{{"Alicia", "<b>Ali"}, {}, {}, {}}));
  // Each unreadable record is warned about once, in one line; the readable
  // ones are no malformed lines.
  EXPECT_EQ(Count(r.out, "Record-Warning: "), 3u) << r.out;
  EXPECT_EQ(Count(r.out, "Record-Warning: #aka\tAlice\t\t (line skipped)\n"), 1u) << r.out;
  EXPECT_EQ(Count(r.out, "Record-Warning: #bot\tSarge\textra\t (line skipped)\n"), 1u) << r.out;
  EXPECT_EQ(Count(r.out, "Record-Warning: #tag\tBob\t (line skipped)\n"), 1u) << r.out;
  EXPECT_EQ(r.out.find("Tab-Warning"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Parse1: Frag Lines 9\n"), std::string::npos) << r.out;
}

TEST(PlayerRecordsReader, ParallelPiecesReadWhatOneThreadReads) {
  TempDir dir;
  const std::string file = (dir / "run.mlg").string();
  // Records at the end, between the lines and (with a CR LF) before the
  // first data line; pieces of every size put boundaries on each.
  std::string text = MixedLog();
  const std::size_t firstData = text.find("20240101120000");
  text.insert(firstData, "#bot\tBob\t\r\n");
  WriteFile(file, text);
  const Read one = ReadLog(file, MetaReadOptions{1, std::size_t{1} << 20});
  ASSERT_EQ(one.status, 0) << one.out;
  EXPECT_EQ(one.bots, (std::vector<std::uint8_t>{0, 1, 1, 1}));
  const MetaReadOptions ways[] = {{2, 1}, {3, 37}, {8, 150}, {1, 1}, {4, 4096}};
  for (const MetaReadOptions& way : ways) {
    SCOPED_TRACE("threads " + std::to_string(way.threads) + ", pieces of " + std::to_string(way.pieceBytes));
    const Read many = ReadLog(file, way);
    EXPECT_EQ(many.status, one.status);
    EXPECT_EQ(many.out, one.out);
    EXPECT_EQ(many.lines, one.lines);
    EXPECT_EQ(many.names, one.names);
    EXPECT_EQ(many.records, one.records);
    EXPECT_EQ(many.bots, one.bots);
    EXPECT_EQ(many.otherNames, one.otherNames);
  }
}

TEST(PlayerRecordsReader, LogWithoutRecordsLeavesThemEmpty) {
  TempDir dir;
  const std::string file = (dir / "run.mlg").string();
  std::string log;
  vor::appendMetaHeader(vor::kModeCounterStrike, log);
  Frag(log, "20240101120000", "Bob", "Alice", 10);
  WriteFile(file, log);
  const Read r = ReadLog(file, MetaReadOptions{});
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(r.records.empty());
  EXPECT_TRUE(r.bots.empty());
  EXPECT_TRUE(r.otherNames.empty());
  EXPECT_EQ(r.out.find("Record-Warning"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Whole runs.

struct Site {
  TempDir dir;
  std::string console;
  std::filesystem::path file(const std::string& name) const { return dir.path() / "site" / name; }
  std::string page(const std::string& name) const { return ReadFile(file(name)); }
};

void RunSite(Site& site, const std::string& log, const std::string& extra) {
  WriteFile(site.dir / "run.mlg", log);
  WriteFile(site.dir / "run.cfg",
            "Path=" + (site.dir / "site").string() + "/\n"
            "CssFile=vortally.css\n"
            "RankedPlayers=10\n"
            "IncidentBarrier=0\n"
            "MinMapTime=1\n"
            "AwardMinWeaponFrags=2\n"
            "TopWeaponMinUse=1\n" + extra);
  const auto init = RunProgram(VORTALLY_BIN, {"-c", "run.cfg", "--init-site"}, site.dir.path());
  ASSERT_EQ(init.exitCode, 0) << init.out;
  const auto run = RunProgram(VORTALLY_BIN, {"-c", "run.cfg", "run.mlg"}, site.dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  site.console = run.out;
}

// The JSON object of player `name` in the site data.
std::string PlayerData(const Site& site, const std::string& name) {
  const std::string json = site.page("Vortally.json");
  const std::size_t at = json.find("{\"name\":\"" + name + "\"");
  if (at == std::string::npos) return "";
  return json.substr(at, json.find('}', at) + 1 - at);
}

class BotsAndNames : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    site_ = new Site;
    RunSite(*site_, MixedLog(), "");
  }
  static void TearDownTestSuite() { delete site_; }
  static Site* site_;
};
Site* BotsAndNames::site_ = nullptr;

TEST_F(BotsAndNames, BotsAreListedButNotRanked) {
  const Site& s = *site_;
  // Alice and Bob are ranked; Alice won 1 of their 3 fights:
  // ((1 - 2) / 3 + 1) x 50 = 33.33, Bob 66.67.
  EXPECT_EQ(PlayerData(s, "Bob"),
            "{\"name\":\"Bob\",\"place\":1,\"rank\":66.67,\"frags\":2,\"deaths\":3,\"suicides\":0,"
            "\"events\":0,\"page\":\"players/VortallyPlayer0.html\",\"notRanked\":null}");
  // The bots follow the two players in the array (Sarge, with more
  // incidents, first): pages 2 and 3. Their frags and deaths are all
  // counted, against everybody.
  EXPECT_EQ(PlayerData(s, "Sarge"),
            "{\"name\":\"Sarge\",\"place\":null,\"rank\":0,\"frags\":2,\"deaths\":4,\"suicides\":0,"
            "\"events\":0,\"page\":\"players/VortallyPlayer2.html\","
            "\"notRanked\":\"a bot: bots are not ranked\",\"bot\":true}");
  EXPECT_EQ(PlayerData(s, "Grunt"),
            "{\"name\":\"Grunt\",\"place\":null,\"rank\":0,\"frags\":1,\"deaths\":0,\"suicides\":0,"
            "\"events\":0,\"page\":\"players/VortallyPlayer3.html\","
            "\"notRanked\":\"a bot: bots are not ranked\",\"bot\":true}");
  const std::string main = s.page("VortallyMain.html");
  EXPECT_NE(main.find("<p class=\"lede\">\n4\nplayers have left their mark on this server, and\n2\nof them are ranked."),
            std::string::npos);
  EXPECT_EQ(main.find("Only bots"), std::string::npos);
  // No ranking, top list or award names a bot: Sarge made the only Desert
  // Eagle frags, which would make him its specialist of the day.
  for (const char* page : {"VortallyMain.html", "VortallyRanking.html", "VortallyLadder.html",
                           "VortallyTopLists.html", "VortallyMatrix.html"}) {
    const std::string text = s.page(page);
    ASSERT_FALSE(text.empty()) << page;
    EXPECT_EQ(text.find("Sarge"), std::string::npos) << page;
    EXPECT_EQ(text.find("Grunt"), std::string::npos) << page;
  }
}

TEST_F(BotsAndNames, BotPageSaysItIsABot) {
  const std::string page = site_->page("players/VortallyPlayer2.html");
  ASSERT_FALSE(page.empty());
  EXPECT_NE(page.find("Sarge\n <span class=\"bot\">bot</span>\n</span></h1>"), std::string::npos);
  EXPECT_NE(page.find("<p class=\"lede notranked\"><b>a bot: bots are not ranked</b></p>"), std::string::npos);
  EXPECT_EQ(page.find("not ranked yet"), std::string::npos);
  EXPECT_EQ(page.find("Also played as"), std::string::npos);
}

TEST_F(BotsAndNames, KillsOfAndByBotsCountInTheWeaponTotals) {
  const std::string json = site_->page("Vortally.json");
  EXPECT_NE(json.find("\"weapons\":[{\"weapon\":\"AK-47\",\"frags\":7},"
                      "{\"weapon\":\"Desert Eagle .50AE\",\"frags\":2}]"),
            std::string::npos)
      << json;
}

TEST_F(BotsAndNames, PlayerPageShowsOtherNames) {
  // Alice is in place 2: page 1.
  const std::string page = site_->page("players/VortallyPlayer1.html");
  ASSERT_NE(page.find("Alice\n</span></h1>"), std::string::npos);
  EXPECT_NE(page.find("<p class=\"aka\">Also played as <b>Alicia</b> and <b>&lt;b&gt;Ali</b>.</p>\n"),
            std::string::npos);
  EXPECT_EQ(page.find("class=\"bot\""), std::string::npos);
  // The other names are no players, and the search data carries them.
  EXPECT_EQ(PlayerData(*site_, "Alicia"), "");
  EXPECT_NE(PlayerData(*site_, "Alice").find(",\"aka\":[\"Alicia\",\"\\u003cb\\u003eAli\"]}"), std::string::npos)
      << PlayerData(*site_, "Alice");
  // Bob has neither other names nor a bot mark.
  const std::string bob = site_->page("players/VortallyPlayer0.html");
  EXPECT_EQ(bob.find("Also played as"), std::string::npos);
  EXPECT_EQ(bob.find("class=\"bot\""), std::string::npos);
}

TEST(RankBots, RanksBotsLikePlayersAndMarksThem) {
  Site s;
  RunSite(s, MixedLog(), "RankBots=1\n");
  // Four ranked players; the bots have places and keep their mark.
  EXPECT_NE(PlayerData(s, "Sarge").find("\"notRanked\":null,\"bot\":true}"), std::string::npos)
      << PlayerData(s, "Sarge");
  EXPECT_EQ(PlayerData(s, "Sarge").find("\"place\":null"), std::string::npos);
  const std::string main = s.page("VortallyMain.html");
  EXPECT_NE(main.find("and\n4\nof them are ranked."), std::string::npos);
  EXPECT_EQ(main.find("Only bots"), std::string::npos);
  // Sarge leads with the others and is the Desert Eagle's specialist now,
  // marked after his link; the ranking marks him too.
  EXPECT_NE(main.find(">Sarge</a> <span class=\"bot\">bot</span>"), std::string::npos);
  const std::regex marked("Sarge(</a>)? <span class=\"bot\">bot</span>");
  EXPECT_TRUE(std::regex_search(s.page("VortallyRanking.html"), marked));
}

TEST(RankBots, BotsOnlyServerRanksTheBots) {
  std::string log;
  vor::appendMetaHeader(vor::kModeCounterStrike, log);
  Frag(log, "20240101120000", "Sarge", "Grunt", 10);
  Frag(log, "20240101120100", "Sarge", "Grunt", 10);
  Frag(log, "20240101120200", "Grunt", "Sarge", 10);
  Bot(log, "Sarge");
  Bot(log, "Grunt");
  Site s;
  RunSite(s, log, "");
  // Grunt won 2 of 3 fights: 66.67, Sarge 33.33.
  EXPECT_NE(PlayerData(s, "Grunt").find("\"place\":1,\"rank\":66.67,"), std::string::npos) << PlayerData(s, "Grunt");
  EXPECT_NE(PlayerData(s, "Sarge").find("\"place\":2,\"rank\":33.33,"), std::string::npos) << PlayerData(s, "Sarge");
  const std::string main = s.page("VortallyMain.html");
  EXPECT_NE(main.find("<p class=\"lede botsonly\">Only bots have played on this server, so the bots are ranked "
                      "like players.</p>\n"),
            std::string::npos);
  EXPECT_NE(main.find("and\n2\nof them are ranked."), std::string::npos);
}

}  // namespace
}  // namespace vortally
