// Who is who: names worn under one id become one player in the meta log,
// bots are marked, ids that identify nobody never merge, the alias list wins
// over the id, and -keepnames keeps the names as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "preparser/identity_book.h"
#include "support/test_support.h"

namespace {

using vortest::ReadFile;
using vortest::RunProgram;
using vortest::SplitLines;
using vortest::TempDir;
using vortest::WriteFile;

TEST(Identity, IdsThatIdentifyNobody) {
  struct Case {
    const char* id;
    bool identifies;
  };
  const Case table[] = {
      {"STEAM_0:1:1234", true}, {"STEAM_1:0:99", true}, {"[U:1:4567]", true},
      {"536CFA75FF2075F305817F29D518424D", true}, {"", false}, {"STEAM_ID_PENDING", false},
      {"STEAM_ID_LAN", false}, {"BOT", false}, {"HLTV", false}, {"VALVE_ID_LAN", false},
      {"VALVE_ID_PENDING", false},
  };
  for (const Case& c : table) EXPECT_EQ(vorprep::identifiesSomeone(c.id), c.identifies) << c.id;
}

TEST(Identity, SuffixKeepsTheNameLimitAndWholeCharacters) {
  EXPECT_EQ(vorprep::suffixedName("Bob", 2), "Bob (2)");
  // 30 letters: the name is cut to 27 bytes so that " (2)" fits in 31.
  EXPECT_EQ(vorprep::suffixedName(std::string(30, 'x'), 2), std::string(27, 'x') + " (2)");
  // 26 letters, then a two-byte character across the cut at 27: it goes whole.
  EXPECT_EQ(vorprep::suffixedName(std::string(26, 'x') + "\xC3\xA9zz", 12), std::string(26, 'x') + " (12)");
}

// Victim, killer and headshot mark of every meta line, then the records.
struct MetaLog {
  std::vector<std::string> players;  // "victim|killer|headshot"
  std::vector<std::string> records;
};

MetaLog ReadMetaLog(const std::filesystem::path& file) {
  MetaLog log;
  std::vector<std::string> lines = SplitLines(ReadFile(file));
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (!lines[i].empty() && lines[i][0] == '#') {
      log.records.push_back(lines[i]);
      continue;
    }
    std::vector<std::string> field;
    std::size_t from = 0;
    for (std::size_t tab; (tab = lines[i].find('\t', from)) != std::string::npos; from = tab + 1)
      field.push_back(lines[i].substr(from, tab - from));
    EXPECT_EQ(field.size(), 13u) << lines[i];
    if (field.size() == 13) log.players.push_back(field[2] + "|" + field[3] + "|" + field[8]);
  }
  return log;
}

class IdentityRun : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir_ / "ids.log", ReadFile(std::string(VOR_FIXTURES) + "/halflife/ids/cs_three_names.log"));
  }
  MetaLog run(const std::vector<std::string>& switches) {
    std::vector<std::string> args = switches;
    args.push_back("ids.log");
    result_ = RunProgram(VORPREP_BIN, args, dir_.path());
    EXPECT_EQ(result_.exitCode, 0) << result_.out;
    return ReadMetaLog(dir_ / "ids.mlg");
  }
  TempDir dir_;
  vortest::RunResult result_;
};

// STEAM_0:1:111 wears Alpha (2 lines), Al (1) and Alfie (1): one player,
// Alpha. Bob is worn by STEAM_0:0:222 in 5 lines and by STEAM_0:0:333 in
// one: the second is "Bob (2)". Zed is a bot. Neo and Trin share
// STEAM_0:0:12345 and kill each other: two players. LAN and pending ids
// never merge (Lan, Lan2, Pend stay).
TEST_F(IdentityRun, OneIdThreeNamesANameOfTwoIdsABotAndSharedIds) {
  const MetaLog log = run({"-cs"});
  const std::vector<std::string> players = {
      "Bob|Alpha|",   "Bob|Alpha|1", "Bob|Alpha|1", "Zed|Bob|1",  "Zed|Alpha|", "Zed|Bob (2)|",
      "Zed|Zed|",     "Trin|Neo|",   "Bob|Neo|",    "Pend|Lan|",  "Pend|Lan2|",
  };
  EXPECT_EQ(log.players, players);
  const std::vector<std::string> records = {"#aka\tAlpha\tAl\t", "#aka\tAlpha\tAlfie\t", "#bot\tZed\t"};
  EXPECT_EQ(log.records, records);
  EXPECT_NE(result_.out.find("\nIDs: 2 player names were merged into 1 player by their ids.\n"),
            std::string::npos)
      << result_.out;
}

TEST_F(IdentityRun, KeepNamesMergesNothingButMarksBots) {
  const MetaLog log = run({"-keepnames", "-cs"});
  const std::vector<std::string> players = {
      "Bob|Alpha|", "Bob|Alpha|1", "Bob|Al|1", "Zed|Bob|1",  "Zed|Alfie|", "Zed|Bob|",
      "Zed|Zed|",   "Trin|Neo|",   "Bob|Neo|", "Pend|Lan|",  "Pend|Lan2|",
  };
  EXPECT_EQ(log.players, players);
  EXPECT_EQ(log.records, std::vector<std::string>{"#bot\tZed\t"});
  EXPECT_NE(result_.out.find("\nIDs: 0 player names were merged into 0 players by their ids.\n"),
            std::string::npos)
      << result_.out;
}

