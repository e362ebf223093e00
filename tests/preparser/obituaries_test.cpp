// Splitting of obituary and event patterns at their first "@", the quoted
// suffix of some Half-Life modes, and how many patterns each mode splits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/vocabulary.h"
#include "preparser/obituaries.h"
#include "preparser/parse_run.h"

namespace {

using vorprep::ParseRun;

// Builds a fresh run for `mode` and applies both splitting steps in program order, obituaries
// first and event patterns second, so one helper serves checks of either array.
std::unique_ptr<ParseRun> Snipped(int mode) {
  auto path = std::make_unique<ParseRun>();
  path->gameMode = mode;
  vorprep::SnipObituaries(*path);
  vorprep::SnipEventObits(*path);
  return path;
}

TEST(Obituaries, PrefixAndSuffixKeepTheirBlanks) {
  auto q2 = Snipped(2);
  // The split drops the "@" and keeps the blanks on both sides, so prefix, player name and suffix
  // joined together rebuild the message exactly.
  EXPECT_EQ(q2->obitPrefix[7], " ate ");       // " ate @'s rocket"
  EXPECT_EQ(q2->obitSuffix[7], "'s rocket");
  EXPECT_EQ(q2->obitPrefix[16], " was railed by ");  // no "@": all prefix
  EXPECT_EQ(q2->obitSuffix[16], "");
  EXPECT_EQ(q2->obitSuffixQuoted[7], "");  // Quake II quotes nothing

  auto hl = Snipped(1);
  EXPECT_EQ(hl->obitPrefix[0], "killed ");  // killed @ with "crowbar"
  EXPECT_EQ(hl->obitSuffix[0], " with \"crowbar\"");
  EXPECT_EQ(hl->obitSuffixQuoted[0], "");  // mode 1 has no quoted suffix
}

TEST(Obituaries, QuotedSuffixModesQuoteTheLastWord) {
  auto tfc = Snipped(6);
  EXPECT_EQ(tfc->obitPrefix[0], "killed ");  // killed @ with ac
  EXPECT_EQ(tfc->obitSuffix[0], " with ac");
  // The quoted form puts double quotes around the suffix's last word, so " with ac" becomes " with
  // \"ac\"", while the plain suffix is still filled as well.
  EXPECT_EQ(tfc->obitSuffixQuoted[0], " with \"ac\"");
  // Modes 6 and 1 above match these lists: 6 gets a quoted suffix and 1 an empty one.
  for (int mode : {6, 8, 15, 17, 22, 25, 26, 27, 28, 29, 35, 45})
    EXPECT_TRUE(vorprep::hasQuotedSuffix(mode)) << mode;
  for (int mode : {1, 9, 47, 2, 16})
    EXPECT_FALSE(vorprep::hasQuotedSuffix(mode)) << mode;
}

TEST(Obituaries, EachModeSplitsItsNumberOfPatterns) {
  const struct {
    int mode;
    int split;
  } counts[] = {
      {1, 28},  {2, 30},  {3, 14},  {4, 54},  {6, 58},  {7, 15},  {8, 39},  {9, 34},
      {10, 134}, {11, 17}, {12, 66}, {13, 52}, {15, 13}, {16, 37}, {17, 43}, {18, 36},
      {19, 46}, {20, 75}, {21, 120}, {22, 21}, {25, 28}, {26, 36}, {27, 26}, {28, 15},
      {29, 39}, {30, 50}, {31, 36}, {35, 32}, {36, 34}, {37, 71}, {39, 14}, {40, 71},
      {41, 40}, {42, 28}, {43, 25}, {44, 98}, {45, 58}, {47, 32},
      {0, 0},   {5, 0},   {14, 0},  {23, 0},  {24, 0},
  };
  // The test expects no split to leave this fill value in a slot it writes, so counting slots from
  // 0 up to the first one still holding it gives the number of patterns split.
  const std::string mark = "\x01untouched";
  for (const auto& c : counts) {
    auto path = std::make_unique<ParseRun>();
    path->gameMode = c.mode;
    path->obitPrefix.fill(mark);
    vorprep::SnipObituaries(*path);
    int split = 0;
    while (split < vorprep::kMaxPatterns && path->obitPrefix[split] != mark) ++split;
    EXPECT_EQ(split, c.split) << "mode " << c.mode;
    // Every slot after the count must still hold the mark, which shows each mode splits one
    // unbroken run of slots from slot 0; modes with a count of 0 touch none.
    for (int i = split; i < vorprep::kMaxPatterns; ++i)
      ASSERT_EQ(path->obitPrefix[i], mark) << "mode " << c.mode << " pattern " << i;
  }
}

// Only modes 45 and 47 split event patterns; modes 1 and 8 leave slot 0 untouched, so their count
// is 0.
TEST(Obituaries, EventPatternsOnlyForTheEventModes) {
  const struct {
    int mode;
    int split;
  } counts[] = {{45, 83}, {47, 55}, {1, 0}, {8, 0}};
  const std::string mark = "\x01untouched";
  for (const auto& c : counts) {
    auto path = std::make_unique<ParseRun>();
    path->gameMode = c.mode;
    path->eventPrefix.fill(mark);
    vorprep::SnipEventObits(*path);
    int split = 0;
    while (split < vorprep::kMaxPatterns && path->eventPrefix[split] != mark) ++split;
    EXPECT_EQ(split, c.split) << "mode " << c.mode;
  }
  // Every split event pattern is its prefix and suffix around the first "@".
  auto path = Snipped(45);
  const vor::Vocabulary& v = vor::vocabulary(45);
  for (int i = 0; i < 83; ++i) {
    const std::string pattern(v.evlist[i]);
    // A pattern without "@" is compared with its prefix alone; otherwise prefix, "@" and suffix
    // must rebuild the pattern.
    const std::string joined = pattern.find('@') == std::string::npos
                                   ? path->eventPrefix[i]
                                   : path->eventPrefix[i] + "@" + path->eventSuffix[i];
    EXPECT_EQ(joined, pattern) << i;
    // No prefix holds "@", so the split falls at the first "@" and any later one stays in the
    // suffix.
    EXPECT_EQ(path->eventPrefix[i].find('@'), std::string::npos) << i;
  }
}

// A second pass over arrays that are already filled must give identical arrays, so each slot is
// overwritten rather than built on its earlier contents.
TEST(Obituaries, SnippingAgainGivesTheSameResult) {
  auto path = Snipped(6);
  const auto prefix = path->obitPrefix;
  const auto suffix = path->obitSuffix;
  const auto quoted = path->obitSuffixQuoted;
  vorprep::SnipObituaries(*path);
  EXPECT_EQ(path->obitPrefix, prefix);
  EXPECT_EQ(path->obitSuffix, suffix);
  EXPECT_EQ(path->obitSuffixQuoted, quoted);
}

}  // namespace
