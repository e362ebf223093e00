// Vortally's command line: options, usage and exit codes, and whole runs of
// the built program in a temporary directory.
#include "statsgen/driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/meta_text.h"
#include "support/test_support.h"
#include "console_capture.h"

namespace vortally {
namespace {

// Tests the Vortally command line in two ways. ParseCommandLine is called in-process through
// parse(), which puts the program name first, builds a null-terminated argv and captures the
// console text. The built binary is run through RunProgram in a fresh temporary directory, and the
// tests check its exit code, stdout, stderr and the files it creates. Runs that must get past the
// site checks call --init-site first in the same directory, so the templates exist before the meta
// log is read.
const char* const kUsageStart = "Usage: Vortally [-c CONFIG] [-l] [-u] METALOG\n";
// The lines run from 18:08:01 to 19:09:02, which gives the "Up Time: 1:01'01" that
// WholeRunWritesTheSite expects.
std::string MetaLog() {
  return vortest::MetaHeader(vor::kModeHalfLife) +
         vortest::FragText("20011021180801", "1@Crossfire", "Bob", "Alf", "3") +
         vortest::SuicideText("20011021180901", "1@Crossfire", "Alf", "2") +
         vortest::FragText("20011021190902", "2@Bounce", "bob", "Zed", "1");
}

// What one parse() call returns: the parser's verdict, the options it filled in and everything it
// printed.
struct Parsed {
  CommandLineResult result;
  CommandLine options;
  std::string out;
};

// The args vector is taken by value so the program name can be inserted. The argv entries point
// into those strings, so args must outlive the parse call. argv ends with nullptr like a real one,
// but argc does not count it.
Parsed parse(std::vector<std::string> args) {
  args.insert(args.begin(), "Vortally");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  Parsed p;
  vortest::ConsoleCapture capture;
  // After the insert, args.size() includes "Vortally", so {"run.mlg"} gives argc 2.
  p.result = ParseCommandLine(static_cast<int>(args.size()), argv.data(), p.options);
  p.out = capture.take();
  return p;
}

TEST(CommandLine, OptionsAndMetaLog) {
  // A bare meta log shows the defaults: Vortally.cfg and both flags off.
  Parsed p = parse({"run.mlg"});
  EXPECT_EQ(p.result, CommandLineResult::kRun);
  EXPECT_EQ(p.options.cfgFile, "Vortally.cfg");
  EXPECT_EQ(p.options.metaLog, "run.mlg");
  EXPECT_FALSE(p.options.ladder);
  EXPECT_FALSE(p.options.showUnused);

  // Options may come after the meta log, as "-u" does here, and a clean parse prints nothing.
  p = parse({"-l", "-c", "my.cfg", "run.mlg", "-u"});
  EXPECT_EQ(p.result, CommandLineResult::kRun);
  EXPECT_EQ(p.options.cfgFile, "my.cfg");
  EXPECT_EQ(p.options.metaLog, "run.mlg");
  EXPECT_TRUE(p.options.ladder);
  EXPECT_TRUE(p.options.showUnused);
  EXPECT_EQ(p.out, "");

  // "--" ends the options, so a name that starts with a dash becomes the meta log.
  p = parse({"--", "-odd.mlg"});
  EXPECT_EQ(p.result, CommandLineResult::kRun);
  EXPECT_EQ(p.options.metaLog, "-odd.mlg");

  // --init-site is a run that needs no meta log.
  p = parse({"--init-site"});
  EXPECT_EQ(p.result, CommandLineResult::kRun);
  EXPECT_TRUE(p.options.initSite);
}

TEST(CommandLine, Problems) {
  // Every case must give kUsageError and exactly this text. Note that "-l" alone still lacks a
  // log, the long form "--ladder" is unknown, and a trailing "-c" has no file name.
  const struct { std::vector<std::string> args; const char* message; } cases[] = {
      {{}, "Vortally: no meta log given\n"},
      {{"-l"}, "Vortally: no meta log given\n"},
      {{"-x", "run.mlg"}, "Vortally: unknown option -x\n"},
      {{"--ladder", "run.mlg"}, "Vortally: unknown option --ladder\n"},
      {{"run.mlg", "-c"}, "Vortally: option -c needs a file name\n"},
      {{"a.mlg", "b.mlg"}, "Vortally: only one meta log per run (b.mlg)\n"},
  };
  for (const auto& c : cases) {
    const Parsed p = parse(c.args);
    EXPECT_EQ(p.result, CommandLineResult::kUsageError) << c.message;
    EXPECT_EQ(p.out, c.message);
  }
}

TEST(VortallyProgram, UsageAndVersion) {
  vortest::TempDir dir;
  for (const char* help : {"-h", "--help"}) {
    const auto r = vortest::RunProgram(VORTALLY_BIN, {help}, dir.path());
    EXPECT_EQ(r.exitCode, 0);
    // rfind(prefix, 0) == 0 means the output starts with the usage line.
    EXPECT_EQ(r.out.rfind(kUsageStart, 0), 0u);
    EXPECT_EQ(r.err, "");
  }
  for (const char* version : {"-V", "--version"}) {
    const auto r = vortest::RunProgram(VORTALLY_BIN, {version}, dir.path());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Vortally v5.21  21.10.01 18:08\n");
  }
  // A wrong call exits 1 and shows the usage somewhere in stdout, not necessarily at the start.
  const std::vector<std::vector<std::string>> wrong = {{}, {"-q", "x.mlg"}, {"a.mlg", "b.mlg"}};
  for (const auto& args : wrong) {
    const auto r = vortest::RunProgram(VORTALLY_BIN, args, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find(kUsageStart), std::string::npos);
    EXPECT_EQ(r.err, "");
  }
  // Nothing was written for any of them.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(VortallyProgram, MissingMetaLogAndEmptyMetaLog) {
  vortest::TempDir dir;
  auto r = vortest::RunProgram(VORTALLY_BIN, {"missing.mlg"}, dir.path());
  EXPECT_EQ(r.exitCode, 1);
  // Without Vortally.cfg, the defaults notice comes first and the run still goes on to try the
  // meta log.
  EXPECT_EQ(r.out.rfind("Can't >>open<< your .cfg file...\n  <Vortally.cfg>\n"
                        "Using default '.' path \"./stats/\" and internal defaults!\n", 0), 0u);
  EXPECT_NE(r.out.find("Can't >>open<< your .mlg file...\n  <missing.mlg>\n"), std::string::npos);

  vortest::WriteFile(dir / "empty.mlg", "");
  // The site is created first, so the failure below comes from the empty log and not from a
  // missing site.
  ASSERT_EQ(vortest::RunProgram(VORTALLY_BIN, {"--init-site"}, dir.path()).exitCode, 0);
  r = vortest::RunProgram(VORTALLY_BIN, {"empty.mlg"}, dir.path());
  EXPECT_EQ(r.exitCode, 1);
  // An empty file has no header, so the game mode is reported as -1.
  EXPECT_NE(r.out.find(".mlg: Game Mode [-1]\n"), std::string::npos);
  EXPECT_NE(r.out.find("Parse1: Frag Lines 0\n        Sorry dude..."), std::string::npos);
  EXPECT_EQ(r.err, "");
}

TEST(VortallyProgram, ConfigurationFromTheCommandLine) {
  vortest::TempDir dir;
  vortest::WriteFile(dir / "site.cfg", "RankedPlayers=10\nPath=out/\n");
  vortest::WriteFile(dir / "run.mlg", "Half-Life\n");
  const auto r = vortest::RunProgram(VORTALLY_BIN, {"-c", "site.cfg", "run.mlg"}, dir.path());
  EXPECT_EQ(r.exitCode, 1);  // no data lines
  EXPECT_EQ(r.out.find("Can't >>open<< your .cfg file"), std::string::npos);
  // These echo lines show that site.cfg was read: Ranked[10] and Path[out/] come from the file.
  EXPECT_NE(r.out.find(".Cfg: Ranked[10] Matrix[10] Width[180]\n"), std::string::npos);
  EXPECT_NE(r.out.find(".Cfg: Path[out/] Core[Vortally] Head[Vortally]\n"), std::string::npos);
}

TEST(VortallyProgram, WholeRunWritesTheSite) {
  vortest::TempDir dir;
  vortest::WriteFile(dir / "run.mlg", MetaLog());
  auto r = vortest::RunProgram(VORTALLY_BIN, {"--init-site"}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  // With no Path=, the pages go to the default stats/ directory that --init-site created.
  r = vortest::RunProgram(VORTALLY_BIN, {"-l", "-u", "run.mlg"}, dir.path());
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("        Number of unique Player Names 3\n"), std::string::npos);
  EXPECT_NE(r.out.find("        Up Time: 1:01'01 Hours\n"), std::string::npos);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(std::filesystem::exists(dir / "stats" / "VortallyMain.html"));
  // Player pages are numbered from 0.
  EXPECT_TRUE(std::filesystem::exists(dir / "stats" / "players" / "VortallyPlayer0.html"));
}

// Operator mistakes stop the run before the analysis and name the fix.
TEST(VortallyProgram, MistakesNameWhatIsWrongAndTheFix) {
  // Each case is checked as a substring of stdout, so the message may sit among other output.
  struct Case {
    const char* what;
    std::string cfg;                // written as site.cfg, or as vortally.cfg when `args` has no -c
    std::vector<std::string> args;  // run in a directory holding run.mlg and logs/
    bool initSite;                  // --init-site before the run
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a directory as the meta log", "Path=out/\n", {"-c", "site.cfg", "logs"}, true,
       "Can't >>open<< your .mlg file...\n  <logs>\n"
       "  This is a directory: name the meta log (.mlg) that Vorprep wrote in it.\n"},
      {"no site directory", "Path=out/\n", {"-c", "site.cfg", "run.mlg"}, false,
       "Vortally: the site directory <out/> (Path=) does not exist; create it with its templates:\n"
       "  Vortally -c site.cfg --init-site\n"},
      {"the configuration in other letter case", "Path=out/\n", {"run.mlg"}, false,
       "Vortally: there is no Vortally.cfg here, but vortally.cfg: name it with -c vortally.cfg\n"},
      {"a page stem that climbs", "Path=out/\nCore=../../x\n", {"-c", "site.cfg", "run.mlg"}, true,
       "Vortally: Core=../../x may not hold \"/\" or \"..\": it begins the file names inside Path=; no pages "
       "written.\n"},
      {"a page stem with a slash", "Path=out/\nCore=sub/x\n", {"-c", "site.cfg", "run.mlg"}, true,
       "Vortally: Core=sub/x may not hold \"/\" or \"..\": it begins the file names inside Path=; no pages "
       "written.\n"},
      {"a template stem that climbs", "Path=out/\nHead=..\n", {"-c", "site.cfg", "run.mlg"}, true,
       "Vortally: Head=.. may not hold \"/\" or \"..\": it begins the file names inside Path=; no pages "
       "written.\n"},
  };
  for (const Case& c : cases) {
    vortest::TempDir dir;
    std::filesystem::create_directories(dir / "logs");
    vortest::WriteFile(dir / "run.mlg", MetaLog());
    // The file name depends on whether -c comes first. The letter-case case relies on this: it
    // writes vortally.cfg while the default lookup is Vortally.cfg.
    const bool named = c.args.front() == "-c";
    vortest::WriteFile(dir / (named ? "site.cfg" : "vortally.cfg"), c.cfg);
    if (c.initSite) {
      // --init-site always names site.cfg, so it only runs in cases whose args also use -c
      // site.cfg.
      ASSERT_EQ(vortest::RunProgram(VORTALLY_BIN, {"-c", "site.cfg", "--init-site"}, dir.path()).exitCode, 0);
    }
    const auto r = vortest::RunProgram(VORTALLY_BIN, c.args, dir.path());
    EXPECT_EQ(r.exitCode, 1) << c.what;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.what << "\n" << r.out;
    // The mistake must be reported by its own message and not through the generic "Error during"
    // path.
    EXPECT_EQ(r.out.find("Error during"), std::string::npos) << c.what << "\n" << r.out;
    // Stopped before the analysis: no statistics, no page.
    EXPECT_EQ(r.out.find("Number of unique Player Names"), std::string::npos) << c.what;
    // The page checks run even in cases that never created out/, so none of them can leave a front
    // page behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "out" / "VortallyMain.html")) << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir / "x.html")) << c.what;
  }
  // A site without its templates.
  vortest::TempDir dir;
  vortest::WriteFile(dir / "run.mlg", MetaLog());
  // Path=out has no trailing slash, yet the message below shows <out/>, so the path is reported
  // with a slash.
  vortest::WriteFile(dir / "site.cfg", "Path=out\n");
  // The site directory exists but --init-site never ran, so headers/ is missing.
  std::filesystem::create_directories(dir / "out");
  const auto r = vortest::RunProgram(VORTALLY_BIN, {"-c", "site.cfg", "run.mlg"}, dir.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("Vortally: the site <out/> has no templates (no <out/headers/VortallyMainHead.html>); write "
                       "the default ones:\n  Vortally -c site.cfg --init-site\n"),
            std::string::npos)
      << r.out;
}

}  // namespace
}  // namespace vortally
