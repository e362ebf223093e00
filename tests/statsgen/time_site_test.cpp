// A meta log of 60 days built by hand: recent games on the front page and
// the player pages, and the place of a player among the ranked ones.
//
// Four Counter-Strike players on seven map runs between January 1st and
// March 1st 2026. Early plays only in the first week, Late only in the last
// three days, Alpha and Bravo throughout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "common/game_catalogue.h"
#include "common/meta_line.h"
#include "statsgen/site/tables_recent.h"
#include "support/test_support.h"

namespace {

using vortest::ReadFile;
using vortest::TempDir;
namespace fs = std::filesystem;

// Weapon 10 is the AK-47; suicide type 3.
void Frag(std::string& log, const std::string& when, const std::string& run, const std::string& victim,
          const std::string& killer) {
  vor::MetaLine line;
  line[vor::kColDate] = when;
  line[vor::kColMapRun] = run;
  line[vor::kColVictim] = victim;
  line[vor::kColKiller] = killer;
  line[vor::kColFragWeapon] = "10";
  vor::appendMetaLine(line, log);
}
void Suicide(std::string& log, const std::string& when, const std::string& run, const std::string& who) {
  vor::MetaLine line;
  line[vor::kColDate] = when;
  line[vor::kColMapRun] = run;
  line[vor::kColVictim] = who;
  line[vor::kColKiller] = who;
  line[vor::kColSuicide] = "3";
  vor::appendMetaLine(line, log);
}

std::string SixtyDays() {
  std::string log;
  vor::appendMetaHeader(vor::kModeCounterStrike, log);
  // Run 1, January 1st: Alpha fragged Early twice, Early Bravo, Bravo Alpha.
  Frag(log, "20260101200000", "1@de_dust2", "Early", "Alpha");
  Frag(log, "20260101200100", "1@de_dust2", "Early", "Alpha");
  Frag(log, "20260101200200", "1@de_dust2", "Bravo", "Early");
  Frag(log, "20260101200300", "1@de_dust2", "Alpha", "Bravo");
  // Run 2, January 5th: Early fragged Alpha three times, Alpha Bravo.
  Frag(log, "20260105200000", "2@cs_italy", "Alpha", "Early");
  Frag(log, "20260105200100", "2@cs_italy", "Alpha", "Early");
  Frag(log, "20260105200200", "2@cs_italy", "Alpha", "Early");
  Frag(log, "20260105200300", "2@cs_italy", "Bravo", "Alpha");
  // Run 3, January 20th: Alpha fragged Bravo twice.
  Frag(log, "20260120200000", "3@de_aztec", "Bravo", "Alpha");
  Frag(log, "20260120200100", "3@de_aztec", "Bravo", "Alpha");
  // Run 4, February 10th: Bravo fragged Alpha twice, Alpha Bravo once.
  Frag(log, "20260210200000", "4@de_dust2", "Alpha", "Bravo");
  Frag(log, "20260210200100", "4@de_dust2", "Alpha", "Bravo");
  Frag(log, "20260210200200", "4@de_dust2", "Bravo", "Alpha");
  // Run 5, February 25th: Alpha fragged Bravo once, Bravo Alpha three times.
  Frag(log, "20260225200000", "5@de_nuke", "Bravo", "Alpha");
  Frag(log, "20260225200100", "5@de_nuke", "Alpha", "Bravo");
  Frag(log, "20260225200200", "5@de_nuke", "Alpha", "Bravo");
  Frag(log, "20260225200300", "5@de_nuke", "Alpha", "Bravo");
  // Run 6, February 27th: Late fragged Alpha twice, Alpha Late once.
  Frag(log, "20260227200000", "6@de_dust2", "Alpha", "Late");
  Frag(log, "20260227200100", "6@de_dust2", "Alpha", "Late");
  Frag(log, "20260227200200", "6@de_dust2", "Late", "Alpha");
  // Run 7, March 1st: Late fragged Bravo twice, Bravo Late once, Bravo
  // killed himself.
  Frag(log, "20260301200000", "7@cs_office", "Bravo", "Late");
  Frag(log, "20260301200100", "7@cs_office", "Bravo", "Late");
  Frag(log, "20260301200200", "7@cs_office", "Late", "Bravo");
  Suicide(log, "20260301200300", "7@cs_office", "Bravo");
  return log;
}

class SixtyDaySite : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    TempDir& dir = *dir_;
    const vortest::SiteRun site = vortest::RunSite(dir.path(), SixtyDays(),
                                                   "CssFile=vortally.css\n"
                                                   "RankedPlayers=10\n"
                                                   "IncidentBarrier=0\n"
                                                   "MinMapTime=1\n"
                                                   "AwardMinMinutes=1\n"
                                                   "AwardMinWeaponFrags=2\n");
    ASSERT_EQ(site.init.exitCode, 0) << site.init.out;
    ASSERT_EQ(site.run.exitCode, 0) << site.run.out;
  }
  static void TearDownTestSuite() {
    if (std::getenv("KEEP_SITE") != nullptr) std::filesystem::copy(dir_->path(), std::getenv("KEEP_SITE"), std::filesystem::copy_options::recursive);
    delete dir_;
  }
  static fs::path Site(const std::string& file) { return dir_->path() / "site" / file; }

  // The player page of `name`, found through the front page's link to it.
  static std::string PlayerPage(const std::string& name) {
    const std::string main = ReadFile(Site("VortallyMain.html"));
    std::smatch m;
    const std::regex link("<a href=\"(players/VortallyPlayer[0-9]+\\.html)\">" + name + "</a>");
    if (!std::regex_search(main, m, link)) return "";
    return ReadFile(Site(m[1].str()));
  }

  static TempDir* dir_;
};

