// Vocabularies of the ngStats family (modes 14, 32, 33, 34, 38, 46), Unreal,
// QuakeWorld, Tribes and Heretic II: sizes, index relations and exact entries.
#include "common/vocabulary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// One row of expected table sizes for an ngStats mode. In every row below, weapons is killWeapons
// plus one, so the "None" entry at index W is also the last weapon entry.
struct NgSizes {
  int mode;
  std::string_view prefix;
  int weapons, suicideNames, suicideWeapons, environment;
  int killWeapons;  // W: names a kill may carry, the last being "Head Shot"
};

// Example: mode 32 has 26 weapons and W = 25, so weap[24] must be "Head Shot" and weap[25] "None".
constexpr NgSizes kNgStats[] = {
    {14, "ut", 18, 25, 8, 17, 17},  {32, "to", 26, 9, 3, 6, 25},   {33, "inf", 12, 10, 7, 3, 11},
    {34, "cut", 19, 14, 10, 4, 18}, {38, "sf", 22, 9, 6, 3, 21},   {46, "utf", 17, 26, 9, 17, 16},
};

TEST(NgStatsVocabulary, SizesAndIndexes) {
  for (const NgSizes& s : kNgStats) {
    SCOPED_TRACE(s.mode);
    // ASSERT is used for the tables that are indexed later in this test. A failed size check then
    // ends the test before any entry is read out of range.
    const vor::Vocabulary& v = vor::vocabulary(s.mode);
    EXPECT_EQ(v.prefix, s.prefix);
    ASSERT_EQ(v.weap.size(), static_cast<size_t>(s.weapons));
    EXPECT_EQ(v.suis.size(), static_cast<size_t>(s.suicideNames));
    ASSERT_EQ(v.suiweaps.size(), static_cast<size_t>(s.suicideWeapons));
    // Each correspondence table has exactly one entry per name it maps. Later tests index both
    // tables with the same entry number, and they rely on this.
    ASSERT_EQ(v.suiweapcorr.size(), v.suiweaps.size());
    ASSERT_EQ(v.envi.size(), static_cast<size_t>(s.environment));
    ASSERT_EQ(v.envicorr.size(), v.envi.size());
    EXPECT_TRUE(v.list.empty());
    // ngStats modes match records by keyword, not by patterns. The pattern list is checked empty
    // above, and the three pattern counters must add to zero.
    EXPECT_EQ(v.fragPatterns + v.suicidePatterns + v.patternsUsed, 0);
    // Entry W - 1 is "Head Shot", entry W "None".
    EXPECT_EQ(v.weap[s.killWeapons - 1], "Head Shot");
    EXPECT_EQ(v.weap[s.killWeapons], "None");
    // Each correspondence value becomes an index into suis in SuicideTypesLeadToTheirNames, so
    // every value must fall within [0, suis.size()).
    for (int x : v.suiweapcorr) EXPECT_TRUE(x >= 0 && static_cast<size_t>(x) < v.suis.size()) << x;
    for (int x : v.envicorr) EXPECT_TRUE(x >= 0 && static_cast<size_t>(x) < v.suis.size()) << x;
    // Every text table of these modes is held to at most 140 entries.
    for (vor::Texts t : {v.weap, v.suis, v.suiweaps, v.envi, v.item}) EXPECT_LE(t.size(), 140u);
  }
}

// All six ngStats modes share the same ten record keywords. Two-part keywords separate the record
// type from its subtype with a tab.
TEST(NgStatsVocabulary, RecordKeywordsAreSharedAndSplitByTabs) {
  const vor::Vocabulary& ut = vor::vocabulary(14);
  constexpr std::string_view kKeywords[] = {
      "info\tAbsolute_Time", "map\tName", "map\tTitle", "player\tConnect", "info\tLog_Version",
      "kill", "teamkill", "headshot", "suicide", "game_end",
  };
  ASSERT_EQ(ut.item.size(), 10u);
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(ut.item[i], kKeywords[i]) << i;
  for (const NgSizes& s : kNgStats) {
    const vor::Vocabulary& v = vor::vocabulary(s.mode);
    ASSERT_EQ(v.item.size(), 10u) << s.mode;
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(v.item[i], kKeywords[i]) << s.mode;
  }
}

