// A whole Vorprep run in-process with a stand-in Half-Life family: the
// per-file lines, the ban list summary in ban and buddy-list mode, the run
// total and the alias summary.
#include <gtest/gtest.h>
#include <unistd.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "preparser/command_line.h"
#include "preparser/meta_writer.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"
#include "preparser/player_lists.h"
#include "support/meta_text.h"
#include "support/test_support.h"
#include "words_family.h"

namespace {

using vorprep::MetaFile;
using vorprep::ParseRun;
using vortest::ReadFile;
using vortest::TempDir;
using vortest::WriteFile;

// The factory handed to vorprep::run ignores the mode number it is given and always returns a
// WordsFamily, so -hl and -tfc runs here parse their log lines with the same family.
std::unique_ptr<vorprep::LogFamily> MakeWords(std::int32_t) {
  return std::make_unique<wordstest::WordsFamily>();
}

// Runs Vorprep with `args` in `dir` (UTC clock, the stand-in family)
// and returns what it printed.
std::string RunIn(const TempDir& dir, std::vector<std::string> args, int& exitCode) {
  // The working directory moves into the temporary directory so that banlist.txt, alias.txt, the
  // log names and the .mlg outputs all resolve there; it is restored before returning.
  const auto previousDir = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  // The old value is copied into a string at once, because the pointer getenv returns may not stay
  // valid after setenv.
  const char* oldTz = std::getenv("TZ");
  const std::string savedTz = oldTz != nullptr ? oldTz : "";
  // With TZ set to UTC0, local time equals UTC, so the printed "Log Date" comes out as 18:08:00 on
  // any host; tzset makes the C library reread TZ.
  setenv("TZ", "UTC0", 1);
  tzset();

  // The program name goes in as argv[0]; the char pointers come from args' own buffers, which stay
  // valid because args is not changed after this loop.
  args.insert(args.begin(), "Vorprep");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  // Each call gets a fresh ParseRun, prepared by InitializePathVars before run uses it, so no
  // counts carry over between tests.
  auto path = std::make_unique<ParseRun>();
  vorprep::InitializePathVars(*path);
  vorprep::CapturingConsole console;
  exitCode = vorprep::run(static_cast<int>(argv.size()), argv.data(), *path, console, MakeWords);
  std::string out = console.take();

  // TZ is put back as it was, either to the saved value or unset if it was absent, and tzset is
  // called again to apply it.
  if (oldTz != nullptr) setenv("TZ", savedTz.c_str(), 1);
  else unsetenv("TZ");
  tzset();
  std::filesystem::current_path(previousDir);
  return out;
}

// 21 October 2001, 18:08:00 UTC: 11323 days to 2001, 293 more to 21 October.
void SetModificationTime(const std::filesystem::path& file) {
  // Worked value: (11323 + 293) * 86400 = 1003622400, plus 64800 for 18 h and 480 for 8 min, gives
  // 1003687680. That is 11315 days for 31 years plus 8 leap days, then 273 days for January to
  // September plus 20. utime sets both times, so actime is given the same value.
  utimbuf times{};
  times.modtime = (11323 + 293) * 86400L + 18 * 3600 + 8 * 60;
  times.actime = times.modtime;
  ASSERT_EQ(utime(file.c_str(), &times), 0);
}

// With -hl and two logs, every frag goes into one file, hl.mlg: it is written for a.log and
// appended for b.log. The expected summary shows the quoted "bot" entry banning the name bot but
// not xbotx, and both ban entries listed in capitals without quotes.
TEST(VorprepRun, BanModeTwoFiles) {
  TempDir dir;
  WriteFile(dir / "banlist.txt", "lamer\n\"bot\"\n");
  WriteFile(dir / "alias.txt", "Tobrin\ntob\n");
  WriteFile(dir / "a.log", "MAP one\nbob al\nlamer bob\ntob al\n");
  WriteFile(dir / "b.log", "al xbotx\nbot al\nal bob\n");
  SetModificationTime(dir / "a.log");
  SetModificationTime(dir / "b.log");
  int exitCode = -1;
  const std::string out = RunIn(dir, {"-hl", "a.log", "b.log"}, exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(out,
            "\n"
            "Gametype: ---Half-Life---\n"
            "No of Log Files To Parse: 2\n"
            "BANlist: No. of Lines: 2  Max Ban Line Length: 5\n"
            "ALIASlist: No. of Names: 1, Max No. of Aliases per Name 1, Max Alias Length: 6\n"
            "Log File   1: <a.log>\n"
            "Log Date: 2001.10.21 18:08:00.\n"
            "    Info: ALL log files will be dumped into: hl.mlg\n"
            "    Writing Meta Log File... <hl.mlg>\n"
            "    Parse: Frag Lines:       2 (  1 Lines were banned)  Log Lines:       4\n"
            "Log File   2: <b.log>\n"
            "Log Date: 2001.10.21 18:08:00.\n"
            "    Appending Meta Log File... <hl.mlg>\n"
            "    Parse: Frag Lines:       2 (  1 Lines were banned)  Log Lines:       3\n"
            "\nBANlist: No. of Frag lines that did not pass a specific filter line. \n"
            "      1:       1 x <LAMER>\n"
            "      2:       1 x <BOT>\n"
            "  Total:       2\n"
            "\nTotal: Frag Lines:       4  Log lines:       7\n"
            "\nALIASlist: 1 player names was recognised as aliases and thus renamed.\n"
            "\n");
  using vortest::FragText;
  // The header appears once, and b.log's lines still carry map run 1@one from a.log's MAP line, so
  // the map run continues into the next file of the run. The alias tob is written as Tobrin.
  EXPECT_EQ(ReadFile(dir / "hl.mlg"), vortest::MetaHeader(vor::kModeHalfLife) +
                                          FragText("", "1@one", "bob", "al", "0") +
                                          FragText("", "1@one", "Tobrin", "al", "0") +
                                          FragText("", "1@one", "al", "xbotx", "0") +
                                          FragText("", "1@one", "al", "bob", "0"));
}

// A leading '!' in the ban list switches to buddy list mode, so a line passes only if its names
// are in the list. "bob stranger" is dropped. "bobby b0b" passes once both aliases are renamed to
// Bob. BOB is counted 4 times: once in each of the first two lines and twice in the third.
// Together with AL's one count, the total is 5.
TEST(VorprepRun, BuddyListModeOneFile) {
  TempDir dir;
  WriteFile(dir / "banlist.txt", "!bob\nal\n");
  WriteFile(dir / "alias.txt", "Bob\nbobby\nb0b\n");
  WriteFile(dir / "a.log", "bob al\nbob stranger\nbobby b0b\n");
  SetModificationTime(dir / "a.log");
  int exitCode = -1;
  const std::string out = RunIn(dir, {"-hl", "a.log"}, exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(out,
            "\n"
            "Gametype: ---Half-Life---\n"
            "No of Log Files To Parse: 1\n"
            "BANlist: Buddy List Mode ... ONLY folks IN banlist.txt will be ranked!\n"
            "BANlist: No. of Lines: 2  Max Ban Line Length: 4\n"
            "ALIASlist: No. of Names: 1, Max No. of Aliases per Name 2, Max Alias Length: 5\n"
            "Log File   1: <a.log>\n"
            "Log Date: 2001.10.21 18:08:00.\n"
            "    Writing Meta Log File... <a.mlg>\n"
            "    Parse: Frag Lines:       2 (  1 Lines were banned)  Log Lines:       3\n"
            "\nBANlist: No. of Entries that passed the Buddy List filter. \n"
            "      1:       4 x <BOB>\n"
            "      2:       1 x <AL>\n"
            "  Total:       5\n"
            "\nALIASlist: 2 player names were recognised as aliases and thus renamed.\n"
            "\n");
}

// A ban list holding only a blank line counts as empty, and a missing alias file is only reported.
// With one log there is no ban summary and no run Total line, and the meta file is named after the
// log, x.mlg.
TEST(VorprepRun, NoListsNoBanSummaryAndZeroRenamed) {
  TempDir dir;
  WriteFile(dir / "banlist.txt", "\n");
  WriteFile(dir / "x.log", "bob al\n");
  int exitCode = -1;
  const std::string out = RunIn(dir, {"-tfc", "x.log"}, exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_NE(out.find("BANlist: <banlist.txt> appears to be empty... No filtering performed!\n"
                     "Can't open >>read<< your ALIAS file... <alias.txt>\n"),
            std::string::npos);
  EXPECT_EQ(out.find("\nBANlist: No. of"), std::string::npos);
  EXPECT_EQ(out.find("\nTotal:"), std::string::npos);
  const std::string end =
      "    Parse: Frag Lines:       1 (  0 Lines were banned)  Log Lines:       1\n"
      "\nALIASlist: 0 player names were recognised as aliases and thus renamed.\n\n";
  // This guards the substr call below, which would throw if the output were shorter than the
  // expected ending.
  ASSERT_GE(out.size(), end.size());
  EXPECT_EQ(out.substr(out.size() - end.size()), end);
  EXPECT_TRUE(std::filesystem::exists(dir / "x.mlg"));
}

// Matching is exact: "-t", "-tf" and "-tfc" each give their own mode. An uppercase flag, a flag
// without the dash, and the empty string all give -1.
TEST(VorprepRun, SelectGameMode) {
  EXPECT_EQ(vorprep::selectGameMode("-t"), 24);
  EXPECT_EQ(vorprep::selectGameMode("-t2"), 36);
  EXPECT_EQ(vorprep::selectGameMode("-tf"), 10);
  EXPECT_EQ(vorprep::selectGameMode("-tfa"), 45);
  EXPECT_EQ(vorprep::selectGameMode("-tfc"), 6);
  EXPECT_EQ(vorprep::selectGameMode("-q3t"), 7);
  EXPECT_EQ(vorprep::selectGameMode("-wie"), 15);
  EXPECT_EQ(vorprep::selectGameMode("-T"), -1);
  EXPECT_EQ(vorprep::selectGameMode("t"), -1);
  EXPECT_EQ(vorprep::selectGameMode(""), -1);
}

}  // namespace
