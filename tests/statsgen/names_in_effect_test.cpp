// Names appended to a vocabulary for a newer game version count for a meta
// log only when it uses one of them, so that an older meta log keeps its
// pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/meta_line.h"
#include "statsgen/input/meta_reader.h"
#include "statsgen/input/names_in_effect.h"
#include "statsgen/stats/table_vocabulary.h"
#include "support/test_support.h"
#include "console_capture.h"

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
    MetaLogData data;
    data.gameMode = c.mode;
    data.namesInEffect = NamesInEffectOf(c.mode, c.frags);
    EXPECT_EQ(WeaponCount(data), c.weapons);
    EXPECT_EQ(SuicideTypeCount(data), c.suicides);
    EXPECT_EQ(EventCount(data), c.events);
  }
  // The whole vocabulary of a game mode holds the appended names.
  EXPECT_EQ(WeaponCount(47), 26);
  EXPECT_EQ(EventCount(47), 56);
  EXPECT_EQ(WholeVocabulary(8).weapons, 29);
  EXPECT_EQ(WholeVocabulary(8).suicides, 8);
  // Outside the catalogue nothing is in effect.
  EXPECT_EQ(NamesInEffectOf(48, std::vector<FragLine>{}).weapons, 0);
  EXPECT_EQ(NamesInEffectOf(-1, std::vector<FragLine>{}).events, 0);
}

// The meta log reader settles the sizes with the frag lines: no step after
// it has to remember to.
TEST(NamesInEffect, TheMetaLogReaderSetsThem) {
  // Counter-Strike (8): a frag with weapon 26 (the last old name) keeps the
  // 27 old weapons; one with 27 (Galil, appended) shows all 29.
  for (const auto& [weapon, shown] : {std::pair{"26", 27}, std::pair{"27", 29}}) {
    SCOPED_TRACE(weapon);
    vor::MetaLine line;
    line[vor::kColDate] = "20011021180801";
    line[vor::kColMapRun] = "1@de_dust";
    line[vor::kColVictim] = "a";
    line[vor::kColKiller] = "b";
    line[vor::kColFragWeapon] = weapon;
    std::string text;
    vor::appendMetaHeader(8, text);
    vor::appendMetaLine(line, text);
    vortest::TempDir dir;
    HtmlPaths paths;
    paths.metaLogFile = (dir / "run.mlg").string();
    vortest::WriteFile(paths.metaLogFile, text);
    StatsInfo info;
    vortest::ConsoleCapture capture;
    info.gameMode = readMetaData(paths, info);
    readLOGparse(paths, info);
    ASSERT_EQ(info.gameMode, 8);
    EXPECT_EQ(info.namesInEffect.weapons, shown);
    EXPECT_EQ(info.namesInEffect.suicides, 7);
    EXPECT_EQ(WeaponCount(info), shown);
  }
}

}  // namespace
}  // namespace vortally