TempDir* SixtyDaySite::dir_ = nullptr;

// The table between `<table class="recent">` and its end, without the links'
// targets, as "cell|cell|...;" per row.
std::string RecentRows(const std::string& page) {
  const std::size_t begin = page.find("<table class=\"recent\">");
  if (begin == std::string::npos) return "<none>";
  const std::size_t end = page.find("</table>", begin);
  const std::string table = page.substr(begin, end - begin);
  std::string rows;
  const std::regex row("<tr><td>(.*?)</tr>");
  for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator(); ++it) {
    std::string cells = std::regex_replace((*it)[1].str(), std::regex("<a href=\"[^\"]*\">|</a>"), "");
    cells = std::regex_replace(cells, std::regex("</td><td>"), "|");
    cells = std::regex_replace(cells, std::regex("</td>"), "");
    rows += cells + ";";
  }
  return rows;
}

TEST_F(SixtyDaySite, FrontPageShowsTheLastMapRunsWithTheirWinners) {
  // Winner: the best netto of the map run (frags - deaths - suicides).
  EXPECT_EQ(RecentRows(ReadFile(Site("VortallyMain.html"))),
            "7|2026-03-01|cs_office|2|Late|1;"
            "6|2026-02-27|de_dust2|2|Late|1;"
            "5|2026-02-25|de_nuke|2|Bravo|2;"
            "4|2026-02-10|de_dust2|2|Bravo|1;"
            "3|2026-01-20|de_aztec|2|Alpha|2;"
            "2|2026-01-05|cs_italy|3|Early|3;"
            "1|2026-01-01|de_dust2|3|Alpha|1;");
}

TEST_F(SixtyDaySite, WinnerLinksToHisOwnPage) {
  const std::string main = ReadFile(Site("VortallyMain.html"));
  const std::size_t recent = main.find("<table class=\"recent\">");
  ASSERT_NE(recent, std::string::npos);
  std::smatch m;
  const std::string rest = main.substr(recent);
  ASSERT_TRUE(std::regex_search(rest, m, std::regex("<a href=\"(players/VortallyPlayer[0-9]+\\.html)\">Late</a>")));
  EXPECT_NE(ReadFile(Site(m[1].str())).find("<h1>\n<span class=heat0>Late\n</span></h1>"), std::string::npos);
}

