// The operator's first hour with Vortally: a site without any configuration
// is styled, Path works with or without its slash, a configuration named
// with -c must exist, --init-site writes an editable event score sample, and
// player pages of places no longer ranked disappear.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/display_tables.h"
#include "common/game_catalogue.h"
#include "statsgen/input/score_file.h"
#include "statsgen/site/score_sample.h"
#include "statsgen/stats_info.h"
#include "support/meta_text.h"
#include "support/test_support.h"

namespace vortally {
namespace {

namespace fs = std::filesystem;
using vortest::ReadFile;
using vortest::RunProgram;
using vortest::TempDir;
using vortest::WriteFile;

// Two players (Bob and Alf) on Crossfire.
const std::string kTwoPlayers = vortest::MetaHeader(vor::kModeHalfLife) +
                                vortest::FragText("20011021180801", "1@Crossfire", "Bob", "Alf", "3") +
                                vortest::SuicideText("20011021180901", "1@Crossfire", "Alf", "2");
// Three players (Bob, Alf, Zed; "bob" is Bob in another case) on two maps.
const std::string kThreePlayers =
    kTwoPlayers + vortest::FragText("20011021190902", "2@Bounce", "bob", "Zed", "1");

// The text of the first line after `start` up to the next double quote, as
// in the templates' <link ... href="\n<!--#CssFile -->\n">.
std::string Attribute(const std::string& page, const std::string& start) {
  const std::size_t at = page.find(start);
  if (at == std::string::npos) return "";
  std::size_t from = at + start.size();
  while (from < page.size() && page[from] == '\n') ++from;
  return page.substr(from, page.find('"', from) - from);
}

// Where the browser looks for the style sheet of `page`: the link resolved
// against the page's directory or its <base href>.
fs::path StyleSheetOf(const fs::path& page) {
  const std::string text = ReadFile(page);
  const std::string link = Attribute(text, "<link rel=\"stylesheet\" href=\"");
  const std::string base = Attribute(text, "<base href=\"");
  return (page.parent_path() / base / link).lexically_normal();
}

TEST(FirstHour, WithoutConfigurationEveryPageFindsTheStyleSheet) {
  TempDir dir;
  WriteFile(dir / "run.mlg", kThreePlayers);
  ASSERT_EQ(RunProgram(VORTALLY_BIN, {"--init-site"}, dir.path()).exitCode, 0);
  const auto r = RunProgram(VORTALLY_BIN, {"run.mlg"}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  for (const char* page : {"stats/VortallyMain.html", "stats/VortallyLadder.html",
                           "stats/players/VortallyPlayer0.html"}) {
    const fs::path css = StyleSheetOf(dir / page);
    EXPECT_EQ(css, (dir / "stats/vortally.css").lexically_normal()) << page;
    EXPECT_TRUE(fs::is_regular_file(css)) << page << " links " << css;
  }
}

TEST(FirstHour, PathWorksWithAndWithoutItsSlash) {
  for (const char* path : {"site", "site/", " site  "}) {
    TempDir dir;
    WriteFile(dir / "run.mlg", kThreePlayers);
    WriteFile(dir / "my.cfg", std::string("Path=") + path + "\n");
    auto r = RunProgram(VORTALLY_BIN, {"-c", "my.cfg", "--init-site"}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << path << "\n" << r.out;
    EXPECT_TRUE(fs::exists(dir / "site/headers/VortallyMainHead.html")) << path;
    r = RunProgram(VORTALLY_BIN, {"-c", "my.cfg", "run.mlg"}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << path << "\n" << r.out;
    EXPECT_NE(r.out.find(".Cfg: Path[site/] Core[Vortally] Head[Vortally]\n"), std::string::npos) << path;
    EXPECT_TRUE(fs::exists(dir / "site/VortallyMain.html")) << path;
    EXPECT_TRUE(fs::exists(dir / "site/players/VortallyPlayer2.html")) << path;
  }
}

TEST(FirstHour, ConfigurationNamedWithDashCMustExist) {
  const std::vector<std::vector<std::string>> runs = {
      {"-c", "missing.cfg", "run.mlg"},
      {"-c", "missing.cfg", "--init-site"},
  };
  for (const auto& args : runs) {
    TempDir dir;
    WriteFile(dir / "run.mlg", kThreePlayers);
    const auto r = RunProgram(VORTALLY_BIN, args, dir.path());
    EXPECT_EQ(r.exitCode, 1) << args[1] << " " << args[2];
    EXPECT_EQ(r.out, "Can't >>open<< your .cfg file...\n  <" + args[1] +
                         ">\nThe configuration named with -c must exist: no pages written.\n");
    EXPECT_FALSE(fs::exists(dir / "stats"));
    EXPECT_FALSE(fs::exists(dir / "Vorscore.cfg"));
  }
  // Without -c a missing Vortally.cfg still means the built-in settings.
  TempDir dir;
  WriteFile(dir / "run.mlg", kThreePlayers);
  ASSERT_EQ(RunProgram(VORTALLY_BIN, {"--init-site"}, dir.path()).exitCode, 0);
  const auto r = RunProgram(VORTALLY_BIN, {"run.mlg"}, dir.path());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out.rfind("Can't >>open<< your .cfg file...\n  <Vortally.cfg>\n"
                        "Using default '.' path \"./stats/\" and internal defaults!\n", 0), 0u);
}

// Reads `text` as the score file for game mode `mode`.
StatsInfo ReadScores(const std::string& text, int mode, std::string& out) {
  TempDir dir;
  HtmlPaths paths;
  paths.scoreFile = (dir / "Vorscore.cfg").string();
  WriteFile(paths.scoreFile, text);
  StatsInfo gInfo;
  gInfo.gameMode = mode;
  for (int k = 0; k < vor::kMetaFlags; ++k) gInfo.metadata[k] = vor::metadata[mode][k];
  testing::internal::CaptureStdout();
  readScorefile(paths, gInfo);
  out = testing::internal::GetCapturedStdout();
  return gInfo;
}

TEST(ScoreSample, ListsEveryEventModeInOrderWithItsBuiltInScore) {
  const std::string sample = ScoreSampleText();
  // Counter-Strike (Enhanced): events 6 and 7 are worth 3 and 5, the
  // friendly fire frag (53) costs 3, and the attacks of Counter-Strike 1.6
  // after it score 0 like the other attacks.
  EXPECT_NE(sample.find("\"Half-Life Counter-Strike (Enhanced)\"\n\"5\"   0 Assassinated the VIP\n"),
            std::string::npos);
  EXPECT_NE(sample.find("\"3\"   6 Planted the Bomb\n\"5\"   7 Defused the Bomb\n"), std::string::npos);
  EXPECT_NE(sample.find("\"-3\"  53 Friendly Fire Frag\n\"0\"   54 Attack IMI Galil\n"
                        "\"0\"   55 Attack GIAT FAMAS\n\"\"\n"),
            std::string::npos);
  EXPECT_NE(sample.find("\"Half-Life TFC (Azothoth edition)\"\n\"10\"  0 Captured.\n"), std::string::npos);

  // Read back, each block is complete: every mode that reads scores finds
  // all of its events.
  for (int mode = 0; mode < vor::kGameModes; ++mode) {
    if (vor::metadata[mode][11] == 0 && vor::metadata[mode][12] == 0) continue;
    std::string out;
    ReadScores(sample, mode, out);
    const std::string found = "Found all " + std::to_string(vor::evntNo()[mode]) + " event lines";
    EXPECT_NE(out.find(found), std::string::npos) << vor::game[mode] << "\n" << out;
  }
}

TEST(ScoreSample, AnEditedValueIsTheOneVortallyUses) {
  std::string sample = ScoreSampleText();
  const std::string planted = "\"3\"   6 Planted the Bomb\n";
  const std::size_t at = sample.find(planted);
  ASSERT_NE(at, std::string::npos);
  sample.replace(at, planted.size(), "\"12\"  6 Planted the Bomb\n");
  std::string out;
  const StatsInfo gInfo = ReadScores(sample, 47, out);
  EXPECT_EQ(gInfo.eventScore[6], 12);
  EXPECT_EQ(gInfo.eventScore[7], 5);
  EXPECT_EQ(gInfo.eventScore[53], -3);
}

TEST(ScoreSample, InitSiteWritesItToTheScoreFileAndKeepsItThen) {
  TempDir dir;
  WriteFile(dir / "my.cfg", "Path=site/\nScoreFile=my-scores.cfg\n");
  auto r = RunProgram(VORTALLY_BIN, {"-c", "my.cfg", "--init-site"}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("        Writing... <my-scores.cfg>\n"), std::string::npos);
  EXPECT_EQ(ReadFile(dir / "my-scores.cfg"), ScoreSampleText());

  WriteFile(dir / "my-scores.cfg", "// mine\n");
  r = RunProgram(VORTALLY_BIN, {"-c", "my.cfg", "--init-site"}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("        Keeping... <my-scores.cfg>\n"), std::string::npos);
  EXPECT_EQ(ReadFile(dir / "my-scores.cfg"), "// mine\n");
}

TEST(StalePlayerPages, FewerRankedPlayersRemoveOnlyTheirPages) {
  for (const std::string plDir : {"players/", ""}) {
    TempDir dir;
    const fs::path pages = dir / "site" / plDir;
    WriteFile(dir / "my.cfg", "Path=site/\nPlDir=" + plDir + "\n");
    WriteFile(dir / "three.mlg", kThreePlayers);
    WriteFile(dir / "two.mlg", kTwoPlayers);
    ASSERT_EQ(RunProgram(VORTALLY_BIN, {"-c", "my.cfg", "--init-site"}, dir.path()).exitCode, 0);
    auto r = RunProgram(VORTALLY_BIN, {"-c", "my.cfg", "three.mlg"}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ASSERT_TRUE(fs::exists(pages / "VortallyPlayer2.html"));
    // A page left from an older run, and files that only look similar.
    const std::vector<std::string> others = {"VortallyPlayer.html", "VortallyPlayerX.html",
                                             "VortallyPlayer1.html.bak", "OtherPlayer7.html", "notes.txt"};
    for (const std::string& name : others) WriteFile(pages / name, "keep\n");
    WriteFile(pages / "VortallyPlayer17.html", "old\n");

    r = RunProgram(VORTALLY_BIN, {"-c", "my.cfg", "two.mlg"}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string shown = "site/" + plDir;
    EXPECT_NE(r.out.find("        Removing... <" + shown + "VortallyPlayer2.html>\n"
                         "        Removing... <" + shown + "VortallyPlayer17.html>\n"),
              std::string::npos) << r.out;
    EXPECT_TRUE(fs::exists(pages / "VortallyPlayer0.html"));
    EXPECT_TRUE(fs::exists(pages / "VortallyPlayer1.html"));
    EXPECT_FALSE(fs::exists(pages / "VortallyPlayer2.html"));
    EXPECT_FALSE(fs::exists(pages / "VortallyPlayer17.html"));
    for (const std::string& name : others) EXPECT_EQ(ReadFile(pages / name), "keep\n") << name;
    EXPECT_TRUE(fs::exists(dir / "site/VortallyMain.html")) << plDir;
  }
}

}  // namespace
}  // namespace vortally
