// The event score file: the game mode's block overriding the built-in
// scores, its messages, and the score listing.
#include "statsgen/input/score_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/display_tables.h"
#include "common/game_catalogue.h"
#include "statsgen/run_abort.h"
#include "support/test_support.h"
#include "console_capture.h"

namespace vortally {
namespace {

constexpr int kTfc = 45;  // "Half-Life TFC (Azothoth edition)", events in columns 11 and 12

struct ScoreRun {
  StatsInfo info;
  std::string out;
  bool aborted = false;
  std::string file;
};

// Runs readScorefile for game mode `mode` on a score file holding `text`
// (nullptr: no file).
ScoreRun run(const char* text, int mode = kTfc) {
  vortest::TempDir dir;
  ScoreRun r;
  HtmlPaths paths;
  paths.scoreFile = (dir / "Vorscore.cfg").string();
  r.file = paths.scoreFile;
  if (text != nullptr) vortest::WriteFile(paths.scoreFile, text);
  r.info.gameMode = mode;
  r.info.metadata[11] = 1;
  r.info.metadata[12] = 1;
  vortest::ConsoleCapture capture;
  try {
    readScorefile(paths, r.info);
  } catch (const RunAbort& abort) {
    r.aborted = abort.status == 1;
  }
  r.out = capture.take();
  return r;
}

std::int32_t events() { return vor::evntNo()[kTfc]; }

std::string block(int values, const char* terminator = "\"\"\n") {
  std::string text = "\"Half-Life TFC (Azothoth edition)\"\n";
  for (int j = 0; j < values; ++j) text += "\"" + std::to_string(100 + j) + "\"\n";
  return text + terminator;
}

TEST(ScoreFile, ModeWithoutEventsReadsNothing) {
  vortest::TempDir dir;
  HtmlPaths paths;
  paths.scoreFile = (dir / "missing.cfg").string();
  StatsInfo info;
  info.gameMode = 1;
  info.eventScore[0] = 77;
  vortest::ConsoleCapture capture;
  readScorefile(paths, info);
  EXPECT_EQ(capture.take(), "");
  EXPECT_EQ(info.eventScore[0], 77);
}

TEST(ScoreFile, MissingFileKeepsBuiltInScores) {
  ASSERT_GT(events(), 8);
  const ScoreRun r = run(nullptr);
  EXPECT_EQ(r.out.rfind("Can't >>open<< your event score .cfg file...\n  <" + r.file + ">\nUsing internal defaults!\n", 0), 0u);
  for (int j = 0; j < events(); ++j) EXPECT_EQ(r.info.eventScore[j], evntSc[kTfc][j]) << j;
}

TEST(ScoreFile, ListingHasEightScoresPerLine) {
  const ScoreRun r = run(block(events()).c_str());
  const auto lines = vortest::SplitLines(r.out.substr(r.out.find(".CfgScore: ", 20)));
  // 35 scores: four full lines of 8, then 3, then the closing line end.
  ASSERT_EQ(events() % 8, 3);
  ASSERT_EQ(lines.size(), static_cast<size_t>(events() / 8 + 1));
  EXPECT_EQ(lines[0], ".CfgScore:  0[100]  1[101]  2[102]  3[103]  4[104]  5[105]  6[106]  7[107] ");
  EXPECT_EQ(lines[4], ".CfgScore: 32[132] 33[133] 34[134] ");
  EXPECT_EQ(r.out.back(), '\n');
}

TEST(ScoreFile, ListingOfAMultipleOfEightEndsWithItsLineEnd) {
  // Counter-Strike (Event Enhanced) lists 56 scores: seven full lines, each
  // ended, and nothing after the last one that the next message could join.
  constexpr int kCounterStrikeEnhanced = vor::kModeCounterStrikeEnhanced;
  ASSERT_EQ(vor::evntNo()[kCounterStrikeEnhanced] % 8, 0);
  const ScoreRun r = run(nullptr, kCounterStrikeEnhanced);
  const std::string listing = r.out.substr(r.out.find("\n.CfgScore: ") + 1);
  const auto lines = vortest::SplitLines(listing);
  ASSERT_EQ(lines.size(), static_cast<size_t>(vor::evntNo()[kCounterStrikeEnhanced] / 8));
  for (const std::string& line : lines) {
    EXPECT_EQ(line.rfind(".CfgScore: ", 0), 0u) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '['), 8) << line;
  }
  EXPECT_EQ(listing.back(), '\n');
}

TEST(ScoreFile, BlockWithEveryValue) {
  const ScoreRun r = run(("// scores\n\"Other game\"\n\"1\"\n\"\"\n" + block(events())).c_str());
  EXPECT_EQ(r.out.rfind(".CfgScore: Detected event score data for this game/mod in <" + r.file + ">\n"
                        "           Found all 35 event lines for this game/mod...\n", 0), 0u);
  for (int j = 0; j < events(); ++j) EXPECT_EQ(r.info.eventScore[j], 100 + j);
  EXPECT_EQ(r.info.eventScore[events()], 0);
}

