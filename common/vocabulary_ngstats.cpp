// Vocabulary tables of the ngStats family: Unreal Tournament and the mods that
// write its statistics log. Kill and suicide records name weapons and damage
// types in fixed fields; the tables give their indexes. In every _weap table
// the last two names are "Head Shot" (head shot records) and "None" (kills
// without a weapon, which are not counted).
#include <cstdint>
#include <string_view>

#include "common/vocabulary.h"

namespace vor::detail {

namespace {

// Mode 14, Unreal Tournament.
constexpr std::string_view ut_weap[] = {
    "Impact Hammer", "Minigun", "Enforcer", "Double Enforcer", "Pulse Gun", "Shock Rifle",
    "Rocket Launcher", "Flak Cannon", "GES Bio Rifle", "Ripper", "Sniper Rifle", "Redeemer",
    "Translocator", "Chainsaw", "Enhanced Shock Rifle", "Double Enforcers", "Head Shot", "None",
};

// Suicide names for mode 14. ut_suiweapcorr and ut_envicorr point into this array by index, so
// inserting or reordering an entry changes what both of them mean.
constexpr std::string_view ut_suis[] = {
    "Died.", "Fell.", "Burned.", "Electrocuted.", "Drowned.", "Corroded.", "Suicided.", "Shot.",
    "Asphyxiated.", "Crushed.", "Destroyed.", "RedeemerDeath.", "RocketDeath", "Shredded",
    "Eradicated", "Decapitated", "Pulsed", "Flaked self.", "Bioed.", "Hammered self.", "Pulsed.",
    "Redeemed.", "Ripped.", "Failed Rocket Jump.", "Shocked.",
};

// Weapons whose self-inflicted deaths have their own entry in ut_suis. Each name pairs by position
// with an entry of ut_suiweapcorr, so the two arrays must keep the same length and order.
constexpr std::string_view ut_suiweaps[] = {
    "Flak Cannon", "GES Bio Rifle", "Impact Hammer", "Pulse Gun", "Redeemer", "Ripper",
    "Rocket Launcher", "Shock Rifle",
};

// Index into ut_suis for each ut_suiweaps entry, by position: entry 0, "Flak Cannon", gives 17,
// "Flaked self.", and entry 7, "Shock Rifle", gives 24, "Shocked.".
constexpr std::int32_t ut_suiweapcorr[] = {
    17, 18, 19, 20, 21, 22, 23, 24,
};

// These environmental names differ in text from ut_suis (no trailing period, some lower case), so
// they are tied to it by position through ut_envicorr rather than by spelling.
constexpr std::string_view ut_envi[] = {
    "Fell", "Burned", "Electrocuted", "Drowned", "Corroded", "Suicided", "shot", "Asphyxia",
    "Crushed", "Destroyed", "RedeemerDeath", "RocketDeath", "shredded", "Eradicated",
    "Decapitated", "Pulsed", "Unknown",
};

// Index into ut_suis for each ut_envi entry, by position: "Fell" gives 1, "Fell.", and the final
// "Unknown" gives 0, "Died.".
constexpr std::int32_t ut_envicorr[] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0,
};

// Record keywords, the same for every mode of the family; a tab separates
// two fields of the record.
constexpr std::string_view ut_item[] = {
    "info\tAbsolute_Time", "map\tName", "map\tTitle", "player\tConnect", "info\tLog_Version",
    "kill", "teamkill", "headshot", "suicide", "game_end",
};

// Built by a lambda called at once, so the object is constant-initialized. Fields left unset, such
// as hr2List and hr2Misc, keep the defaults of Vocabulary.
constexpr Vocabulary ut_vocabulary = [] {
  Vocabulary v;
  v.prefix = "ut";
  v.weap = ut_weap;
  v.suis = ut_suis;
  v.suiweaps = ut_suiweaps;
  v.suiweapcorr = ut_suiweapcorr;
  v.envi = ut_envi;
  v.envicorr = ut_envicorr;
  // Every mode of the family points at this same keyword array.
  v.item = ut_item;
  return v;
}();

// Mode 32, Tactical Ops.
constexpr std::string_view to_weap[] = {
    "Ak47", "Beretta92F", "C4 Bomb", "CombatKnife", "Concussion Grenade", "Desert Eagle", "FAMAS",
    "Flashbang", "Glock21", "HE Grenade", "HK MP5 Navy", "HK PSG1", "HK33", "HKSR9",
    "M3 Benelli Shotgun", "M4m203", "MAC 10", "MP5K-PDW", "MossBerg", "OICW", "Parker Hale 85",
    "Saiga-12", "Smoke Grenade", "Steyr Aug", "Head Shot", "None",
};

// The first three names are weapons and the rest are environmental causes, so to_suiweapcorr
// covers indexes 0..2 and to_envicorr covers 3..8.
constexpr std::string_view to_suis[] = {
    "HK MP5 Navy", "MP5K-PDW", "OICW", "Drowned", "Fell", "MirrorDamage", "Suicided", "Fried",
    "Unknown",
};

constexpr std::string_view to_suiweaps[] = {
    "HK MP5 Navy", "MP5K-PDW", "OICW",
};

constexpr std::int32_t to_suiweapcorr[] = {
    0, 1, 2,
};

constexpr std::string_view to_envi[] = {
    "Drowned", "Fell", "MirrorDamage", "Suicided", "fried", "Unknown",
};

// "fried" in to_envi maps to 7, "Fried". The case differs, so the two arrays could not be matched
// by text.
constexpr std::int32_t to_envicorr[] = {
    3, 4, 5, 6, 7, 8,
};

constexpr Vocabulary to_vocabulary = [] {
  Vocabulary v;
  v.prefix = "to";
  v.weap = to_weap;
  v.suis = to_suis;
  v.suiweaps = to_suiweaps;
  v.suiweapcorr = to_suiweapcorr;
  v.envi = to_envi;
  v.envicorr = to_envicorr;
  // Mode 32 reuses the Unreal Tournament keywords and has no keyword array of its own.
  v.item = ut_item;
  return v;
}();

// Mode 33, Infiltration.
constexpr std::string_view inf_weap[] = {
    "AT4", "Frag Grenade", "HK69", "M16", "M3S90 Shotgun", "M9 Pistol", "MP5", "PSG", "Robar",
    "Translocator", "Head Shot", "None",
};

// Weapon suicides fill 0..6 and environmental causes fill 7..9, which is exactly what
// inf_suiweapcorr and inf_envicorr encode.
constexpr std::string_view inf_suis[] = {
    "AT4", "HK69", "M16", "M9 Pistol", "MP5", "PSG", "Translocator", "Fell", "Burned", "Unknown",
};

constexpr std::string_view inf_suiweaps[] = {
    "AT4", "HK69", "M16", "M9 Pistol", "MP5", "PSG", "Translocator",
};

constexpr std::int32_t inf_suiweapcorr[] = {
    0, 1, 2, 3, 4, 5, 6,
};

constexpr std::string_view inf_envi[] = {
    "Fell", "Burned", "Unknown",
};

constexpr std::int32_t inf_envicorr[] = {
    7, 8, 9,
};

constexpr Vocabulary inf_vocabulary = [] {
  Vocabulary v;
  v.prefix = "inf";
  v.weap = inf_weap;
  v.suis = inf_suis;
  v.suiweaps = inf_suiweaps;
  v.suiweapcorr = inf_suiweapcorr;
  v.envi = inf_envi;
  v.envicorr = inf_envicorr;
  v.item = ut_item;
  return v;
}();

// Mode 34, Chaos UT.
constexpr std::string_view cut_weap[] = {
    "Chaos RPB Sniper Rifle", "Chaos Sniper Rifle", "Claw", "Crossbow", "Double Enforcer",
    "Enforcer", "Explosive Crossbow", "Impact Hammer", "Minigun", "Poison Crossbow", "Proxy Mines",
    "Pulse Gun", "Ripper", "Rocket Launcher", "Sword", "Translocator", "Vortex", "Head Shot",
    "None",
};

// Unlike the other tables, environmental causes come first at 0..2 and "Unknown" comes last at 13.
// Weapon suicides sit between them at 3..12.
constexpr std::string_view cut_suis[] = {
    "Burned", "Corroded", "Fell", "Chaos Sniper Rifle", "Crossbow", "Enforcer",
    "Explosive Crossbow", "Impact Hammer", "Poison Crossbow", "Proxy Mines", "Pulse Gun", "Ripper",
    "Rocket Launcher", "Unknown",
};

constexpr std::string_view cut_suiweaps[] = {
    "Chaos Sniper Rifle", "Crossbow", "Enforcer", "Explosive Crossbow", "Impact Hammer",
    "Poison Crossbow", "Proxy Mines", "Pulse Gun", "Ripper", "Rocket Launcher",
};

constexpr std::int32_t cut_suiweapcorr[] = {
    3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
};

constexpr std::string_view cut_envi[] = {
    "Burned", "Corroded", "Fell", "Unknown",
};

// Burned, Corroded and Fell map to 0, 1 and 2, while "Unknown" skips over the weapon block to 13.
constexpr std::int32_t cut_envicorr[] = {
    0, 1, 2, 13,
};

constexpr Vocabulary cut_vocabulary = [] {
  Vocabulary v;
  v.prefix = "cut";
  v.weap = cut_weap;
  v.suis = cut_suis;
  v.suiweaps = cut_suiweaps;
  v.suiweapcorr = cut_suiweapcorr;
  v.envi = cut_envi;
  v.envicorr = cut_envicorr;
  v.item = ut_item;
  return v;
}();

// Mode 38, Strike Force.
constexpr std::string_view sf_weap[] = {
    "AK47", "Barret", "Benelli M1", "Benelli M3", "Beretta", "Frag Grenade", "G Knife", "Glock",
    "HK G36s", "Knife", "M4", "Mac10", "Mp5-K", "Mp5-Navy", "PSG1", "Remington", "Tec9", "Uzi",
    "Claymore Mine", "Flash Grenade", "Head Shot", "None",
};

constexpr std::string_view sf_suis[] = {
    "AK47", "Frag Grenade", "M4", "Mp5-Navy", "Beretta", "Corroded", "Fell", "Suicided", "None",
};

// The trailing "None" maps through sf_suiweapcorr to 8, the last entry of sf_suis, and skips the
// environmental entries 5..7.
constexpr std::string_view sf_suiweaps[] = {
    "AK47", "Frag Grenade", "M4", "Mp5-Navy", "Beretta", "None",
};

constexpr std::int32_t sf_suiweapcorr[] = {
    0, 1, 2, 3, 4, 8,
};

constexpr std::string_view sf_envi[] = {
    "Corroded", "Fell", "Suicided",
};

constexpr std::int32_t sf_envicorr[] = {
    5, 6, 7,
};

constexpr Vocabulary sf_vocabulary = [] {
  Vocabulary v;
  v.prefix = "sf";
  v.weap = sf_weap;
  v.suis = sf_suis;
  v.suiweaps = sf_suiweaps;
  v.suiweapcorr = sf_suiweapcorr;
  v.envi = sf_envi;
  v.envicorr = sf_envicorr;
  v.item = ut_item;
  return v;
}();

// Mode 46, Unreal Tournament, French edition.
constexpr std::string_view utf_weap[] = {
    "Marteau", "Tron\347onneuse", "Minigun", "Nettoyeur", "Double Nettoyeur",
    "Pistolet \340 impulsion", "Fusil de choc", "Fusil de choc am\351lior\351", "Lance-roquettes",
    "Canon DCA", "FusilBio", "Eventreur", "Fusil de pr\351cision", "R\351dempteur",
    "T\351l\351porteur", "Head Shot", "None",
};

// Same as ut_suis with "Enforced." appended at 25, so every index shared with the Unreal
// Tournament correspondences still names the same cause.
constexpr std::string_view utf_suis[] = {
    "Died.", "Fell.", "Burned.", "Electrocuted.", "Drowned.", "Corroded.", "Suicided.", "Shot.",
    "Asphyxiated.", "Crushed.", "Destroyed.", "RedeemerDeath.", "RocketDeath", "Shredded",
    "Eradicated", "Decapitated", "Pulsed", "Flaked self.", "Bioed.", "Hammered self.", "Pulsed.",
    "Redeemed.", "Ripped.", "Failed Rocket Jump.", "Shocked.", "Enforced.",
};

// Names stay in English although utf_weap is French. The added "Enforcer" maps to 25.
constexpr std::string_view utf_suiweaps[] = {
    "Flak Cannon", "GES Bio Rifle", "Impact Hammer", "Pulse Gun", "Redeemer", "Ripper",
    "Rocket Launcher", "Shock Rifle", "Enforcer",
};

constexpr std::int32_t utf_suiweapcorr[] = {
    17, 18, 19, 20, 21, 22, 23, 24, 25,
};

constexpr std::string_view utf_envi[] = {
    "Fell", "Burned", "Electrocuted", "Drowned", "Corroded", "Suicided", "shot", "Asphyxia",
    "Crushed", "Destroyed", "RedeemerDeath", "RocketDeath", "shredded", "Eradicated",
    "Decapitated", "Pulsed", "Unknown",
};

// Identical to ut_envicorr. That works because utf_suis keeps the ut_suis order for indexes 0..16.
constexpr std::int32_t utf_envicorr[] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0,
};

constexpr Vocabulary utf_vocabulary = [] {
  Vocabulary v;
  v.prefix = "utf";
  v.weap = utf_weap;
  v.suis = utf_suis;
  v.suiweaps = utf_suiweaps;
  v.suiweapcorr = utf_suiweapcorr;
  v.envi = utf_envi;
  v.envicorr = utf_envicorr;
  v.item = ut_item;
  return v;
}();

}  // namespace

// Stores each vocabulary under its mode number and replaces any earlier entry at these indexes.
// The objects have static storage duration, so the stored pointers stay valid for the whole run.
void addNgStatsVocabularies(VocabularyTable& table) {
  table[14] = &ut_vocabulary;
  table[32] = &to_vocabulary;
  table[33] = &inf_vocabulary;
  table[34] = &cut_vocabulary;
  table[38] = &sf_vocabulary;
  table[46] = &utf_vocabulary;
}

}  // namespace vor::detail