// A suicide name reached from a suicide weapon or an environment name.
TEST(NgStatsVocabulary, SuicideTypesLeadToTheirNames) {
  // The weapon flag picks the pair of tables used: suiweaps with suiweapcorr, or envi with
  // envicorr. Example: mode 14, suicide weapon 0 "Flak Cannon" leads through suiweapcorr[0] to the
  // suicide name "Flaked self.".
  const struct { int mode; bool weapon; int entry; std::string_view text, name; } cases[] = {
      {14, false, 16, "Unknown", "Died."},    {46, false, 16, "Unknown", "Died."},
      {14, false, 0, "Fell", "Fell."},        {14, false, 6, "shot", "Shot."},
      {14, true, 0, "Flak Cannon", "Flaked self."},
      {14, true, 7, "Shock Rifle", "Shocked."},
      {46, true, 8, "Enforcer", "Enforced."}, {32, false, 4, "fried", "Fried"},
      {32, true, 2, "OICW", "OICW"},          {33, false, 2, "Unknown", "Unknown"},
      {34, false, 3, "Unknown", "Unknown"},   {34, true, 0, "Chaos Sniper Rifle", "Chaos Sniper Rifle"},
      {38, true, 5, "None", "None"},          {38, false, 2, "Suicided", "Suicided"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.text);
    const vor::Vocabulary& v = vor::vocabulary(c.mode);
    vor::Texts names = c.weapon ? v.suiweaps : v.envi;
    vor::Numbers corr = c.weapon ? v.suiweapcorr : v.envicorr;
    // Only the names table is bounds-checked here. corr has the same length, as SizesAndIndexes
    // asserts, so corr[c.entry] is in range too.
    ASSERT_LT(static_cast<size_t>(c.entry), names.size());
    EXPECT_EQ(names[c.entry], c.text);
    EXPECT_EQ(v.suis[corr[c.entry]], c.name);
  }
  // For modes 14 and 46, environment entry 16 of 17 is both the last entry and "Unknown".
  EXPECT_EQ(vor::vocabulary(14).envi.back(), "Unknown");
  EXPECT_EQ(vor::vocabulary(46).envi.back(), "Unknown");
}

// The French edition's names are Latin-1 bytes, one byte per accented letter.
TEST(NgStatsVocabulary, FrenchNamesAreLatin1) {
  const vor::Vocabulary& v = vor::vocabulary(46);
  EXPECT_EQ(v.weap[0], "Marteau");
  EXPECT_EQ(v.weap[1], "Tron\347onneuse"sv);
  // Each octal escape is one byte. "Tron" (4 bytes), the escaped byte (1) and "onneuse" (7) give
  // 12 bytes.
  EXPECT_EQ(v.weap[1].size(), 12u);
  EXPECT_EQ(v.weap[5], "Pistolet \340 impulsion"sv);
  EXPECT_EQ(v.weap[7], "Fusil de choc am\351lior\351"sv);
  EXPECT_EQ(v.weap[13], "R\351dempteur"sv);
  EXPECT_EQ(v.weap[14], "T\351l\351porteur"sv);
  // Index 25 is the last of this mode's 26 suicide names.
  EXPECT_EQ(v.suis[25], "Enforced.");
}

// Unreal (mode 0) fills weapon, environment and item tables but has no suicide names. Its weapon
// and environment tables end with "None", and its item table starts with "None".
TEST(UnrealVocabulary, NamesOfTheKillRecords) {
  const vor::Vocabulary& v = vor::vocabulary(0);
  EXPECT_EQ(v.prefix, "u");
  ASSERT_EQ(v.weap.size(), 11u);
  ASSERT_EQ(v.envi.size(), 19u);
  ASSERT_EQ(v.item.size(), 12u);
  EXPECT_TRUE(v.list.empty());
  EXPECT_TRUE(v.suis.empty());
  EXPECT_EQ(v.weap[0], "Minigun");
  EXPECT_EQ(v.weap[1], "DispersionPistol");
  EXPECT_EQ(v.weap[10], "None");
  EXPECT_EQ(v.envi[0], "Fell");
  EXPECT_EQ(v.envi[11], "Shot");
  EXPECT_EQ(v.envi[18], "None");
  EXPECT_EQ(v.item[0], "None");
  EXPECT_EQ(v.item[9], "SCUBAGear");
  EXPECT_EQ(v.item[11], "Invisibility");
}

// QuakeWorld (mode 23) has a single weapon name and a single suicide name, and no patterns.
TEST(QuakeWorldVocabulary, OneWeaponAndOneSuicideType) {
  const vor::Vocabulary& v = vor::vocabulary(23);
  EXPECT_EQ(v.prefix, "qw");
  ASSERT_EQ(v.weap.size(), 1u);
  ASSERT_EQ(v.suis.size(), 1u);
  EXPECT_EQ(v.weap[0], "Frag");
  EXPECT_EQ(v.suis[0], "Suicide");
  EXPECT_TRUE(v.list.empty());
}

