// Whole runs of the built Vortally on a generated meta log of 450 players:
// the Ranking is written in pages of 200 places, and a later run with a
// shorter ranking removes the pages and the search data parts it no longer
// writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// 450 players "P000" .. "P449" in 12,000 frags, each with about 53
// incidents: 27 frags and 27 deaths.
std::string MetaLog() {
  std::string log = "Half-Life Counter-Strike\n1\t1\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t0\t\n";
  char line[160];
  for (int i = 0; i < 12000; ++i) {
    const int killer = (i * 7 + 3) % 450;
    int victim = (i * 13 + 5 + i / 450) % 450;
    if (victim == killer) victim = (victim + 1) % 450;
    int s = 72000 + i * 20;
    const int day = 5 + s / 86400;
    s %= 86400;
    std::snprintf(line, sizeof line, "201308%02d%02d%02d%02d\t%d@de_dust2\tP%03d\tP%03d\t\t\t4\t\t\t\t\t\t\t\n", day,
                  s / 3600, s % 3600 / 60, s % 60, i / 400 + 1, victim, killer);
    log += line;
  }
  return log;
}

TEST(SplitPagesRun, RankingInPagesAndStalePartsRemoved) {
  vortest::TempDir dir;
  vortest::WriteFile(dir / "run.mlg", MetaLog());
  vortest::WriteFile(dir / "Vortally.cfg", "Path=./stats/\nRankedPlayers=450\nIncidentBarrier=1\n");
  auto r = vortest::RunProgram(VORTALLY_BIN, {"--init-site"}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  r = vortest::RunProgram(VORTALLY_BIN, {"run.mlg"}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const fs::path stats = dir / "stats";
  // 450 places: 1-200, 201-400, 401-450.
  for (const char* page : {"VortallyRanking.html", "VortallyRanking-2.html", "VortallyRanking-3.html"}) {
    EXPECT_TRUE(fs::exists(stats / page)) << page;
  }
  EXPECT_FALSE(fs::exists(stats / "VortallyRanking-4.html"));
  EXPECT_FALSE(fs::exists(stats / "VortallyPlayers-2.html"));  // 450 names fit one page
  EXPECT_NE(r.out.find("        Writing... <./stats/VortallyRanking-3.html>\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(stats / "Vortally-search.js"));
  EXPECT_TRUE(fs::exists(stats / "Vortally-search-p.js"));  // every name begins with "P"
  const std::string third = vortest::ReadFile(stats / "VortallyRanking-3.html");
  EXPECT_NE(third.find("<span>Places 401 to 450 of 450:</span>"), std::string::npos);
  EXPECT_NE(third.find("<a href=\"VortallyRanking-2.html\" rel=\"prev\">previous</a>"), std::string::npos);
  EXPECT_EQ(third.find("rel=\"next\""), std::string::npos);

  // A part of the search data an older run left, and a ranking of 250
  // places: the third page and the old part go, the first two pages stay.
  vortest::WriteFile(stats / "Vortally-search-zz.js", "vortallySearchShard(\"zz\",[]);\n");
  vortest::WriteFile(dir / "Vortally.cfg", "Path=./stats/\nRankedPlayers=250\nIncidentBarrier=1\n");
  r = vortest::RunProgram(VORTALLY_BIN, {"run.mlg"}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_TRUE(fs::exists(stats / "VortallyRanking-2.html"));
  EXPECT_FALSE(fs::exists(stats / "VortallyRanking-3.html"));
  EXPECT_FALSE(fs::exists(stats / "Vortally-search-zz.js"));
  EXPECT_TRUE(fs::exists(stats / "Vortally-search-p.js"));
  EXPECT_NE(r.out.find("        Removing... <./stats/VortallyRanking-3.html>\n"), std::string::npos);
  EXPECT_NE(r.out.find("        Removing... <./stats/Vortally-search-zz.js>\n"), std::string::npos);
}

}  // namespace