TEST_F(SixtyDaySite, PlayerPageListsHisMapRunsNewestFirst) {
  EXPECT_EQ(RecentRows(PlayerPage("Alpha")),
            "2026-02-27|de_dust2|1|2|2 of 2;"
            "2026-02-25|de_nuke|1|3|2 of 2;"
            "2026-02-10|de_dust2|1|2|2 of 2;"
            "2026-01-20|de_aztec|2|0|1 of 2;"
            "2026-01-05|cs_italy|1|3|3 of 3;"
            "2026-01-01|de_dust2|2|1|1 of 3;");
  EXPECT_EQ(RecentRows(PlayerPage("Early")), "2026-01-05|cs_italy|3|0|1 of 3;2026-01-01|de_dust2|1|2|3 of 3;");
  // The map links lead to the Maps page.
  EXPECT_NE(PlayerPage("Late").find("<a href=\"VortallyMaps.html\">cs_office</a>"), std::string::npos);
}

TEST_F(SixtyDaySite, PlayerPageGivesPlaceOfAllAndPercentile) {
  // Four ranked players: place p has percentile floor(100 * (4 - p) / 4).
  for (const char* name : {"Alpha", "Bravo", "Early", "Late"}) {
    const std::string page = PlayerPage(name);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(page, m,
                                  std::regex("Place <b class=\"place\">\n([1-4])</b> of\n4\nranked players "
                                             "\\(percentile <b class=\"percentile\">\n([0-9]+)</b>")))
        << name;
    const int place = std::stoi(m[1].str());
    EXPECT_EQ(m[2].str(), std::to_string(25 * (4 - place))) << name;
  }
}

// The ranked players of a ranking page in their order, with their scores:
// "name score;" per row.
std::string RankingRows(const std::string& page) {
  std::string rows;
  const std::regex row("<a href=[^>]*>([A-Za-z]+)</a>&nbsp;&nbsp;</td>\n"
                       "    <td align=center class=bg><span class=blue>([ 0-9.]+)</span>");
  for (auto it = std::sregex_iterator(page.begin(), page.end(), row); it != std::sregex_iterator(); ++it) {
    rows += (*it)[1].str() + " " + (*it)[2].str() + ";";
  }
  return rows;
}

TEST_F(SixtyDaySite, PeriodsHoldOnlyThePlayersOfTheirDays) {
  // The log ends on March 1st: the 7 days begin on February 23rd (map runs
  // 5 to 7), the 30 days on January 31st (map runs 4 to 7). Early played
  // only in the first week: in all time, in neither period.
  const std::string all = ReadFile(Site("VortallyRanking.html"));
  const std::string week = ReadFile(Site("VortallyRanking7d.html"));
  const std::string month = ReadFile(Site("VortallyRanking30d.html"));
  EXPECT_NE(RankingRows(all).find("Early "), std::string::npos);
  // Scores by hand (matrix rank, Bravo's suicide handed out as less than
  // one virtual frag): 7 days: Late met Alpha 2:1 and Bravo 2:1; Bravo met
  // Alpha 3:1; 30 days: Bravo met Alpha 5:2.
  EXPECT_EQ(RankingRows(week), "Late 66.67;Bravo 55.91;Alpha 28.82;");
  EXPECT_EQ(RankingRows(month), "Late 66.67;Bravo 56.02;Alpha 30.50;");
  EXPECT_NE(week.find("<p class=\"period\">The last 7 days of the log: 2026-02-23 to 2026-03-01.</p>"),
            std::string::npos);
  EXPECT_NE(month.find("<p class=\"period\">The last 30 days of the log: 2026-01-31 to 2026-03-01.</p>"),
            std::string::npos);
  EXPECT_NE(week.find(" &middot; last 7 days &middot; Ranking</title>"), std::string::npos);
  for (const char* suffix : {"7d", "30d"}) {
    const std::string top = ReadFile(Site(std::string("VortallyTopLists") + suffix + ".html"));
    EXPECT_EQ(top.find("Early"), std::string::npos) << suffix;
    EXPECT_NE(top.find("Late"), std::string::npos) << suffix;
    // Map runs 1 to 3 (cs_italy, de_aztec) lie before both periods.
    const std::string maps = ReadFile(Site(std::string("VortallyMaps") + suffix + ".html"));
    EXPECT_EQ(maps.find("cs_italy"), std::string::npos) << suffix;
    EXPECT_EQ(maps.find("de_aztec"), std::string::npos) << suffix;
    EXPECT_NE(maps.find("cs_office"), std::string::npos) << suffix;
  }
  // Frags with the AK-47: 10 in the 7 days (map runs 5 to 7), 13 in the 30
  // days (and map run 4), 23 in all time.
  const std::string total = "<td align=center class=bg><span class=blue>          <b>&nbsp;";
  EXPECT_NE(ReadFile(Site("VortallyWeapons7d.html")).find(total + "10&nbsp;"), std::string::npos);
  EXPECT_NE(ReadFile(Site("VortallyWeapons30d.html")).find(total + "13&nbsp;"), std::string::npos);
  EXPECT_NE(ReadFile(Site("VortallyWeapons.html")).find(total + "23&nbsp;"), std::string::npos);
}

