// Vocabulary tables of the Quake III family: Quake III Arena and the nine
// games and mods on its engine. A Kill line ends in " by MOD_...", so the
// patterns are told apart by their text after the victim's name.
#include <cstdint>
#include <string_view>

#include "common/vocabulary.h"

namespace vor::detail {

namespace {

// Mode 16, Quake III Arena.
constexpr std::string_view q3a_list[] = {
    // Frag patterns 0..18.
    " killed @ by MOD_SHOTGUN",
    " killed @ by MOD_GAUNTLET",
    " killed @ by MOD_MACHINEGUN",
    " killed @ by MOD_GRENADE",
    " killed @ by MOD_GRENADE_SPLASH",
    " killed @ by MOD_ROCKET",
    " killed @ by MOD_ROCKET_SPLASH",
    " killed @ by MOD_PLASMA",
    " killed @ by MOD_PLASMA_SPLASH",
    " killed @ by MOD_RAILGUN",
    " killed @ by MOD_LIGHTNING",
    " killed @ by MOD_BFG",
    " killed @ by MOD_BFG_SPLASH",
    " killed @ by MOD_TELEFRAG",
    " killed @ by MOD_GRAPPLE",
    " killed @ by MOD_PROXIMITY_MINE",
    " killed @ by MOD_CHAINGUN",
    " killed @ by MOD_NAIL",
    " killed @ by MOD_UNKNOWN",
    // Frag patterns 19..20: Team Arena and OpenArena weapons.
    " killed @ by MOD_KAMIKAZE",
    " killed @ by MOD_JUICED",
    // Suicide patterns 21..33.
    "<world> killed @ by MOD_WATER",
    "<world> killed @ by MOD_SLIME",
    "<world> killed @ by MOD_CRUSH",
    "<world> killed @ by MOD_TARGET_LASER",
    "<world> killed @ by MOD_LAVA",
    "<world> killed @ by MOD_FALLING",
    "<world> killed @ by MOD_TRIGGER_HURT",
    " killed @ by MOD_ROCKET_SPLASH",
    " killed @ by MOD_PLASMA_SPLASH",
    " killed @ by MOD_GRENADE_SPLASH",
    " killed @ by MOD_BFG_SPLASH",
    " killed @ by MOD_SUICIDE",
    " killed @ by MOD_UNKNOWN",
    // Suicide patterns 34..36: a player caught by his own mine or kamikaze.
    // They are tried before the frag patterns of the same text, and only a
    // line whose killer is the victim (or the world) takes them.
    " killed @ by MOD_PROXIMITY_MINE",
    " killed @ by MOD_KAMIKAZE",
    " killed @ by MOD_JUICED",
};

// Indexes appended after the first 19 weapons and 13 suicides, so that every
// index a meta log already holds keeps its name.
constexpr std::int32_t q3a_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
};

constexpr std::int32_t q3a_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
};

// Frag names in pattern order, because q3a_weapcorr is the identity: pattern 19, MOD_KAMIKAZE,
// gets "Kamikaze". A new weapon needs a pattern, a weapcorr entry and a name here. Appending it
// after index 20 leaves indexes 0..20 unchanged.
constexpr std::string_view q3a_weap[] = {
    "Shotgun", "Gauntlet", "Machinegun", "Grenade Launcher", "Grenade Splash", "Rocket Launcher",
    "Rocket Splash", "Plasma Gun", "Plasma Splash", "Railgun", "Lightning Gun", "BFG",
    "BFG Splash", "Telefrag", "Grapple", "Proximity Mine", "Chaingun", "Nail", "Unknown",
    "Kamikaze", "Juiced Mine",
};

// Sixteen names reached through q3a_suiscorr. Suicide pattern 28 (offset 7) and frag pattern 6
// share the text " killed @ by MOD_ROCKET_SPLASH". So the name comes from the pattern the line is
// given, q3a_suis[7] or q3a_weap[6], not from its words.
constexpr std::string_view q3a_suis[] = {
    "Water", "Slime", "Crush", "Target Laser", "Lava", "Falling", "Trigger Hurt", "Rocket Splash",
    "Plasma Splash", "Grenade Splash", "BFG Splash", "Suicide", "Unknown", "Proximity Mine",
    "Kamikaze", "Juiced Mine",
};

// Marker texts. The family reads the marker lines of all ten modes with
// these, so every descriptor of the family points at them. OSP writes a team
// change as a kill " by MOD_SWITCHTEAM", Urban Terror " by MOD_CHANGE_TEAM";
// OSP's "ServerTime:" line carries the real date of the game.
constexpr std::string_view q3a_misc[] = {
    "InitGame: ", "mapname", "Kill: ", " killed ", "Warmup:", " by MOD_CHANGE_TEAM",
    " by MOD_SWITCHTEAM", "ServerTime:",
};

// An immediately invoked lambda fills the descriptor, so the whole object is a compile-time
// constant. Fields it does not assign keep Vocabulary's defaults. That is how the descriptors
// below, which never set appended, differ from this one.
constexpr Vocabulary q3a_vocabulary = [] {
  Vocabulary v;
  v.prefix = "q3a";
  v.list = q3a_list;
  // 21 frag patterns (0..20) and 16 suicide patterns (21..36). These counts are kept by hand and
  // must equal the lengths of q3a_weapcorr and q3a_suiscorr.
  v.fragPatterns = 21;
  v.suicidePatterns = 16;
  // Equals fragPatterns + suicidePatterns, 21 + 16, and the length of q3a_list; every descriptor
  // in this file keeps that sum.
  v.patternsUsed = 37;
  v.weapcorr = q3a_weapcorr;
  v.suiscorr = q3a_suiscorr;
  v.weap = q3a_weap;
  v.suis = q3a_suis;
  v.misc = q3a_misc;
  // 19 and 13 count the entries that existed before the appended ones. Frag patterns 0..18 end at
  // MOD_UNKNOWN and suicide offsets 0..12 end at pattern 33. Frag indexes 19..20 and suicide
  // offsets 13..15 are therefore the appended ones.
  v.appended = {.weap = 19, .suis = 13};  // Team Arena, OpenArena and self-kills by mines
  return v;
}();

