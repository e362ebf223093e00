// Why a player is not ranked, as the site data (and the search) tell him.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/meta_text.h"
#include "support/test_support.h"

namespace {

using vortest::ReadFile;
using vortest::RunProgram;
using vortest::TempDir;
using vortest::WriteFile;

std::string Frag(int second, const char* victim, const char* killer) {
  char when[32];
  std::snprintf(when, sizeof when, "202401011200%02d", second);
  return vortest::FragText(when, "1@de_dust2", victim, killer, "3");
}

// Ann frags Bob 3 times and Bob frags Ann twice (5 incidents each); Cy frags
// Dan once (1 each). With a barrier of 3 the barrier first takes out Dan
// (1; among equal counts the last player goes), which leaves Cy with 0, so
// Cy goes next; Ann and Bob have 5 and stay.
TEST(NotRanked, TheBarrierTellsHowManyIncidentsAPlayerHasOfThoseNeeded) {
  TempDir dir;
  std::string log = vortest::MetaHeader(vor::kModeCounterStrike);
  int s = 0;
  for (int i = 0; i < 3; ++i) log += Frag(s++, "Bob", "Ann");
  for (int i = 0; i < 2; ++i) log += Frag(s++, "Ann", "Bob");
  log += Frag(s++, "Dan", "Cy");
  WriteFile(dir / "run.mlg", log);
  WriteFile(dir / "run.cfg", "Path=" + (dir / "site").string() + "/\nRankedPlayers=90\nIncidentBarrier=3\n");
  ASSERT_EQ(RunProgram(VORTALLY_BIN, {"-c", "run.cfg", "--init-site"}, dir.path()).exitCode, 0);
  const auto run = RunProgram(VORTALLY_BIN, {"-c", "run.cfg", "run.mlg"}, dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::string json = ReadFile(dir / "site" / "Vortally.json");
  EXPECT_NE(json.find("\"name\":\"Cy\",\"place\":null,\"rank\":0,\"frags\":1,\"deaths\":0,"
                      "\"suicides\":0,\"events\":0,\"page\":\"players/VortallyPlayer2.html\","
                      "\"notRanked\":\"not ranked yet: 0 of 3 incidents\"}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"name\":\"Dan\",\"place\":null,\"rank\":0,\"frags\":0,\"deaths\":1,"
                      "\"suicides\":0,\"events\":0,\"page\":\"players/VortallyPlayer3.html\","
                      "\"notRanked\":\"not ranked yet: 1 of 3 incidents\"}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"name\":\"Ann\",\"place\":1,"), std::string::npos);
  EXPECT_NE(json.find("\"page\":\"players/VortallyPlayer1.html\",\"notRanked\":null}"),
            std::string::npos);

  // Every player has a page; an unranked one says why he has no place,
  // and his place paragraph stays hidden.
  const std::string cy = ReadFile(dir / "site" / "players" / "VortallyPlayer2.html");
  EXPECT_NE(cy.find("<p class=\"lede notranked\"><b>not ranked yet: 0 of 3 incidents</b></p>\n"
                    "<p class=\"lede\" hidden>Place <b class=\"place\">\n-</b> of\n2\n"),
            std::string::npos)
      << cy;
  const std::string ann = ReadFile(dir / "site" / "players" / "VortallyPlayer0.html");
  EXPECT_NE(ann.find("<p class=\"lede\">Place <b class=\"place\">\n1</b> of\n2\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "site" / "players" / "VortallyPlayer4.html"));

  // The Ranking page names the barrier.
  const std::string ranking = ReadFile(dir / "site" / "VortallyRanking.html");
  EXPECT_NE(ranking.find("Ranking needs at least <strong>\n3</strong> incidents"), std::string::npos);
}

// The configuration that --init-site writes asks for a barrier above 0.
TEST(NotRanked, TheSampleConfigurationSetsABarrier) {
  TempDir dir;
  WriteFile(dir / "run.cfg", "Path=" + (dir / "site").string() + "/\n");
  ASSERT_EQ(RunProgram(VORTALLY_BIN, {"-c", "run.cfg", "--init-site"}, dir.path()).exitCode, 0);
  const std::string sample = ReadFile(dir / "site" / "vortally-sample.cfg");
  EXPECT_NE(sample.find("\nIncidentBarrier=30\n"), std::string::npos);
}

}  // namespace
