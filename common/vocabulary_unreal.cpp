// Vocabulary tables of Unreal (mode 0): the weapon, damage-type and item names
// that the deathmatch mod writes into its slash-separated kill records.
#include <string_view>

#include "common/vocabulary.h"

namespace vor::detail {

namespace {

// Weapon names; a record naming "None" counts as weapon 1.
constexpr std::string_view u_weap[] = {
    "Minigun", "DispersionPistol", "AutoMag", "Stinger", "ASMD", "Eightball", "FlakCannon",
    "Razorjack", "GESBioRifle", "Rifle", "None",
};

// Damage types of column 4.
constexpr std::string_view u_envi[] = {
    "Fell", "Drowned", "Burned", "Crushed", "Corroded", "Suicided", "Exploded", "Shredded",
    "Jolted", "Executed", "Diced", "Shot", "Decapitated", "Detonated", "Gibbed", "Destroyed",
    "Stomped", "Hacked", "None",
};

constexpr std::string_view u_item[] = {
    "None", "JumpBoots", "VoiceBox", "Amplifier", "Dampener", "SearchLight", "Translator", "Flare",
    "Flashlight", "SCUBAGear", "Forcefield", "Invisibility",
};

constexpr Vocabulary u_vocabulary = [] {
  Vocabulary v;
  v.prefix = "u";
  v.weap = u_weap;
  v.envi = u_envi;
  v.item = u_item;
  return v;
}();

}  // namespace

void addUnrealVocabulary(VocabularyTable& table) {
  table[0] = &u_vocabulary;
}

}  // namespace vor::detail
