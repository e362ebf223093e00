// The built Vortally given broken and hostile input: meta logs that are
// empty, binary, 16-bit, cut off or full of damaged fields, numbers beyond
// 32 bits, a 50 MB line, and templates, configuration and score files that
// cannot be read. Each case ends with a clear outcome, and a failing run
// leaves every page it did not finish as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/game_catalogue.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using vortest::ReadFile;
using vortest::RunProgram;
using vortest::RunResult;
using vortest::TempDir;
using vortest::WriteFile;

std::string Header(int mode) {
  std::string text = std::string(vor::game[mode]) + "\n";
  for (int k = 0; k < vor::kMetaFlags; ++k) text += std::to_string(vor::metadata[mode][k]) + "\t";
  return text + "\n";
}

const char kFrags[] =
    "20011021180030\t1@Crossfire\tBarney\tGordon\t\t\t0\t\t\t\t\t\t\t\n"
    "20011021180044\t1@Crossfire\tGordon\tAdrian\t\t\t3\t\t\t\t\t\t\t\n"
    "20011021180102\t1@Crossfire\tAdrian\tBarney\t\t\t2\t\t\t\t\t\t\t\n";

// A directory with the default site (templates below ./stats/headers/).
class Site {
 public:
  Site() {
    const RunResult init = RunProgram(VORTALLY_BIN, {"--init-site"}, dir_.path());
    EXPECT_EQ(init.exitCode, 0) << init.out;
  }
  fs::path operator/(const std::string& name) const { return dir_ / name; }
  fs::path page(const std::string& stem) const { return dir_ / "stats" / ("Vortally" + stem + ".html"); }
  fs::path head(const std::string& stem) const {
    return dir_ / "stats" / "headers" / ("Vortally" + stem + "Head.html");
  }
  RunResult run(const std::string& metaLog, const std::vector<std::string>& options = {}) const {
    std::vector<std::string> args = options;
    args.push_back(metaLog);
    return RunProgram(VORTALLY_BIN, args, dir_.path());
  }
  // Every file below stats/ that is a page or a left-over temporary file.
  std::vector<fs::path> outputs() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir_ / "stats"))
      if (entry.is_regular_file() && entry.path().parent_path().filename() != "headers") files.push_back(entry.path());
    return files;
  }
  std::vector<fs::path> leftovers() const {
    std::vector<fs::path> temps;
    for (const fs::path& file : outputs())
      if (file.extension() == ".tmp") temps.push_back(file);
    return temps;
  }

 private:
  TempDir dir_;
};