TEST_F(SixtyDaySite, PeriodRankingLinksToTheAllTimePlayerPage) {
  const std::string week = ReadFile(Site("VortallyRanking7d.html"));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(week, m, std::regex("<a href=(players/VortallyPlayer[0-9]+\\.html)>Late</a>")));
  EXPECT_NE(ReadFile(Site(m[1].str())).find("<h1>\n<span class=heat0>Late\n</span></h1>"), std::string::npos);
}

TEST_F(SixtyDaySite, SiteDataCarriesThePeriods) {
  const std::string json = ReadFile(Site("Vortally.json"));
  const std::size_t at = json.find(",\"periods\":[");
  ASSERT_NE(at, std::string::npos);
  const std::string periods = json.substr(at);
  EXPECT_EQ(periods.find("Early"), std::string::npos);
  // The player pages are the all-time ones.
  const std::string main = ReadFile(Site("VortallyMain.html"));
  auto page = [&](const std::string& name) {
    std::smatch m;
    std::regex_search(main, m, std::regex("<a href=\"(players/VortallyPlayer[0-9]+\\.html)\">" + name + "</a>"));
    return m[1].str();
  };
  EXPECT_EQ(periods.substr(0, periods.find("]},") + 3),
            ",\"periods\":[{\"days\":7,\"from\":\"2026-02-23\",\"to\":\"2026-03-01\","
            "\"ranking\":\"VortallyRanking7d.html\",\"players\":["
            "{\"name\":\"Late\",\"place\":1,\"rank\":66.67,\"frags\":4,\"deaths\":2,\"suicides\":0,"
            "\"events\":0,\"page\":\"" + page("Late") + "\",\"notRanked\":null},"
            "{\"name\":\"Bravo\",\"place\":2,\"rank\":55.91,\"frags\":4,\"deaths\":3,\"suicides\":1,"
            "\"events\":0,\"page\":\"" + page("Bravo") + "\",\"notRanked\":null},"
            "{\"name\":\"Alpha\",\"place\":3,\"rank\":28.82,\"frags\":2,\"deaths\":5,\"suicides\":0,"
            "\"events\":0,\"page\":\"" + page("Alpha") + "\",\"notRanked\":null}]},");
  EXPECT_NE(periods.find("{\"days\":30,\"from\":\"2026-01-31\",\"to\":\"2026-03-01\","), std::string::npos);
}

