// The benchmark generator's --every-player: a meta log that holds every one
// of its N players, also when there are far more players than map runs can
// bring in by chance, and that Vortally numbers as N players.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

using vortest::ReadFile;
using vortest::RunProgram;
using vortest::SplitLines;
using vortest::TempDir;

// The distinct player names of a meta log's data lines (columns 3 and 4),
// letter case ignored as Vortally ignores it.
std::size_t DistinctPlayers(const std::string& meta) {
  std::set<std::string> names;
  const std::vector<std::string> lines = SplitLines(meta);
  for (std::size_t i = 2; i < lines.size(); ++i) {
    std::vector<std::string> cols;
    std::size_t begin = 0;
    for (;;) {
      const std::size_t tab = lines[i].find('\t', begin);
      cols.push_back(lines[i].substr(begin, tab - begin));
      if (tab == std::string::npos) break;
      begin = tab + 1;
    }
    for (std::size_t c = 2; c <= 3 && c < cols.size(); ++c) {
      std::string name = cols[c];
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
      if (!name.empty()) names.insert(name);
    }
  }
  return names.size();
}

TEST(LoggenEveryPlayer, EveryPlayerIsInTheLogAndCountedByVortally) {
  // 2,000 players over 40 map runs of 50 lines: 50 newcomers a run, more
  // than a run has players by chance (8 to 40).
  TempDir dir;
  const auto made = RunProgram(VOR_LOGGEN_BIN,
                               {"meta", "--lines", "2000", "--players", "2000", "--maps", "40",
                                "--seed", "3", "--every-player", "-o", "m.mlg"},
                               dir.path());
  ASSERT_EQ(made.exitCode, 0) << made.err;
  const std::string meta = ReadFile(dir / "m.mlg");
  EXPECT_EQ(SplitLines(meta).size(), 2u + 2000u);
  EXPECT_EQ(DistinctPlayers(meta), 2000u);

  vortest::WriteFile(dir / "Vortally.cfg", "Path=./stats/\n");
  ASSERT_EQ(RunProgram(VORTALLY_BIN, {"--init-site"}, dir.path()).exitCode, 0);
  const auto tally = RunProgram(VORTALLY_BIN, {"m.mlg"}, dir.path());
  ASSERT_EQ(tally.exitCode, 0) << tally.err;
  EXPECT_NE(tally.out.find("Number of unique Player Names 2000\n"), std::string::npos);
}

TEST(LoggenEveryPlayer, WithoutItNewcomersComeByChance) {
  // The same sizes without the option: about 7 newcomers a run, so that 40
  // runs bring in a few hundred of the 2,000 players, not all of them.
  TempDir dir;
  const auto made = RunProgram(VOR_LOGGEN_BIN,
                               {"meta", "--lines", "2000", "--players", "2000", "--maps", "40",
                                "--seed", "3", "-o", "m.mlg"},
                               dir.path());
  ASSERT_EQ(made.exitCode, 0) << made.err;
  EXPECT_LT(DistinctPlayers(ReadFile(dir / "m.mlg")), 1000u);
}

TEST(LoggenEveryPlayer, RefusedWhereARunCannotHoldItsPlayers) {
  TempDir dir;
  struct Case {
    std::vector<std::string> args;
  };
  const Case cases[] = {
      // 40 lines a run: a run may have 40 players and a line to spare is needed.
      {{"meta", "--lines", "1600", "--players", "100", "--maps", "40", "--every-player"}},
      // 41 lines a run, but 50 newcomers a run.
      {{"meta", "--lines", "2460", "--players", "3000", "--maps", "60", "--every-player"}},
      // Only meta logs have it.
      {{"cs", "--lines", "5000", "--players", "100", "--maps", "10", "--every-player"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-o", "x.log"});
    EXPECT_EQ(RunProgram(VOR_LOGGEN_BIN, args, dir.path()).exitCode, 2) << c.args[2];
  }
}

}  // namespace
