// Checks the Half-Life family vocabularies: table sizes per game mode, the
// relations between pattern, correspondence and name tables, and exact bytes
// of entries that are easy to get wrong (quotes, blanks, "@" placement).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string_view>

#include "common/vocabulary.h"

namespace {

using vor::Numbers;
using vor::Texts;
using vor::Vocabulary;

// The game modes of the Half-Life family, the same modes as the rows of kSizes; each per-mode loop
// below runs over this list.
constexpr int kHalfLifeModes[] = {1, 6, 8, 9, 15, 17, 22, 25, 26, 27, 28, 29, 35, 45, 47};

// One row of expected table sizes. patterns is the length of list and patternsUsed. frag and
// suicide are fragPatterns and suicidePatterns, which are also the lengths of weapcorr and
// suiscorr. eventPatterns is the length of both evlist and evcorr, and teamTags of both teamlist
// and teamcorr. In every row patterns equals frag plus suicide: mode 8 has 29 + 10 = 39.
struct Sizes {
  int mode;
  std::string_view prefix;
  std::size_t patterns, frag, suicide, weapons, suicideNames, markers;
  std::size_t events, eventPatterns, roles, teamTags;
};

// Sizes of every table of the family, per game mode.
constexpr Sizes kSizes[] = {
    {1, "hl", 28, 15, 13, 14, 13, 2, 0, 0, 0, 0},
    {6, "tfc", 58, 29, 29, 29, 29, 2, 0, 0, 0, 0},
    {8, "cs", 39, 29, 10, 29, 8, 4, 0, 0, 0, 0},
    {9, "oz", 34, 16, 18, 15, 18, 2, 0, 0, 0, 0},
    {15, "wie", 13, 12, 1, 12, 1, 2, 0, 0, 0, 0},
    {17, "opf", 43, 25, 18, 24, 18, 2, 0, 0, 0, 0},
    {22, "ci", 21, 16, 5, 16, 5, 2, 0, 0, 0, 0},
    {25, "wl", 28, 19, 9, 19, 9, 2, 0, 0, 0, 0},
    {26, "fa", 36, 28, 8, 28, 8, 2, 0, 0, 0, 0},
    {27, "ff", 26, 17, 9, 17, 9, 2, 0, 0, 0, 0},
    {28, "dmc", 15, 9, 6, 9, 6, 2, 0, 0, 0, 0},
    {29, "si", 39, 16, 23, 16, 23, 2, 0, 0, 0, 0},
    {35, "gw", 32, 17, 15, 17, 15, 2, 0, 0, 0, 0},
    {45, "tfa", 58, 29, 29, 29, 29, 4, 35, 83, 11, 10},
    {47, "cse", 32, 26, 6, 26, 6, 5, 56, 55, 3, 3},
};

TEST(HalfLifeVocabulary, TableSizesPerMode) {
  for (const Sizes& s : kSizes) {
    // Adds the mode number to every failure message of this loop pass.
    SCOPED_TRACE(testing::Message() << "mode " << s.mode);
    const Vocabulary& v = vor::vocabulary(s.mode);
    EXPECT_EQ(v.prefix, s.prefix);
    EXPECT_EQ(v.list.size(), s.patterns);
    // The casts compare the int counts with the size_t table lengths.
    EXPECT_EQ(static_cast<std::size_t>(v.fragPatterns), s.frag);
    EXPECT_EQ(static_cast<std::size_t>(v.suicidePatterns), s.suicide);
    EXPECT_EQ(static_cast<std::size_t>(v.patternsUsed), s.patterns);
    // Each frag pattern has one weapcorr entry and each suicide pattern one suiscorr entry, so the
    // two counts also fix these lengths.
    EXPECT_EQ(v.weapcorr.size(), s.frag);
    EXPECT_EQ(v.suiscorr.size(), s.suicide);
    EXPECT_EQ(v.weap.size(), s.weapons);
    EXPECT_EQ(v.suis.size(), s.suicideNames);
    EXPECT_EQ(v.misc.size(), s.markers);
    EXPECT_EQ(v.event.size(), s.events);
    EXPECT_EQ(v.evlist.size(), s.eventPatterns);
    EXPECT_EQ(v.evcorr.size(), s.eventPatterns);
    EXPECT_EQ(v.role.size(), s.roles);
    EXPECT_EQ(v.teamlist.size(), s.teamTags);
    EXPECT_EQ(v.teamcorr.size(), s.teamTags);
    // The ngStats, Unreal and Heretic II tables stay empty in this family.
    EXPECT_TRUE(v.suiweaps.empty() && v.suiweapcorr.empty() && v.envi.empty() &&
                v.envicorr.empty() && v.item.empty() && v.hr2List.empty() && v.hr2Misc.empty());
  }
}

// Every correspondence value must be an index into its name table, 0 up to names - 1; an empty
// table passes.
void ExpectIndexes(Numbers values, std::size_t names, const char* what) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_GE(values[i], 0) << what << "[" << i << "]";
    EXPECT_LT(static_cast<std::size_t>(values[i]), names) << what << "[" << i << "]";
  }
}

