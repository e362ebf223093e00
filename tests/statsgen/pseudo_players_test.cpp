// The world and the teams are no players: they are never ranked, listed,
// linked or searched as players, the world's kills stay deaths of their
// victims, and the teams' results have a table of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "statsgen/stats/pseudo_players.h"
#include "support/meta_text.h"
#include "support/test_support.h"

namespace {

using vortest::ReadFile;
using vortest::TempDir;
namespace fs = std::filesystem;

TEST(PseudoPlayerNames, WorldAndTeamsAreKnownByName) {
  struct Case {
    const char* name;
    bool world;
    bool team;
    const char* team_name;
  };
  const Case cases[] = {
      {"[world]", true, false, "[world]"},
      {"***CT***", false, true, "CT"},
      {"***TERRORIST***", false, true, "TERRORIST"},
      {"***A***", false, true, "A"},
      {"******", false, false, "******"},  // no team between the marks
      {"***", false, false, "***"},
      {"***Bob", false, false, "***Bob"},
      {"Bob***", false, false, "Bob***"},
      {"[World]", false, false, "[World]"},
      {"world", false, false, "world"},
      {"Bob", false, false, "Bob"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(vortally::isWorldPseudoPlayer(c.name), c.world);
    EXPECT_EQ(vortally::isTeamPseudoPlayer(c.name), c.team);
    EXPECT_EQ(vortally::isPseudoPlayer(c.name), c.world || c.team);
    EXPECT_EQ(vortally::teamOfPseudoPlayer(c.name), c.team_name);
  }
}

std::string Line(const std::string& when, const std::string& victim, const std::string& killer,
                 const std::string& weapon, const std::string& victimRole, const std::string& killerRole,
                 const std::string& event) {
  return vortest::MetaText({{vor::kColDate, when},
                            {vor::kColMapRun, "1@de_dust2"},
                            {vor::kColVictim, victim},
                            {vor::kColKiller, killer},
                            {vor::kColFragWeapon, weapon},
                            {vor::kColVictimRole, victimRole},
                            {vor::kColKillerRole, killerRole},
                            {vor::kColEventOne, event}});
}

// A site from `log` with every player ranked that may be.
fs::path MakeSite(TempDir& dir, const std::string& log, const std::string& extra = "") {
  const vortest::SiteRun site = vortest::RunSite(
      dir.path(), log, "RankedPlayers=90\nIncidentBarrier=0\nMinMapTime=1\nTopWeaponMinUse=1\n" + extra);
  EXPECT_EQ(site.init.exitCode, 0) << site.init.out;
  EXPECT_EQ(site.run.exitCode, 0) << site.run.out;
  return site.site;
}

std::vector<std::string> SitePages(const fs::path& site) {
  std::vector<std::string> pages;
  for (const auto& entry : fs::recursive_directory_iterator(site)) {
    const fs::path rel = fs::relative(entry.path(), site);
    if (*rel.begin() == "headers") continue;
    const std::string ext = entry.path().extension().string();
    if (ext == ".html" || ext == ".json" || ext == ".js") pages.push_back(rel.generic_string());
  }
  return pages;
}

// Quake III: the world telefrags Ann 12 times, more than anybody else frags;
// Ann frags Bob 3 times, Bob frags Ann once.
TEST(PseudoPlayerSite, TheWorldIsNoPlayerAndItsKillsAreDeaths) {
  TempDir dir;
  std::string log = vortest::MetaHeader(vor::kModeQuake3);
  int second = 0;
  auto when = [&] {
    char text[32];
    std::snprintf(text, sizeof text, "202401011200%02d", second++);
    return std::string(text);
  };
  auto frag = [&](const char* victim, const char* killer) {
    log += vortest::FragText(when(), "1@q3dm17", victim, killer, "9");
  };
  for (int i = 0; i < 12; ++i) frag("Ann", "[world]");
  for (int i = 0; i < 3; ++i) frag("Bob", "Ann");
  frag("Ann", "Bob");
  const fs::path site = MakeSite(dir, log);

  for (const std::string& page : SitePages(site)) {
    SCOPED_TRACE(page);
    EXPECT_EQ(ReadFile(site / page).find("[world]"), std::string::npos);
  }
  EXPECT_TRUE(fs::exists(site / "players" / "VortallyPlayer1.html"));
  EXPECT_FALSE(fs::exists(site / "players" / "VortallyPlayer2.html"));
  const std::string json = ReadFile(site / "Vortally.json");
  // Ann: 3 frags; 1 death by Bob and 12 by the world.
  EXPECT_NE(json.find("{\"name\":\"Ann\",\"place\":1,\"rank\":75,\"frags\":3,\"deaths\":13,"),
            std::string::npos)
      << json;
  // Two players, not three.
  const std::string main = ReadFile(site / "VortallyMain.html");
  EXPECT_NE(main.find("<tr><td align=right class=bg>2&nbsp;</td>\n"
                      "        <td class=text>Unique player names</td></tr>"),
            std::string::npos);
}

// Counter-Strike (Enhanced): Ann (CT) frags Bob (T) 3 times, Bob and Cy
// frag Ann once each; the CT win 2 rounds, the terrorists 1, and the
// terrorists bomb the target once.
TEST(PseudoPlayerSite, TeamsAreNoPlayersAndTheirResultsHaveATable) {
  TempDir dir;
  std::string log = vortest::MetaHeader(vor::kModeCounterStrikeEnhanced);
  int second = 0;
  auto when = [&] {
    char text[32];
    std::snprintf(text, sizeof text, "202401011200%02d", second++);
    return std::string(text);
  };
  for (int i = 0; i < 3; ++i) log += Line(when(), "Bob", "Ann", "3", "202", "101", "");
  log += Line(when(), "Ann", "Bob", "3", "101", "202", "");
  log += Line(when(), "Ann", "Cy", "3", "101", "202", "");
  for (int i = 0; i < 2; ++i) log += Line(when(), "***CT***", "***CT***", "", "101", "101", "43");
  log += Line(when(), "***TERRORIST***", "***TERRORIST***", "", "202", "202", "50");
  log += Line(when(), "***TERRORIST***", "***TERRORIST***", "", "202", "202", "49");
  const fs::path site = MakeSite(dir, log, "TopConnectCount=10\n");

  for (const std::string& page : SitePages(site)) {
    SCOPED_TRACE(page);
    EXPECT_EQ(ReadFile(site / page).find("***"), std::string::npos);
  }
  EXPECT_TRUE(fs::exists(site / "players" / "VortallyPlayer2.html"));
  EXPECT_FALSE(fs::exists(site / "players" / "VortallyPlayer3.html"));
  const std::string events = ReadFile(site / "VortallyEvents.html");
  EXPECT_NE(events.find("<h2>Team results</h2>"), std::string::npos);
  const char* const rows[] = {
      "<td class=bg>&nbsp;CT&nbsp;</td><td class=bg>&nbsp;Team CT: CTs Win&nbsp;</td>"
      "<td align=right class=bg><span class=blue>2&nbsp;</span></td>",
      "<td class=bg>&nbsp;TERRORIST&nbsp;</td><td class=bg>&nbsp;Team T: Target Bombed&nbsp;</td>"
      "<td align=right class=bg><span class=blue>1&nbsp;</span></td>",
      "<td class=bg>&nbsp;TERRORIST&nbsp;</td><td class=bg>&nbsp;Team T: Terrorists Win&nbsp;</td>"
      "<td align=right class=bg><span class=blue>1&nbsp;</span></td>",
  };
  for (const char* row : rows) EXPECT_NE(events.find(row), std::string::npos) << row;
  const std::string json = ReadFile(site / "Vortally.json");
  // Cy is the last player of the all-time list (the periods' lists follow).
  const std::string all = json.substr(0, json.find("\"maps\":"));
  EXPECT_EQ(all.find("\"name\":\"Cy\""), all.rfind("\"name\":"));
}

// A meta log without a team result shows no team section.
TEST(PseudoPlayerSite, NoTeamResultsNoSection) {
  TempDir dir;
  std::string log = vortest::MetaHeader(vor::kModeCounterStrikeEnhanced);
  log += Line("20240101120000", "Bob", "Ann", "3", "202", "101", "");
  log += Line("20240101120100", "Ann", "Bob", "3", "101", "202", "");
  const fs::path site = MakeSite(dir, log);
  EXPECT_EQ(ReadFile(site / "VortallyEvents.html").find("Team results"), std::string::npos);
}

}  // namespace