// The alias list renames Alfie to TheFox: that name is the list's and keeps
// no id, so it is not merged into Alpha; Al still is.
TEST_F(IdentityRun, TheAliasListWinsOverTheId) {
  WriteFile(dir_ / "alias.txt", "TheFox\nAlfie\n");
  const MetaLog log = run({"-cs"});
  ASSERT_EQ(log.players.size(), 11u);
  EXPECT_EQ(log.players[2], "Bob|Alpha|1");
  EXPECT_EQ(log.players[4], "Zed|TheFox|");
  const std::vector<std::string> records = {"#aka\tAlpha\tAl\t", "#bot\tZed\t"};
  EXPECT_EQ(log.records, records);
}

// Notes mode reads the meta log back: the records are no meta lines.
TEST_F(IdentityRun, NotesModeSkipsTheRecords) {
  run({"-notes", "-cs"});
  EXPECT_EQ(result_.out.find("TabErr"), std::string::npos) << result_.out;
}

// Quake III: Ann wears GUID AAAA… in the first game (3 lines) and, as
// Annie on another client, in the second (1 line): one player, Ann. Sarge
// has a skill key: a bot. Client 2 plays as Cid (1 line), renames to
// Cidney (2 lines) without a GUID: that connection is Cidney. After a
// disconnect another client 2 connects as Cid: a new connection, still Cid
// (and since Cid stays a player, no record merges it).
TEST(IdentityQuake3, GuidsABotAndARenameWithinOneConnection) {
  TempDir dir;
  WriteFile(dir / "games.log", ReadFile(std::string(VOR_FIXTURES) + "/quake3/guids_bot_rename.log"));
  const vortest::RunResult result = RunProgram(VORPREP_BIN, {"-q3a", "games.log"}, dir.path());
  ASSERT_EQ(result.exitCode, 0) << result.out;
  const MetaLog log = ReadMetaLog(dir / "games.mlg");
  const std::vector<std::string> players = {
      "Sarge|Ann|", "Ann|Sarge|", "Sarge|Cidney|", "Sarge|Cidney|", "Ann|Cidney|", "Sarge|Cid|", "Sarge|Ann|",
  };
  EXPECT_EQ(log.players, players);
  const std::vector<std::string> records = {"#aka\tAnn\tAnnie\t", "#bot\tSarge\t"};
  EXPECT_EQ(log.records, records);
  EXPECT_NE(result.out.find("\nIDs: 1 player name was merged into 1 player by their ids.\n"), std::string::npos)
      << result.out;
}

// A userinfo marker without its colon names no client: the line is passed
// over and the game is read as if it were not there.
TEST(IdentityQuake3, AUserinfoMarkerWithoutItsColonIsPassedOver) {
  TempDir dir;
  WriteFile(dir / "games.log",
            "  0:00 InitGame: \\sv_hostname\\test\\mapname\\q3dm17\\g_gametype\\0\n"
            "  0:01 ClientConnect: 0\n"
            "  0:01 ClientUserinfoChanged 0 n\\Ann\\skill\\2\\id\\AAAA1111\n"
            "  0:01 ClientUserinfo\n"
            "  0:02 Kill: 0 1 10: Ann killed Sarge by MOD_RAILGUN\n"
            "  0:03 ShutdownGame:\n");
  const vortest::RunResult result = RunProgram(VORPREP_BIN, {"-q3a", "games.log"}, dir.path());
  ASSERT_EQ(result.exitCode, 0) << result.out;
  const MetaLog log = ReadMetaLog(dir / "games.mlg");
  EXPECT_EQ(log.players, std::vector<std::string>{"Sarge|Ann|"});
  EXPECT_TRUE(log.records.empty());
}

// ngStats: a player whose IsABot record says True is a bot; one who says
// False is not. Each player number keeps one name, so nothing merges.
TEST(IdentityNgStats, IsABotMarksABot) {
  TempDir dir;
  WriteFile(dir / "bots.log",
            "0.00\tinfo\tLog_Standard\tngLog\n"
            "0.00\tinfo\tLog_Version\t1.2\n"
            "0.00\tinfo\tAbsolute_Time\t2001.10.21.20.30.00.000.2.0\n"
            "0.00\tmap\tTitle\tDeck16][\n"
            "2.10\tplayer\tConnect\tBob\t3\tFalse\n"
            "2.10\tplayer\tIsABot\t3\tFalse\n"
            "2.40\tplayer\tConnect\tLoque\t5\tFalse\n"
            "2.40\tplayer\tIsABot\t5\tTrue\n"
            "12.50\tkill\t3\tFlak Cannon\t5\tEnforcer\n"
            "30.20\tkill\t5\tSniper Rifle\t3\tEnforcer\n"
            "61.30\tsuicide\t5\tRocket Launcher\tRocketDeath\tSelf\n");
  const vortest::RunResult result = RunProgram(VORPREP_BIN, {"-ut", "bots.log"}, dir.path());
  ASSERT_EQ(result.exitCode, 0) << result.out;
  const MetaLog log = ReadMetaLog(dir / "bots.mlg");
  const std::vector<std::string> players = {"Loque|Bob|", "Bob|Loque|", "Loque|Loque|"};
  EXPECT_EQ(log.players, players);
  EXPECT_EQ(log.records, std::vector<std::string>{"#bot\tLoque\t"});
  // No ids in ngStats logs: no line about merging.
  EXPECT_EQ(result.out.find("IDs:"), std::string::npos) << result.out;
}

