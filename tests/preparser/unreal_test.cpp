// The Unreal family: "ScriptLog: F/" records of 13 slash-separated fields,
// map changes by name, the names looked up in the vocabulary, and the
// records that are reported instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family_harness.h"
#include "preparser/player_lists.h"
#include "preparser/unreal_parser.h"

namespace {

using familytest::FamilyHarness;
using familytest::MetaLine;

constexpr int kUnreal = 0;

// The 13 fields of a record, in column order.
struct Fields {
  std::string time = "20011021180800";
  std::string map = "DmDeck16";
  std::string victim = "Bob";
  std::string killer = "Al";
  std::string damage = "None";
  std::string victimWeapon = "UnrealShare.Stinger";
  std::string weapon = "UnrealI.Minigun";
  std::string victimAlt = "0";
  std::string alt = "1";
  std::string victimRole = "";
  std::string role = "";
  std::string victimItem = "UnrealShare.Flashlight";
  std::string item = "None";
};

// The log line of a record; what follows its 14th slash is never read.
std::string Record(const Fields& f, const std::string& tail = " 12") {
  return "ScriptLog: F/" + f.time + "/" + f.map + "/" + f.victim + "/" + f.killer + "/" + f.damage +
         "/" + f.victimWeapon + "/" + f.weapon + "/" + f.victimAlt + "/" + f.alt + "/" +
         f.victimRole + "/" + f.role + "/" + f.victimItem + "/" + f.item + "/" + tail;
}

TEST(Unreal, RecordFieldsBecomeColumns) {
  FamilyHarness harness(kUnreal);
  Fields f;
  f.victimRole = "7";
  f.role = "9";
  harness.feedAll({Record(f)});
  // Damage "None" is index 18, Stinger weapon 3, Minigun 0, Flashlight item
  // 8, None item 0; the first map name starts map run 1.
  EXPECT_EQ(harness.metaLines(),
            (std::vector<std::string>{MetaLine({"20011021180800", "1@DmDeck16", "Bob", "Al", "18",
                                                "3", "0", "0", "1", "7", "9", "8", "0"})}));
}

TEST(Unreal, MapNamesCountMapRuns) {
  FamilyHarness harness(kUnreal);
  std::vector<std::string> lines;
  for (const char* map : {"DmDeck16", "DmDeck16", "DmMorbias", "DmDeck16"}) {
    Fields f;
    f.map = map;
    lines.push_back(Record(f));
  }
  harness.feedAll(lines);
  std::vector<std::string> maps;
  for (const std::string& meta : harness.metaLines())
    maps.push_back(meta.substr(15, meta.find('\t', 15) - 15));
  EXPECT_EQ(maps,
            (std::vector<std::string>{"1@DmDeck16", "1@DmDeck16", "2@DmMorbias", "3@DmDeck16"}));
}

struct NameCase {
  const char* what;
  std::string Fields::*field;
  std::string value;
  int column;
  std::string expected;  // the column; empty when the name is not recognised
  std::string printed;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class UnrealNames : public testing::TestWithParam<NameCase> {};

TEST_P(UnrealNames, FieldIsLookedUp) {
  const NameCase& c = GetParam();
  FamilyHarness harness(kUnreal);
  Fields f;
  f.*c.field = c.value;
  EXPECT_EQ(harness.feedCapturing({Record(f)}), c.printed);
  // The record is written even when a name is not recognised.
  const std::vector<std::string> meta = harness.metaLines();
  ASSERT_EQ(meta.size(), 1u);
  std::vector<std::string> columns;
  for (std::size_t start = 0, tab; (tab = meta[0].find('\t', start)) != std::string::npos;
       start = tab + 1)
    columns.push_back(meta[0].substr(start, tab - start));
  ASSERT_EQ(columns.size(), 13u);
  EXPECT_EQ(columns[c.column], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, UnrealNames,
    testing::Values(
        NameCase{"NoneWeaponIsWeapon1", &Fields::weapon, "Engine.None", 6, "1", ""},
        NameCase{"NoneVictimWeapon", &Fields::victimWeapon, "none", 5, "1", ""},
        // Containment, first index first: GESBioRifle (8) before Rifle (9).
        NameCase{"BioRifle", &Fields::weapon, "UnrealI.GESBioRifle", 6, "8", ""},
        NameCase{"SniperRifle", &Fields::weapon, "UnrealI.SniperRifle", 6, "9", ""},
        // Only the part after the last full stop counts.
        NameCase{"LastPartOnly", &Fields::weapon, "Minigun.Botpack.Pulsegun", 6, "",
                 "Unreal-Weap-Err: Unrecognised(6) Weapon <PULSEGUN>\n"},
        NameCase{"UnknownVictimWeapon", &Fields::victimWeapon, "Botpack.Ripper", 5, "",
                 "Unreal-Weap-Err: Unrecognised(5) Weapon <RIPPER>\n"},
        // The damage type keeps its full stops.
        NameCase{"DamageContained", &Fields::damage, "was.decapitated", 4, "12", ""},
        NameCase{"UnknownDamage", &Fields::damage, "Zapped.x", 4, "",
                 "Unreal-Envi-Err: Unrecognised <ZAPPED.X>\n"},
        NameCase{"Item", &Fields::item, "UnrealI.Invisibility", 12, "11", ""},
        NameCase{"UnknownItem", &Fields::victimItem, "UnrealI.Boots", 11, "",
                 "Unreal-Item-Err: Unrecognised(11) Item <BOOTS>\n"}));

TEST(Unreal, MalformedRecordsAreReportedWithTheirLineEnd) {
  FamilyHarness harness(kUnreal);
  const std::string thirteen = "ScriptLog: F/a/b/c/d/e/f/g/h/i/j/k/l/m";
  const std::string fifteen = Record(Fields{}, "x/y");
  const std::string out = harness.feedCapturing({thirteen, fifteen, "ScriptLog: G/a/b", "//"});
  EXPECT_EQ(out, "SlashErr: " + thirteen + "\n\n" + "SlashErr: " + fifteen + "\n\n");
  EXPECT_TRUE(harness.metaLines().empty());
}

TEST(Unreal, NamesPassTheAliasAndBanListsUnfiltered) {
  FamilyHarness harness(kUnreal);
  vorprep::ParseRun& path = harness.path();
  vortest::TempDir dir;
  vortest::WriteFile(dir / "alias.txt", "Albert\n<al>\n");
  vortest::WriteFile(dir / "banlist.txt", "\"Bob\"\n");
  vorprep_test::CaptureRun([&] {
    vorprep::readAliasListFrom((dir / "alias.txt").string(), path.filters);
    vorprep::readBanListFrom((dir / "banlist.txt").string(), path.filters);
  });

  Fields renamed;
  renamed.victim = "<Al>";
  renamed.killer = "<Cy>";
  Fields bannedVictim;  // Bob as victim, whatever the killer
  Fields emptyName;
  emptyName.map = "DmMorbias";
  emptyName.killer = "";
  Fields later;
  later.victim = "Cy";
  later.killer = "Dan";
  EXPECT_EQ(harness.feedAll(
                {Record(renamed), Record(bannedVictim), Record(emptyName), Record(later)}),
            2);
  // The dropped record with an empty name still changed the map.
  EXPECT_EQ(harness.metaLines(),
            (std::vector<std::string>{
                MetaLine({"20011021180800", "1@DmDeck16", "Albert", "<Cy>", "18", "3", "0", "0",
                          "1", "", "", "8", "0"}),
                MetaLine({"20011021180800", "3@DmDeck16", "Cy", "Dan", "18", "3", "0", "0", "1",
                          "", "", "8", "0"})}));
}

TEST(Unreal, NotesModeWritesNamesAndMarksThem) {
  FamilyHarness harness(kUnreal, /*notes=*/true);
  Fields f;
  f.damage = "Gibbed";
  f.weapon = "None";
  harness.feedAll({Record(f)});
  EXPECT_EQ(harness.metaLines(),
            (std::vector<std::string>{MetaLine({"20011021180800", "1@DmDeck16", "Bob", "Al",
                                                "Gibbed", "Stinger", "DispersionPistol", "0", "1",
                                                "", "", "Flashlight", "None"})}));
  const vorprep::ParseRun& path = harness.path();
  EXPECT_EQ(path.damageSeen[14], 1);
  EXPECT_EQ(path.weaponSeen[3] + path.weaponSeen[1], 2);
  EXPECT_EQ(path.weaponSeen[10], 0);
  EXPECT_EQ(path.itemSeen[8] + path.itemSeen[0], 2);
}

}  // namespace