TEST_F(SixtyDaySite, EveryPageLinksThePeriods) {
  for (const char* page : {"VortallyMain.html", "VortallySuicides.html", "VortallyRanking7d.html"}) {
    const std::string text = ReadFile(Site(page));
    EXPECT_NE(text.find("<a href=\"VortallyRanking7d.html\""), std::string::npos) << page;
    EXPECT_NE(text.find("<a href=\"VortallyRanking30d.html\">Last 30 days</a>"), std::string::npos) << page;
  }
  // A period's page leads to the same kind of page of the other periods and
  // of all time, and its own links to the other period pages stay within
  // the period.
  const std::string weapons = ReadFile(Site("VortallyWeapons30d.html"));
  EXPECT_NE(weapons.find("<li><a href=\"VortallyWeapons.html\">All time</a></li>"), std::string::npos);
  EXPECT_NE(weapons.find("<li><a href=\"VortallyWeapons7d.html\">Last 7 days</a></li>"), std::string::npos);
  EXPECT_NE(weapons.find("<a href=VortallyTopLists30d.html>"), std::string::npos);
  EXPECT_NE(weapons.find("<a href=VortallySuicides.html>"), std::string::npos);
}

// The points of the history chart `title` ("Ladder value", "Frags per
// hour") of a page: "week end: value;" per point.
std::string ChartPoints(const std::string& page, const std::string& title) {
  const std::size_t begin = page.find("<title>" + title + " by week");
  if (begin == std::string::npos) return "<none>";
  const std::size_t end = page.find("</svg>", begin);
  const std::string chart = page.substr(begin, end - begin);
  std::string points;
  const std::regex point("<title>week to ([0-9-]+): ([0-9.]+)</title>");
  for (auto it = std::sregex_iterator(chart.begin(), chart.end(), point); it != std::sregex_iterator(); ++it) {
    points += (*it)[1].str() + ": " + (*it)[2].str() + ";";
  }
  return points;
}

TEST_F(SixtyDaySite, PlayerPageChartsHisWeeks) {
  // Weeks end on March 1st, February 22nd, 15th, ... Alpha played in the
  // weeks to January 4th (map run 1), 11th (2), 25th (3), February 15th (4)
  // and March 1st (5 and 6). Frags per hour: his frags over his time from
  // first to last line on each map run: 2 in 180 s, 1 in 180 s, 2 in 60 s,
  // 1 in 120 s, and 1 + 1 in 180 + 120 s.
  const std::string alpha = PlayerPage("Alpha");
  EXPECT_EQ(ChartPoints(alpha, "Frags per hour"),
            "2026-01-04: 40.0;2026-01-11: 20.0;2026-01-25: 120.0;2026-02-15: 30.0;2026-03-01: 24.0;");
  // Ladder (factor 8, everyone from 0): after map run 1 Alpha has won twice
  // against Early (+4, then +3.95) and lost once to Bravo (-4.09): 3.86.
  const std::string ladder = ChartPoints(alpha, "Ladder value");
  EXPECT_EQ(ladder.substr(0, ladder.find(';') + 1), "2026-01-04: 3.9;");
  EXPECT_EQ(std::count(ladder.begin(), ladder.end(), ';'), 5);
  // Late played only in the last week: 4 frags in 120 + 120 s.
  EXPECT_EQ(ChartPoints(PlayerPage("Late"), "Frags per hour"), "2026-03-01: 60.0;");
  // Inline SVG in the colours of the style sheet, 400 pixels wide.
  EXPECT_NE(alpha.find("<svg class=\"history-chart\" viewBox=\"0 0 400 160\" width=\"400\""), std::string::npos);
  EXPECT_NE(alpha.find("stroke=\"currentColor\""), std::string::npos);
}

// The rows of the awards table that follows `heading`: "award|winner|figure;".
std::string AwardRows(const std::string& page, const std::string& heading) {
  const std::size_t begin = page.find("<h3>" + heading + "</h3>\n");
  if (begin == std::string::npos) return "<none>";
  const std::size_t end = page.find("</table>", begin);
  const std::string table = page.substr(begin, end - begin);
  std::string rows;
  const std::regex row("<tr><td>(.*?)</td><td>(?:<a href=\"[^\"]*\">)?(.*?)(?:</a>)?</td><td>(.*?)</td></tr>");
  for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator(); ++it) {
    rows += (*it)[1].str() + "|" + (*it)[2].str() + "|" + (*it)[3].str() + ";";
  }
  return rows;
}