// Mode 19, Star Trek Voyager Elite Force.
constexpr std::string_view v_weap[] = {
    "C-Rifle", "C-Rifle Splash", "C-Rifle ALT", "C-Rifle ALT Splash", "Detpack", "Dreadnought",
    "Dreadnought ALT", "Grenade", "Grenade Splash", "Grenade ALT", "Grenade ALT Splash", "IMod",
    "IMod ALT", "Phaser", "Phaser ALT", "Quantum", "Quantum Splash", "Quantum ALT",
    "Quantum ALT Splash", "Scavenger", "Scavenger ALT", "Scavenger ALT Splash", "Seeker", "Stasis",
    "Stasis ALT", "Tetryon", "Tetryon ALT", "Telefrag",
};

// Eighteen names, one per suicide pattern 28..45 in order. Here MOD_SUICIDE and MOD_TELEFRAG are
// suicides only with a <world> killer. The last name, "Explosion", belongs to pattern 45, <world>
// by MOD_EXPLOSION.
constexpr std::string_view v_suis[] = {
    "Crush", "Falling", "Lava", "Slime", "Suicide", "Target Laser", "Telefrag", "Trigger Hurt",
    "Unknown", "Water", "C-Rifle Splash", "C-Rifle ALT Splash", "Grenade Splash",
    "Grenade ALT Splash", "Quantum Splash", "Quantum ALT Splash", "Scavenger ALT Splash",
    "Explosion",
};

// Weapon patterns run alphabetically, each _ALT or _SPLASH form after its base text, e.g.
// MOD_CRIFLE at 0 and MOD_CRIFLE_SPLASH at 1. Every text that extends another's sits later in the
// array. The Urban Terror table gives its HK69 pair the same arrangement, so that the longer text
// is tried first.
constexpr std::string_view v_list[] = {
    // Frag patterns 0..27.
    " killed @ by MOD_CRIFLE",
    " killed @ by MOD_CRIFLE_SPLASH",
    " killed @ by MOD_CRIFLE_ALT",
    " killed @ by MOD_CRIFLE_ALT_SPLASH",
    " killed @ by MOD_DETPACK",
    " killed @ by MOD_DREADNOUGHT",
    " killed @ by MOD_DREADNOUGHT_ALT",
    " killed @ by MOD_GRENADE",
    " killed @ by MOD_GRENADE_SPLASH",
    " killed @ by MOD_GRENADE_ALT",
    " killed @ by MOD_GRENADE_ALT_SPLASH",
    " killed @ by MOD_IMOD",
    " killed @ by MOD_IMOD_ALT",
    " killed @ by MOD_PHASER",
    " killed @ by MOD_PHASER_ALT",
    " killed @ by MOD_QUANTUM",
    " killed @ by MOD_QUANTUM_SPLASH",
    " killed @ by MOD_QUANTUM_ALT",
    " killed @ by MOD_QUANTUM_ALT_SPLASH",
    " killed @ by MOD_SCAVENGER",
    " killed @ by MOD_SCAVENGER_ALT",
    " killed @ by MOD_SCAVENGER_ALT_SPLASH",
    " killed @ by MOD_SEEKER",
    " killed @ by MOD_STASIS",
    " killed @ by MOD_STASIS_ALT",
    " killed @ by MOD_TETRYON",
    " killed @ by MOD_TETRYON_ALT",
    " killed @ by MOD_TELEFRAG",
    // Suicide patterns 28..45.
    "<world> killed @ by MOD_CRUSH",
    "<world> killed @ by MOD_FALLING",
    "<world> killed @ by MOD_LAVA",
    "<world> killed @ by MOD_SLIME",
    "<world> killed @ by MOD_SUICIDE",
    "<world> killed @ by MOD_TARGET_LASER",
    "<world> killed @ by MOD_TELEFRAG",
    "<world> killed @ by MOD_TRIGGER_HURT",
    "<world> killed @ by MOD_UNKNOWN",
    "<world> killed @ by MOD_WATER",
    " killed @ by MOD_CRIFLE_SPLASH",
    " killed @ by MOD_CRIFLE_ALT_SPLASH",
    " killed @ by MOD_GRENADE_SPLASH",
    " killed @ by MOD_GRENADE_ALT_SPLASH",
    " killed @ by MOD_QUANTUM_SPLASH",
    " killed @ by MOD_QUANTUM_ALT_SPLASH",
    " killed @ by MOD_SCAVENGER_ALT_SPLASH",
    "<world> killed @ by MOD_EXPLOSION",
};

// Identity over the 28 frag patterns: pattern 27, MOD_TELEFRAG, takes v_weap[27], "Telefrag".
constexpr std::int32_t v_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
    26, 27,
};

// Identity over the 18 suicide patterns: offset 0 is pattern 28 and takes "Crush", offset 17 is
// pattern 45 and takes "Explosion".
constexpr std::int32_t v_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
};

// No appended value is set here, so Vocabulary's default stays in place; the marker texts are the
// shared Quake III Arena ones.
constexpr Vocabulary v_vocabulary = [] {
  Vocabulary v;
  v.prefix = "v";
  v.list = v_list;
  // Frag patterns 0..27 and suicide patterns 28..45, 28 + 18 = 46 in all; change them together
  // with v_list, v_weapcorr and v_suiscorr.
  v.fragPatterns = 28;
  v.suicidePatterns = 18;
  v.patternsUsed = 46;
  v.weapcorr = v_weapcorr;
  v.suiscorr = v_suiscorr;
  v.weap = v_weap;
  v.suis = v_suis;
  v.misc = q3a_misc;
  return v;
}();

// Mode 20, Weapons Factory Arena.
constexpr std::string_view wfa_weap[] = {
    "BFG", "BFG Splash", "Dart Launcher", "Flamethrower", "Flamethrower Splash", "Flashgrenade",
    "Freezegun", "Frozen", "Gauntlet", "Goodyear", "Grapple", "Grenade", "Grenade Splash",
    "Handgrenade", "Handgrenade Splash", "Homingmissile", "Hyperblaster", "Kamikaze", "Knife",
    "Lightning", "Machinegun", "Magnotron", "Megachain", "Napalm Alt Rocket", "Napalm Alt Splash",
    "Napalm Rocket", "Napalm Splash", "Nurseheal", "Onfire", "Pipebomb", "Pistol", "Plague",
    "Plasma", "Plasmabomb", "Plasma Splash", "Proximity", "Railgun", "Rocket", "Rocket Splash",
    "Sentry", "Sentrykiller", "Sentry Rocket", "Shotgun", "Shrapnel", "Singleshotgun",
    "Skiller Splash", "Sniperrifle", "Sniperrifle Headshot", "Sniperrifle Legshot", "Target Laser",
    "Telefrag", "Turret", "Uzi",
};