TEST(HalfLifeVocabulary, CorrespondenceTablesIndexExistingNames) {
  for (int mode : kHalfLifeModes) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    const Vocabulary& v = vor::vocabulary(mode);
    ASSERT_FALSE(v.list.empty());
    // The pattern list holds only the frag patterns followed by the suicide patterns, and every
    // one is used.
    EXPECT_EQ(static_cast<std::size_t>(v.fragPatterns + v.suicidePatterns), v.list.size());
    EXPECT_EQ(v.patternsUsed, v.fragPatterns + v.suicidePatterns);
    ExpectIndexes(v.weapcorr, v.weap.size(), "weapcorr");
    ExpectIndexes(v.suiscorr, v.suis.size(), "suiscorr");
    ExpectIndexes(v.evcorr, v.event.size(), "evcorr");
    for (std::size_t size : {v.list.size(), v.weap.size(), v.suis.size(), v.misc.size(),
                             v.event.size(), v.evlist.size(), v.role.size(), v.teamlist.size()}) {
      // No table of the family may hold more than 140 entries.
      EXPECT_LE(size, 140u);
    }
  }
  // Mode 47's role is the team number itself, so team numbers name roles.
  ExpectIndexes(vor::vocabulary(47).teamcorr, vor::vocabulary(47).role.size(), "cse_teamcorr");
}

// A frag pattern names two players, so it holds exactly one "@"; a suicide
// pattern names one and holds none. Losing an "@" would turn a frag into a
// pattern that matches any line with its words.
TEST(HalfLifeVocabulary, OnlyFragPatternsNameTheOtherPlayer) {
  for (int mode : kHalfLifeModes) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    const Vocabulary& v = vor::vocabulary(mode);
    for (std::size_t i = 0; i < v.list.size(); ++i) {
      // Frag patterns come first in list, so pattern i counts as a frag exactly when i is below
      // fragPatterns.
      const auto ats = std::count(v.list[i].begin(), v.list[i].end(), '@');
      EXPECT_EQ(ats, static_cast<int>(i) < v.fragPatterns ? 1 : 0) << "pattern " << i;
    }
  }
}