TEST(HostileMetaLog, FatalShapesEndWithTheirMessageAndWriteNoPage) {
  std::string wide = "\xFF\xFE";
  for (char c : Header(1) + kFrags) {
    wide.push_back(c);
    wide.push_back('\0');
  }
  std::string garbage;
  std::uint32_t state = 99;
  for (int i = 0; i < 5000; ++i) {
    state = state * 1103515245u + 12345u;
    garbage.push_back(static_cast<char>(state >> 23));
  }
  std::string loneCr = Header(1) + kFrags;
  for (char& c : loneCr)
    if (c == '\n') c = '\r';
  const std::string sorry = "        Sorry dude... The meta log file is empty... exiting!\n\n";
  const std::string unknown = "Err-readMetaData: No known game type recognised!\n";
  struct Case {
    const char* name;
    std::string metaLog;
    std::string message;
  };
  const Case cases[] = {
      {"empty file", "", sorry},
      {"header only", Header(1), sorry},
      {"binary garbage", garbage, unknown},
      {"16-bit text", wide, unknown},
      {"lone CR line ends", loneCr, unknown},
      {"flag line of 12 values", "Half-Life\n1\t1\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t\n" + std::string(kFrags),
       "Err-readMetaData: Not enough Meta Log entries! 12!=13\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Site site;
    WriteFile(site / "x.mlg", c.metaLog);
    const RunResult run = site.run("x.mlg");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    EXPECT_TRUE(site.outputs().size() == 3u) << "only the style sheet, the site script and the sample configuration";
  }
}

TEST(HostileMetaLog, DamagedLinesAreSkippedOrRepairedAndTheRestCounted) {
  Site site;
  std::string log = Header(1) + kFrags;
  // CRLF line end.
  log += "20011021180130\t1@Crossfire\tAdrian\tGordon\t\t\t4\t\t\t\t\t\t\t\r\n";
  // NUL bytes in a name: the name is Barney.
  log += std::string("20011021180140\t1@Crossfire\tBar") + '\0' + "ney\tGordon\t\t\t1\t\t\t\t\t\t\t\n";
  // Numbers beyond 32 bits and negative indexes in every numeric column.
  log += "99999999999999999\t99999999999@Crossfire\tAdrian\tBarney\t-5\t99999999999\t-99999999999\t"
         "4294967296\t-1\t99999999999\t-99999999999\t99999999999\t-2\t\n";
  // A name of 50 MB.
  log += "20011021180200\t1@Crossfire\t" + std::string(50'000'000, 'a') + "\tGordon\t\t\t1\t\t\t\t\t\t\t\n";
  // The last line, cut off in the middle.
  log += "20011021180300\t1@Crossfire\tGor";
  WriteFile(site / "x.mlg", log);

  const RunResult run = site.run("x.mlg");
  EXPECT_EQ(run.exitCode, 0) << run.out.substr(0, 2000);
  for (const std::string& expected : {
           std::string("Tab-Warning: 20011021180300\t1@Crossfire\tGor (line skipped)\n"),
           std::string("Warning: <x.mlg> line 7: NUL bytes are no text; they were dropped.\n"),
           std::string("Parse1: Frag Lines 7\n"),
           std::string("  Warning: Name is longer than 31 characters: 50000000\n    Trimmed  \"" +
                       std::string(31, 'a') + "\"\n"),
           std::string("        Number of unique Player Names 4\n"),
       }) {
    EXPECT_NE(run.out.find(expected), std::string::npos) << expected;
  }
  const std::string main = ReadFile(site.page("Main"));
  EXPECT_NE(main.find("</html>"), std::string::npos);
  for (const fs::path& page : site.outputs()) EXPECT_EQ(ReadFile(page).find('\0'), std::string::npos) << page;
}

TEST(HostileMetaLog, TimeSpansBeyond32BitsStopAtTheLimit) {
  // Two map runs from the year 1 to the year 9999: each span, and their sum,
  // stop at the largest long, 2147483647 seconds = 24855 days (2147472000 s)
  // and 11647 seconds = 3 hours, 14 minutes, 7 seconds.
  Site site;
  WriteFile(site / "x.mlg", Header(1) +
                                "00010101000000\t1@Dm1\tBob\tAlf\t\t\t1\t\t\t\t\t\t\t\n"
                                "99991231235959\t1@Dm1\tAlf\tBob\t\t\t1\t\t\t\t\t\t\t\n"
                                "00010101000000\t2@Dm2\tBob\tAlf\t\t\t1\t\t\t\t\t\t\t\n"
                                "99991231235959\t2@Dm2\tAlf\tBob\t\t\t1\t\t\t\t\t\t\t\n");
  const RunResult run = site.run("x.mlg");
  EXPECT_EQ(run.exitCode, 0);
  const std::string main = ReadFile(site.page("Main"));
  const std::string limit = "        <td nowrap class=text>24855 Days, 03:14'07 Hours&nbsp;</td></tr>\n";
  EXPECT_NE(main.find("Up time</td>\n" + limit), std::string::npos);
  EXPECT_NE(main.find("Map time</td>\n" + limit), std::string::npos);
}

// Meta lines whose every field is drawn from damaged values: empty, negative,
// beyond 32 bits, garbage bytes, names of any length and the other player's
// name. Every game mode's tables must cope with whatever indexes they read.
std::string RandomMetaLog(int mode, std::uint32_t seed) {
  std::uint32_t state = seed;
  const auto next = [&state](std::uint32_t n) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % n;
  };
  const std::vector<std::string> numbers = {"",   "0",          "1",           "2",           "3",
                                            "7",  "13",         "53",          "63",          "64",
                                            "-1", "-7",         "2147483647",  "-2147483648", "99999999999",
                                            "x",  "-99999999999", "139",       "101",         "2120"};
  const std::vector<std::string> names = {"Alf", "alf", "Bob", "Cy", "Dee", "", std::string(40, 'n'), "\xE9\xFF\x80",
                                          "<b>&amp;", "Eve", "Fay", "Gus"};
  const std::vector<std::string> dates = {"20011021180801", "20011021235959", "", "99999999999999999", "-1",
                                          "2001", "00000000000000", "20011321256161", "zz"};
  std::string log = Header(mode);
  for (int i = 0; i < 3000; ++i) {
    log += dates[next(static_cast<std::uint32_t>(dates.size()))] + "\t";
    log += std::to_string(static_cast<int>(next(40)) - 2) + "@" + names[next(static_cast<std::uint32_t>(names.size()))] + "\t";
    log += names[next(static_cast<std::uint32_t>(names.size()))] + "\t";
    log += names[next(static_cast<std::uint32_t>(names.size()))] + "\t";
    for (int k = 4; k < 13; ++k) log += numbers[next(static_cast<std::uint32_t>(numbers.size()))] + "\t";
    log += "\n";
  }
  return log;
}