// 21 names serve 22 suicide patterns, because "Unknown" at index 6 names two of them, as
// wfa_suiscorr shows.
constexpr std::string_view wfa_suis[] = {
    "Suicide", "Crush", "Falling", "Lava", "Slime", "Trigger Hurt", "Unknown", "Water",
    "BFG Splash", "Handgrenade Splash", "Plasma Splash", "Napalm Splash", "Napalm Alt Splash",
    "Skiller Splash", "Rocket Splash", "Grenade Splash", "Flamethrower Splash", "Flashgrenade",
    "Proximity", "Shrapnel", "Flagtimer",
};

// The 53 weapon patterns are in alphabetical order of their MOD_ text. Where one text extends
// another, the longer ones come later, as with MOD_PLASMA, MOD_PLASMABOMB and MOD_PLASMA_SPLASH at
// 32..34. Suicide pattern 53, MOD_SUICIDE, has no <world> killer. Pattern 73 is the only one here
// with no MOD_ text.
constexpr std::string_view wfa_list[] = {
    // Frag patterns 0..52.
    " killed @ by MOD_BFG",
    " killed @ by MOD_BFG_SPLASH",
    " killed @ by MOD_DART_LAUNCHER",
    " killed @ by MOD_FLAMETHROWER",
    " killed @ by MOD_FLAMETHROWER_SPLASH",
    " killed @ by MOD_FLASHGRENADE",
    " killed @ by MOD_FREEZEGUN",
    " killed @ by MOD_FROZEN",
    " killed @ by MOD_GAUNTLET",
    " killed @ by MOD_GOODYEAR",
    " killed @ by MOD_GRAPPLE",
    " killed @ by MOD_GRENADE",
    " killed @ by MOD_GRENADE_SPLASH",
    " killed @ by MOD_HANDGRENADE",
    " killed @ by MOD_HG_SPLASH",
    " killed @ by MOD_HOMINGMISSILE",
    " killed @ by MOD_HYPERBLASTER",
    " killed @ by MOD_KAMIKAZE",
    " killed @ by MOD_KNIFE",
    " killed @ by MOD_LIGHTNING",
    " killed @ by MOD_MACHINEGUN",
    " killed @ by MOD_MAGNOTRON",
    " killed @ by MOD_MEGACHAIN",
    " killed @ by MOD_NAPALM_ALTROCKET",
    " killed @ by MOD_NAPALM_ALTSPLASH",
    " killed @ by MOD_NAPALM_ROCKET",
    " killed @ by MOD_NAPALM_SPLASH",
    " killed @ by MOD_NURSEHEAL",
    " killed @ by MOD_ONFIRE",
    " killed @ by MOD_PIPEBOMB",
    " killed @ by MOD_PISTOL",
    " killed @ by MOD_PLAGUE",
    " killed @ by MOD_PLASMA",
    " killed @ by MOD_PLASMABOMB",
    " killed @ by MOD_PLASMA_SPLASH",
    " killed @ by MOD_PROXIMITY",
    " killed @ by MOD_RAILGUN",
    " killed @ by MOD_ROCKET",
    " killed @ by MOD_ROCKET_SPLASH",
    " killed @ by MOD_SENTRY",
    " killed @ by MOD_SENTRYKILLER",
    " killed @ by MOD_SENTRY_ROCKET",
    " killed @ by MOD_SHOTGUN",
    " killed @ by MOD_SHRAPNEL",
    " killed @ by MOD_SINGLESHOTGUN",
    " killed @ by MOD_SKILLER_SPLASH",
    " killed @ by MOD_SNIPERRIFLE",
    " killed @ by MOD_SNIPERRIFLE_HEADSHOT",
    " killed @ by MOD_SNIPERRIFLE_LEGSHOT",
    " killed @ by MOD_TARGET_LASER",
    " killed @ by MOD_TELEFRAG",
    " killed @ by MOD_TURRET",
    " killed @ by MOD_UZI",
    // Suicide patterns 53..74.
    " killed @ by MOD_SUICIDE",
    "<world> killed @ by MOD_CRUSH",
    "<world> killed @ by MOD_FALLING",
    "<world> killed @ by MOD_LAVA",
    "<world> killed @ by MOD_SLIME",
    "<world> killed @ by MOD_TRIGGER_HURT",
    "<world> killed @ by MOD_UNKNOWN",
    "<world> killed @ by MOD_WATER",
    " killed @ by MOD_BFG_SPLASH",
    " killed @ by MOD_HG_SPLASH",
    " killed @ by MOD_PLASMA_SPLASH",
    " killed @ by MOD_NAPALM_SPLASH",
    " killed @ by MOD_NAPALM_ALTSPLASH",
    " killed @ by MOD_SKILLER_SPLASH",
    " killed @ by MOD_ROCKET_SPLASH",
    " killed @ by MOD_GRENADE_SPLASH",
    " killed @ by MOD_FLAMETHROWER_SPLASH",
    " killed @ by MOD_FLASHGRENADE",
    " killed @ by MOD_PROXIMITY",
    " killed @ by MOD_SHRAPNEL",
    " killed @ by <bad obituary>",
    " killed @ by MOD_FLAGTIMER",
};

// Identity over all 53 frag patterns. Pattern 47, MOD_SNIPERRIFLE_HEADSHOT, takes "Sniperrifle
// Headshot". Pattern 14, MOD_HG_SPLASH, takes "Handgrenade Splash", so a name need not echo its
// pattern's text.
constexpr std::int32_t wfa_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
    26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
    50, 51, 52,
};

// The only map in the family that is not the identity. Offset 20, pattern 73 "<bad obituary>",
// points back to index 6 and shares "Unknown" with pattern 59, <world> by MOD_UNKNOWN. Offset 21,
// pattern 74 MOD_FLAGTIMER, takes index 20, "Flagtimer". Every value must stay below the 21
// entries of wfa_suis.
constexpr std::int32_t wfa_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 6, 20,
};

// Suicide patterns outnumber suicide names by one, 22 to 21, because of the shared entry in
// wfa_suiscorr; 53 + 22 = 75 matches wfa_list.
constexpr Vocabulary wfa_vocabulary = [] {
  Vocabulary v;
  v.prefix = "wfa";
  v.list = wfa_list;
  // 53 and 22 are pattern counts and must match the lengths of wfa_weapcorr and wfa_suiscorr, not
  // the number of names.
  v.fragPatterns = 53;
  v.suicidePatterns = 22;
  v.patternsUsed = 75;
  v.weapcorr = wfa_weapcorr;
  v.suiscorr = wfa_suiscorr;
  v.weap = wfa_weap;
  v.suis = wfa_suis;
  v.misc = q3a_misc;
  return v;
}();

