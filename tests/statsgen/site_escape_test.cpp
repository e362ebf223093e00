// A whole run of the built program on a meta log whose player and map names
// hold markup: on every page those names reach they must appear escaped, and
// nowhere as markup.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/meta_text.h"
#include "support/test_support.h"

namespace {

using vortest::ReadFile;
using vortest::TempDir;
namespace fs = std::filesystem;

// One frag line of the Counter-Strike meta log: date, map run, victim,
// killer, weapon 12.
std::string Frag(const std::string& when, const std::string& map, const std::string& victim,
                 const std::string& killer) {
  return vortest::FragText(when, map, victim, killer, "12");
}

TEST(SiteEscaping, PlayerAndMapNamesReachEveryPageEscaped) {
  TempDir dir;
  const std::string script = "<script>alert(1)</script>";
  const std::string tom = "Tom & 'Jerry'";
  const std::string map1 = "1@De_<b>dust</b>";
  const std::string map2 = "2@Aztec";
  std::string log = vortest::MetaHeader(vor::kModeCounterStrike);
  log += Frag("20240101120000", map1, "Bob", script);
  log += Frag("20240101120100", map1, tom, script);
  log += Frag("20240101120200", map1, script, "Bob");
  log += Frag("20240101120300", map1, "Bob", tom);
  log += Frag("20240101130000", map2, script, tom);
  log += Frag("20240101130500", map2, tom, "Bob");
  log += Frag("20240101131000", map2, "Bob", script);
  const vortest::SiteRun site = vortest::RunSite(dir.path(), log,
                                                 "CssFile=vortally.css\n"
                                                 "BuddyMode=3\n"
                                                 "MinMapTime=1\n"
                                                 "TopWeaponMinUse=1\n");
  ASSERT_EQ(site.init.exitCode, 0) << site.init.out;
  ASSERT_EQ(site.run.exitCode, 0) << site.run.out;

  int pages = 0;
  int escapedScript = 0;
  int escapedTom = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir / "site")) {
    if (entry.path().extension() != ".html" || entry.path().parent_path().filename() == "headers") {
      continue;
    }
    ++pages;
    const std::string page = ReadFile(entry.path());
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(page.find("<script>alert"), std::string::npos) << name;
    EXPECT_EQ(page.find("<b>dust"), std::string::npos) << name;
    EXPECT_EQ(page.find("Tom & "), std::string::npos) << name;
    EXPECT_EQ(page.find("'Jerry'"), std::string::npos) << name;
    if (page.find("&lt;script&gt;alert(1)&lt;/script&gt;") != std::string::npos) ++escapedScript;
    if (page.find("Tom &amp; &#39;Jerry&#39;") != std::string::npos) ++escapedTom;
  }
  // The site pages, the four pages of each of the two periods and one page
  // per ranked player.
  EXPECT_EQ(pages, 12 + 2 * 4 + 3);
  // The names stand on the ranking, player list, matrix, top list and buddy
  // pages and on each player's own page: at least the ranking and the page.
  EXPECT_GE(escapedScript, 2);
  EXPECT_GE(escapedTom, 2);
  const std::string maps = ReadFile(dir / "site" / "VortallyMaps.html");
  EXPECT_NE(maps.find("De_&lt;b&gt;dust&lt;/b&gt;"), std::string::npos);
}

}  // namespace
