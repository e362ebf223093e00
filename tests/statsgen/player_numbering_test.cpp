// Numbering of players (case-insensitive, sorted) and of map runs.
#include "statsgen/input/player_numbering.h"
#include "console_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vortally {
namespace {

struct Line {
  const char* map;
  const char* victim;
  const char* killer;
};

struct Numbered {
  StatsInfo info;
  TmpNames names;
  std::string out;
};

// The lines' texts pooled as the reader leaves them: text ids in slots 1..3.
Numbered number(const std::vector<Line>& lines, unsigned threads = 1) {
  Numbered r;
  const auto n = static_cast<std::int32_t>(lines.size());
  r.info.linesProcessed = n;
  r.info.frags.assign(lines.size(), FragLine{});
  for (std::int32_t i = 0; i < n; ++i) {
    r.info.frags[i][kMapRun] = r.names.maps.intern(lines[i].map);
    r.info.frags[i][kVictim] = r.names.players.intern(lines[i].victim);
    r.info.frags[i][kKiller] = r.names.players.intern(lines[i].killer);
  }
  vortest::ConsoleCapture capture;
  FindUniquePlayerMapNames(r.info, r.names, threads);
  r.out = capture.take();
  return r;
}

std::vector<std::int32_t> slot(const StatsInfo& info, int s) {
  std::vector<std::int32_t> values;
  for (const FragLine& f : info.frags) values.push_back(f[s]);
  return values;
}

using Numbers = std::vector<std::int32_t>;
using Names = std::vector<std::string>;

TEST(PlayerNumbering, OneLineTwoPlayers) {
  const Numbered r = number({{"1@dm1", "Zed", "alf"}});
  EXPECT_EQ(r.names.uniqueNames, (Names{"alf", "Zed"}));
  EXPECT_EQ(slot(r.info, kVictim), Numbers{1});
  EXPECT_EQ(slot(r.info, kKiller), Numbers{0});
  EXPECT_EQ(r.info.uniquePlayers, 2);
  EXPECT_EQ(r.info.uniqueMaps, 1);
  EXPECT_EQ(r.out,
            "Step 3: Find unique player & map names.\n"
            "        ...map names...\n"
            "        Number of unique Player Names 2\n"
            "        Number of unique Map Names 1\n");
}

TEST(PlayerNumbering, LetterCaseIsIgnored) {
  const Numbered r = number({
      {"1@dm1", "Player", "Bob"},
      {"1@dm1", "bob", "player"},
      {"1@dm1", "PLAYER", "player"},  // a suicide in mixed case
      {"1@dm1", "BOB", "BOB"},
  });
  ASSERT_EQ(r.names.uniqueNames.size(), 2u);
  // One spelling of each survives: the first one met, column 2 of every line
  // before column 3 (so "bob" of line 1 beats "Bob" of line 0).
  EXPECT_EQ(r.names.uniqueNames, (Names{"bob", "Player"}));
  EXPECT_EQ(slot(r.info, kVictim), (Numbers{1, 0, 1, 0}));
  EXPECT_EQ(slot(r.info, kKiller), (Numbers{0, 1, 1, 0}));
}

TEST(PlayerNumbering, SortsByLowerCasedBytes) {
  // Only A..Z are lower-cased; every other byte sorts by its unsigned value:
  // '[' (0x5B) and '_' (0x5F) come before the letters, 0xC9 after them.
  const Numbered r = number({
      {"1@x", "Zed", "_z"},
      {"1@x", "\xC9" "douard", "[TAG]Bob"},
      {"1@x", "alf", "abc"},
      {"1@x", "ab", "Alf"},
  });
  EXPECT_EQ(r.names.uniqueNames, (Names{"[TAG]Bob", "_z", "ab", "abc", "alf", "Zed", "\xC9" "douard"}));
  EXPECT_EQ(slot(r.info, kVictim), (Numbers{5, 6, 4, 2}));
  EXPECT_EQ(slot(r.info, kKiller), (Numbers{1, 0, 3, 4}));
}

TEST(PlayerNumbering, MapRunsFollowTheFile) {
  const Numbered r = number({
      {"1@dm1", "a", "b"},
      {"1@dm1", "a", "b"},
      {"2@dm2", "a", "b"},
      {"3@dm1", "a", "b"},
      {"3@dm1", "a", "b"},
      {"3@DM1", "a", "b"},  // letter case counts for maps
      {"1@dm1", "a", "b"},  // the same text again, after another map
  });
  EXPECT_EQ(slot(r.info, kMapRun), (Numbers{0, 0, 1, 2, 2, 3, 4}));
  EXPECT_EQ(r.names.mapTexts, (Names{"1@dm1", "2@dm2", "3@dm1", "3@DM1", "1@dm1"}));
  EXPECT_EQ(r.info.uniqueMaps, 5);
}

TEST(PlayerNumberingParallel, SharesNumberAsOneThreadDoes) {
  // With many threads the lines are cut into shares of one or two lines, so
  // map runs and first spellings straddle every share boundary.
  const std::vector<Line> lines = {
      {"1@dm1", "Bob", "alf"}, {"1@dm1", "ALF", "bob"}, {"2@dm2", "bob", "Cy"}, {"2@dm2", "cy", "cy"},
      {"2@dm2", "Alf", "BOB"}, {"1@dm1", "Cy", "alf"}, {"1@dm1", "bob", "Bob"}, {"1@DM1", "dee", "Cy"},
      {"1@DM1", "Dee", "dee"},
  };
  const Numbered one = number(lines);
  EXPECT_EQ(one.names.uniqueNames, (Names{"ALF", "Bob", "cy", "dee"}));  // line 3 spells "cy" in column 2
  EXPECT_EQ(slot(one.info, kMapRun), (Numbers{0, 0, 1, 1, 1, 2, 2, 3, 3}));
  EXPECT_EQ(slot(one.info, kVictim), (Numbers{1, 0, 1, 2, 0, 2, 1, 3, 3}));
  EXPECT_EQ(slot(one.info, kKiller), (Numbers{0, 1, 2, 2, 1, 0, 1, 2, 3}));
  for (const unsigned threads : {2u, 3u, 8u}) {
    const Numbered many = number(lines, threads);
    EXPECT_EQ(many.names.uniqueNames, one.names.uniqueNames) << threads;
    EXPECT_EQ(many.names.mapTexts, one.names.mapTexts) << threads;
    for (const int s : {kMapRun, kVictim, kKiller}) EXPECT_EQ(slot(many.info, s), slot(one.info, s)) << threads;
    EXPECT_EQ(many.info.uniqueMaps, 4);
    EXPECT_EQ(many.out, one.out);
  }
}

TEST(PlayerNumbering, SpecCaseFourLines) {
  const Numbered r = number({
      {"1@dm1", "a", "b"}, {"1@dm1", "a", "b"}, {"2@dm2", "a", "b"}, {"3@dm1", "a", "b"}});
  EXPECT_EQ(slot(r.info, kMapRun), (Numbers{0, 0, 1, 2}));
  EXPECT_EQ(r.info.uniqueMaps, 3);
}

TEST(PlayerNumbering, ManyPlayersNumberConsistently) {
  // 2000 lines over 500 players whose names come in two spellings: every
  // line must carry the place of its player in the sorted unique list.
  std::vector<std::string> texts;
  std::vector<Line> lines;
  texts.reserve(4000);
  for (int i = 0; i < 2000; ++i) {
    const int v = (i * 7) % 500;
    const int k = (i * 13 + 1) % 500;
    texts.push_back((i % 2 ? "P" : "p") + std::to_string(v));
    texts.push_back("p" + std::to_string(k));
  }
  for (int i = 0; i < 2000; ++i) lines.push_back({"1@m", texts[2 * i].c_str(), texts[2 * i + 1].c_str()});
  const Numbered r = number(lines);
  ASSERT_EQ(r.info.uniquePlayers, 500);
  for (int i = 0; i < 2000; ++i) {
    std::string victim = r.names.uniqueNames[r.info.frags[i][kVictim]];
    std::string killer = r.names.uniqueNames[r.info.frags[i][kKiller]];
    victim[0] = killer[0] = 'p';
    EXPECT_EQ(victim, "p" + std::to_string((i * 7) % 500));
    EXPECT_EQ(killer, "p" + std::to_string((i * 13 + 1) % 500));
  }
  for (size_t j = 1; j < r.names.uniqueNames.size(); ++j) {
    std::string a = r.names.uniqueNames[j - 1], b = r.names.uniqueNames[j];
    a[0] = b[0] = 'p';
    EXPECT_LT(a, b);
  }
}

}  // namespace
}  // namespace vortally