// Mode 30, Urban Terror.
constexpr std::string_view urb_weap[] = {
    "Beretta 92G", "Bled", "Desert Eagle .50", "H&K G36", "Hegrenade", "H&K 69", "Kicked", "Knife",
    "Knife Thrown", "Colt M4", "H&K MP5K", "H&K PSG-1", "H&K SPAS-12", "Remington SR8",
    "H&K UMP45", "Telefrag",
    // Urban Terror 4.1 to 4.3.
    "ZM LR300", "AK103", "IMI Negev", "H&K 69 Hit", "Glock", "Colt 1911", "Ingram MAC-11", "FR-F1",
    "Benelli M4", "FN P90", ".44 Magnum", "TOD-50", "Goomba Stomp",
};

// Offsets 0..13 name patterns 29..42 and the appended offsets 14..20 name patterns 43..49. "Bled"
// and "H&K 69 Hit" appear here and in urb_weap because each of their texts is both a frag and a
// suicide pattern.
constexpr std::string_view urb_suis[] = {
    "Suicide", "Bled", "Hegrenade", "H&K 69", "Remington SR8", "Flashgrenade", "World: Crush",
    "World: Falling", "World: Lava", "World: Slime", "World: Target_laser", "World: Telefrag",
    "World: Trigger_hurt", "World: Water",
    // Urban Terror 4.1 to 4.3: deaths by an admin's command or the game mode.
    "Sploded", "Slapped", "Smited", "Bombed", "Nuked", "Flag", "H&K 69 Hit",
};

// Texts begin at "killed" with no leading space, unlike the Quake III Arena, Elite Force and
// Weapons Factory tables. The game's own causes carry UT_MOD_, while telefrag, suicide and the
// world's causes keep plain MOD_.
constexpr std::string_view urb_list[] = {
    // Frag patterns 0..15.
    "killed @ by UT_MOD_BERETTA",
    "killed @ by UT_MOD_BLED",
    "killed @ by UT_MOD_DEAGLE",
    "killed @ by UT_MOD_G36",
    "killed @ by UT_MOD_HEGRENADE",
    "killed @ by UT_MOD_HK69",
    "killed @ by UT_MOD_KICKED",
    "killed @ by UT_MOD_KNIFE",
    "killed @ by UT_MOD_KNIFE_THROWN",
    "killed @ by UT_MOD_M4",
    "killed @ by UT_MOD_MP5K",
    "killed @ by UT_MOD_PSG1",
    "killed @ by UT_MOD_SPAS",
    "killed @ by UT_MOD_SR8",
    "killed @ by UT_MOD_UMP45",
    "killed @ by MOD_TELEFRAG",
    // Frag patterns 16..28: the weapons of Urban Terror 4.1 to 4.3. The
    // direct hit of the HK69 comes after the grenade launcher's pattern,
    // whose text it contains, so it is tried first.
    "killed @ by UT_MOD_LR300",
    "killed @ by UT_MOD_AK103",
    "killed @ by UT_MOD_NEGEV",
    "killed @ by UT_MOD_HK69_HIT",
    "killed @ by UT_MOD_GLOCK",
    "killed @ by UT_MOD_COLT1911",
    "killed @ by UT_MOD_MAC11",
    "killed @ by UT_MOD_FRF1",
    "killed @ by UT_MOD_BENELLI",
    "killed @ by UT_MOD_P90",
    "killed @ by UT_MOD_MAGNUM",
    "killed @ by UT_MOD_TOD50",
    "killed @ by UT_MOD_GOOMBA",
    // Suicide patterns 29..42.
    "killed @ by MOD_SUICIDE",
    "killed @ by UT_MOD_BLED",
    "killed @ by UT_MOD_HEGRENADE",
    "killed @ by UT_MOD_HK69",
    "killed @ by UT_MOD_SR8",
    "killed @ by UT_MOD_FLASHGRENADE",
    "<world> killed @ by MOD_CRUSH",
    "<world> killed @ by MOD_FALLING",
    "<world> killed @ by MOD_LAVA",
    "<world> killed @ by MOD_SLIME",
    "<world> killed @ by MOD_TARGET_LASER",
    "<world> killed @ by MOD_TELEFRAG",
    "<world> killed @ by MOD_TRIGGER_HURT",
    "<world> killed @ by MOD_WATER",
    // Suicide patterns 43..49: deaths by an admin's command or the game mode,
    // whose killer is the world, and a player's own HK69 direct hit, which
    // must not fall to the launcher's suicide pattern above.
    "killed @ by UT_MOD_SPLODED",
    "killed @ by UT_MOD_SLAPPED",
    "killed @ by UT_MOD_SMITED",
    "killed @ by UT_MOD_BOMBED",
    "killed @ by UT_MOD_NUKED",
    "killed @ by UT_MOD_FLAG",
    "killed @ by UT_MOD_HK69_HIT",
};

// Indexes appended after the first 16 weapons and 14 suicides, so that every
// index a meta log already holds keeps its name.
constexpr std::int32_t urb_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
};

// Identity over the 21 suicide patterns 29..49. Pattern 49, UT_MOD_HK69_HIT, takes urb_suis[20],
// "H&K 69 Hit". Pattern 32, UT_MOD_HK69, takes urb_suis[3], "H&K 69".
constexpr std::int32_t urb_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
};

// 29 frag and 21 suicide patterns, 50 in all, matching urb_list.
constexpr Vocabulary urb_vocabulary = [] {
  Vocabulary v;
  v.prefix = "urb";
  v.list = urb_list;
  // 29 is the 16 original weapons plus 13 appended, and 21 below is the 14 original suicides plus
  // 7 appended.
  v.fragPatterns = 29;
  v.suicidePatterns = 21;
  v.patternsUsed = 50;
  v.weapcorr = urb_weapcorr;
  v.suiscorr = urb_suiscorr;
  v.weap = urb_weap;
  v.suis = urb_suis;
  v.misc = q3a_misc;
  // The 16 original weapons end at MOD_TELEFRAG, pattern 15. The 14 original suicides end at
  // <world> by MOD_WATER, pattern 42. Every entry after those two was appended.
  v.appended = {.weap = 16, .suis = 14};  // Urban Terror 4.1 to 4.3
  return v;
}();

