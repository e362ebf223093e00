// A whole run on a small meta log with a UTF-8, a Latin-1, a Cyrillic and a
// hostile name: the data files beside the pages, the front page's leaders,
// the names on the pages, and the Top Lists links that must all find their
// anchors.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "support/meta_text.h"
#include "support/test_support.h"

namespace {

using vortest::ReadFile;
using vortest::TempDir;
namespace fs = std::filesystem;

const std::string kJurgen = "J\xC3\xBCrgen Gr\xC3\xB6\xC3\x9F" "e";        // UTF-8
// Markup, quotes and a backslash within the 31 characters a name keeps.
const std::string kHostile = "</script><img onerror=x>\"q'\\";
const std::string kRene = "Ren\xE9";                                        // Latin-1
const std::string kIgrok = "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA";     // UTF-8 Игрок

// A frag line of the Counter-Strike meta log (columns 0 to 3 and weapon 6),
// and a suicide line (suicide type in column 4).
std::string Frag(const std::string& when, const std::string& map, const std::string& victim,
                 const std::string& killer, int weapon) {
  return vortest::FragText(when, map, victim, killer, std::to_string(weapon));
}
std::string Suicide(const std::string& when, const std::string& map, const std::string& name) {
  return vortest::SuicideText(when, map, name, "3");
}

class SiteData : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    TempDir& dir = *dir_;
    // Weapons: 1 "H&K G3/SG-1 Sniper Rifle", 10 "AK-47", 12 "Desert Eagle .50AE".
    std::string log = vortest::MetaHeader(vor::kModeCounterStrike);
    log += Frag("20240101120000", "1@de_dust2", kHostile, kJurgen, 12);
    log += Frag("20240101120100", "1@de_dust2", kHostile, kJurgen, 12);
    log += Frag("20240101120200", "1@de_dust2", kHostile, kJurgen, 12);
    log += Frag("20240101120300", "1@de_dust2", kJurgen, kHostile, 1);
    log += Frag("20240102083005", "2@cs_italy", kJurgen, kRene, 10);
    log += Suicide("20240102083100", "2@cs_italy", kRene);
    log += Frag("20240102083200", "2@cs_italy", kRene, kIgrok, 10);
    // Incidents: Jürgen 5, hostile 4, René 3, Игрок 1; the two most active
    // are ranked. Jürgen won 3 of 4 fights with the other: 75 and 25.
    const vortest::SiteRun site = vortest::RunSite(dir.path(), log,
                                                   "CssFile=vortally.css\n"
                                                   "RankedPlayers=2\n"
                                                   "IncidentBarrier=0\n"
                                                   "MinMapTime=1\n"
                                                   "TopWeaponMinUse=3\n");
    ASSERT_EQ(site.init.exitCode, 0) << site.init.out;
    ASSERT_EQ(site.run.exitCode, 0) << site.run.out;
    console_ = new std::string(site.run.out);
  }
  static void TearDownTestSuite() {
    delete dir_;
    delete console_;
  }
  static fs::path Site(const std::string& file) { return dir_->path() / "site" / file; }

  static TempDir* dir_;
  static std::string* console_;
};

TempDir* SiteData::dir_ = nullptr;
std::string* SiteData::console_ = nullptr;

TEST_F(SiteData, JsonHoldsPlayersMapsAndWeaponsEscaped) {
  const std::string json = ReadFile(Site("Vortally.json"));
  // The date of the run varies; everything after it is fixed.
  const std::string head = "{\"generated\":\"";
  ASSERT_EQ(json.substr(0, head.size()), head);
  const std::size_t game = json.find("\",\"game\":");
  ASSERT_NE(game, std::string::npos);
  // The players, as the whole log and both periods (7 and 30 days up to
  // January 2nd, 2024, which hold every line) list them.
  const std::string players =
            "\"players\":["
            "{\"name\":\"J\xC3\xBCrgen Gr\xC3\xB6\xC3\x9F" "e\",\"place\":1,\"rank\":75,"
            "\"frags\":3,\"deaths\":2,\"suicides\":0,\"events\":0,"
            "\"page\":\"players/VortallyPlayer0.html\",\"notRanked\":null},"
            "{\"name\":\"\\u003c/script\\u003e\\u003cimg onerror=x\\u003e\\\"q'\\\\\","
            "\"place\":2,\"rank\":25,\"frags\":1,\"deaths\":3,\"suicides\":0,\"events\":0,"
            "\"page\":\"players/VortallyPlayer1.html\",\"notRanked\":null},"
            "{\"name\":\"Ren\xC3\xA9\",\"place\":null,\"rank\":0,"
            // Every player has a page; the unranked ones behind the places.
            "\"frags\":1,\"deaths\":1,\"suicides\":1,\"events\":0,"
            "\"page\":\"players/VortallyPlayer2.html\","
            // Both have enough incidents for the barrier of 0, but only
            // the two most active players are ranked.
            "\"notRanked\":\"not ranked: only the 2 most active players are ranked\"},"
            "{\"name\":\"" + kIgrok + "\",\"place\":null,\"rank\":0,"
            "\"frags\":1,\"deaths\":0,\"suicides\":0,\"events\":0,"
            "\"page\":\"players/VortallyPlayer3.html\","
            "\"notRanked\":\"not ranked: only the 2 most active players are ranked\"}]";
  EXPECT_EQ(json.substr(game),
            "\",\"game\":\"Half-Life Counter-Strike\"," + players + ","
            "\"maps\":["
            "{\"map\":\"de_dust2\",\"start\":\"January 1st  12:00:00  2024\",\"frags\":4},"
            "{\"map\":\"cs_italy\",\"start\":\"January 2nd  8:30:05  2024\",\"frags\":2}],"
            "\"weapons\":["
            "{\"weapon\":\"H\\u0026K G3/SG-1 Sniper Rifle\",\"frags\":1},"
            "{\"weapon\":\"AK-47\",\"frags\":2},"
            "{\"weapon\":\"Desert Eagle .50AE\",\"frags\":3}],"
            "\"periods\":["
            "{\"days\":7,\"from\":\"2023-12-27\",\"to\":\"2024-01-02\","
            "\"ranking\":\"VortallyRanking7d.html\"," + players + "},"
            "{\"days\":30,\"from\":\"2023-12-04\",\"to\":\"2024-01-02\","
            "\"ranking\":\"VortallyRanking30d.html\"," + players + "}]}\n");
  // Nothing in the data can close the script element that carries it.
  const std::string script = ReadFile(Site("Vortally-data.js"));
  EXPECT_EQ(script, "window.vortallyData = " + json.substr(0, json.size() - 1) + ";\n");
  EXPECT_EQ(script.find('<'), std::string::npos);
  // Written through temporary files, announced like the pages.
  EXPECT_FALSE(fs::exists(Site("Vortally.json.tmp")));
  EXPECT_NE(console_->find("        Writing... <" + Site("Vortally-data.js").string() + ">\n"),
            std::string::npos);
}

