// The per-mode rows of the Half-Life and Quake II families cover exactly the
// game modes the catalogue gives to each family, so that a mode added to the
// catalogue cannot run without its traits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/game_catalogue.h"
#include "preparser/halflife_modes.h"
#include "preparser/obituaries.h"
#include "preparser/quake2_parser.h"

namespace {

std::vector<std::int32_t> CatalogueModesOf(vor::ParserFamily family) {
  std::vector<std::int32_t> modes;
  for (std::int32_t m = 0; m < vor::kGameModes; ++m)
    if (vor::parserFamilyOf(m) == family) modes.push_back(m);
  return modes;
}

TEST(FamilyModeRows, Quake2RowsAreTheCataloguesQuake2Modes) {
  std::vector<std::int32_t> rows = vorprep::quake2FamilyModes();
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::int32_t>{2, 3, 4, 7, 10, 11, 12, 13, 18, 21, 36, 37, 44}));
  EXPECT_EQ(rows, CatalogueModesOf(vor::ParserFamily::kQuake2));
}

TEST(FamilyModeRows, HalfLifeRowsAreTheCataloguesHalfLifeModes) {
  const std::vector<std::int32_t> family = CatalogueModesOf(vor::ParserFamily::kHalfLife);
  EXPECT_EQ(family, (std::vector<std::int32_t>{1, 6, 8, 9, 15, 17, 22, 25, 26, 27, 28, 29, 35, 45, 47}));
  for (std::int32_t m = 0; m < vor::kGameModes; ++m) {
    const vorprep::HalfLifeMode& row = vorprep::halfLifeMode(m);
    const bool inFamily = std::find(family.begin(), family.end(), m) != family.end();
    EXPECT_EQ(row.gameMode == m, inFamily) << m;
    EXPECT_EQ(row.tracksRoles, vor::hasEvents(m)) << m;
  }
}

TEST(FamilyModeRows, HalfLifeEventQuirksOfModes45And47) {
  const vorprep::HalfLifeMode& tfa = vorprep::halfLifeMode(vor::kModeTfcAzothoth);
  const vorprep::HalfLifeMode& cse = vorprep::halfLifeMode(vor::kModeCounterStrikeEnhanced);
  EXPECT_TRUE(tfa.roleIsClass);
  EXPECT_FALSE(cse.roleIsClass);
  EXPECT_EQ(tfa.teamKillEvent, 34);
  EXPECT_EQ(cse.teamKillEvent, 53);
  EXPECT_EQ(tfa.targetQuote, 3);
  EXPECT_EQ(cse.targetQuote, 2);
  EXPECT_EQ(tfa.teamResultFirst, -1);
  EXPECT_EQ(cse.teamResultFirst, 40);
  EXPECT_EQ(cse.teamResultLast, 52);
  EXPECT_EQ(cse.chatFirst, 14);
  EXPECT_EQ(cse.chatLast, 15);
  // A mode outside the family quotes no suffix.
  EXPECT_FALSE(vorprep::hasQuotedSuffix(vor::kModeQuake3));
}

}  // namespace