// Mode 31, Eternal Arena.
constexpr std::string_view ea_weap[] = {
    "Shotgun", "Gauntlet", "Machinegun", "Grenade", "Grenade Splash", "Rocket", "Rocket Splash",
    "Plasma", "Plasma Splash", "Railgun", "Lightning", "BFG", "BFG Splash", "Telefrag", "Grapple",
    "Water", "Slime", "Suicide", "Lightning Discharge", "Flamethrower", "Flamethrower Splash",
};

// Fifteen names for patterns 21..35. The first nine mark a <world> killer with "World: ", while
// the splash, suicide and unknown names carry no such mark.
constexpr std::string_view ea_suis[] = {
    "World: Water", "World: Slime", "World: Crush", "World: Target Laser", "World: Lava",
    "World: Falling", "World: Trigger Hurt", "World: Flamethrower Splash",
    "World: Lightning Discharge", "Rocket Splash", "Plasma Splash", "Grenade Splash", "BFG Splash",
    "Suicide", "Unknown",
};

// Frag patterns 15..17 use MOD_WATER, MOD_SLIME and MOD_SUICIDE, causes the suicide range repeats.
// Patterns 21 and 22 put "<world> " in front of the same text, and pattern 34 is identical to
// pattern 17. The flamethrower's hit is MOD_FLAME_THROWER and its splash MOD_FLAMETHROWER_SPLASH,
// so neither text contains the other.
constexpr std::string_view ea_list[] = {
    // Frag patterns 0..20.
    "killed @ by MOD_SHOTGUN",
    "killed @ by MOD_GAUNTLET",
    "killed @ by MOD_MACHINEGUN",
    "killed @ by MOD_GRENADE",
    "killed @ by MOD_GRENADE_SPLASH",
    "killed @ by MOD_ROCKET",
    "killed @ by MOD_ROCKET_SPLASH",
    "killed @ by MOD_PLASMA",
    "killed @ by MOD_PLASMA_SPLASH",
    "killed @ by MOD_RAILGUN",
    "killed @ by MOD_LIGHTNING",
    "killed @ by MOD_BFG",
    "killed @ by MOD_BFG_SPLASH",
    "killed @ by MOD_TELEFRAG",
    "killed @ by MOD_GRAPPLE",
    "killed @ by MOD_WATER",
    "killed @ by MOD_SLIME",
    "killed @ by MOD_SUICIDE",
    "killed @ by MOD_LIGHTNING_DISCHARGE",
    "killed @ by MOD_FLAME_THROWER",
    "killed @ by MOD_FLAMETHROWER_SPLASH",
    // Suicide patterns 21..35.
    "<world> killed @ by MOD_WATER",
    "<world> killed @ by MOD_SLIME",
    "<world> killed @ by MOD_CRUSH",
    "<world> killed @ by MOD_TARGET_LASER",
    "<world> killed @ by MOD_LAVA",
    "<world> killed @ by MOD_FALLING",
    "<world> killed @ by MOD_TRIGGER_HURT",
    "<world> killed @ by MOD_FLAMETHROWER_SPLASH",
    "<world> killed @ by MOD_LIGHTNING_DISCHARGE",
    "killed @ by MOD_ROCKET_SPLASH",
    "killed @ by MOD_PLASMA_SPLASH",
    "killed @ by MOD_GRENADE_SPLASH",
    "killed @ by MOD_BFG_SPLASH",
    "killed @ by MOD_SUICIDE",
    "killed @ by MOD_UNKNOWN",
};

// Identity over 21 frag patterns: pattern 19, MOD_FLAME_THROWER, takes "Flamethrower".
constexpr std::int32_t ea_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
};

// Identity over 15 suicide patterns: offset 7, pattern 28 <world> by MOD_FLAMETHROWER_SPLASH,
// takes "World: Flamethrower Splash".
constexpr std::int32_t ea_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
};

// 21 frag and 15 suicide patterns, 36 in all, matching ea_list.
constexpr Vocabulary ea_vocabulary = [] {
  Vocabulary v;
  v.prefix = "ea";
  v.list = ea_list;
  v.fragPatterns = 21;
  v.suicidePatterns = 15;
  v.patternsUsed = 36;
  v.weapcorr = ea_weapcorr;
  v.suiscorr = ea_suiscorr;
  v.weap = ea_weap;
  v.suis = ea_suis;
  v.misc = q3a_misc;
  return v;
}();

// Mode 39, Rail Arena.
constexpr std::string_view q3r_weap[] = {
    "Headshot", "Legs", "Railgun", "Rocket Splash", "Stomach", "Torso",
};

// Seven world deaths and one self-inflicted rocket splash. Offset 7, pattern 13, repeats frag
// pattern 3's text exactly.
constexpr std::string_view q3r_suis[] = {
    "World: Water", "World: Slime", "World: Crush", "World: Target Laser", "World: Lava",
    "World: Falling", "World: Trigger Hurt", "Rocket Splash",
};

constexpr std::string_view q3r_list[] = {
    // Frag patterns 0..5.
    "killed @ by MOD_HEADSHOT",
    "killed @ by MOD_LEGS",
    "killed @ by MOD_RAILGUN",
    "killed @ by MOD_ROCKET_SPLASH",
    "killed @ by MOD_STOMACH",
    "killed @ by MOD_TORSO",
    // Suicide patterns 6..13.
    "<world> killed @ by MOD_WATER",
    "<world> killed @ by MOD_SLIME",
    "<world> killed @ by MOD_CRUSH",
    "<world> killed @ by MOD_TARGET_LASER",
    "<world> killed @ by MOD_LAVA",
    "<world> killed @ by MOD_FALLING",
    "<world> killed @ by MOD_TRIGGER_HURT",
    "killed @ by MOD_ROCKET_SPLASH",
};

// Identity over 6 frag patterns: pattern 0, MOD_HEADSHOT, takes "Headshot".
constexpr std::int32_t q3r_weapcorr[] = {
    0, 1, 2, 3, 4, 5,
};

// Identity over 8 suicide patterns: offset 7, pattern 13, takes "Rocket Splash".
constexpr std::int32_t q3r_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7,
};

// 6 frag and 8 suicide patterns, 14 in all, matching q3r_list.
constexpr Vocabulary q3r_vocabulary = [] {
  Vocabulary v;
  v.prefix = "q3r";
  v.list = q3r_list;
  v.fragPatterns = 6;
  v.suicidePatterns = 8;
  v.patternsUsed = 14;
  v.weapcorr = q3r_weapcorr;
  v.suiscorr = q3r_suiscorr;
  v.weap = q3r_weap;
  v.suis = q3r_suis;
  v.misc = q3a_misc;
  return v;
}();

