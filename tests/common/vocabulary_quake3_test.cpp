// Vocabularies of the Quake III family (modes 16, 19, 20, 30, 31, 39..43):
// table sizes, the pattern/index relations and hand-checked entries.
#include "common/vocabulary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Sizes {
  int mode;
  std::string_view prefix;
  int patterns, frag, suicide, weapons, suicideNames;
};

constexpr Sizes kSizes[] = {
    {16, "q3a", 37, 21, 16, 21, 16}, {19, "v", 46, 28, 18, 28, 18},
    {20, "wfa", 75, 53, 22, 53, 21}, {30, "urb", 50, 29, 21, 29, 21},
    {31, "ea", 36, 21, 15, 21, 15},  {39, "q3r", 14, 6, 8, 6, 8},
    {40, "sup", 71, 47, 24, 47, 24}, {41, "pka", 40, 21, 19, 21, 19},
    {42, "hh3", 28, 14, 14, 14, 14}, {43, "tc", 25, 22, 3, 22, 3},
};

TEST(Quake3Vocabulary, SizesPerMode) {
  for (const Sizes& s : kSizes) {
    SCOPED_TRACE(s.mode);
    const vor::Vocabulary& v = vor::vocabulary(s.mode);
    EXPECT_EQ(v.prefix, s.prefix);
    EXPECT_EQ(v.list.size(), static_cast<size_t>(s.patterns));
    EXPECT_EQ(v.fragPatterns, s.frag);
    EXPECT_EQ(v.suicidePatterns, s.suicide);
    EXPECT_EQ(v.patternsUsed, s.frag + s.suicide);
    EXPECT_EQ(v.weapcorr.size(), static_cast<size_t>(s.frag));
    EXPECT_EQ(v.suiscorr.size(), static_cast<size_t>(s.suicide));
    EXPECT_EQ(v.weap.size(), static_cast<size_t>(s.weapons));
    EXPECT_EQ(v.suis.size(), static_cast<size_t>(s.suicideNames));
    // The family has no ngStats, event or Heretic II tables.
    EXPECT_TRUE(v.envi.empty());
    EXPECT_TRUE(v.item.empty());
    EXPECT_TRUE(v.event.empty());
    EXPECT_TRUE(v.hr2List.empty());
  }
}

// Every index a pattern gives names an entry, every name is reached by some
// pattern, and each pattern has one "@" for the victim with " by " after it.
TEST(Quake3Vocabulary, PatternsAndIndexesFit) {
  for (const Sizes& s : kSizes) {
    SCOPED_TRACE(s.mode);
    const vor::Vocabulary& v = vor::vocabulary(s.mode);
    EXPECT_LE(v.list.size(), 140u);
    std::set<int> weapons, suicides;
    for (int w : v.weapcorr) {
      ASSERT_GE(w, 0);
      ASSERT_LT(static_cast<size_t>(w), v.weap.size());
      weapons.insert(w);
    }
    for (int x : v.suiscorr) {
      ASSERT_GE(x, 0);
      ASSERT_LT(static_cast<size_t>(x), v.suis.size());
      suicides.insert(x);
    }
    EXPECT_EQ(weapons.size(), v.weap.size());
    EXPECT_EQ(suicides.size(), v.suis.size());
    for (std::string_view p : v.list) {
      size_t at = p.find('@');
      ASSERT_NE(at, std::string_view::npos) << p;
      EXPECT_EQ(p.find('@', at + 1), std::string_view::npos) << p;
      EXPECT_NE(p.find(" by ", at), std::string_view::npos) << p;
    }
  }
}