TEST(ScoreFile, BlockEndingWithTheFile) {
  const ScoreRun r = run(block(events(), "").c_str());
  EXPECT_EQ(r.out.find("Found"), std::string::npos);
  EXPECT_FALSE(r.aborted);
  for (int j = 0; j < events(); ++j) EXPECT_EQ(r.info.eventScore[j], 100 + j);
}

TEST(ScoreFile, ShortBlockKeepsTheRestBuiltIn) {
  const ScoreRun r = run(block(3).c_str());
  EXPECT_NE(r.out.find("           Found less event lines (3), than the required 35...\n"
                       "           ->For the last 32 events, using internal defaults!\n"),
            std::string::npos);
  EXPECT_EQ(r.info.eventScore[2], 102);
  for (int j = 3; j < events(); ++j) EXPECT_EQ(r.info.eventScore[j], evntSc[kTfc][j]) << j;
}

TEST(ScoreFile, OneValueTooManyIsStoredInTheNextSlot) {
  const ScoreRun r = run(block(events() + 1, "").c_str());
  EXPECT_FALSE(r.aborted);
  EXPECT_EQ(r.info.eventScore[events()], 100 + events());
}

TEST(ScoreFile, TooManyValuesEndTheRun) {
  // One value too many followed by the closing text, and two values too many.
  for (const std::string& text : {block(events() + 1), block(events() + 2, "")}) {
    const ScoreRun r = run(text.c_str());
    EXPECT_TRUE(r.aborted);
    EXPECT_NE(r.out.find("Error during <" + r.file + "> read...\n      Too many event lines 37>35... exiting\n"),
              std::string::npos);
  }
}

TEST(ScoreFile, ValueLines) {
  const ScoreRun r = run(
      "\"Half-Life TFC (Azothoth edition)\"\r\n"
      "\"-5\"\r\n"
      "\n"
      " \t \n"
      "// skipped\n"
      "  12 apples\n"
      "\"abc\"\n"
      "\"Half-Life TFC (Azothoth edition)\"\n"
      "x\"7\"y\"8\"\n"
      "\"\"\n");
  EXPECT_EQ(r.info.eventScore[0], -5);
  EXPECT_EQ(r.info.eventScore[1], 12);
  EXPECT_EQ(r.info.eventScore[2], 0);
  EXPECT_EQ(r.info.eventScore[3], 0);  // the game name again is just a value
  EXPECT_EQ(r.info.eventScore[4], 7);
  EXPECT_NE(r.out.find("Error: ripStringinQuotes - found 0 \"'s, should be at least 2!\nError: >>>  12 apples<<<\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("Found less event lines (5)"), std::string::npos);
}

// A Counter-Strike score file written before the 1.6 attacks were added
// holds 54 values: they keep their events, the two attacks after "Friendly
// Fire Frag" keep the built-in score of the other attacks.
TEST(ScoreFile, CounterStrikeBlockWithoutTheNewAttacks) {
  constexpr int kCse = 47;
  ASSERT_EQ(vor::evntNo()[kCse], 56);
  std::string text = "\"Half-Life Counter-Strike (Enhanced)\"\n";
  for (int j = 0; j < 54; ++j) text += "\"" + std::to_string(100 + j) + "\"\n";
  const ScoreRun r = run((text + "\"\"\n").c_str(), kCse);
  EXPECT_NE(r.out.find("           Found less event lines (54), than the required 56...\n"
                       "           ->For the last 2 events, using internal defaults!\n"),
            std::string::npos);
  EXPECT_EQ(r.info.eventScore[53], 153);  // Friendly Fire Frag
  EXPECT_EQ(r.info.eventScore[54], 0);    // Attack IMI Galil, like Attack AK-47
  EXPECT_EQ(r.info.eventScore[55], 0);    // Attack GIAT FAMAS
  EXPECT_EQ(evntSc[kCse][53], -3);
  EXPECT_NE(r.out.find("53[153] 54[  0] 55[  0] \n"), std::string::npos) << r.out;
}

TEST(ScoreFile, NoBlockForTheGame) {
  const ScoreRun r = run("\"Half-Life TFC (Azothoth edition) \"\n\"5\"\n\"\"\n");
  EXPECT_EQ(r.out.rfind(".CfgScore: Did *not* detect event score data for this game/mod\n"
                        "           in <" + r.file + ">... using internal defaults...\n.CfgScore: ", 0), 0u);
  EXPECT_EQ(r.info.eventScore[0], evntSc[kTfc][0]);
}

}  // namespace
}  // namespace vortally
