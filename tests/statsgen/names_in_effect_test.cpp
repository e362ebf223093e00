// Names appended to a vocabulary for a newer game version count for a meta
// log only when it uses one of them, so that an older meta log keeps its
// pages.
#include <gtest/gtest.h>

#include <vector>

#include "statsgen/site/table_vocabulary.h"

namespace vortally {
namespace {

FragLine Line(std::int32_t slot, std::int32_t value) {
  FragLine line;
  line.fill(-1);
  line[static_cast<std::size_t>(slot)] = value;
  return line;
}

struct Case {
  const char* what;
  std::int32_t mode;
  std::vector<FragLine> frags;
  std::int32_t weapons, suicides, events;
};

TEST(NamesInEffect, AppendedNamesCountOnlyWhenUsed) {
  // Counter-Strike (8): 27 weapons and 7 suicide names before CS 1.6, 29
  // and 8 since. Counter-Strike with events (47): 24, 3 and 54 before; 26,
  // 6 and 56 since. Half-Life (1) appended nothing: 14 weapons, 13 suicides.
  const Case cases[] = {
      {"cs, old indexes", 8, {Line(kFragWeapon, 26), Line(kSuicideType, 6)}, 27, 7, 0},
      {"cs, galil", 8, {Line(kFragWeapon, 27)}, 29, 7, 0},
      {"cs, suicide with world", 8, {Line(kSuicideType, 7)}, 27, 8, 0},
      {"cse, team kill 53", 47, {Line(kEventTwo, 53), Line(kFragWeapon, 23)}, 24, 3, 54},
      {"cse, galil attack", 47, {Line(kEventTwo, 54)}, 24, 3, 56},
      {"cse, famas and vehicle", 47, {Line(kFragWeapon, 25), Line(kSuicideType, 5)}, 26, 6, 54},
      {"hl", 1, {Line(kFragWeapon, 0)}, 14, 13, 0},
      {"no lines", 8, {}, 27, 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseNamesOfMetaLog(c.mode, c.frags);
    EXPECT_EQ(WeaponCount(c.mode), c.weapons);
    EXPECT_EQ(SuicideTypeCount(c.mode), c.suicides);
    EXPECT_EQ(EventCount(c.mode), c.events);
  }
  // Another game mode than the meta log's has its whole vocabulary.
  UseNamesOfMetaLog(8, std::vector<FragLine>{});
  EXPECT_EQ(WeaponCount(47), 26);
  EXPECT_EQ(EventCount(47), 56);
}

}  // namespace
}  // namespace vortally