// Tribes (mode 24) patterns are damage-type numbers written as decimal text. The first 15 patterns
// are frags and the next 11 are suicides.
TEST(TribesVocabulary, DamageNumbersGiveIndexes) {
  const vor::Vocabulary& v = vor::vocabulary(24);
  EXPECT_EQ(v.prefix, "t");
  ASSERT_EQ(v.list.size(), 26u);
  ASSERT_EQ(v.fragPatterns, 15);
  ASSERT_EQ(v.suicidePatterns, 11);
  EXPECT_EQ(v.patternsUsed, 26);
  ASSERT_EQ(v.weapcorr.size(), 15u);
  ASSERT_EQ(v.suiscorr.size(), 11u);
  ASSERT_EQ(v.weap.size(), 15u);
  ASSERT_EQ(v.suis.size(), 11u);
  for (int w : v.weapcorr) EXPECT_TRUE(w >= 0 && w < 15);
  for (int s : v.suiscorr) EXPECT_TRUE(s >= 0 && s < 11);
  // Frags: damage type i is pattern i and weapon i.
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(v.list[i], std::to_string(i));
    EXPECT_EQ(v.weap[v.weapcorr[i]], "Weapon " + std::to_string(i));
  }
  // Suicides: damage type 3 is pattern 17 and suicide index 2.
  const struct { int damage, pattern; std::string_view name; } suicides[] = {
      {0, 15, "Suicide 0"}, {2, 16, "Suicide 2"}, {3, 17, "Suicide 3"},
      {9, 22, "Suicide 9"}, {15, 25, "Suicide 15"},
  };
  for (const auto& c : suicides) {
    EXPECT_EQ(v.list[c.pattern], std::to_string(c.damage));
    // A suicide pattern's index minus the 15 frag patterns gives its suiscorr index. Example:
    // damage 15 is pattern 25, so suiscorr[10] must lead to "Suicide 15".
    EXPECT_EQ(v.suis[v.suiscorr[c.pattern - 15]], c.name);
  }
  EXPECT_EQ(v.suiscorr[2], 2);
  for (int j = 15; j < 26; ++j) EXPECT_NE(v.list[j], "8");  // 8 is no suicide damage type
  // Each of the four misc texts is a line prefix that ends in a blank.
  ASSERT_EQ(v.misc.size(), 4u);
  EXPECT_EQ(v.misc[0], "Changing to mission ");
  EXPECT_EQ(v.misc[1], "Cmission: ");
  EXPECT_EQ(v.misc[2], "CONNECT: ");
  EXPECT_EQ(v.misc[3], "GAME: kill ");
}

// Heretic II (mode 5) pairs log message numbers with name indexes. Pairs 0..60 index weap, and the
// remaining 44 pairs index suis.
TEST(Heretic2Vocabulary, MessageNumbersGiveIndexes) {
  const vor::Vocabulary& v = vor::vocabulary(5);
  EXPECT_EQ(v.prefix, "hr2");
  ASSERT_EQ(v.hr2List.size(), 105u);
  ASSERT_EQ(v.weap.size(), 16u);
  ASSERT_EQ(v.suis.size(), 12u);
  ASSERT_EQ(v.hr2Misc.size(), 2u);
  EXPECT_EQ(v.hr2Misc[0], 133);
  EXPECT_EQ(v.hr2Misc[1], 134);
  // Collects every message number so that duplicates are caught and the alternate-mode check below
  // can look numbers up.
  std::set<int> messages;
  for (size_t i = 0; i < v.hr2List.size(); ++i) {
    const vor::MessagePair& p = v.hr2List[i];
    EXPECT_TRUE(messages.insert(p.message).second) << p.message;
    // Messages 133 and 134 live only in hr2Misc, so no pair may use them.
    EXPECT_NE(p.message, 133);
    EXPECT_NE(p.message, 134);
    EXPECT_GE(p.index, 0);
    EXPECT_LT(static_cast<size_t>(p.index), i < 61 ? v.weap.size() : v.suis.size()) << i;
  }
  // Alternate-mode numbers 184..216 stand for the frags 148..180.
  for (int n = 184; n <= 216; ++n) EXPECT_EQ(messages.count(n - 36), 1u) << n;
  // Example: pair 61 is the first suicide pair. Message 129 has index 5, and suis[5] must be
  // "Bored with life.".
  const struct { size_t pair; int message, index; std::string_view name; } cases[] = {
      {0, 131, 14, "Was Killed"}, {1, 148, 0, "Durhnwood Staff"}, {17, 164, 4, "Iron Doom"},
      {42, 228, 0, "Durhnwood Staff"}, {60, 324, 15, "Whirlwind"},
      {61, 129, 5, "Bored with life."}, {62, 130, 0, "Died."}, {68, 249, 1, "Drowed."},
      {101, 282, 6, "Exploded."}, {104, 327, 11, "Wind."},
  };
  for (const auto& c : cases) {
    const vor::MessagePair& p = v.hr2List[c.pair];
    EXPECT_EQ(p.message, c.message) << c.pair;
    EXPECT_EQ(p.index, c.index) << c.pair;
    EXPECT_EQ(c.pair < 61 ? v.weap[p.index] : v.suis[p.index], c.name) << c.pair;
  }
}

}  // namespace