// Two names under one Steam id that never meet in one line. Connected at
// the same time (user ids 5 and 6, interleaved), they are two players who
// share the id; one after the other (user id 5 leaves, then 6 comes) they
// are one player who reconnected under a new name, named by the name worn
// in more lines (Alpha: 2 of 3).
TEST(IdentityHalfLife, ConnectionsAtOnceKeepAnIdFromMerging) {
  const std::string head =
      "L 01/02/2024 - 10:00:00: Log file started (file \"logs/L0102000.log\")\n"
      "L 01/02/2024 - 10:00:00: Loading map \"de_dust2\"\n";
  const std::string alpha = "\"Alpha<5><STEAM_0:0:777><CT>\" killed \"Vic<7><STEAM_0:1:900><TERRORIST>\" with \"ak47\"\n";
  const std::string bravo = "\"Bravo<6><STEAM_0:0:777><CT>\" killed \"Vic<7><STEAM_0:1:900><TERRORIST>\" with \"m4a1\"\n";
  struct Case {
    const char* what;
    std::vector<std::string> kills;  // after "L date - time: "
    std::vector<std::string> players;
    std::vector<std::string> records;
    const char* summary;
  };
  const Case table[] = {
      {"interleaved", {alpha, bravo, alpha}, {"Vic|Alpha|", "Vic|Bravo|", "Vic|Alpha|"}, {},
       "\nIDs: 0 player names were merged into 0 players by their ids.\n"},
      {"one after the other", {alpha, alpha, bravo}, {"Vic|Alpha|", "Vic|Alpha|", "Vic|Alpha|"},
       {"#aka\tAlpha\tBravo\t"}, "\nIDs: 1 player name was merged into 1 player by their ids.\n"},
  };
  for (const Case& c : table) {
    TempDir dir;
    std::string text = head;
    int second = 1;
    for (const std::string& kill : c.kills) text += "L 01/02/2024 - 10:00:0" + std::to_string(second++) + ": " + kill;
    WriteFile(dir / "ids.log", text);
    const vortest::RunResult result = RunProgram(VORPREP_BIN, {"-cs", "ids.log"}, dir.path());
    ASSERT_EQ(result.exitCode, 0) << result.out;
    const MetaLog log = ReadMetaLog(dir / "ids.mlg");
    EXPECT_EQ(log.players, c.players) << c.what;
    EXPECT_EQ(log.records, c.records) << c.what;
    EXPECT_NE(result.out.find(c.summary), std::string::npos) << c.what << "\n" << result.out;
  }
}

// The real Counter-Strike 1.6 log: 23 players, read by hand. Every
// identifying id there is worn under one name (Blah: STEAM_0:0:67410624),
// so none merge; nine names share STEAM_0:0:12345 and kill each other, so
// they stay nine players.
TEST(IdentityRealLog, CounterStrikeKeepsItsTwentyThreePlayers) {
  const std::string real = "/work/shared/reallogs/cstrike/L0000000_steam_hlds_log_parser.log";
  const std::string copy = std::string(VOR_FIXTURES) + "/reallogs/cstrike/L0000000_steam_hlds_log_parser.log";
  const std::string source = std::filesystem::exists(real) ? real : copy;
  if (!std::filesystem::exists(source)) GTEST_SKIP() << "no copy of the real log";
  TempDir dir;
  WriteFile(dir / "L0000000.log", ReadFile(source));
  const vortest::RunResult result = RunProgram(VORPREP_BIN, {"-cs", "L0000000.log"}, dir.path());
  ASSERT_EQ(result.exitCode, 0) << result.out;
  const MetaLog log = ReadMetaLog(dir / "L0000000.mlg");
  std::set<std::string> players;
  for (const std::string& line : log.players) {
    players.insert(line.substr(0, line.find('|')));
    players.insert(line.substr(line.find('|') + 1, line.rfind('|') - line.find('|') - 1));
  }
  EXPECT_EQ(players.size(), 23u);
  for (const char* shared : {"Neuromancer", "Juliet_Lewis", "Alloc", "Jim_Carrey", "V0id", "Funky Byte",
                             "killaruna", "Make my Day", "Zap!"})
    EXPECT_EQ(players.count(shared), 1u) << shared;
  for (const std::string& record : log.records) EXPECT_EQ(record.rfind("#aka", 0), std::string::npos) << record;
  EXPECT_NE(result.out.find("\nIDs: 0 player names were merged into 0 players by their ids.\n"), std::string::npos);
}

}  // namespace
