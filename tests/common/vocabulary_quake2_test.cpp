// Checks of the console-log family vocabularies (Quake II and the games and
// mods logged in its style): table sizes, the pattern/name correspondences and
// exact bytes of entries that are easy to get wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/vocabulary.h"

namespace {

using vor::Vocabulary;
using vor::vocabulary;

constexpr int kModes[] = {2, 3, 4, 7, 10, 11, 12, 13, 18, 21, 36, 37, 44};

// Weapon name of a frag pattern or suicide name of a suicide pattern.
std::string_view NameOfPattern(const Vocabulary& v, int i) {
  if (i < v.fragPatterns) return v.weap[v.weapcorr[i]];
  return v.suis[v.suiscorr[i - v.fragPatterns]];
}

TEST(Quake2Vocabulary, SizesOfEveryTable) {
  struct Row {
    int mode;
    std::string_view prefix;
    std::size_t patterns;
    int frag, suicide, used;
    std::size_t weapons, suicideNames;
  };
  const Row rows[] = {
      {2, "q2", 30, 17, 13, 30, 12, 10},    {3, "ra2", 14, 11, 3, 14, 10, 3},
      {4, "sin", 54, 49, 5, 54, 16, 5},     {7, "q3t", 15, 9, 6, 15, 8, 6},
      {10, "tf", 134, 83, 51, 134, 31, 26}, {11, "kp", 17, 10, 7, 17, 9, 4},
      {12, "aq2", 66, 57, 9, 66, 11, 5},    {13, "hx2", 54, 42, 12, 52, 24, 7},
      {18, "dk", 36, 27, 9, 36, 27, 9},     {21, "wq2", 120, 64, 56, 120, 64, 56},
      {36, "t2", 34, 11, 23, 34, 11, 23},   {37, "wod", 71, 35, 36, 71, 34, 24},
      {44, "aqs", 98, 69, 29, 98, 16, 18},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mode);
    const Vocabulary& v = vocabulary(r.mode);
    EXPECT_EQ(v.prefix, r.prefix);
    EXPECT_EQ(v.list.size(), r.patterns);
    EXPECT_EQ(v.fragPatterns, r.frag);
    EXPECT_EQ(v.suicidePatterns, r.suicide);
    EXPECT_EQ(v.patternsUsed, r.used);
    EXPECT_EQ(v.weapcorr.size(), static_cast<std::size_t>(r.frag));
    EXPECT_EQ(v.suiscorr.size(), static_cast<std::size_t>(r.suicide));
    EXPECT_EQ(v.weap.size(), r.weapons);
    EXPECT_EQ(v.suis.size(), r.suicideNames);
    // Tables of other families stay empty.
    EXPECT_TRUE(v.evlist.empty() && v.envi.empty() && v.item.empty() && v.hr2List.empty());
  }
}

TEST(Quake2Vocabulary, Invariants) {
  for (int mode : kModes) {
    SCOPED_TRACE(mode);
    const Vocabulary& v = vocabulary(mode);
    for (std::int32_t w : v.weapcorr) {
      EXPECT_GE(w, 0);
      EXPECT_LT(static_cast<std::size_t>(w), v.weap.size());
    }
    for (std::int32_t s : v.suiscorr) {
      EXPECT_GE(s, 0);
      EXPECT_LT(static_cast<std::size_t>(s), v.suis.size());
    }
    EXPECT_EQ(v.list.size(), static_cast<std::size_t>(v.fragPatterns + v.suicidePatterns));
    if (mode == 13) {
      EXPECT_EQ(v.patternsUsed, 52);  // the two invincibility phrases are never tried
    } else {
      EXPECT_EQ(v.patternsUsed, v.fragPatterns + v.suicidePatterns);
    }
    for (std::size_t n : {v.list.size(), v.weap.size(), v.suis.size(), v.misc.size()}) {
      EXPECT_LE(n, 140u);
    }
  }
  EXPECT_EQ(vocabulary(10).list.size(), 134u);  // the largest pattern table
}

// "@" marks where the killer stands in a frag sentence. The only frag
// patterns without it are the Quake II and Rocket Arena II phrases that end
// in the killer's name; the only suicide patterns with it are the two Hexen II
// phrases that are never tried. A pattern landing on the wrong side of the
// frag/suicide boundary shows up here.
TEST(Quake2Vocabulary, AtSignPlacement) {
  for (int mode : kModes) {
    SCOPED_TRACE(mode);
    const Vocabulary& v = vocabulary(mode);
    std::vector<int> fragWithout, suicideWith;
    for (int i = 0; i < static_cast<int>(v.list.size()); ++i) {
      const std::string_view p = v.list[i];
      EXPECT_LE(std::count(p.begin(), p.end(), '@'), 1) << p;
      const bool hasAt = p.find('@') != std::string_view::npos;
      if (i < v.fragPatterns && !hasAt) fragWithout.push_back(i);
      if (i >= v.fragPatterns && hasAt) suicideWith.push_back(i);
    }
    std::vector<int> expectFragWithout, expectSuicideWith;
    if (mode == 2) expectFragWithout = {13, 14, 15, 16};
    if (mode == 3) expectFragWithout = {7, 8, 9, 10};
    if (mode == 13) expectSuicideWith = {52, 53};
    EXPECT_EQ(fragWithout, expectFragWithout);
    EXPECT_EQ(suicideWith, expectSuicideWith);
  }
}