// The whole family reads its marker lines with the Quake III Arena markers.
TEST(Quake3Vocabulary, MarkersAreSharedByTheFamily) {
  const vor::Vocabulary& q3a = vor::vocabulary(16);
  ASSERT_EQ(q3a.misc.size(), 8u);
  EXPECT_EQ(q3a.misc[0], "InitGame: ");
  EXPECT_EQ(q3a.misc[1], "mapname");
  EXPECT_EQ(q3a.misc[2], "Kill: ");
  EXPECT_EQ(q3a.misc[3], " killed ");
  EXPECT_EQ(q3a.misc[4], "Warmup:");
  EXPECT_EQ(q3a.misc[5], " by MOD_CHANGE_TEAM");
  EXPECT_EQ(q3a.misc[6], " by MOD_SWITCHTEAM");
  EXPECT_EQ(q3a.misc[7], "ServerTime:");
  for (const Sizes& s : kSizes) EXPECT_EQ(vor::vocabulary(s.mode).misc.data(), q3a.misc.data()) << s.mode;
}

// Suicide patterns 28..31 and 33 of Quake III Arena repeat frag phrases; the
// same text must lead to distinct names depending on which side matched.
TEST(Quake3Vocabulary, ArenaSplashPatternsRepeatFragPhrases) {
  const vor::Vocabulary& v = vor::vocabulary(16);
  const struct { int suicidePattern, fragPattern; std::string_view weapon, suicide; } cases[] = {
      {28, 6, "Rocket Splash", "Rocket Splash"},   {29, 8, "Plasma Splash", "Plasma Splash"},
      {30, 4, "Grenade Splash", "Grenade Splash"}, {31, 12, "BFG Splash", "BFG Splash"},
      {33, 18, "Unknown", "Unknown"},              {34, 15, "Proximity Mine", "Proximity Mine"},
      {35, 19, "Kamikaze", "Kamikaze"},            {36, 20, "Juiced Mine", "Juiced Mine"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(v.list[c.suicidePattern], v.list[c.fragPattern]);
    EXPECT_EQ(v.weap[v.weapcorr[c.fragPattern]], c.weapon);
    EXPECT_EQ(v.suis[v.suiscorr[c.suicidePattern - v.fragPatterns]], c.suicide);
  }
  EXPECT_EQ(v.list[6], " killed @ by MOD_ROCKET_SPLASH");
  EXPECT_EQ(v.weap[v.weapcorr[5]], "Rocket Launcher");
  EXPECT_EQ(v.list[21], "<world> killed @ by MOD_WATER");
  EXPECT_EQ(v.suis[v.suiscorr[0]], "Water");
  EXPECT_EQ(v.list[26], "<world> killed @ by MOD_FALLING");
  EXPECT_EQ(v.suis[v.suiscorr[26 - 21]], "Falling");
}

// First, last and irregular entries, read from the pattern lists by hand.
TEST(Quake3Vocabulary, SpotChecks) {
  const struct { int mode, pattern; std::string_view text, name; } cases[] = {
      {16, 0, " killed @ by MOD_SHOTGUN", "Shotgun"},
      {16, 33, " killed @ by MOD_UNKNOWN", "Unknown"},
      {19, 0, " killed @ by MOD_CRIFLE", "C-Rifle"},
      {19, 34, "<world> killed @ by MOD_TELEFRAG", "Telefrag"},
      {19, 45, "<world> killed @ by MOD_EXPLOSION", "Explosion"},
      {20, 14, " killed @ by MOD_HG_SPLASH", "Handgrenade Splash"},
      {20, 53, " killed @ by MOD_SUICIDE", "Suicide"},
      {20, 59, "<world> killed @ by MOD_UNKNOWN", "Unknown"},
      {20, 73, " killed @ by <bad obituary>", "Unknown"},
      {20, 74, " killed @ by MOD_FLAGTIMER", "Flagtimer"},
      {30, 15, "killed @ by MOD_TELEFRAG", "Telefrag"},
      {30, 34, "killed @ by UT_MOD_FLASHGRENADE", "Flashgrenade"},
      {31, 19, "killed @ by MOD_FLAME_THROWER", "Flamethrower"},
      {31, 35, "killed @ by MOD_UNKNOWN", "Unknown"},
      {39, 5, "killed @ by MOD_TORSO", "Torso"},
      {39, 13, "killed @ by MOD_ROCKET_SPLASH", "Rocket Splash"},
      {40, 46, "killed @ by MOD_TELEFRAG", "Telefrag"},
      {40, 70, "killed @ by MOD_SUICIDE", "Suicide"},
      {41, 14, "killed @ by MOD_RAILGUN", "Magnum"},
      {41, 34, "killed @ by MOD_REVERSE_LIGHTNING", "Reverse Lightning"},
      {42, 9, "killed @ by MOD_RAZOR_HEAD", "Razor Head"},
      {42, 27, "killed @ by MOD_UNKNOWN", "Unknown"},
      {43, 17, "killed @ by Ingram Mac10 cal. 45", "Ingram Mac10 cal. 45"},
      {43, 21, "killed @ by <NONE>", "Unknown"},
      {43, 22, "<world> killed @ by <NONE>", "World: Unknown"},
      {43, 24, " killed @ by HE Grenade", "HE Grenade"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " pattern " << c.pattern);
    const vor::Vocabulary& v = vor::vocabulary(c.mode);
    ASSERT_LT(static_cast<size_t>(c.pattern), v.list.size());
    EXPECT_EQ(v.list[c.pattern], c.text);
    std::string_view name = c.pattern < v.fragPatterns ? v.weap[v.weapcorr[c.pattern]]
                                                       : v.suis[v.suiscorr[c.pattern - v.fragPatterns]];
    EXPECT_EQ(name, c.name);
  }
  EXPECT_EQ(vor::vocabulary(19).weap.back(), "Telefrag");
  EXPECT_EQ(vor::vocabulary(20).weap.back(), "Uzi");
  EXPECT_EQ(vor::vocabulary(40).suis[0], "World: Crush");
  EXPECT_EQ(vor::vocabulary(43).weap[15], "HK PSG-1 7.62mm Sniper Rifle");
}


// Names that meta logs already carry keep their indexes: the lists as they
// were before today's Quake III and Urban Terror names were appended.
TEST(Quake3Vocabulary, EarlierIndexesKeepTheirNames) {
  const struct { int mode; bool weapons; std::vector<std::string_view> names; } cases[] = {
      {16, true, {"Shotgun", "Gauntlet", "Machinegun", "Grenade Launcher", "Grenade Splash",
                  "Rocket Launcher", "Rocket Splash", "Plasma Gun", "Plasma Splash", "Railgun",
                  "Lightning Gun", "BFG", "BFG Splash", "Telefrag", "Grapple", "Proximity Mine",
                  "Chaingun", "Nail", "Unknown"}},
      {16, false, {"Water", "Slime", "Crush", "Target Laser", "Lava", "Falling", "Trigger Hurt",
                   "Rocket Splash", "Plasma Splash", "Grenade Splash", "BFG Splash", "Suicide",
                   "Unknown"}},
      {30, true, {"Beretta 92G", "Bled", "Desert Eagle .50", "H&K G36", "Hegrenade", "H&K 69",
                  "Kicked", "Knife", "Knife Thrown", "Colt M4", "H&K MP5K", "H&K PSG-1",
                  "H&K SPAS-12", "Remington SR8", "H&K UMP45", "Telefrag"}},
      {30, false, {"Suicide", "Bled", "Hegrenade", "H&K 69", "Remington SR8", "Flashgrenade",
                   "World: Crush", "World: Falling", "World: Lava", "World: Slime",
                   "World: Target_laser", "World: Telefrag", "World: Trigger_hurt",
                   "World: Water"}},
  };
  for (const auto& c : cases) {
    const vor::Vocabulary& v = vor::vocabulary(c.mode);
    const vor::Texts names = c.weapons ? v.weap : v.suis;
    ASSERT_GE(names.size(), c.names.size());
    for (std::size_t i = 0; i < c.names.size(); ++i)
      EXPECT_EQ(names[i], c.names[i]) << c.mode << (c.weapons ? " weapon " : " suicide ") << i;
  }
}

// What a Kill line of each means of death of today's servers comes to. The
// parser tries the patterns from the highest index down and a pattern
// matches when the line holds its text after the "@"; a frag pattern is
// taken at once, a suicide pattern only for a self-kill or the world. The
// lookup below does the same on " by <means>", for a kill of another player
// and for a self-kill.
std::string_view NameFor(const vor::Vocabulary& v, std::string_view means, bool self) {
  const std::string tail = " by " + std::string(means);
  for (int i = v.patternsUsed - 1; i >= 0; --i) {
    std::string_view pattern = v.list[i];
    if (pattern.starts_with("<world>")) continue;
    if (tail.find(pattern.substr(pattern.find('@') + 1)) == std::string::npos) continue;
    if (i < v.fragPatterns) return v.weap[v.weapcorr[i]];
    if (self) return v.suis[v.suiscorr[i - v.fragPatterns]];
  }
  return "-";
}

TEST(Quake3Vocabulary, TodaysMeansOfDeath) {
  const struct { int mode; std::string_view means, frag, self; } cases[] = {
      {16, "MOD_KAMIKAZE", "Kamikaze", "Kamikaze"},
      {16, "MOD_JUICED", "Juiced Mine", "Juiced Mine"},
      {16, "MOD_PROXIMITY_MINE", "Proximity Mine", "Proximity Mine"},
      {16, "MOD_ROCKET_SPLASH", "Rocket Splash", "Rocket Splash"},
      {16, "MOD_ROCKET", "Rocket Launcher", "Rocket Launcher"},  // no suicide form, as before
      {16, "MOD_SWITCHTEAM", "-", "-"},                          // a marker, no pattern
      {30, "UT_MOD_LR300", "ZM LR300", "ZM LR300"},
      {30, "UT_MOD_AK103", "AK103", "AK103"},
      {30, "UT_MOD_NEGEV", "IMI Negev", "IMI Negev"},
      {30, "UT_MOD_HK69_HIT", "H&K 69 Hit", "H&K 69 Hit"},  // never the launcher's
      {30, "UT_MOD_HK69", "H&K 69", "H&K 69"},
      {30, "UT_MOD_GLOCK", "Glock", "Glock"},
      {30, "UT_MOD_COLT1911", "Colt 1911", "Colt 1911"},
      {30, "UT_MOD_MAC11", "Ingram MAC-11", "Ingram MAC-11"},
      {30, "UT_MOD_FRF1", "FR-F1", "FR-F1"},
      {30, "UT_MOD_BENELLI", "Benelli M4", "Benelli M4"},
      {30, "UT_MOD_P90", "FN P90", "FN P90"},
      {30, "UT_MOD_MAGNUM", ".44 Magnum", ".44 Magnum"},
      {30, "UT_MOD_TOD50", "TOD-50", "TOD-50"},
      {30, "UT_MOD_GOOMBA", "Goomba Stomp", "Goomba Stomp"},
      {30, "UT_MOD_SPLODED", "-", "Sploded"},
      {30, "UT_MOD_SLAPPED", "-", "Slapped"},
      {30, "UT_MOD_SMITED", "-", "Smited"},
      {30, "UT_MOD_BOMBED", "-", "Bombed"},
      {30, "UT_MOD_NUKED", "-", "Nuked"},
      {30, "UT_MOD_FLAG", "-", "Flag"},
      {30, "UT_MOD_FLASHGRENADE", "-", "Flashgrenade"},
      {30, "UT_MOD_KNIFE_THROWN", "Knife Thrown", "Knife Thrown"},
      {30, "UT_MOD_M4", "Colt M4", "Colt M4"},
  };
  for (const auto& c : cases) {
    const vor::Vocabulary& v = vor::vocabulary(c.mode);
    EXPECT_EQ(NameFor(v, c.means, false), c.frag) << c.mode << " " << c.means;
    EXPECT_EQ(NameFor(v, c.means, true), c.self) << c.mode << " " << c.means << " (self)";
  }
}

}  // namespace