// Every event but "Friendly Fire Frag" (written for team kills, the last
// event of mode 45 and event 53 of mode 47) is reached by at least one event
// pattern; the two-player event patterns are exactly the ones with "@".
TEST(HalfLifeVocabulary, EventPatternsCoverAllEventsButTeamKill) {
  // teamKill is the index of "Friendly Fire Frag" in event; twoPlayer lists the event patterns
  // expected to contain "@".
  struct Case {
    int mode;
    std::int32_t teamKill;
    std::set<std::size_t> twoPlayer;
  };
  // Mode 47 has 26 two-player patterns, 16 to 39 plus 53 and 54; mode 45 has 17, 53 to 69.
  std::set<std::size_t> cseTwoPlayer = {53, 54};  // the Counter-Strike 1.6 attacks
  for (std::size_t i = 16; i <= 39; ++i) cseTwoPlayer.insert(i);
  std::set<std::size_t> tfaTwoPlayer;
  for (std::size_t i = 53; i <= 69; ++i) tfaTwoPlayer.insert(i);
  // Only modes 45 and 47 have events in kSizes, so these two cases cover every event table of the
  // family.
  for (const Case& c : {Case{45, 34, tfaTwoPlayer}, Case{47, 53, cseTwoPlayer}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    const Vocabulary& v = vor::vocabulary(c.mode);
    // Stops the case before event is indexed out of range.
    ASSERT_GT(v.event.size(), static_cast<std::size_t>(c.teamKill));
    EXPECT_EQ(v.event[static_cast<std::size_t>(c.teamKill)], "Friendly Fire Frag");
    // The distinct evcorr values must number one less than the events and leave out teamKill. With
    // the range check above, every other event is reached. Mode 47 has 56 events, so its evcorr
    // must hold 55 distinct values.
    std::set<std::int32_t> reached(v.evcorr.begin(), v.evcorr.end());
    EXPECT_EQ(reached.size(), v.event.size() - 1);
    EXPECT_EQ(reached.count(c.teamKill), 0u);
    for (std::size_t i = 0; i < v.evlist.size(); ++i) {
      // A pattern counts as two-player when it contains an "@" anywhere, for example the quoted
      // "@" of " attacked \"@\" with ".
      const bool twoPlayer = v.evlist[i].find('@') != std::string_view::npos;
      EXPECT_EQ(twoPlayer, c.twoPlayer.count(i) == 1) << "event pattern " << i;
    }
  }
}

// Meta logs carry weapon and suicide indexes, not pattern indexes. The
// Counter-Strike tables grew for version 1.6; every name an index stood for
// before must still stand there, and the new names come after them.
TEST(HalfLifeVocabulary, CounterStrikeIndexesWrittenBeforeKeepTheirNames) {
  // Expected name tables in index order: position i is the name index i must stand for in meta
  // logs.
  const std::string_view csWeapons[] = {
      "AI Arctic Warfare/Magnum", "H&K G3/SG-1 Sniper Rifle", "Glock18 Select Fire", "FN M249 Para",
      "Benelli M3 Super 90", "Colt M4A1 Carbine", "H&K MP5-Navy", "Gun Emplacement",
      "Steyr Tactical Machine Pistol", "H&K USP .45 Tactical", "AK-47", "Sig SG-552 Commando",
      "Desert Eagle .50AE", "Bundeswehrmesser", "FN P90", "Steyr Scout", "Sig P228", "HE Grenade",
      "Benelli XM1014", "Concussion Grenade", "Steyr Aug", "Ingram MAC-10", "Dual Berettas",
      "Headshot", "FN Five-Seven", "Sig SG-550 Commando", "H&K UMP45",
      "IMI Galil", "GIAT FAMAS"};
  const std::string_view csSuicides[] = {
      "World: Door", "World: Tigger Hurt", "World: Spawn", "Grenade", "World: Vehicle",
      "World: Headshot", "Self: Headshot", "World"};
  const std::string_view cseWeapons[] = {
      "AK-47", "Steyr AUG", "Arctic Warfare Magnum", "Desert Eagle", "Beretta Elite",
      "FN Five-Seven", "G3/SG-1 Sniper Rifle", "Glock 18", "HE Grenade", "Knife", "FN M249 PARA",
      "M3 Super 90 Combat", "Colt M4A1 Carbine", "Ingram MAC-10", "MP5 Navy", "Sig p228", "FN P90",
      "Steyr Scout Sniper Rifle", "Sig SG-550 Commando", "SSG552 Commando", "Steyr TMP",
      "H&K UMP45", ".45 USP Tactical", "Benelli XM1014",
      "IMI Galil", "GIAT FAMAS"};
  const std::string_view cseSuicides[] = {
      "Grenade", "World: Trigger Hurt", "World: Worldspawn", "World", "World: Door",
      "World: Vehicle"};
  // Lengths are checked first, so a grown or shrunk table stops before the entries are compared
  // one by one.
  auto expectTable = [](Texts got, std::span<const std::string_view> want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << what << " " << i;
  };
  expectTable(vor::vocabulary(8).weap, csWeapons, "cs_weap");
  expectTable(vor::vocabulary(8).suis, csSuicides, "cs_suis");
  expectTable(vor::vocabulary(47).weap, cseWeapons, "cse_weap");
  expectTable(vor::vocabulary(47).suis, cseSuicides, "cse_suis");
}

// What a pattern stands for, found by its text: the weapon index of a frag
// pattern (frag true) or the suicide index of a suicide pattern.
struct Meaning {
  bool found = false;
  bool frag = false;
  std::int32_t index = -1;
};

// Finds the first pattern whose text matches exactly. A frag pattern maps through weapcorr by its
// own index. A suicide pattern maps through suiscorr by its index minus fragPatterns. In mode 8,
// with 29 frag patterns, "killed by world with door" is pattern 29, so it reads suiscorr[0], which
// is 0.
Meaning MeaningOf(const Vocabulary& v, std::string_view pattern) {
  for (std::size_t i = 0; i < v.list.size(); ++i) {
    if (v.list[i] != pattern) continue;
    const auto k = static_cast<std::size_t>(v.fragPatterns);
    if (i < k) return {true, true, v.weapcorr[i]};
    return {true, false, v.suiscorr[i - k]};
  }
  // No matching pattern: found stays false and index -1.
  return {};
}

// The log phrases of Counter-Strike 1.6 and the older phrases whose patterns
// moved when the tables grew: each gives the index the issue of the 1.6 logs
// and the 2001 tables name.
TEST(HalfLifeVocabulary, CounterStrikePhrasesGiveTheirIndexes) {
  const struct {
    int mode;
    std::string_view pattern;
    bool frag;
    std::int32_t index;
  } cases[] = {
      {8, "killed @ with galil", true, 27},
      {8, "killed @ with famas", true, 28},
      {8, "killed @ with ump45", true, 26},
      {8, "committed suicide with \"world\"", false, 7},
      {8, "committed suicide with \"door\" (world)", false, 0},
      {8, "committed suicide with \"vehicle\" (world)", false, 4},
      {8, "killed by world with door", false, 0},
      {8, "committed suicide with \"grenade\"", false, 3},
      {8, "killed self with headshot", false, 6},
      {47, " killed @ with \"galil\"", true, 24},
      {47, " killed @ with \"famas\"", true, 25},
      {47, " killed @ with \"xm1014\"", true, 23},
      {47, " committed suicide with \"grenade\"", false, 0},
      {47, " committed suicide with \"worldspawn\" (world)", false, 2},
      {47, " committed suicide with \"world\"", false, 3},
      {47, " committed suicide with \"door\" (world)", false, 4},
      {47, " committed suicide with \"vehicle\" (world)", false, 5},
  };
  for (const auto& c : cases) {
    const Meaning m = MeaningOf(vor::vocabulary(c.mode), c.pattern);
    // A missing pattern stops the test, since frag and index would be meaningless.
    ASSERT_TRUE(m.found) << c.mode << " " << c.pattern;
    EXPECT_EQ(m.frag, c.frag) << c.mode << " " << c.pattern;
    EXPECT_EQ(m.index, c.index) << c.mode << " " << c.pattern;
  }
}

// table is a pointer to one Texts member of Vocabulary, so a single list can check entries of any
// name or pattern table.
struct Entry {
  int mode;
  Texts Vocabulary::*table;
  std::size_t index;
  std::string_view text;
};

// First, last and tricky entries: embedded quotes, leading and trailing
// blanks, "@" inside quotes, apostrophes and ampersands, misspellings kept
// as the game tables have them.
const Entry kEntries[] = {
    {1, &Vocabulary::list, 0, "killed @ with \"crowbar\""},
    {1, &Vocabulary::list, 14, "killed @ with \"bolt\""},
    {1, &Vocabulary::list, 27, "committed suicide with \"env_explosion\" (world)"},
    {1, &Vocabulary::weap, 2, "357 Colt"},
    {1, &Vocabulary::suis, 12, "World: Env Explosion."},
    {1, &Vocabulary::misc, 0, "Log file started "},
    {1, &Vocabulary::misc, 1, "Loading map "},
    {6, &Vocabulary::list, 0, "killed @ with ac"},
    {6, &Vocabulary::list, 57, "committed suicide with \"the red team's lasers\" (world)"},
    {6, &Vocabulary::suis, 26, "World: The Blue Team's Lasers"},
    {8, &Vocabulary::list, 29, "killed by world with door"},
    {8, &Vocabulary::list, 35, "killed self with headshot"},
    {8, &Vocabulary::list, 38, "committed suicide with \"vehicle\" (world)"},
    {8, &Vocabulary::weap, 0, "AI Arctic Warfare/Magnum"},
    {8, &Vocabulary::suis, 1, "World: Tigger Hurt"},
    {8, &Vocabulary::misc, 3, " changed name to \""},
    {9, &Vocabulary::list, 15, "killed @ with tank"},
    {9, &Vocabulary::list, 33, "killed by world with worldspawn"},
    {9, &Vocabulary::weap, 14, "Tank"},
    {15, &Vocabulary::list, 6, "killed @ with mauser2"},
    {15, &Vocabulary::list, 12, "killed by world with mortar"},
    {15, &Vocabulary::suis, 0, "World: Mortar"},
    {17, &Vocabulary::list, 24, "killed @ with worldspawn"},
    {17, &Vocabulary::list, 42, "killed self with tripmine"},
    {17, &Vocabulary::suis, 13, "Shockes self with beam."},
    {22, &Vocabulary::list, 0, "killed @ with 30mm Cannon"},
    {22, &Vocabulary::list, 20, "killed self with timedgrenade"},
    {22, &Vocabulary::weap, 13, "Super Shotgun"},
    {25, &Vocabulary::list, 0, " killed @ with bat"},
    {25, &Vocabulary::list, 27, " killed by world with worldspawn"},
    {25, &Vocabulary::suis, 4, "Mp5k'ed seld."},
    {26, &Vocabulary::list, 11, "killed @ (weapon \"g36e\")"},
    {26, &Vocabulary::list, 35, "committed suicide (weapon \"worldspawn\")"},
    {26, &Vocabulary::weap, 11, "Gg36e"},
    {27, &Vocabulary::list, 17, "dived on a grenade to save his teammates"},
    {27, &Vocabulary::suis, 0, "Dived on a grenade to save teammates."},
    {27, &Vocabulary::weap, 16, "Ump45"},
    {28, &Vocabulary::list, 8, "killed @ with teledeath"},
    {28, &Vocabulary::list, 14, "killed self with missile"},
    {28, &Vocabulary::weap, 8, "Telefrag"},
    {29, &Vocabulary::list, 11, "killed @ with snUZI"},
    {29, &Vocabulary::list, 38, "killed by world with worldspawn"},
    {29, &Vocabulary::suis, 7, "RRG Rocket"},
    {35, &Vocabulary::list, 0, "killed @ with ak"},
    {35, &Vocabulary::list, 31, "killed by world with worldspawn"},
    {35, &Vocabulary::suis, 7, "World: A10 Bomb"},
    {45, &Vocabulary::list, 28, "killed @ with infection"},
    {45, &Vocabulary::list, 29, "committed suicide with \"building_dispenser\""},
    {45, &Vocabulary::misc, 2, " changed role to \""},
    {45, &Vocabulary::event, 8, "Dispenser Destroyed (Enemy's)"},
    {45, &Vocabulary::evlist, 0, " triggered \"rhand\""},
    {45, &Vocabulary::evlist, 19, " triggered \"Capture Point 3\""},
    {45, &Vocabulary::evlist, 30, " triggered \"#hunted_target_scores\""},
    {45, &Vocabulary::evlist, 58, " triggered \"Dispenser_Destroyed\" against \"@\" with "},
    {45, &Vocabulary::evlist, 82, " say_team \""},
    {45, &Vocabulary::role, 10, "Civilian"},
    {45, &Vocabulary::teamlist, 4, "<#Hunted_team2>"},
    {45, &Vocabulary::teamlist, 9, "<SPECTATOR>"},
    {47, &Vocabulary::list, 0, " killed @ with \"ak47\""},
    {47, &Vocabulary::list, 28, " committed suicide with \"worldspawn\" (world)"},
    {47, &Vocabulary::list, 31, " committed suicide with \"vehicle\" (world)"},
    {47, &Vocabulary::weap, 21, "H&K UMP45"},
    {47, &Vocabulary::weap, 22, ".45 USP Tactical"},
    {47, &Vocabulary::misc, 4, "Server say "},
    {47, &Vocabulary::event, 22, "Attack G3/SG-1 Sniper Rifle"},
    {47, &Vocabulary::evlist, 16, " attacked \"@\" with \"ak47\" (damage "},
    {47, &Vocabulary::evlist, 40, "Team \"CT\" triggered \"VIP_Escaped\" "},
    {47, &Vocabulary::evlist, 52, "Team \"TERRORIST\" triggered \"Terrorists_Escaped\" "},
    {47, &Vocabulary::evlist, 53, " attacked \"@\" with \"galil\" (damage "},
    {47, &Vocabulary::evlist, 54, " attacked \"@\" with \"famas\" (damage "},
    {47, &Vocabulary::event, 53, "Friendly Fire Frag"},
    {47, &Vocabulary::event, 54, "Attack IMI Galil"},
    {47, &Vocabulary::event, 55, "Attack GIAT FAMAS"},
    {47, &Vocabulary::role, 2, "SPEKTATOR"},
    {47, &Vocabulary::teamlist, 2, "<SPECTATOR>"},
};

TEST(HalfLifeVocabulary, ExactEntries) {
  for (const Entry& e : kEntries) {
    // Applies the member pointer to the mode's vocabulary to pick the table.
    const Texts table = vor::vocabulary(e.mode).*e.table;
    // Stops before table is read past its end.
    ASSERT_LT(e.index, table.size()) << "mode " << e.mode << " entry " << e.index;
    EXPECT_EQ(table[e.index], e.text) << "mode " << e.mode << " entry " << e.index;
  }
}

// Like Entry, but the member pointer picks a Numbers correspondence table.
struct Correspondence {
  int mode;
  Numbers Vocabulary::*table;
  std::size_t index;
  std::int32_t value;
};

// Patterns that share a name, and values that are not simply the running index.
const Correspondence kCorrespondences[] = {
    {1, &Vocabulary::weapcorr, 14, 5},    // "bolt" counts for the crossbow
    {9, &Vocabulary::weapcorr, 14, 5},
    {9, &Vocabulary::weapcorr, 15, 14},
    {17, &Vocabulary::weapcorr, 13, 5},
    {17, &Vocabulary::weapcorr, 24, 23},
    {17, &Vocabulary::suiscorr, 17, 17},
    {45, &Vocabulary::evcorr, 19, 0},     // "Capture Point 3" stands twice
    {45, &Vocabulary::evcorr, 30, 33},
    {45, &Vocabulary::evcorr, 31, 1},
    {45, &Vocabulary::evcorr, 52, 2},
    {45, &Vocabulary::evcorr, 53, 3},
    {45, &Vocabulary::evcorr, 82, 32},
    {45, &Vocabulary::teamcorr, 6, 2},
    {45, &Vocabulary::teamcorr, 8, 1},
    {45, &Vocabulary::teamcorr, 9, 4},
    {47, &Vocabulary::evcorr, 52, 52},
    {47, &Vocabulary::evcorr, 53, 54},    // the 1.6 attacks pass "Friendly Fire Frag"
    {47, &Vocabulary::evcorr, 54, 55},
    {47, &Vocabulary::teamcorr, 2, 2},
};

TEST(HalfLifeVocabulary, ExactCorrespondences) {
  for (const Correspondence& c : kCorrespondences) {
    const Numbers table = vor::vocabulary(c.mode).*c.table;
    ASSERT_LT(c.index, table.size()) << "mode " << c.mode << " entry " << c.index;
    EXPECT_EQ(table[c.index], c.value) << "mode " << c.mode << " entry " << c.index;
  }
  const Vocabulary& hl = vor::vocabulary(1);
  // Pattern 14 ("bolt") maps to weapon 5, so its frags count under the same name as the other
  // pattern that maps to 5.
  EXPECT_EQ(hl.weap[static_cast<std::size_t>(hl.weapcorr[14])], "Crossbow");
}

}  // namespace