// Mode 40, Superheroes.
constexpr std::string_view sup_weap[] = {
    "Aggressor", "Anchor", "Ants", "Banshee", "Banshee Splash", "Berserker", "Berserker Boom",
    "Berserker Boom Splash", "Bfg", "Bfg Splash", "Blind", "Boothead", "Deathblossom",
    "Deathblossom Splash", "Deathblow", "Electricshock", "Explosive Armor", "Fireball",
    "Fireball Splash", "Flame", "Flame Splash", "Freeze", "Freezefall", "Gauntlet", "Grapple",
    "Grenade", "Grenade Splash", "Kineticcard", "Kineticcard Splash", "Kineticthrow", "Lightning",
    "Lightsaber", "Machinegun", "Opticblast", "Opticblast Splash", "Plasma", "Plasma Splash",
    "Proxy", "Proxy Splash", "Psionicblast", "Psionicblast Splash", "Radioactive", "Railgun",
    "Rocket", "Rocket Splash", "Shotgun", "Telefrag",
};

// Twenty-four names, one per suicide pattern 47..70. The two world grenade deaths at offsets 7 and
// 8 are kept apart from offset 16, pattern 63. That pattern is a grenade splash with no <world>
// killer and takes "Grenade Splash".
constexpr std::string_view sup_suis[] = {
    "World: Crush", "World: Falling", "World: Lava", "World: Slime", "World: Target Laser",
    "World: Trigger Hurt", "World: Water", "World: Grenade", "World: Grenade Splash",
    "Banshee Splash", "Berserker Boom Splash", "Bfg Splash", "Deathblossom Splash",
    "Electricshock", "Fireball Splash", "Flame Splash", "Grenade Splash", "Kineticcard Splash",
    "Opticblast Splash", "Plasma Splash", "Proxy Splash", "Psionicblast Splash", "Rocket Splash",
    "Suicide",
};

// Alphabetical by cause, with each _SPLASH or _BOOM form after its base, so every text that
// extends another sits later. MOD_ELECTRICSHOCK, frag 15 and suicide 60, is the only text without
// _SPLASH that appears in both ranges.
constexpr std::string_view sup_list[] = {
    // Frag patterns 0..46.
    "killed @ by MOD_AGGRESSOR",
    "killed @ by MOD_ANCHOR",
    "killed @ by MOD_ANTS",
    "killed @ by MOD_BANSHEE",
    "killed @ by MOD_BANSHEE_SPLASH",
    "killed @ by MOD_BERSERKER",
    "killed @ by MOD_BERSERKER_BOOM",
    "killed @ by MOD_BERSERKER_BOOM_SPLASH",
    "killed @ by MOD_BFG",
    "killed @ by MOD_BFG_SPLASH",
    "killed @ by MOD_BLIND",
    "killed @ by MOD_BOOTHEAD",
    "killed @ by MOD_DEATHBLOSSOM",
    "killed @ by MOD_DEATHBLOSSOM_SPLASH",
    "killed @ by MOD_DEATHBLOW",
    "killed @ by MOD_ELECTRICSHOCK",
    "killed @ by MOD_EXPLOSIVE_ARMOR",
    "killed @ by MOD_FIREBALL",
    "killed @ by MOD_FIREBALL_SPLASH",
    "killed @ by MOD_FLAME",
    "killed @ by MOD_FLAME_SPLASH",
    "killed @ by MOD_FREEZE",
    "killed @ by MOD_FREEZEFALL",
    "killed @ by MOD_GAUNTLET",
    "killed @ by MOD_GRAPPLE",
    "killed @ by MOD_GRENADE",
    "killed @ by MOD_GRENADE_SPLASH",
    "killed @ by MOD_KINETICCARD",
    "killed @ by MOD_KINETICCARD_SPLASH",
    "killed @ by MOD_KINETICTHROW",
    "killed @ by MOD_LIGHTNING",
    "killed @ by MOD_LIGHTSABER",
    "killed @ by MOD_MACHINEGUN",
    "killed @ by MOD_OPTICBLAST",
    "killed @ by MOD_OPTICBLAST_SPLASH",
    "killed @ by MOD_PLASMA",
    "killed @ by MOD_PLASMA_SPLASH",
    "killed @ by MOD_PROXY",
    "killed @ by MOD_PROXY_SPLASH",
    "killed @ by MOD_PSIONICBLAST",
    "killed @ by MOD_PSIONICBLAST_SPLASH",
    "killed @ by MOD_RADIOACTIVE",
    "killed @ by MOD_RAILGUN",
    "killed @ by MOD_ROCKET",
    "killed @ by MOD_ROCKET_SPLASH",
    "killed @ by MOD_SHOTGUN",
    "killed @ by MOD_TELEFRAG",
    // Suicide patterns 47..70.
    "<world> killed @ by MOD_CRUSH",
    "<world> killed @ by MOD_FALLING",
    "<world> killed @ by MOD_LAVA",
    "<world> killed @ by MOD_SLIME",
    "<world> killed @ by MOD_TARGET_LASER",
    "<world> killed @ by MOD_TRIGGER_HURT",
    "<world> killed @ by MOD_WATER",
    "<world> killed @ by MOD_GRENADE",
    "<world> killed @ by MOD_GRENADE_SPLASH",
    "killed @ by MOD_BANSHEE_SPLASH",
    "killed @ by MOD_BERSERKER_BOOM_SPLASH",
    "killed @ by MOD_BFG_SPLASH",
    "killed @ by MOD_DEATHBLOSSOM_SPLASH",
    "killed @ by MOD_ELECTRICSHOCK",
    "killed @ by MOD_FIREBALL_SPLASH",
    "killed @ by MOD_FLAME_SPLASH",
    "killed @ by MOD_GRENADE_SPLASH",
    "killed @ by MOD_KINETICCARD_SPLASH",
    "killed @ by MOD_OPTICBLAST_SPLASH",
    "killed @ by MOD_PLASMA_SPLASH",
    "killed @ by MOD_PROXY_SPLASH",
    "killed @ by MOD_PSIONICBLAST_SPLASH",
    "killed @ by MOD_ROCKET_SPLASH",
    "killed @ by MOD_SUICIDE",
};

// Identity over 47 frag patterns: pattern 16, MOD_EXPLOSIVE_ARMOR, takes "Explosive Armor".
constexpr std::int32_t sup_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
    26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46,
};