TEST(HostileMetaLog, RandomDamagedFieldsInEveryColumn) {
  for (int mode : {0, 1, 14, 16, 24, 45, 47}) {
    for (const bool ladder : {false, true}) {
      SCOPED_TRACE(std::string(vor::gameopt[mode]) + (ladder ? " ladder" : ""));
      Site site;
      WriteFile(site / "x.mlg", RandomMetaLog(mode, 7u + static_cast<std::uint32_t>(mode)));
      const RunResult run = site.run("x.mlg", ladder ? std::vector<std::string>{"-l"} : std::vector<std::string>{});
      EXPECT_EQ(run.exitCode, 0) << run.out.substr(run.out.size() > 3000 ? run.out.size() - 3000 : 0);
      EXPECT_NE(ReadFile(site.page("Main")).find("</html>"), std::string::npos);
      EXPECT_TRUE(site.leftovers().empty());
    }
  }
}

TEST(HostileSite, UnreadableTemplateEndsTheRunAndLeavesOldPagesWhole) {
  struct Case {
    const char* name;
    void (*damage)(const fs::path& head);
    std::string message;
  };
  const Case cases[] = {
      {"template is a directory",
       [](const fs::path& head) {
         fs::remove(head);
         fs::create_directory(head);
       },
       "Error during subHead read...\n\n"},
      {"template is a dangling link",
       [](const fs::path& head) {
         fs::remove(head);
         fs::create_symlink("nowhere.html", head);
       },
       "Can't >>open<< read your subHeader file...\n  <./stats/headers/VortallyWeaponsHead.html>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Site site;
    WriteFile(site / "one.mlg", Header(1) + kFrags);
    ASSERT_EQ(site.run("one.mlg").exitCode, 0);
    const std::string oldMain = ReadFile(site.page("Main"));
    const std::string oldWeapons = ReadFile(site.page("Weapons"));
    const std::string oldMaps = ReadFile(site.page("Maps"));

    // A second run over more frags, whose third page (Weapons) cannot be
    // made: no page of it is put in place, not even Main and Ranking,
    // which come before Weapons and were written.
    c.damage(site.head("Weapons"));
    WriteFile(site / "two.mlg",
              Header(1) + kFrags + "20011021190000\t2@Bounce\tZed\tGordon\t\t\t1\t\t\t\t\t\t\t\n");
    const RunResult run = site.run("two.mlg");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("        Writing... <./stats/VortallyRanking.html>\n"), std::string::npos);
    EXPECT_EQ(ReadFile(site.page("Main")), oldMain);
    EXPECT_EQ(ReadFile(site.page("Weapons")), oldWeapons);
    EXPECT_EQ(ReadFile(site.page("Maps")), oldMaps);
    EXPECT_TRUE(site.leftovers().empty());
  }
}

// A full disk itself: site_publish_test.cpp (SitePublish.FullDisk...).
// The temporary file of a page as earlier versions named it ("<page>.tmp")
// is a leftover of a killed run: removed, even when it leads to a device
// that is always full, and never written through.
TEST(HostileSite, OldTemporaryNameLeadingToAFullDeviceIsRemovedNotWritten) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Site site;
  WriteFile(site / "x.mlg", Header(1) + kFrags);
  ASSERT_EQ(site.run("x.mlg").exitCode, 0);
  const std::string oldWeapons = ReadFile(site.page("Weapons"));
  fs::create_symlink("/dev/full", site.page("Weapons").string() + ".tmp");
  WriteFile(site / "x.mlg", Header(1) + kFrags + "20011021190000\t2@Bounce\tZed\tGordon\t\t\t1\t\t\t\t\t\t\t\n");
  const RunResult run = site.run("x.mlg");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("        Removed 1 temporary files left by an earlier run\n"), std::string::npos) << run.out;
  EXPECT_NE(ReadFile(site.page("Weapons")), oldWeapons);
  EXPECT_FALSE(fs::exists(fs::symlink_status(site.page("Weapons").string() + ".tmp")));
}

TEST(HostileSite, ConfigurationOrScoreFileThatCannotBeReadEndsTheRun) {
  {
    SCOPED_TRACE("configuration file is a directory");
    Site site;
    fs::create_directory(site / "dir.cfg");
    WriteFile(site / "x.mlg", Header(1) + kFrags);
    const RunResult run = site.run("x.mlg", {"-c", "dir.cfg"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("Error during .cfg <dir.cfg> read..."), std::string::npos) << run.out;
  }
  {
    SCOPED_TRACE("event score file is a directory");
    Site site;
    fs::create_directory(site / "scores");
    WriteFile(site / "s.cfg", "ScoreFile= ./scores\n");
    WriteFile(site / "x.mlg", Header(47) + "20011021180030\t1@De_dust\tBea\tAlf\t\t\t3\t\t\t101\t201\t\t\t\n");
    const RunResult run = site.run("x.mlg", {"-c", "s.cfg"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("Error during .cfg <./scores> read... exiting"), std::string::npos) << run.out;
  }
}

}  // namespace
