// Vortally's display tables: counts per game mode, a name for every index
// Vorprep writes, slot limits, and the short chart labels.
#include "common/display_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <string_view>

#include "common/game_catalogue.h"
#include "common/vocabulary.h"

namespace {

struct Counts {
  int weapNo, suisNo, evntNo, roleNo;
};

// Weapons and suicide names per mode as the vocabulary size table lists them;
// the victim-weapon modes count the weapons a kill can carry (without "None"),
// Unreal its 19 damage types as suicide types and its 12 items as events.
constexpr Counts kCounts[vor::kGameModes] = {
    {10, 19, 12, 0}, {14, 13, 0, 0}, {12, 10, 0, 0}, {10, 3, 0, 0},  {16, 5, 0, 0},
    {16, 12, 0, 0},  {29, 29, 0, 0}, {8, 6, 0, 0},   {29, 8, 0, 0},  {15, 18, 0, 0},
    {31, 26, 0, 0},  {9, 4, 0, 0},   {11, 5, 0, 0},  {24, 7, 0, 0},  {17, 25, 0, 0},
    {12, 1, 0, 0},   {21, 16, 0, 0}, {24, 18, 0, 0}, {27, 9, 0, 0},  {28, 18, 0, 0},
    {53, 21, 0, 0},  {64, 56, 0, 0}, {16, 5, 0, 0},  {1, 1, 0, 0},   {15, 11, 0, 0},
    {19, 9, 0, 0},   {28, 8, 0, 0},  {17, 9, 0, 0},  {9, 6, 0, 0},   {16, 23, 0, 0},
    {29, 21, 0, 0},  {21, 15, 0, 0}, {25, 9, 0, 0},  {11, 10, 0, 0}, {18, 14, 0, 0},
    {17, 15, 0, 0},  {11, 23, 0, 0}, {34, 24, 0, 0}, {21, 9, 0, 0},  {6, 8, 0, 0},
    {47, 24, 0, 0},  {21, 19, 0, 0}, {14, 14, 0, 0}, {22, 3, 0, 0},  {16, 18, 0, 0},
    {29, 29, 35, 11}, {16, 26, 0, 0}, {26, 6, 56, 3},
};

bool VictimWeapon(int m) { return vor::metadata[m][5] == 1; }

TEST(DisplayTables, CountsPerMode) {
  for (int m = 0; m < vor::kGameModes; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(vor::weapNo()[m], kCounts[m].weapNo);
    EXPECT_EQ(vor::suisNo()[m], kCounts[m].suisNo);
    EXPECT_EQ(vor::evntNo()[m], kCounts[m].evntNo);
    EXPECT_EQ(vor::roleNo()[m], kCounts[m].roleNo);
    // Only Unreal records a damage type for every incident; from "Exploded"
    // on (13 of its 19 types) the damage is done by another player.
    EXPECT_EQ(vor::enviNo()[m], m == 0 ? 19 : 0);
    EXPECT_EQ(vor::fragNo()[m], m == 0 ? 13 : 0);
  }
  EXPECT_EQ(vor::suis()[0 * vor::kSuisSlots + 19 - 13], "Exploded");
  EXPECT_EQ(vor::suis()[0 * vor::kSuisSlots + 5], "Suicided");
}

// Each shown name is the vocabulary's name of the same index, the unused slots
// are empty, and the names are NUL-terminated for "%s".
TEST(DisplayTables, NamesFollowTheVocabularies) {
  for (int m = 0; m < vor::kGameModes; ++m) {
    SCOPED_TRACE(m);
    const vor::Vocabulary& v = vor::vocabulary(m);
    int named = vor::weapNo()[m] + (VictimWeapon(m) ? 1 : 0);
    for (int i = 0; i < vor::kWeapSlots; ++i) {
      std::string_view name = vor::weap()[m * vor::kWeapSlots + i];
      std::string_view label = vor::weapShort()[m * vor::kWeapSlots + i];
      EXPECT_EQ(std::strlen(name.data()), name.size());
      EXPECT_EQ(std::strlen(label.data()), label.size());
      if (i < named) {
        EXPECT_EQ(name, v.weap[i]);
        EXPECT_FALSE(label.empty());
      } else {
        EXPECT_TRUE(name.empty() && label.empty()) << i;
      }
    }
    // In the victim-weapon modes the environment index names no weapon.
    if (VictimWeapon(m)) {
      EXPECT_EQ(vor::weap()[m * vor::kWeapSlots + vor::weapNo()[m]], "None");
    }
    vor::Texts suicides = m == 0 ? v.envi : v.suis;
    vor::Texts events = m == 0 ? v.item : v.event;
    for (int i = 0; i < vor::kSuisSlots; ++i) {
      std::string_view name = vor::suis()[m * vor::kSuisSlots + i];
      EXPECT_EQ(std::strlen(name.data()), name.size());
      EXPECT_EQ(name, i < vor::suisNo()[m] ? suicides[i] : "") << i;
    }
    for (int i = 0; i < vor::kEvntSlots; ++i)
      EXPECT_EQ(vor::evnt()[m * vor::kEvntSlots + i], i < vor::evntNo()[m] ? events[i] : "") << i;
    for (int i = 0; i < vor::kRoleSlots; ++i)
      EXPECT_EQ(vor::role()[m * vor::kRoleSlots + i], i < vor::roleNo()[m] ? v.role[i] : "") << i;
  }
}

// Every index Vorprep writes into a weapon, suicide, event or role column lies
// below the count and has a name.
TEST(DisplayTables, EveryWrittenIndexHasAName) {
  auto weapon = [](int m, int w) {
    EXPECT_TRUE(w >= 0 && w < vor::weapNo()[m]) << m << " weapon " << w;
    if (w >= 0 && w < vor::kWeapSlots) {
      EXPECT_FALSE(vor::weap()[m * vor::kWeapSlots + w].empty());
    }
  };
  auto suicide = [](int m, int s) {
    EXPECT_TRUE(s >= 0 && s < vor::suisNo()[m]) << m << " suicide " << s;
    if (s >= 0 && s < vor::kSuisSlots) {
      EXPECT_FALSE(vor::suis()[m * vor::kSuisSlots + s].empty());
    }
  };
  for (int m = 0; m < vor::kGameModes; ++m) {
    const vor::Vocabulary& v = vor::vocabulary(m);
    for (int i = 0; i < v.patternsUsed; ++i) {
      if (i < v.fragPatterns) weapon(m, v.weapcorr[i]);
      else suicide(m, v.suiscorr[i - v.fragPatterns]);
    }
    for (int s : v.suiweapcorr) suicide(m, s);
    for (int s : v.envicorr) suicide(m, s);
    if (!v.suiweaps.empty()) {
      // ngStats: kills carry weapons 0..W-1 ("Head Shot" last); a suicide
      // with an unlisted weapon gets type 0.
      for (int w = 0; w + 1 < static_cast<int>(v.weap.size()); ++w) weapon(m, w);
      suicide(m, 0);
    }
    for (size_t p = 0; p < v.hr2List.size(); ++p) {
      if (p < 61) weapon(m, v.hr2List[p].index);
      else suicide(m, v.hr2List[p].index);
    }
    for (int e : v.evcorr) EXPECT_TRUE(e >= 0 && e < vor::evntNo()[m]) << m;
    if (!v.event.empty()) {  // the team-kill event, which no pattern gives
      const int teamKill = m == 45 ? 34 : 53;
      EXPECT_LT(teamKill, vor::evntNo()[m]) << m;
      EXPECT_EQ(vor::evnt()[m * vor::kEvntSlots + teamKill], "Friendly Fire Frag");
    }
  }
  weapon(23, 0);
  suicide(23, 0);
  // Unreal: weapons 0..9 ("None" becomes 1), damage types 0..18, items 0..11.
  for (int w = 0; w < 10; ++w) weapon(0, w);
  for (int s = 0; s < 19; ++s) suicide(0, s);
  EXPECT_EQ(vor::evnt()[0 * vor::kEvntSlots + 11], "Invisibility");
}

TEST(DisplayTables, CountsFitTheirSlots) {
  for (int m = 0; m < vor::kGameModes; ++m) {
    SCOPED_TRACE(m);
    EXPECT_LE(vor::weapNo()[m] + (VictimWeapon(m) ? 1 : 0), vor::kWeapSlots);
    EXPECT_LE(vor::suisNo()[m], vor::kSuisSlots);
    EXPECT_LE(vor::evntNo()[m], vor::kEvntSlots);
    EXPECT_LE(vor::roleNo()[m], vor::kRoleSlots);
    EXPECT_LE(vor::fragNo()[m], vor::enviNo()[m]);
    EXPECT_LE(vor::enviNo()[m], vor::suisNo()[m]);
  }
}

TEST(DisplayTables, HandCheckedNames) {
  const struct { std::string_view name; int slot; std::string_view expected; } cases[] = {
      {"weap", 16 * 64 + 5, "Rocket Launcher"},
      {"weap", 16 * 64 + 6, "Rocket Splash"},
      {"weap", 14 * 64 + 16, "Head Shot"},
      {"weap", 16 * 64 + 18, "Unknown"},  // the last Quake III Arena weapon before Team Arena's
      {"weap", 16 * 64 + 19, "Kamikaze"},
      {"weap", 30 * 64 + 15, "Telefrag"},
      {"weap", 30 * 64 + 19, "H&K 69 Hit"},
      {"weap", 30 * 64 + 28, "Goomba Stomp"},
      {"suis", 16 * 56 + 13, "Proximity Mine"},
      {"suis", 30 * 56 + 13, "World: Water"},
      {"suis", 30 * 56 + 19, "Flag"},
      {"suis", 30 * 56 + 20, "H&K 69 Hit"},
      {"weap", 14 * 64 + 17, "None"},
      {"weap", 0 * 64 + 10, "None"},
      {"weap", 5 * 64 + 14, "Was Killed"},
      {"weap", 23 * 64 + 0, "Frag"},
      {"weap", 46 * 64 + 1, "Tron\347onneuse"},
      {"suis", 23 * 56 + 0, "Suicide"},
      {"suis", 14 * 56 + 0, "Died."},
      {"suis", 0 * 56 + 18, "None"},
      {"suis", 24 * 56 + 10, "Suicide 15"},
      {"evnt", 47 * 56 + 53, "Friendly Fire Frag"},
      {"evnt", 47 * 56 + 55, "Attack GIAT FAMAS"},
      {"evnt", 45 * 56 + 0, "Captured."},
      {"weap", 8 * 64 + 27, "IMI Galil"},
      {"weap", 47 * 64 + 25, "GIAT FAMAS"},
      {"suis", 8 * 56 + 7, "World"},
      {"suis", 47 * 56 + 5, "World: Vehicle"},
      {"role", 45 * 20 + 10, "Civilian"},
      {"role", 47 * 20 + 2, "SPEKTATOR"},
  };
  for (const auto& c : cases) {
    std::string_view got = c.name == "weap"   ? vor::weap[c.slot]
                           : c.name == "suis" ? vor::suis()[c.slot]
                           : c.name == "evnt" ? vor::evnt()[c.slot]
                                              : vor::role()[c.slot];
    EXPECT_EQ(got, c.expected) << c.name << " " << c.slot;
  }
}

TEST(DisplayTables, ShortWeaponNames) {
  const struct { std::string_view name, label; } cases[] = {
      {"Shotgun", "Shotgun"},                // short enough
      {"Telefrag", "Telefrag"},              // exactly eight bytes
      {"Flamethrower", "Flameth."},          // one long word
      {"Rocket Launcher", "RockLaun"},       // four bytes of each word
      {"Lightning Gun", "LightGun"},         // a short word leaves room
      {"Weapon 10", "Weapon10"},             // words fit whole
      {"Sig SG-550 Commando", "SigSG-Co"},   // spare bytes go to the left
      {"H&K G3/SG-1 Sniper Rifle", "H&G3SnRi"},
      {"Pistolet \340 impulsion", "Pist\340imp"},
      {"a b c d e f g h i j", "abcdefgh"},   // more words than bytes
  };
  for (const auto& c : cases) EXPECT_EQ(vor::ShortWeaponName(c.name), c.label) << c.name;

  for (int m = 0; m < vor::kGameModes; ++m) {
    std::set<std::string_view> labels;
    for (int i = 0; i < vor::kWeapSlots; ++i) {
      std::string_view label = vor::weapShort()[m * vor::kWeapSlots + i];
      if (label.empty()) continue;
      EXPECT_LE(label.size(), vor::kShortNameLength) << label;
      EXPECT_TRUE(labels.insert(label).second) << m << " " << label;
    }
  }
  // Labels repeated within a mode are numbered.
  EXPECT_EQ(vor::weapShort()[40 * 64 + 12], "Deathbl.");
  EXPECT_EQ(vor::weapShort()[40 * 64 + 14], "Deathbl2");
  EXPECT_EQ(vor::weapShort()[14 * 64 + 3], "DoubEnfo");
  EXPECT_EQ(vor::weapShort()[14 * 64 + 15], "DoubEnf2");
  // The Counter-Strike 1.6 weapons: every byte of "IMI Galil" but the blank;
  // four of each word of "GIAT FAMAS".
  EXPECT_EQ(vor::weapShort()[8 * 64 + 27], "IMIGalil");
  EXPECT_EQ(vor::weapShort()[47 * 64 + 25], "GIATFAMA");
}

}  // namespace