// None of these games logs accented letters; a byte above 127, a stray
// backslash or a control byte in a pattern or name means a broken transcription.
// Weapons Factory's patterns are tab-separated log fields.
TEST(Quake2Vocabulary, TextsArePlainAscii) {
  for (int mode : kModes) {
    SCOPED_TRACE(mode);
    const Vocabulary& v = vocabulary(mode);
    for (vor::Texts texts : {v.list, v.weap, v.suis}) {
      for (std::string_view t : texts) {
        EXPECT_FALSE(t.empty());
        for (unsigned char c : t) {
          const bool tabAllowed = mode == 21 && texts.data() == v.list.data();
          EXPECT_TRUE((c >= 32 && c < 127 && c != '\\') || (c == '\t' && tabAllowed))
              << "byte " << int(c) << " in \"" << t << "\"";
        }
      }
    }
  }
}

TEST(Quake2Vocabulary, ExactPatterns) {
  struct Case {
    int mode;
    int index;
    std::string_view pattern;
  };
  const Case cases[] = {
      {2, 0, " was shredded by @'s shrapnel"},
      {2, 16, " was railed by "},  // no "@": the killer's name ends the line
      {2, 29, " blew herself up."},
      {3, 0, " takes @'s lead"},
      {3, 6, " was incinerated @'s BFG"},  // no "by" in the game's own text
      {3, 13, " died."},
      {4, 0, "was knocked out by @"},  // no leading blank in this game
      {4, 37, "Was ionized by @"},
      {4, 53, "overloaded his gun."},
      {7, 0, " was pummeled by @"},
      {7, 14, " killed himself."},
      {10, 0, "gets sawn in half by @"},
      {10, 4, "'s mellon was split by @"},
      {10, 98, "tried to use the"},
      {10, 133, "gets too friendly with his sentrygun"},
      {11, 0, "was mashed by @"},
      {11, 4, "was maimed by @'s H.M.G."},
      {11, 16, "tripped on her own grenade."},
      {12, 0, " got his ass kicked by @"},
      {12, 6, " had a Bruce Lee put on him by @, with a quickness"},
      {12, 24, "'s ribs don't help against @'s flying knife"},
      {12, 65, " sank like a rock"},
      {13, 0, "got KO'd by @'s fists of fury!"},
      {13, 21, "got into a little S&M with @'s chains!"},
      {13, 51, "takes a nice, deep breath of H2O!"},  // the last pattern tried
      {13, 53, "'s invincibility met @'s invincibility and mutual annihilation resulted!"},
      {18, 0, " took @'s hardwood!"},
      {18, 27, " 's skull appears to be split open."},
      {18, 35, " was telefragged."},
      {21, 0, "\t@\tKill\tAK47\t1\t"},
      {21, 50, "\t@\tKill\tSniper Rifle - Head Shot\t1\t"},
      {21, 64, "\t\tSuicide\tAK47\t-1\t"},
      {21, 119, "\t\tSuicide\tTurret Grenade\t-1\t"},
      {36, 0, " killed by @ using blaster"},
      {36, 28, " killed by  (pl /cl ) using shrike blaster"},  // two blanks
      {36, 29, " killed by  (pl /cl 0) using default"},
      {36, 31, " killed by a vehicle controlled by "},
      {36, 33, " killed by  (pl /cl 0) using mine"},
      {37, 0, " was blasted by @"},
      {37, 26, " was blown up by @'s electoshock grenade"},
      {37, 32, " was taking a bath when @ gave them both quite a shock"},
      {37, 70, " was squished."},
      {44, 0, " tasted the ol' Missouri soup bone by @"},
      {44, 68, "was eviscerated by @'s grapple"},  // the one without a leading blank
      {44, 97, " died"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " pattern " << c.index);
    const Vocabulary& v = vocabulary(c.mode);
    ASSERT_LT(static_cast<std::size_t>(c.index), v.list.size());
    EXPECT_EQ(v.list[c.index], c.pattern);
  }
}