// Identity over 24 suicide patterns: offset 23, pattern 70 MOD_SUICIDE, takes "Suicide".
constexpr std::int32_t sup_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
};

// 47 frag and 24 suicide patterns, 71 in all, matching sup_list.
constexpr Vocabulary sup_vocabulary = [] {
  Vocabulary v;
  v.prefix = "sup";
  v.list = sup_list;
  v.fragPatterns = 47;
  v.suicidePatterns = 24;
  v.patternsUsed = 71;
  v.weapcorr = sup_weapcorr;
  v.suiscorr = sup_suiscorr;
  v.weap = sup_weap;
  v.suis = sup_suis;
  v.misc = q3a_misc;
  return v;
}();

// Mode 41, PainKeep Arena.
constexpr std::string_view pka_weap[] = {
    "AirFist", "Beans Blast", "Beartrap", "Exploding Shells", "Exploding Shells Splash",
    "Gauntlet", "Gravity Well", "Grenade", "Grenade Splash", "Lightning",
    "Lightning Water Discharge", "Machinegun", "Nail", "Nailgun", "Magnum", "Rocket",
    "Rocket Splash", "Sentry", "Sentry Splash", "Shotgun", "Telefrag",
};

// Nineteen names for patterns 21..39. Offset 9, pattern 30 MOD_GRAVITY, is named "Gravity" here.
// The same cause as frag pattern 6 takes "Gravity Well" from pka_weap.
constexpr std::string_view pka_suis[] = {
    "World: Crush", "World: Falling", "World: Lava", "World: Slime", "World: Target Laser",
    "World: Trigger Hurt", "World: Water", "Beartrap", "Exploding Shells Splash", "Gravity",
    "Grenade Splash", "Lightning Water Discharge", "Nail", "Reverse Lightning", "Rocket Splash",
    "Sentry", "Sentry Splash", "Suicide", "Unknown",
};

// MOD_NAILGUN at 13 extends MOD_NAIL at 12. The exploding-shell and sentry pairs follow the same
// shorter-then-longer order.
constexpr std::string_view pka_list[] = {
    // Frag patterns 0..20.
    "killed @ by MOD_AIRFIST",
    "killed @ by MOD_BEANS_BLAST",
    "killed @ by MOD_BEARTRAP",
    "killed @ by MOD_EXPLODING_SHELLS",
    "killed @ by MOD_EXPLODING_SHELLS_SPLASH",
    "killed @ by MOD_GAUNTLET",
    "killed @ by MOD_GRAVITY",
    "killed @ by MOD_GRENADE",
    "killed @ by MOD_GRENADE_SPLASH",
    "killed @ by MOD_LIGHTNING",
    "killed @ by MOD_LIGHTNING_WATER_DISCHARGE",
    "killed @ by MOD_MACHINEGUN",
    "killed @ by MOD_NAIL",
    "killed @ by MOD_NAILGUN",
    "killed @ by MOD_RAILGUN",
    "killed @ by MOD_ROCKET",
    "killed @ by MOD_ROCKET_SPLASH",
    "killed @ by MOD_SENTRY",
    "killed @ by MOD_SENTRY_SPLASH",
    "killed @ by MOD_SHOTGUN",
    "killed @ by MOD_TELEFRAG",
    // Suicide patterns 21..39.
    "<world> killed @ by MOD_CRUSH",
    "<world> killed @ by MOD_FALLING",
    "<world> killed @ by MOD_LAVA",
    "<world> killed @ by MOD_SLIME",
    "<world> killed @ by MOD_TARGET_LASER",
    "<world> killed @ by MOD_TRIGGER_HURT",
    "<world> killed @ by MOD_WATER",
    "killed @ by MOD_BEARTRAP",
    "killed @ by MOD_EXPLODING_SHELLS_SPLASH",
    "killed @ by MOD_GRAVITY",
    "killed @ by MOD_GRENADE_SPLASH",
    "killed @ by MOD_LIGHTNING_WATER_DISCHARGE",
    "killed @ by MOD_NAIL",
    "killed @ by MOD_REVERSE_LIGHTNING",
    "killed @ by MOD_ROCKET_SPLASH",
    "killed @ by MOD_SENTRY",
    "killed @ by MOD_SENTRY_SPLASH",
    "killed @ by MOD_SUICIDE",
    "killed @ by MOD_UNKNOWN",
};

// Identity over 21 frag patterns, so each pattern takes the pka_weap name at its own index.
constexpr std::int32_t pka_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
};

// Identity over 19 suicide patterns: offset 13, pattern 34 MOD_REVERSE_LIGHTNING, takes "Reverse
// Lightning".
constexpr std::int32_t pka_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
};

// 21 frag and 19 suicide patterns, 40 in all, matching pka_list.
constexpr Vocabulary pka_vocabulary = [] {
  Vocabulary v;
  v.prefix = "pka";
  v.list = pka_list;
  v.fragPatterns = 21;
  v.suicidePatterns = 19;
  v.patternsUsed = 40;
  v.weapcorr = pka_weapcorr;
  v.suiscorr = pka_suiscorr;
  v.weap = pka_weap;
  v.suis = pka_suis;
  v.misc = q3a_misc;
  return v;
}();

// Mode 42, HeadHunters III.
constexpr std::string_view hh3_weap[] = {
    "BFG", "BFG Splash", "Gauntlet", "Grenade", "Grenade Splash", "Lightning", "Machinegun",
    "Railgun", "Razor", "Razor Head", "Rocket", "Rocket Splash", "Shotgun", "Telefrag",
};

// Fourteen names for patterns 14..27. Razor and Razor Head appear here as well as in hh3_weap
// because frag patterns 8..9 and suicide patterns 23..24 share their texts.
constexpr std::string_view hh3_suis[] = {
    "World: Crush", "World: Falling", "World: Lava", "World: Slime", "World: Target Laser",
    "World: Trigger Hurt", "World: Water", "BFG Splash", "Grenade Splash", "Razor", "Razor Head",
    "Rocket Splash", "Suicide", "Unknown",
};

