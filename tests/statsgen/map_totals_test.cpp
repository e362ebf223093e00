// The Maps page of a whole run on a meta log of two maps in three map runs:
// the totals of each map over all its runs, and the closing row of the map
// list, which averages per map run.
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

// One frag line of the Counter-Strike meta log: date, map run, victim,
// killer, weapon 12.
std::string Frag(const std::string& when, const std::string& map, const std::string& victim,
                 const std::string& killer) {
  return vortest::FragText(when, map, victim, killer, "12");
}

class MapTotals : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string log = vortest::MetaHeader(vor::kModeCounterStrike);
    // de_dust2, 20 minutes: Ann 2 frags, Bob 1.
    log += Frag("20240101120000", "1@de_dust2", "Bob", "Ann");
    log += Frag("20240101121000", "1@de_dust2", "Cid", "Ann");
    log += Frag("20240101122000", "1@de_dust2", "Ann", "Bob");
    // cs_office, 30 minutes: Cid 2 frags.
    log += Frag("20240101130000", "2@cs_office", "Ann", "Cid");
    log += Frag("20240101133000", "2@cs_office", "Bob", "Cid");
    // de_dust2 again, 20 minutes: Bob 3 frags, Ann 1.
    log += Frag("20240101140000", "3@de_dust2", "Ann", "Bob");
    log += Frag("20240101140500", "3@de_dust2", "Cid", "Bob");
    log += Frag("20240101141000", "3@de_dust2", "Ann", "Bob");
    log += Frag("20240101142000", "3@de_dust2", "Bob", "Ann");
    WriteFile(dir_ / "run.mlg", log);
    WriteFile(dir_ / "run.cfg", "Path=" + (dir_ / "site").string() + "/\nCssFile=vortally.css\n");
    const auto init = RunProgram(VORTALLY_BIN, {"-c", "run.cfg", "--init-site"}, dir_.path());
    ASSERT_EQ(init.exitCode, 0) << init.out;
    const auto run = RunProgram(VORTALLY_BIN, {"-c", "run.cfg", "run.mlg"}, dir_.path());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    maps_ = ReadFile(dir_ / "site" / "VortallyMaps.html");
  }

  TempDir dir_;
  std::string maps_;
};

TEST_F(MapTotals, OneRowPerMapOverAllItsRuns) {
  // de_dust2: 2 runs, 40 minutes, 7 frags, 7 / (2400 s / 3600) = 10.5 -> 10
  // per hour; Bob has 1 + 3 = 4 frags there, Ann 2 + 1 = 3. cs_office: 1 run,
  // 30 minutes, 2 frags, 4 per hour, Cid 2. Most runs first.
  const std::string head =
      "<table class=\"recent\">\n<thead><tr><th>Map</th><th>Runs</th><th>Time</th><th>Frags</th>"
      "<th>Frags per hour</th><th>Top fragger</th></tr></thead>\n<tbody>\n";
  const std::string dust = "<tr><td>de_dust2</td><td>2</td><td>40'00 Min</td><td>7</td><td>10</td><td><a href=\"";
  const std::string office = "<tr><td>cs_office</td><td>1</td><td>30'00 Min</td><td>2</td><td>4</td><td><a href=\"";
  const auto table = maps_.find(head);
  ASSERT_NE(table, std::string::npos) << maps_;
  ASSERT_EQ(maps_.compare(table + head.size(), dust.size(), dust), 0) << maps_.substr(table, 600);
  const auto dustEnd = maps_.find("</tr>\n", table + head.size());
  ASSERT_EQ(maps_.compare(dustEnd + 6, office.size(), office), 0) << maps_.substr(table, 600);
  EXPECT_EQ(maps_.find("de_dust2</td><td>1</td>"), std::string::npos);  // no per-run row

  // Each top fragger is linked to his own page, his frags in brackets.
  for (const auto& [start, name] : {std::pair{table + head.size() + dust.size(), std::string("Bob")},
                                    std::pair{dustEnd + 6 + office.size(), std::string("Cid")}}) {
    const auto quote = maps_.find('"', start);
    const std::string href = maps_.substr(start, quote - start);
    EXPECT_TRUE(href.starts_with("players/VortallyPlayer") && href.ends_with(".html")) << href;
    const std::string after = maps_.substr(quote, maps_.find("</tr>", quote) - quote);
    EXPECT_EQ(after, "\">" + name + "</a> (" + (name == "Bob" ? "4" : "2") + ")</td>");
    const std::string page = ReadFile(dir_ / "site" / href);
    EXPECT_NE(page.find("<title>"), std::string::npos) << href;
    EXPECT_NE(page.find(name), std::string::npos) << href;
  }
}

TEST_F(MapTotals, MapListClosingRowAveragesPerMapRun) {
  // Happenings per hour 3 / 20 min = 9, 2 / 30 min = 4, 4 / 20 min = 12:
  // 25 / 3 = 8. Happenings and frags 9 / 3 = 3.0 each, suicides 0.0.
  EXPECT_NE(maps_.find("          <td align=right nowrap class=small>Average per map run -&gt;</td>\n"
                       "          <td align=center class=sbg><span class=blue><b>8</b></span></td>\n"
                       "          <td align=center class=sbg><span class=red><b> 3.0</b></span></td>\n"
                       "          <td align=center class=sbg><span class=blue><b> 3.0</b></span></td>\n"
                       "          <td align=center class=sbg><span class=blue><b> 0.0</b></span></td>\n"
                       "      </tr></table>\n"),
            std::string::npos)
      << maps_;
  EXPECT_EQ(maps_.find("Average -&gt;"), std::string::npos);
}

}  // namespace
