/*
 * Checks the game-mode catalogue in two ways. First as parallel tables indexed by mode: switches
 * in gameopt, names in game, flag rows in metadata, and families. Then as the rows gameModeInfo
 * returns. The column test fixes which modes set each flag column, the case tables tie named mode
 * constants to switches, families and capability queries, and the last test requires row m to
 * agree with every table, so an inserted or reordered mode fails by index.
 */
#include "common/game_catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

TEST(GameCatalogue, SwitchesAreDistinctAndWellFormed) {
  std::set<std::string> seen;
  for (int m = 0; m < vor::kGameModes; ++m) {
    // Each switch must be new, two to four characters long and start with '-'. A switch shorter
    // than two characters stops the whole test at the ASSERT.
    std::string s = vor::gameopt[m];
    EXPECT_TRUE(seen.insert(s).second) << s;
    ASSERT_GE(s.size(), 2u);
    EXPECT_LE(s.size(), 4u);
    EXPECT_EQ(s[0], '-');
  }
}

TEST(GameCatalogue, ColumnGroupsHold) {
  for (int m = 0; m < vor::kGameModes; ++m) {
    EXPECT_EQ(vor::metadata[m][2], 1);
    EXPECT_EQ(vor::metadata[m][3], 1);
    EXPECT_EQ(vor::metadata[m][4], 1);
    // Column 6 is set for every mode but 23; column 5 only for the seven modes listed below.
    EXPECT_EQ(vor::metadata[m][6], m == 23 ? 0 : 1) << m;
    bool unrealEngine = m == 0 || m == 14 || m == 32 || m == 33 || m == 34 || m == 38 || m == 46;
    EXPECT_EQ(vor::metadata[m][5], unrealEngine ? 1 : 0) << m;
    EXPECT_EQ(vor::metadata[m][7], m == 0 ? 1 : 0) << m;
    EXPECT_EQ(vor::metadata[m][8], (m == 0 || m == 5) ? 1 : 0) << m;
    // Columns 9 to 12 move together: all 1 for modes 0, 45 and 47, all 0 elsewhere.
    for (int k = 9; k <= 12; ++k)
      EXPECT_EQ(vor::metadata[m][k], (m == 0 || m == 45 || m == 47) ? 1 : 0) << m;
  }
}

TEST(GameCatalogue, SpotChecks) {
  EXPECT_STREQ(vor::game[19], "Start Trek Voyager Elite Force");
  EXPECT_STREQ(vor::game[2], "Quake II/Lithium II");
  EXPECT_STREQ(vor::gameopt[27], "-flf");
  EXPECT_EQ(vor::gameFamily[36], vor::ParserFamily::kQuake2);
  EXPECT_EQ(vor::gameFamily[24], vor::ParserFamily::kTribes);
  EXPECT_EQ(vor::gameFamily[19], vor::ParserFamily::kQuake3);
}

}  // namespace

namespace {

TEST(GameCatalogue, ModeNamesAndCapabilities) {
  struct Case {
    std::int32_t mode;
    const char* option;
    vor::ParserFamily family;
    bool events;
    bool items;
  } cases[] = {
      {vor::kModeUnreal, "-u", vor::ParserFamily::kUnreal, false, true},
      {vor::kModeHalfLife, "-hl", vor::ParserFamily::kHalfLife, false, false},
      {vor::kModeCounterStrike, "-cs", vor::ParserFamily::kHalfLife, false, false},
      {vor::kModeUnrealTournament, "-ut", vor::ParserFamily::kNgStats, false, false},
      {vor::kModeQuake3, "-q3a", vor::ParserFamily::kQuake3, false, false},
      {vor::kModeTribes2, "-t2", vor::ParserFamily::kQuake2, false, false},
      {vor::kModeTfcAzothoth, "-tfa", vor::ParserFamily::kHalfLife, true, false},
      {vor::kModeCounterStrikeEnhanced, "-cse", vor::ParserFamily::kHalfLife, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(vor::gameopt[c.mode], c.option);
    EXPECT_EQ(vor::parserFamilyOf(c.mode), c.family) << c.option;
    EXPECT_EQ(vor::hasEvents(c.mode), c.events) << c.option;
    // Roles are expected exactly where events are; among these cases only "-tfa" and "-cse" have
    // both.
    EXPECT_EQ(vor::hasRoles(c.mode), c.events) << c.option;
    EXPECT_EQ(vor::hasItemColumns(c.mode), c.items) << c.option;
  }
}

}  // namespace

namespace {

// The tables by game mode are the columns of the catalogue's rows, and row m
// is game mode m.
TEST(GameCatalogue, RowsAndTheirColumnsAgree) {
  for (int m = 0; m < vor::kGameModes; ++m) {
    const vor::GameModeInfo& row = vor::gameModeInfo(m);
    EXPECT_EQ(row.mode, m);
    EXPECT_STREQ(row.option, vor::gameopt[m]);
    EXPECT_STREQ(row.name, vor::game[m]);
    EXPECT_EQ(row.flags, vor::metadata[m]);
    EXPECT_EQ(row.family, vor::parserFamilyOf(m));
  }
  EXPECT_EQ(vor::gameModeInfo(vor::kModeCounterStrikeEnhanced).option, std::string("-cse"));
  EXPECT_EQ(vor::gameModeInfo(vor::kModeTribes).family, vor::ParserFamily::kTribes);
  // The thirteen flags in column order: only columns 2 to 4 are set, which fits the column rules
  // above.
  EXPECT_EQ(vor::gameModeInfo(vor::kModeQuakeWorld).flags,
            (vor::MetaFlagRow{0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