// MOD_RAZOR_HEAD at 9 extends MOD_RAZOR at 8, and each _SPLASH form follows its base, so the
// longer text always sits later.
constexpr std::string_view hh3_list[] = {
    // Frag patterns 0..13.
    "killed @ by MOD_BFG",
    "killed @ by MOD_BFG_SPLASH",
    "killed @ by MOD_GAUNTLET",
    "killed @ by MOD_GRENADE",
    "killed @ by MOD_GRENADE_SPLASH",
    "killed @ by MOD_LIGHTNING",
    "killed @ by MOD_MACHINEGUN",
    "killed @ by MOD_RAILGUN",
    "killed @ by MOD_RAZOR",
    "killed @ by MOD_RAZOR_HEAD",
    "killed @ by MOD_ROCKET",
    "killed @ by MOD_ROCKET_SPLASH",
    "killed @ by MOD_SHOTGUN",
    "killed @ by MOD_TELEFRAG",
    // Suicide patterns 14..27.
    "<world> killed @ by MOD_CRUSH",
    "<world> killed @ by MOD_FALLING",
    "<world> killed @ by MOD_LAVA",
    "<world> killed @ by MOD_SLIME",
    "<world> killed @ by MOD_TARGET_LASER",
    "<world> killed @ by MOD_TRIGGER_HURT",
    "<world> killed @ by MOD_WATER",
    "killed @ by MOD_BFG_SPLASH",
    "killed @ by MOD_GRENADE_SPLASH",
    "killed @ by MOD_RAZOR",
    "killed @ by MOD_RAZOR_HEAD",
    "killed @ by MOD_ROCKET_SPLASH",
    "killed @ by MOD_SUICIDE",
    "killed @ by MOD_UNKNOWN",
};

// Identity over 14 frag patterns: pattern 8, MOD_RAZOR, takes "Razor".
constexpr std::int32_t hh3_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
};

// Identity over 14 suicide patterns: offset 9, pattern 23 MOD_RAZOR, takes "Razor".
constexpr std::int32_t hh3_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
};

// 14 frag and 14 suicide patterns, 28 in all, matching hh3_list.
constexpr Vocabulary hh3_vocabulary = [] {
  Vocabulary v;
  v.prefix = "hh3";
  v.list = hh3_list;
  v.fragPatterns = 14;
  v.suicidePatterns = 14;
  v.patternsUsed = 28;
  v.weapcorr = hh3_weapcorr;
  v.suiscorr = hh3_suiscorr;
  v.weap = hh3_weap;
  v.suis = hh3_suis;
  v.misc = q3a_misc;
  return v;
}();

// Mode 43, True Combat.
constexpr std::string_view tc_weap[] = {
    "AK-47", "Colt M4 5.56mm", "Colt M4 Night Warrior", "Combat Knife", "Dual Beratta 92",
    "Dual H&K Mk23", "Dual Ingram Mac 10 .45", "Franchi SPAS 15 Shotgun", "H&K G3A4",
    "H&K MP5k 9mm Supressed", "H&K Mk23 cal .45", "H&K Mp5k", "HE Grenade", "HK G36 5.56mm",
    "HK Mk23 cal .45 Silenced", "HK PSG-1 7.62mm Sniper Rifle", "IMI Dessert Eagle .50",
    "Ingram Mac10 cal. 45", "Remington SR8", "Saiga 12k Shotgun", "Yugoslavian M76 Sniper Rifle",
    "Unknown",
};

// Only three suicide names. Offset 0 is the <world> death by "<NONE>", and the other two are a
// player's own G36 and HE grenade.
constexpr std::string_view tc_suis[] = {
    "World: Unknown", "HK G36 5.56mm", "HE Grenade",
};

// Patterns end in the weapon's display text, such as "HK G36 5.56mm", not a MOD_ identifier. Frag
// texts begin at "killed", while suicide patterns 23 and 24 begin with a space. Each of those two
// is frag pattern 13 or 12 with one leading space added.
constexpr std::string_view tc_list[] = {
    // Frag patterns 0..21.
    "killed @ by AK-47",
    "killed @ by Colt M4 5.56mm",
    "killed @ by Colt M4 Night Warrior",
    "killed @ by Combat Knife",
    "killed @ by Dual Beratta 92",
    "killed @ by Dual H&K Mk23",
    "killed @ by Dual Ingram Mac 10 .45",
    "killed @ by Franchi SPAS 15 Shotgun",
    "killed @ by H&K G3A4",
    "killed @ by H&K MP5k 9mm Supressed",
    "killed @ by H&K Mk23 cal .45",
    "killed @ by H&K Mp5k",
    "killed @ by HE Grenade",
    "killed @ by HK G36 5.56mm",
    "killed @ by HK Mk23 cal .45 Silenced",
    "killed @ by HK PSG-1 7.62mm Sniper Rifle",
    "killed @ by IMI Dessert Eagle .50",
    "killed @ by Ingram Mac10 cal. 45",
    "killed @ by Remington SR8",
    "killed @ by Saiga 12k Shotgun",
    "killed @ by Yugoslavian M76 Sniper Rifle",
    "killed @ by <NONE>",
    // Suicide patterns 22..24.
    "<world> killed @ by <NONE>",
    " killed @ by HK G36 5.56mm",
    " killed @ by HE Grenade",
};

// Identity over 22 frag patterns: pattern 21, "<NONE>", takes "Unknown".
constexpr std::int32_t tc_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
};

// Offset 0, pattern 22, takes "World: Unknown"; offsets 1 and 2, patterns 23 and 24, take the G36
// and HE grenade names.
constexpr std::int32_t tc_suiscorr[] = {
    0, 1, 2,
};

// 22 frag and 3 suicide patterns, 25 in all, matching tc_list.
constexpr Vocabulary tc_vocabulary = [] {
  Vocabulary v;
  v.prefix = "tc";
  v.list = tc_list;
  v.fragPatterns = 22;
  v.suicidePatterns = 3;
  v.patternsUsed = 25;
  v.weapcorr = tc_weapcorr;
  v.suiscorr = tc_suiscorr;
  v.weap = tc_weap;
  v.suis = tc_suis;
  v.misc = q3a_misc;
  return v;
}();

}  // namespace

// Stores a pointer to each of the ten constant descriptors in the slot of its mode number: 16, 19,
// 20, 30, 31 and 39..43. The descriptors have static storage, so the pointers stay valid for the
// whole run. Earlier values in those slots are overwritten and other slots are left alone. The
// table must accept index 43.
void addQuake3Vocabularies(VocabularyTable& table) {
  table[16] = &q3a_vocabulary;
  table[19] = &v_vocabulary;
  table[20] = &wfa_vocabulary;
  table[30] = &urb_vocabulary;
  table[31] = &ea_vocabulary;
  table[39] = &q3r_vocabulary;
  table[40] = &sup_vocabulary;
  table[41] = &pka_vocabulary;
  table[42] = &hh3_vocabulary;
  table[43] = &tc_vocabulary;
}

}  // namespace vor::detail
