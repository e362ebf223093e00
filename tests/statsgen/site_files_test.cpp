// The default site: the compiled-in copy matches site/, the templates use
// every key with a function and link every page, and --init-site never
// overwrites a file.
#include "statsgen/site/site_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "statsgen/input/config.h"
#include "statsgen/stats_info.h"
#include "statsgen/site/templates.h"
#include "support/test_support.h"
#include "console_capture.h"

namespace vortally {
namespace {

using vortest::ReadFile;
using vortest::SplitLines;
using vortest::TempDir;
using vortest::WriteFile;
namespace fs = std::filesystem;

// Directory of the default site in the source tree; the compiled-in copy must match it byte for
// byte.
const fs::path kSiteDir = fs::path(VOR_SOURCE_DIR) / "site";

// Builds the installed path of one page's template from its entry in pagelist: an entry "Ranking"
// gives "headers/VortallyRankingHead.html".
std::string TemplateName(int page) {
  return std::string("headers/Vortally") + pagelist[page] + "Head.html";
}

// Looks the name up in DefaultSiteFiles one by one. An unknown name records a non-fatal failure
// and returns an empty string, so the caller's own comparison fails as well and the test goes on.
std::string Compiled(const std::string& name) {
  for (const SiteFile& file : DefaultSiteFiles()) {
    if (file.name == name) return std::string(file.text);
  }
  ADD_FAILURE() << "not compiled in: " << name;
  return "";
}

// Files on disk ending in "Head.html" are templates and are compiled in under "headers/"; the rest
// keep their bare names. The set comparison further down then rules out compiled files that have
// no source as well as sources that were never compiled.
TEST(DefaultSite, CompiledCopyMatchesTheSiteDirectory) {
  std::set<std::string> onDisk;
  for (const auto& entry : fs::directory_iterator(kSiteDir)) {
    const std::string name = entry.path().filename().string();
    // The suffix alone decides where a file goes, so a new template must keep the "Head.html"
    // ending.
    const bool isTemplate = name.ends_with("Head.html");
    const std::string target = isTemplate ? "headers/" + name : name;
    onDisk.insert(target);
    EXPECT_EQ(Compiled(target), ReadFile(entry.path()))
        << target << " differs: run cmake -P cmake/site_files.cmake";
  }
  std::set<std::string> compiled;
  for (const SiteFile& file : DefaultSiteFiles()) compiled.insert(std::string(file.name));
  EXPECT_EQ(compiled, onDisk);
  // One template per page, the style sheet and the sample configuration.
  for (int page = 0; page < kPageCount; ++page) EXPECT_TRUE(compiled.contains(TemplateName(page)));
  EXPECT_TRUE(compiled.contains("vortally.css"));
  EXPECT_TRUE(compiled.contains("vortally-sample.cfg"));
}

// ASSERT_LT leaves the test at the first byte at or above 0x80. Any non-ASCII text would depend on
// the encoding the HTML pages declare, which is ISO-8859-1.
TEST(DefaultSite, FilesAreAsciiAndTemplatesDeclareLatin1) {
  for (const SiteFile& file : DefaultSiteFiles()) {
    for (char c : file.text) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << file.name;
    if (file.name.ends_with(".html")) {
      EXPECT_NE(file.text.find("<meta charset=\"ISO-8859-1\">"), std::string_view::npos)
          << file.name;
    }
  }
}

// Key 0 is in the silent set but may still appear, since templates use it for comments. Every
// other key must either appear in some template or be listed here.
TEST(DefaultSite, TemplatesUseEveryKeyWithAFunction) {
  // Keys that write nothing to a page: the comment, the five without a
  // function (they only complain on the console) and the spare ones.
  const std::set<int> silent = {0, 7, 8, 11, 15, 16, 48, 63, 64, 65, 66, 68, 69};
  std::set<int> used;
  for (int page = 0; page < kPageCount; ++page) {
    for (const std::string& line : SplitLines(Compiled(TemplateName(page)))) {
      // Only lines that start with keyline are key lines. The keyword follows that prefix
      // directly, and a negative result from FindKeyWord means the template names a key the
      // program does not know.
      if (!line.starts_with(keyline)) continue;
      const int key = FindKeyWord(std::string_view(line).substr(std::string_view(keyline).size()));
      ASSERT_GE(key, 0) << TemplateName(page) << ": " << line;
      EXPECT_TRUE(key == 0 || !silent.contains(key)) << TemplateName(page) << ": " << line;
      used.insert(key);
    }
  }
  // Checks the keys against the whole key range, so any key added later must be used by a template
  // or added to the silent set.
  for (int key = 0; key < kKeyCount; ++key) {
    if (!silent.contains(key)) {
      EXPECT_TRUE(used.contains(key)) << "unused: " << keylist[key];
    }
  }
}

// Each template must link back to VortallyMain.html and hold each of these 11 link keys as a whole
// line of its own, closing marker and newline included.
TEST(DefaultSite, EveryPageLinksEveryOtherPage) {
  const char* const linkKeys[] = {"LinkRanking", "LinkWeapons", "LinkMaps",    "LinkTopLists",
                                  "LinkSuicides", "LinkEvents", "LinkRoles",  "LinkBuddies",
                                  "LinkMatrix",  "LinkPlayers", "LinkLadder"};
  for (int page = 0; page < kPageCount; ++page) {
    const std::string text = Compiled(TemplateName(page));
    EXPECT_NE(text.find("<a href=\"VortallyMain.html\">"), std::string::npos) << page;
    for (const char* key : linkKeys) {
      EXPECT_NE(text.find(std::string(keyline) + key + " -->\n"), std::string::npos)
          << TemplateName(page) << " lacks " << key;
    }
  }
  // The ranking links the player pages; player pages resolve their links
  // and style sheet from the site directory.
  EXPECT_NE(Compiled(TemplateName(1)).find("<!--#TableRankingSummary"), std::string::npos);
  // kPlayerPage is the template of the pages written into the player subdirectory, one level below
  // the other pages.
  EXPECT_NE(Compiled(TemplateName(kPlayerPage)).find("<base href=\"../\">"), std::string::npos);
}

// A setting passes if it starts with any keyword in cfgKeyWords. Blank lines and lines starting
// with "//" are skipped, and more than 20 settings must remain.
TEST(DefaultSite, SampleConfigurationUsesKnownKeywords) {
  int settings = 0;
  for (const std::string& line : SplitLines(Compiled("vortally-sample.cfg"))) {
    if (line.empty() || line.starts_with("//")) continue;
    bool known = false;
    for (const std::string_view keyword : cfgKeyWords) known = known || line.starts_with(keyword);
    EXPECT_TRUE(known) << line;
    ++settings;
  }
  EXPECT_GT(settings, 20);

  // Read as a configuration file it gives the style sheet link the pages use.
  TempDir dir;
  // readCFGfile fills both the paths and the statistics settings. Its console output is captured
  // and thrown away.
  HtmlPaths paths;
  StatsInfo gInfo;
  paths.cfgFile = (dir / "sample.cfg").string();
  WriteFile(paths.cfgFile, Compiled("vortally-sample.cfg"));
  vortest::ConsoleCapture capture;
  readCFGfile(paths, gInfo);
  capture.take();
  EXPECT_EQ(gInfo.cssFile, "vortally.css");
  // Besides the style sheet, the sample keeps the output, template and player directories at these
  // values and leaves the table attributes empty.
  EXPECT_EQ(paths.Path, "./stats/");
  EXPECT_EQ(paths.SubDir, "headers/");
  EXPECT_EQ(paths.PlDir, "players/");
  EXPECT_EQ(gInfo.tableAttributes, "");
}

// A template and a style sheet already in place must survive the call untouched. Every other
// default file is written and the players directory is created.
TEST(InitSite, WritesTheDefaultSiteAndNeverOverwrites) {
  TempDir dir;
  // The messages show out + "/vortally.css", so InitSite adds the separator itself. The second
  // call passes a trailing "/" and must reach the same directory.
  const std::string out = (dir / "stats").string();  // no trailing "/"
  const auto edited = dir / "stats" / "headers" / "VortallyMainHead.html";
  fs::create_directories(edited.parent_path());
  WriteFile(edited, "my own template\n");
  WriteFile(dir / "stats" / "vortally.css", "body{}\n");

  vortest::ConsoleCapture capture;
  EXPECT_EQ(InitSite(out), 0);
  // The second take must lack "Writing..." while this one holds it, so take returns only what was
  // printed since the previous call.
  const std::string first = capture.take();
  EXPECT_EQ(ReadFile(edited), "my own template\n");
  EXPECT_EQ(ReadFile(dir / "stats" / "vortally.css"), "body{}\n");
  EXPECT_NE(first.find("        Keeping... <" + out + "/vortally.css>\n"), std::string::npos);
  EXPECT_NE(first.find("        Writing... <" + out + "/headers/VortallyRankingHead.html>\n"),
            std::string::npos);
  for (const SiteFile& file : DefaultSiteFiles()) {
    if (file.name == "vortally.css" || file.name == "headers/VortallyMainHead.html") continue;
    EXPECT_EQ(ReadFile(dir / "stats" / std::string(file.name)), file.text) << file.name;
  }
  EXPECT_TRUE(fs::is_directory(dir / "stats" / "players"));

  // A second run finds every file and writes none.
  const auto written = dir / "stats" / "headers" / "VortallyRankingHead.html";
  WriteFile(written, "edited after the first run\n");
  // A file edited after the first run counts as present and is left alone, which is why no
  // "Writing..." line may appear.
  EXPECT_EQ(InitSite(out + "/"), 0);
  const std::string second = capture.take();
  EXPECT_EQ(second.find("Writing..."), std::string::npos);
  EXPECT_EQ(ReadFile(written), "edited after the first run\n");
}

// A regular file already sits where the directory should go, so it cannot be created. The call
// returns 1 and names the path.
TEST(InitSite, FailsWhenTheDirectoryCannotBeMade) {
  TempDir dir;
  WriteFile(dir / "plain-file", "x");
  vortest::ConsoleCapture capture;
  EXPECT_EQ(InitSite((dir / "plain-file").string()), 1);
  EXPECT_NE(capture.take().find("plain-file"), std::string::npos);
}

}  // namespace
}  // namespace vortally