TEST_F(SixtyDaySite, FrontPageAwardsOfTheLastDayAndWeek) {
  // With at least 1 minute of play and 2 frags with a weapon. March 1st
  // (map run 7): Late fragged Bravo twice in 120 s (60 per hour) before
  // Bravo got him; Bravo fragged once in 180 s. The week from February 23rd
  // (map runs 5 to 7): Bravo and Late 4 frags each (the tie goes to Bravo,
  // first by name), Late 4 in 240 s, Bravo 4 in 360 s, Alpha 2 in 300 s;
  // Bravo's three frags in a row on map run 5.
  const std::string main = ReadFile(Site("VortallyMain.html"));
  EXPECT_EQ(AwardRows(main, "The last day 2026-03-01"),
            "Top fragger|Late|2 frags;Best frags per hour|Late|60.0 frags per hour;"
            "Longest streak|Late|2 frags in a row;AK-47 specialist|Late|2 frags;");
  EXPECT_EQ(AwardRows(main, "The last week 2026-02-23 to 2026-03-01"),
            "Top fragger|Bravo|4 frags;Best frags per hour|Late|60.0 frags per hour;"
            "Longest streak|Bravo|3 frags in a row;AK-47 specialist|Bravo|4 frags;");
}

TEST_F(SixtyDaySite, PlayerPageRibbonOfHisAwards) {
  // Late won the day awards of March 1st and of February 27th (map run 6:
  // 2 frags in a row in 120 s, Alpha 1), and the week's frags per hour.
  const std::string late = PlayerPage("Late");
  const std::size_t begin = late.find("<ul class=\"ribbon\">\n");
  ASSERT_NE(begin, std::string::npos);
  EXPECT_EQ(late.substr(begin, late.find("</ul>", begin) - begin),
            "<ul class=\"ribbon\">\n"
            "<li><b>Top fragger</b> of the day 2026-03-01: 2 frags</li>\n"
            "<li><b>Best frags per hour</b> of the day 2026-03-01: 60.0 frags per hour</li>\n"
            "<li><b>Longest streak</b> of the day 2026-03-01: 2 frags in a row</li>\n"
            "<li><b>AK-47 specialist</b> of the day 2026-03-01: 2 frags</li>\n"
            "<li><b>Best frags per hour</b> of the week 2026-02-23 to 2026-03-01: 60.0 frags per hour</li>\n"
            "<li><b>Top fragger</b> of the day 2026-02-27: 2 frags</li>\n"
            "<li><b>Best frags per hour</b> of the day 2026-02-27: 60.0 frags per hour</li>\n"
            "<li><b>Longest streak</b> of the day 2026-02-27: 2 frags in a row</li>\n"
            "<li><b>AK-47 specialist</b> of the day 2026-02-27: 2 frags</li>\n");
  // Alpha won awards on more days than the ribbon holds: it shows ten.
  const std::string alpha = PlayerPage("Alpha");
  const std::size_t at = alpha.find("<ul class=\"ribbon\">\n");
  ASSERT_NE(at, std::string::npos);
  const std::string ribbon = alpha.substr(at, alpha.find("</ul>", at) - at);
  int items = 0;
  for (std::size_t k = ribbon.find("<li>"); k != std::string::npos; k = ribbon.find("<li>", k + 1)) ++items;
  EXPECT_EQ(items, 10);
}

TEST(PlaceInContext, GroupedNumbers) {
  const struct {
    std::int64_t value;
    const char* text;
  } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1340, "1,340"}, {-1340, "-1,340"},
               {1234567, "1,234,567"}, {100000, "100,000"}};
  for (const auto& c : cases) EXPECT_EQ(vortally::GroupedNumber(c.value), c.text) << c.value;
}

TEST(PlaceInContext, Percentiles) {
  const struct {
    std::int64_t place, count;
    std::int32_t percentile;
  } cases[] = {{12, 1340, 99}, {1, 4, 75}, {4, 4, 0}, {1, 1, 0}, {670, 1340, 50},
               {0, 4, 0}, {5, 4, 0}, {1, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(vortally::PlacePercentile(c.place, c.count), c.percentile) << c.place << " of " << c.count;
  }
}

}  // namespace