// Pattern -> weapon or suicide name, through the correspondence tables.
TEST(Quake2Vocabulary, PatternNames) {
  struct Case {
    int mode;
    int index;
    std::string_view name;
  };
  const Case cases[] = {
      {2, 0, "Grenade Launcher"},
      {2, 16, "Railgun"},
      {2, 19, "Tried to put the pin back in."},
      {2, 29, "Blew self up."},
      {3, 10, "Blaster"},
      {3, 13, "Died."},
      {4, 47, "Teammate"},
      {4, 48, "Killed"},
      {4, 50, "Died."},
      {7, 9, "Blew self up."},
      {7, 8, "Lightning Gun"},
      {10, 82, "Hook"},
      {10, 83, "Suicided."},
      {10, 98, "Tried to use."},
      {10, 133, "Sentry Gun."},
      {11, 0, "Lead Pipe / Crowbar"},
      {11, 16, "Tripped on own grenade."},
      {12, 56, "Sniper Rifle"},
      {12, 57, "Killed self."},
      {13, 37, "Axe"},  // out of order: a late addition to the axe phrases
      {13, 41, "Stone of Summoning"},
      {13, 51, "Water."},
      {13, 53, "Icon of Defender annihilation."},
      {18, 26, "Secret"},
      {18, 27, "Split skull."},
      {21, 59, "Telsa Coil"},
      {21, 63, "Water"},
      {21, 119, "Turret Grenade"},
      {36, 10, "Shocklance"},
      {36, 11, "Committed Suicide (CTRL-K)"},
      {36, 33, "Mine"},
      {37, 32, "Teslagun Discharge"},
      {37, 34, "Teslagun Water"},
      {37, 70, "Squished"},
      {44, 68, "Grapple"},
      {44, 97, "Died."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " pattern " << c.index);
    const Vocabulary& v = vocabulary(c.mode);
    ASSERT_LT(static_cast<std::size_t>(c.index), v.list.size());
    EXPECT_EQ(NameOfPattern(v, c.index), c.name);
  }
}

TEST(Quake2Vocabulary, NamesFirstAndLast) {
  struct Case {
    int mode;
    std::string_view firstWeapon, lastWeapon, firstSuicide, lastSuicide;
  };
  const Case cases[] = {
      {2, "Blaster", "Telefrag", "Tripped on own grenade.", "Blew self up."},
      {3, "Blaster", "BFG10K", "Checks the safety.", "Died."},
      {4, "Fists", "Killed", "Cracked under the pressure.", "Overloaded his gun."},
      {7, "Gauntlet", "Lightning Gun", "Blew self up.", "Killed self."},
      {10, "Assault Cannon", "Hook", "Suicided.", "Sentry Gun."},
      {11, "Lead Pipe / Crowbar", "Telefrag", "Was squished.", "Tripped on own grenade."},
      {12, "Kick", "Sniper Rifle", "Killed self.", "Sank like a rock."},
      {13, "Gauntlets", "Stone of Summoning", "Becomes bored with life.",
       "Icon of Defender annihilation."},
      {18, "Ballista", "Secret", "Split skull.", "Telefragged."},
      {21, "AK47", "Water", "AK47", "Turret Grenade"},
      {36, "Blaster", "Shocklance", "Committed Suicide (CTRL-K)", "Mine"},
      {37, "Blaster", "Teslagun Water", "Explosion, Barrel", "Squished"},
      {44, "Punch", "Grapple", "Ate too much glass.", "Died."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const Vocabulary& v = vocabulary(c.mode);
    ASSERT_FALSE(v.weap.empty() || v.suis.empty());
    EXPECT_EQ(v.weap.front(), c.firstWeapon);
    EXPECT_EQ(v.weap.back(), c.lastWeapon);
    EXPECT_EQ(v.suis.front(), c.firstSuicide);
    EXPECT_EQ(v.suis.back(), c.lastSuicide);
  }
  EXPECT_EQ(vocabulary(4).weap[9], "Quantum Distabilizer");
  EXPECT_EQ(vocabulary(10).weap[1], "Axe, Knife");
  EXPECT_EQ(vocabulary(37).suis[16], "Tesla gun (Discharge, Water)");
}

TEST(Quake2Vocabulary, MarkerTexts) {
  // Separator of a level change in the console log: byte 29, 35 bytes 30, byte 31.
  const std::string separator = "\035" + std::string(35, '\036') + "\037";
  const std::vector<std::string> quake2 = {"Timelimit hit.", "Fraglimit hit."};
  const std::vector<std::string> levelChange = {separator, std::string(1, '\002')};
  struct Case {
    int mode;
    std::vector<std::string> markers;
  };
  const Case cases[] = {
      {2, quake2},
      {3, quake2},  // Rocket Arena II and Weapons of Destruction end rounds like Quake II
      {37, quake2},
      {4, levelChange},  // SIN changes levels like Hexen II
      {13, levelChange},
      {10, levelChange},
      {7, {" hit the fraglimit."}},
      {11, {"Timelimit hit.", "Fraglimit hit.", "DM changelevel: "}},
      {12,
       {"Timelimit hit.", "Roundlimit hit.", "Next map in rotation is ",
        "Next map was voted on and is "}},
      {44,
       {"Timelimit hit.", "Fraglimit hit.", "Next map in rotation is ",
        "Next map was voted on and is "}},
      {18, {"Time has expired!", "The score limit has been reached!"}},
      {21, {"Timelimit hit.", "Fraglimit hit.", "\t\tMap\t"}},
      {36, {"LOADING MISSION: "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const std::vector<std::string> got(vocabulary(c.mode).misc.begin(),
                                       vocabulary(c.mode).misc.end());
    EXPECT_EQ(got, c.markers);
  }
}

}  // namespace