TEST_F(SiteData, FrontPageLeadsWithTheRankedPlayers) {
  const std::string main = ReadFile(Site("VortallyMain.html"));
  const std::string expected =
      "<table class=\"leaders\">\n"
      "<caption>Place 1 to 2 of 2 ranked players</caption>\n"
      "<thead><tr><th>Place</th><th>Player</th><th>Rank</th><th>Frags</th><th>Deaths</th></tr>"
      "</thead>\n<tbody>\n"
      "<tr><td>1</td><td><a href=\"players/VortallyPlayer0.html\">J\xFCrgen Gr\xF6\xDF" "e</a>"
      "</td><td>75.00</td><td>3</td><td>2</td></tr>\n"
      "<tr><td>2</td><td><a href=\"players/VortallyPlayer1.html\">"
      "&lt;/script&gt;&lt;img onerror=x&gt;&quot;q&#39;\\</a>"
      "</td><td>25.00</td><td>1</td><td>3</td></tr>\n"
      "</tbody>\n</table>\n";
  EXPECT_NE(main.find(expected), std::string::npos) << main;
}

TEST_F(SiteData, NamesShowAsWrittenOnEveryPage) {
  // Jürgen on his page in Latin-1; Игрок as references and René as the
  // Latin-1 byte he came with, on the top lists that show every player.
  EXPECT_NE(ReadFile(Site("players/VortallyPlayer0.html")).find("J\xFCrgen Gr\xF6\xDF" "e"),
            std::string::npos);
  const std::string top = ReadFile(Site("VortallyTopLists.html"));
  EXPECT_NE(top.find("&#1048;&#1075;&#1088;&#1086;&#1082;"), std::string::npos);
  EXPECT_NE(top.find("Ren\xE9"), std::string::npos);
  for (const auto& entry : fs::recursive_directory_iterator(dir_->path() / "site")) {
    if (entry.path().extension() != ".html") continue;
    const std::string page = ReadFile(entry.path());
    // No UTF-8 byte pair of these names reaches a Latin-1 page.
    EXPECT_EQ(page.find("\xC3\xBC"), std::string::npos) << entry.path();
    EXPECT_EQ(page.find("\xD0\x98"), std::string::npos) << entry.path();
    EXPECT_EQ(page.find("<img onerror"), std::string::npos) << entry.path();
  }
}

TEST_F(SiteData, TopListLinksFindTheirAnchors) {
  const std::string page = ReadFile(Site("VortallyTopLists.html"));
  // Only the Desert Eagle was used 3 times by one player: the one list.
  EXPECT_NE(page.find("with it.\nJump to: and <a href=\"#TopDesert Eagle .50AE\">Desert Eagle .50AE</a>."),
            std::string::npos);
  // Every list is linked, and every link has its list.
  const auto matches = [&](const std::regex& pattern) {
    std::set<std::string> found;
    for (std::sregex_iterator it(page.begin(), page.end(), pattern), end; it != end; ++it) {
      found.insert((*it)[1]);
    }
    return found;
  };
  const std::set<std::string> anchors = matches(std::regex("<a name=\"([^\"]*)\">"));
  const std::set<std::string> links = matches(std::regex("href=\"#([^\"]*)\""));
  EXPECT_EQ(links, anchors);
  EXPECT_EQ(anchors, std::set<std::string>{"TopDesert Eagle .50AE"});
}

}  // namespace
