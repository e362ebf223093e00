// Vocabulary tables of the Half-Life family: Half-Life and its mods, game
// modes 1, 6, 8, 9, 15, 17, 22, 25, 26, 27, 28, 29, 35, 45 and 47. Texts are
// the log phrases byte for byte; "@" in a pattern stands for the other player.
#include <cstdint>
#include <string_view>

#include "common/vocabulary.h"

namespace vor::detail {

namespace {

// A vocabulary of obituary patterns; the pattern counts follow from the
// correspondence tables, so they cannot drift from them.
constexpr Vocabulary obituaryVocabulary(std::string_view prefix, Texts list, Numbers weapcorr,
                                        Numbers suiscorr, Texts weap, Texts suis, Texts misc) {
  // v{} starts from the defaults, so the event, ngStats and Heretic II spans are empty and every
  // appended start is 0 until withEvents or withAppended sets them.
  Vocabulary v{};
  v.prefix = prefix;
  v.list = list;
  // K and S are the lengths of the two correspondence tables, not separate arguments. Half-Life
  // passes 15 weapcorr and 13 suiscorr entries, so K = 15 and frag patterns are list[0..14].
  v.fragPatterns = static_cast<int>(weapcorr.size());
  // S counts the suicide patterns that follow the frags, so suicide pattern j sits at list[K + j].
  // For Half-Life, j = 8 is list[23], "worldspawn".
  v.suicidePatterns = static_cast<int>(suiscorr.size());
  // Nothing here compares list's length with K + S. Each table below is written with exactly K + S
  // patterns, for example 15 + 13 = 28 for Half-Life, and patternsUsed is how many of them are
  // tried.
  v.patternsUsed = v.fragPatterns + v.suicidePatterns;
  // The spans only refer to the constexpr arrays below, which have static storage, so the returned
  // descriptor stays valid for the whole run.
  v.weapcorr = weapcorr;
  v.suiscorr = suiscorr;
  v.weap = weap;
  v.suis = suis;
  v.misc = misc;
  return v;
}

// Adds the event, role and team tables of the event-tracking modes.
constexpr Vocabulary withEvents(Vocabulary v, Texts event, Texts evlist, Numbers evcorr, Texts role,
                                Texts teamlist, Numbers teamcorr) {
  // Takes v by value and returns the changed copy, so it nests around obituaryVocabulary inside
  // one constant expression. The obituary fields and appended pass through unchanged.
  v.event = event;
  v.evlist = evlist;
  // evcorr runs parallel to evlist, and teamcorr to teamlist: entry i gives the event or team
  // number of pattern or tag i.
  v.evcorr = evcorr;
  v.role = role;
  v.teamlist = teamlist;
  v.teamcorr = teamcorr;
  return v;
}

// Marks where the names added for a newer game version begin.
constexpr Vocabulary withAppended(Vocabulary v, Vocabulary::Appended appended) {
  // Replaces all three appended starts at once. A designated initializer that leaves a field out
  // sets it to 0, so k_cs, which gives only weap and suis, keeps event = 0.
  v.appended = appended;
  return v;
}

// ---- Mode 1: Half-Life (prefix hl) ----

// Obituary patterns: 15 frag patterns (0..14), then 13 suicide patterns.
constexpr std::string_view hl_list[] = {
    "killed @ with \"crowbar\"",  // 0
    "killed @ with \"9mmhandgun\"",  // 1
    "killed @ with \"357\"",  // 2
    "killed @ with \"9mmAR\"",  // 3
    "killed @ with \"shotgun\"",  // 4
    "killed @ with \"crossbow\"",  // 5
    "killed @ with \"rpg_rocket\"",  // 6
    "killed @ with \"tau_cannon\"",  // 7
    "killed @ with \"gluon gun\"",  // 8
    "killed @ with \"hornet\"",  // 9
    "killed @ with \"grenade\"",  // 10
    "killed @ with \"satchel\"",  // 11
    "killed @ with \"tripmine\"",  // 12
    "killed @ with \"snark\"",  // 13
    "killed @ with \"bolt\"",  // 14
    "committed suicide with \"bolt\"",  // 15
    "committed suicide with \"rpg_rocket\"",  // 16
    "committed suicide with \"tau_cannon\"",  // 17
    "committed suicide with \"gluon gun\"",  // 18
    "committed suicide with \"grenade\"",  // 19
    "committed suicide with \"satchel\"",  // 20
    "committed suicide with \"tripmine\"",  // 21
    "committed suicide with \"snark\"",  // 22
    "committed suicide with \"worldspawn\" (world)",  // 23
    "committed suicide with \"plat\" (world)",  // 24
    "committed suicide with \"world\"",  // 25
    "committed suicide with \"trigger_hurt\" (world)",  // 26
    "committed suicide with \"env_explosion\" (world)",  // 27
};
// Weapon index of each frag pattern.
constexpr std::int32_t hl_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 5,
};
// Suicide index of each suicide pattern.
constexpr std::int32_t hl_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
};
// 14 names for 15 frag patterns: hl_weapcorr sends pattern 14, "bolt", to index 5, so bolt frags
// count as Crossbow.
constexpr std::string_view hl_weap[] = {
    "Crowbar", "9mmhandgun", "357 Colt", "9mmAR", "Shotgun", "Crossbow", "RPG Rocket", "Tau Cannon",
    "Gluon Gun", "Hornet", "Grenade", "Satchel", "Tripmine", "Snark",
};
// Identity suiscorr puts these 13 names one for one against patterns 15..27. For example, pattern
// 23, "worldspawn" (world), is 15 + 8 and reads "World: Worldspawn.".
constexpr std::string_view hl_suis[] = {
    "Held crossbow the wrong way.", "Failed rocket jump.", "Tau cannon overcharged.",
    "Messed with gluon gun.", "Caught own grenade.", "Satchel trigger happy.",
    "Ran into own tripmine.", "Snarks turned on owner.", "World: Worldspawn.", "World: Platform.",
    "World", "World: Trigger Hurt.", "World: Env Explosion.",
};
// The trailing space belongs to each marker text and is part of the bytes that have to stand in
// the log line.
constexpr std::string_view hl_misc[] = {
    "Log file started ", "Loading map ",
};

// K = 15, S = 13, patternsUsed = 28. There are no event tables, and appended stays 0 because
// nothing was added for a newer version.
constexpr Vocabulary k_hl =
    obituaryVocabulary("hl", hl_list, hl_weapcorr, hl_suiscorr, hl_weap, hl_suis, hl_misc);

// ---- Mode 6: Team Fortress Classic (prefix tfc) ----

// Obituary patterns: 29 frag patterns (0..28), then 29 suicide patterns.
constexpr std::string_view tfc_list[] = {
    "killed @ with ac",  // 0
    "killed @ with autorifle",  // 1
    "killed @ with axe",  // 2
    "killed @ with building_dispenser",  // 3
    "killed @ with caltrop",  // 4
    "killed @ with detpack",  // 5
    "killed @ with empgrenade",  // 6
    "killed @ with flames",  // 7
    "killed @ with gasgrenade",  // 8
    "killed @ with gl_grenade",  // 9
    "killed @ with headshot",  // 10
    "killed @ with knife",  // 11
    "killed @ with medikit",  // 12
    "killed @ with mirvgrenade",  // 13
    "killed @ with nailgrenade",  // 14
    "killed @ with nails",  // 15
    "killed @ with napalmgrenade",  // 16
    "killed @ with normalgrenade",  // 17
    "killed @ with pipebomb",  // 18
    "killed @ with railgun",  // 19
    "killed @ with rocket",  // 20
    "killed @ with sentrygun",  // 21
    "killed @ with shotgun",  // 22
    "killed @ with sniperrifle",  // 23
    "killed @ with spanner",  // 24
    "killed @ with supernails",  // 25
    "killed @ with supershotgun",  // 26
    "killed @ with timer",  // 27
    "killed @ with infection",  // 28
    "committed suicide with \"building_dispenser\"",  // 29
    "committed suicide with \"caltrop\"",  // 30
    "committed suicide with \"detpack\"",  // 31
    "committed suicide with \"empgrenade\"",  // 32
    "committed suicide with \"gasgrenade\"",  // 33
    "committed suicide with \"gl_grenade\"",  // 34
    "committed suicide with \"mirvgrenade\"",  // 35
    "committed suicide with \"nailgrenade\"",  // 36
    "committed suicide with \"napalmgrenade\"",  // 37
    "committed suicide with \"normalgrenade\"",  // 38
    "committed suicide with \"pipebomb\"",  // 39
    "committed suicide with \"rocket\"",  // 40
    "committed suicide with \"sentrygun\"",  // 41
    "committed suicide with \"#rock_falling_death\" (world)",  // 42
    "committed suicide with \"#rock_gas_kill\" (world)",  // 43
    "committed suicide with \"#rock_laser_kill\" (world)",  // 44
    "committed suicide with \"door\" (world)",  // 45
    "committed suicide with \"info_tfgoal\" (world)",  // 46
    "committed suicide with \"miniturret\" (world)",  // 47
    "committed suicide with \"turret\" (world)",  // 48
    "committed suicide with \"worldspawn\" (world)",  // 49
    "committed suicide with \"env_explosion\" (world)",  // 50
    "committed suicide with \"flames\"",  // 51
    "committed suicide with \"train\" (world)",  // 52
    "committed suicide with \"trigger_hurt\" (world)",  // 53
    "committed suicide with \"the blue lift\" (world)",  // 54
    "committed suicide with \"the blue team's lasers\" (world)",  // 55
    "committed suicide with \"the red lift\" (world)",  // 56
    "committed suicide with \"the red team's lasers\" (world)",  // 57
};
// Weapon index of each frag pattern.
constexpr std::int32_t tfc_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
    26, 27, 28,
};
// Suicide index of each suicide pattern.
constexpr std::int32_t tfc_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
    26, 27, 28,
};
// 29 names, one per frag pattern in the same order, because tfc_weapcorr is the identity 0..28.
constexpr std::string_view tfc_weap[] = {
    "AC", "Auto Rifle", "Axe", "Building Dispenser", "Caltrop", "Detpack", "Emp Grenade", "Flames",
    "Gas Grenade", "GL Grenade", "Headshot", "Knife", "Medikit", "Mirv Grenade", "Nail Grenade",
    "Nails", "Napalm Grenade", "Normal Grenade", "Pipebomb", "Railgun", "Rocket", "Sentrygun",
    "Shotgun", "Sniper Rifle", "Spanner", "Supernails", "Supershotgun", "Timer", "Infection",
};
// Suicide pattern 29 + j gives name j. Pattern 50, "env_explosion" (world), gives 21 "Explosion",
// and pattern 51, "flames", gives 22 "Flames".
constexpr std::string_view tfc_suis[] = {
    "Building Dispenser", "Caltrop", "Detpack", "Emp Grenade", "Gas Grenade", "GL Grenade",
    "Mirv Grenade", "Nail Grenade", "Napalm Grenade", "Normal Grenade", "Pipebomb", "Rocket",
    "Sentrygun", "World: Rock Falling Death", "World: Rock Gas Kill", "World: Rock Laser Kill",
    "World: Door", "World: Info TF Goal", "World: Mini Turret", "World: Turret", "World: Spawn",
    "Explosion", "Flames", "World: Train", "World: Trigger Hurt", "World: The Blue Lift",
    "World: The Blue Team's Lasers", "World: The Red Lift", "World: The Red Team's Lasers",
};
// Markers of log start and map change lines.
constexpr std::string_view tfc_misc[] = {
    "Log file started ", "Loading map ",
};

// K = 29 and S = 29 make 58 patterns tried. Unlike mode 45, which uses the same obituary tables,
// this mode gets no event, role or team tables and only two misc markers.
constexpr Vocabulary k_tfc =
    obituaryVocabulary("tfc", tfc_list, tfc_weapcorr, tfc_suiscorr, tfc_weap, tfc_suis, tfc_misc);

// ---- Mode 8: Counter-Strike (prefix cs) ----

// Obituary patterns: 29 frag patterns (0..28), then 10 suicide patterns.
// Counter-Strike 1.6 brought weapons and suicide forms that came after the
// first tables; they stand after the older entries of their kind, so every
// weapon and suicide index written before keeps its meaning.
constexpr std::string_view cs_list[] = {
    "killed @ with awp",  // 0
    "killed @ with g3sg1",  // 1
    "killed @ with glock18",  // 2
    "killed @ with m249",  // 3
    "killed @ with m3",  // 4
    "killed @ with m4a1",  // 5
    "killed @ with mp5navy",  // 6
    "killed @ with tank",  // 7
    "killed @ with tmp",  // 8
    "killed @ with usp",  // 9
    "killed @ with ak47",  // 10
    "killed @ with sg552",  // 11
    "killed @ with deagle",  // 12
    "killed @ with knife",  // 13
    "killed @ with p90",  // 14
    "killed @ with scout",  // 15
    "killed @ with p228",  // 16
    "killed @ with grenade",  // 17
    "killed @ with xm1014",  // 18
    "killed @ with debris",  // 19
    "killed @ with aug",  // 20
    "killed @ with mac10",  // 21
    "killed @ with elite",  // 22
    "killed @ with headshot",  // 23
    "killed @ with fiveseven",  // 24
    "killed @ with sg550",  // 25
    "killed @ with ump45",  // 26
    "killed @ with galil",  // 27
    "killed @ with famas",  // 28
    "killed by world with door",  // 29
    "committed suicide with \"trigger_hurt\" (world)",  // 30
    "committed suicide with \"worldspawn\" (world)",  // 31
    "committed suicide with \"grenade\"",  // 32
    "killed by world with vehicle",  // 33
    "killed by world with headshot",  // 34
    "killed self with headshot",  // 35
    "committed suicide with \"world\"",  // 36: the console "kill" and falls
    "committed suicide with \"door\" (world)",  // 37
    "committed suicide with \"vehicle\" (world)",  // 38
};
// Weapon index of each frag pattern.
constexpr std::int32_t cs_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
    26, 27, 28,
};
// Suicide index of each suicide pattern; today's door and vehicle deaths
// count as the older forms of the same death.
constexpr std::int32_t cs_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 0, 4,
};
// Indexes 27 and 28, "IMI Galil" and "GIAT FAMAS", are the names at or past appended.weap = 27 in
// k_cs. Every earlier index keeps the name it had before they were added.
constexpr std::string_view cs_weap[] = {
    "AI Arctic Warfare/Magnum", "H&K G3/SG-1 Sniper Rifle", "Glock18 Select Fire", "FN M249 Para",
    "Benelli M3 Super 90", "Colt M4A1 Carbine", "H&K MP5-Navy", "Gun Emplacement",
    "Steyr Tactical Machine Pistol", "H&K USP .45 Tactical", "AK-47", "Sig SG-552 Commando",
    "Desert Eagle .50AE", "Bundeswehrmesser", "FN P90", "Steyr Scout", "Sig P228", "HE Grenade",
    "Benelli XM1014", "Concussion Grenade", "Steyr Aug", "Ingram MAC-10", "Dual Berettas",
    "Headshot", "FN Five-Seven", "Sig SG-550 Commando", "H&K UMP45", "IMI Galil", "GIAT FAMAS",
};
// 8 names serve 10 suicide patterns. Patterns 29, 33, 34 and 35 are "killed by world" or "killed
// self" forms, yet they count as suicides. Pattern 36, "world", is 29 + 7 and gives "World", the
// one name at or past appended.suis = 7. Patterns 37 and 38 fold back to 0 and 4.
constexpr std::string_view cs_suis[] = {
    "World: Door", "World: Tigger Hurt", "World: Spawn", "Grenade", "World: Vehicle",
    "World: Headshot", "Self: Headshot", "World",
};
// Markers of log start, map change, role change and name change lines.
constexpr std::string_view cs_misc[] = {
    "Log file started ", "Loading map ", " changed role to \"", " changed name to \"",
};

// Counter-Strike 1.6 (galil, famas, suicides "with world") came after the
// first 27 weapons and 7 suicide names.
constexpr Vocabulary k_cs = withAppended(
    obituaryVocabulary("cs", cs_list, cs_weapcorr, cs_suiscorr, cs_weap, cs_suis, cs_misc),
    {.weap = 27, .suis = 7});

// ---- Mode 9: OZ (prefix oz) ----

// Obituary patterns: 16 frag patterns (0..15), then 18 suicide patterns.
constexpr std::string_view oz_list[] = {
    "killed @ with crowbar",  // 0
    "killed @ with 9mmhandgun",  // 1
    "killed @ with 357",  // 2
    "killed @ with 9mmAR",  // 3
    "killed @ with shotgun",  // 4
    "killed @ with crossbow",  // 5
    "killed @ with rpg_rocket",  // 6
    "killed @ with tau_cannon",  // 7
    "killed @ with gluon gun",  // 8
    "killed @ with hornet",  // 9
    "killed @ with grenade",  // 10
    "killed @ with satchel",  // 11
    "killed @ with tripmine",  // 12
    "killed @ with snark",  // 13
    "killed @ with bolt",  // 14
    "killed @ with tank",  // 15
    "killed self with bolt",  // 16
    "killed self with rpg_rocket",  // 17
    "killed self with tau_cannon",  // 18
    "killed self with gluon gun",  // 19
    "killed self with grenade",  // 20
    "killed self with satchel",  // 21
    "killed self with tripmine",  // 22
    "killed self with snark",  // 23
    "killed self with world",  // 24
    "killed by world with door",  // 25
    "killed by world with env_beam",  // 26
    "killed by world with env_explosion",  // 27
    "killed by world with rotating",  // 28
    "killed by world with rpg_rocket",  // 29
    "killed by world with tank",  // 30
    "killed by world with train",  // 31
    "killed by world with trigger_hurt",  // 32
    "killed by world with worldspawn",  // 33
};
// Weapon index of each frag pattern.
constexpr std::int32_t oz_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 5, 14,
};
// Suicide index of each suicide pattern.
constexpr std::int32_t oz_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
};
// 15 names for 16 frag patterns. Pattern 14, "bolt", goes to 5, "Crossbow", and pattern 15,
// "tank", goes to 14, "Tank", so every index after the bolt shift stays within the 15 names.
constexpr std::string_view oz_weap[] = {
    "Crowbar", "9mmhandgun", "357 Colt", "9mmAR", "Shotgun", "Crossbow", "RPG Rocket", "Tau Cannon",
    "Gluon Gun", "Hornet", "Grenade", "Satchel", "Tripmine", "Snark", "Tank",
};
// Both "killed self" and "killed by world" phrases count as suicides here, and they map one for
// one onto patterns 16..33. Pattern 24, "killed self with world", is 16 + 8 and gives "Lost with
// the world.".
constexpr std::string_view oz_suis[] = {
    "Held crossbow the wrong way.", "Failed rocket jump.", "Overcharged Tau cannon.",
    "Messed with gluon gun.", "Caught own grenade.", "Satchel trigger happy.",
    "Ran into own tripmine.", "Snarks turned on owner.", "Lost with the world.", "World: Door.",
    "World: Env beam.", "World: Env explosion.", "World: Rotating.", "World: RPG Rocket.",
    "World: Tank.", "World: Train.", "World: Trigger hurt.", "World: Worldspawn.",
};
// Markers of log start and map change lines.
constexpr std::string_view oz_misc[] = {
    "Log file started ", "Loading map ",
};

// K = 16, S = 18, patternsUsed = 34, which is the length of oz_list.
constexpr Vocabulary k_oz =
    obituaryVocabulary("oz", oz_list, oz_weapcorr, oz_suiscorr, oz_weap, oz_suis, oz_misc);

// ---- Mode 15: War In Europe (prefix wie) ----

// Obituary patterns: 12 frag patterns (0..11), then 1 suicide patterns.
constexpr std::string_view wie_list[] = {
    "killed @ with 357",  // 0
    "killed @ with 9mmAR",  // 1
    "killed @ with 9mmhandgun",  // 2
    "killed @ with bar",  // 3
    "killed @ with m1",  // 4
    "killed @ with mauser",  // 5
    "killed @ with mauser2",  // 6
    "killed @ with mg42",  // 7
    "killed @ with mp44",  // 8
    "killed @ with shotgun",  // 9
    "killed @ with sniper",  // 10
    "killed @ with tommy",  // 11
    "killed by world with mortar",  // 12
};
// Weapon index of each frag pattern.
constexpr std::int32_t wie_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
};
// Suicide index of each suicide pattern.
constexpr std::int32_t wie_suiscorr[] = {
    0,
};
// Identity weapcorr, so frag pattern i is weapon i. For example, pattern 7, "mg42", is "MG42".
constexpr std::string_view wie_weap[] = {
    "357 Handgun", "9mmAR MP40", "9mm Handgun", "Browning", "M1 Garand", "Mauser Sniper Rifle",
    "Mauser Rifle", "MG42", "MP44", "Sten Shotgun", "Springfield Sniper", "Thompson",
};
// The single suicide entry is reached by pattern 12, a world kill by mortar, which is 12 + 0 in
// the list.
constexpr std::string_view wie_suis[] = {
    "World: Mortar",
};
// Markers of log start and map change lines.
constexpr std::string_view wie_misc[] = {
    "Log file started ", "Loading map ",
};

// K = 12 and S = 1 give 13 patterns tried.
constexpr Vocabulary k_wie =
    obituaryVocabulary("wie", wie_list, wie_weapcorr, wie_suiscorr, wie_weap, wie_suis, wie_misc);

// ---- Mode 17: Opposing Force (prefix opf) ----

// Obituary patterns: 25 frag patterns (0..24), then 18 suicide patterns.
constexpr std::string_view opf_list[] = {
    "killed @ with crowbar",  // 0
    "killed @ with 9mmhandgun",  // 1
    "killed @ with 357",  // 2
    "killed @ with 9mmAR",  // 3
    "killed @ with shotgun",  // 4
    "killed @ with crossbow",  // 5
    "killed @ with rpg_rocket",  // 6
    "killed @ with tau_cannon",  // 7
    "killed @ with hornet",  // 8
    "killed @ with grenade",  // 9
    "killed @ with satchel",  // 10
    "killed @ with tripmine",  // 11
    "killed @ with snark",  // 12
    "killed @ with bolt",  // 13
    "killed @ with displacer_ball",  // 14
    "killed @ with eagle",  // 15
    "killed @ with grapple",  // 16
    "killed @ with knife",  // 17
    "killed @ with m249",  // 18
    "killed @ with pipewrench",  // 19
    "killed @ with shock_beam",  // 20
    "killed @ with sniperrifle",  // 21
    "killed @ with spore",  // 22
    "killed @ with tank",  // 23
    "killed @ with worldspawn",  // 24
    "killed by world with env_explosion",  // 25
    "killed by world with player",  // 26
    "killed by world with shockrifle",  // 27
    "killed by world with spore",  // 28
    "killed by world with tracktrain",  // 29
    "killed by world with trigger_hurt",  // 30
    "killed by world with tripmine",  // 31
    "killed by world with worldspawn",  // 32
    "killed self with bolt",  // 33
    "killed self with displacer_ball",  // 34
    "killed self with grenade",  // 35
    "killed self with rpg_rocket",  // 36
    "killed self with satchel",  // 37
    "killed self with shock_beam",  // 38
    "killed self with snark",  // 39
    "killed self with spore",  // 40
    "killed self with tau_cannon",  // 41
    "killed self with tripmine",  // 42
};
// Weapon index of each frag pattern.
constexpr std::int32_t opf_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 5, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
};
// Suicide index of each suicide pattern.
constexpr std::int32_t opf_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
};
// 24 names for 25 frag patterns. Pattern 13, "bolt", folds into 5, "Crossbow", so from pattern 14
// on the weapon index is one lower. For example, pattern 24, "worldspawn", gives 23, "World
// Spawn".
constexpr std::string_view opf_weap[] = {
    "Crowbar", "9mmhandgun", "357 Colt", "9mmAR", "Shotgun", "Crossbow", "RPG Rocket", "Tau Cannon",
    "Hornet", "Grenade", "Satchel", "Tripmine", "Snark", "Displacer Ball", "Eagle", "Grapple",
    "Knife", "M249", "Pipewrench", "Shock Beam", "Sniper Rifle", "Spore", "Tank", "World Spawn",
};
// The world deaths come first: patterns 25..32 give names 0..7. The self kills follow: patterns
// 33..42 give 8..17. For example, 33, "killed self with bolt", gives "Held crossbow the wrong
// way.".
constexpr std::string_view opf_suis[] = {
    "World: Env explosion.", "World: Player.", "World: Shockrifle.", "World: Spore.",
    "World: Tracktrain.", "World: Trigger Hurt.", "World: Tripmine.", "World: Worldspawn.",
    "Held crossbow the wrong way.", "Displaced self.", "Caught own grenade.", "Failed rocket jump.",
    "Satchel trigger happy.", "Shockes self with beam.", "Snarks turned on owner.",
    "Should not mess with spores.", "Tau cannon suicide.", "Ran into own tripmine.",
};
// Markers of log start and map change lines.
constexpr std::string_view opf_misc[] = {
    "Log file started ", "Loading map ",
};

// K = 25 and S = 18 give 43 patterns, with no event tables and no appended names.
constexpr Vocabulary k_opf =
    obituaryVocabulary("opf", opf_list, opf_weapcorr, opf_suiscorr, opf_weap, opf_suis, opf_misc);

// ---- Mode 22: Cold Ice (prefix ci) ----

// Obituary patterns: 16 frag patterns (0..15), then 5 suicide patterns.
constexpr std::string_view ci_list[] = {
    "killed @ with 30mm Cannon",  // 0
    "killed @ with 9mmAR",  // 1
    "killed @ with 9mmhandgun",  // 2
    "killed @ with Grenade Launcher",  // 3
    "killed @ with TNT",  // 4
    "killed @ with clustergrenade",  // 5
    "killed @ with crossbow",  // 6
    "killed @ with hornetgun",  // 7
    "killed @ with m16",  // 8
    "killed @ with rpg_rocket",  // 9
    "killed @ with rpg_rockettank",  // 10
    "killed @ with satchel",  // 11
    "killed @ with shotgun",  // 12
    "killed @ with sshotgun",  // 13
    "killed @ with tank",  // 14
    "killed @ with timedgrenade",  // 15
    "killed self with 30mm Cannon",  // 16
    "killed self with TNT",  // 17
    "killed self with clustergrenade",  // 18
    "killed self with rpg_rocket",  // 19
    "killed self with timedgrenade",  // 20
};
// Weapon index of each frag pattern.
constexpr std::int32_t ci_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
};
// Suicide index of each suicide pattern.
constexpr std::int32_t ci_suiscorr[] = {
    0, 1, 2, 3, 4,
};
// 16 names in the order of the frag patterns, for example pattern 13, "sshotgun", gives "Super
// Shotgun".
constexpr std::string_view ci_weap[] = {
    "30mm Cannon", "9mmAR", "9mmhandgun", "Grenade Launcher", "TNT", "Cluster Grenade", "Crossbow",
    "Hornetgun", "M16", "RPG Rocket", "RPG Rockettank", "Satchel", "Shotgun", "Super Shotgun",
    "Tank", "Timed Grenade",
};
// Patterns 16..20, each a "killed self" phrase, give these five names in order.
constexpr std::string_view ci_suis[] = {
    "30mm Cannon", "TNT", "Cluster Grenade", "RPG Rocket", "Timed Grenade",
};
// Markers of log start and map change lines.
constexpr std::string_view ci_misc[] = {
    "Log file started ", "Loading map ",
};

// K = 16, S = 5, patternsUsed = 21.
constexpr Vocabulary k_ci =
    obituaryVocabulary("ci", ci_list, ci_weapcorr, ci_suiscorr, ci_weap, ci_suis, ci_misc);

// ---- Mode 25: Wasteland (prefix wl) ----

// Obituary patterns: 19 frag patterns (0..18), then 9 suicide patterns.
constexpr std::string_view wl_list[] = {
    " killed @ with bat",  // 0
    " killed @ with beretta",  // 1
    " killed @ with bolt",  // 2
    " killed @ with boltrifle",  // 3
    " killed @ with colt",  // 4
    " killed @ with deagle",  // 5
    " killed @ with fnfal",  // 6
    " killed @ with G11",  // 7
    " killed @ with grenade",  // 8
    " killed @ with handcannon",  // 9
    " killed @ with jackhammer",  // 10
    " killed @ with katana",  // 11
    " killed @ with molotov",  // 12
    " killed @ with mossberg",  // 13
    " killed @ with mp5k",  // 14
    " killed @ with sawedoff",  // 15
    " killed @ with sledge",  // 16
    " killed @ with spear",  // 17
    " killed @ with world",  // 18
    " killed self with bat",  // 19
    " killed self with grenade",  // 20
    " killed self with jackhammer",  // 21
    " killed self with molotov",  // 22
    " killed self with mp5k",  // 23
    " killed self with world",  // 24
    " killed by world with env_explosion",  // 25
    " killed by world with trigger_hurt",  // 26
    " killed by world with worldspawn",  // 27
};
// Weapon index of each frag pattern.
constexpr std::int32_t wl_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
};
// Suicide index of each suicide pattern.
constexpr std::int32_t wl_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8,
};
// Every Wasteland pattern starts with a space, and that space is one of the bytes to match.
// Pattern 18, "killed @ with world", is a frag, so "World" is a weapon name here, not a suicide.
constexpr std::string_view wl_weap[] = {
    "Bat", "Beretta", "Bolt", "Boltrifle", "Colt", "Deagle", "Fnfal", "G11", "Grenade",
    "Handcannon", "Jackhammer", "Katana", "Molotov", "Mossberg", "Mp5k", "Sawedoff", "Sledge",
    "Spear", "World",
};
// Patterns 19..27 give these names in order. Self kills come first, then the three world deaths at
// 25..27.
constexpr std::string_view wl_suis[] = {
    "Batted self.", "Caught own grenade.", "Jackhammered self.", "Lost his molotov.",
    "Mp5k'ed seld.", "The world was too much.", "World: Env explosion.", "World: Trigger hurt.",
    "World: Worldspawn.",
};
// Markers of log start and map change lines.
constexpr std::string_view wl_misc[] = {
    "Log file started ", "Loading map ",
};

// K = 19, S = 9, patternsUsed = 28.
constexpr Vocabulary k_wl =
    obituaryVocabulary("wl", wl_list, wl_weapcorr, wl_suiscorr, wl_weap, wl_suis, wl_misc);

// ---- Mode 26: Firearms (prefix fa) ----

// Obituary patterns: 28 frag patterns (0..27), then 8 suicide patterns.
constexpr std::string_view fa_list[] = {
    "killed @ (weapon \"ak47\")",  // 0
    "killed @ (weapon \"anaconda\")",  // 1
    "killed @ (weapon \"aug\")",  // 2
    "killed @ (weapon \"benelli\")",  // 3
    "killed @ (weapon \"ber93r\")",  // 4
    "killed @ (weapon \"bizon\")",  // 5
    "killed @ (weapon \"bodyque\")",  // 6
    "killed @ (weapon \"claymore\")",  // 7
    "killed @ (weapon \"desert\")",  // 8
    "killed @ (weapon \"famas\")",  // 9
    "killed @ (weapon \"frag\")",  // 10
    "killed @ (weapon \"g36e\")",  // 11
    "killed @ (weapon \"g3a3\")",  // 12
    "killed @ (weapon \"grenade\")",  // 13
    "killed @ (weapon \"knife\")",  // 14
    "killed @ (weapon \"m11\")",  // 15
    "killed @ (weapon \"m16\")",  // 16
    "killed @ (weapon \"m203\")",  // 17
    "killed @ (weapon \"m4\")",  // 18
    "killed @ (weapon \"m60\")",  // 19
    "killed @ (weapon \"m82\")",  // 20
    "killed @ (weapon \"mc51\")",  // 21
    "killed @ (weapon \"mp5a5\")",  // 22
    "killed @ (weapon \"psg1\")",  // 23
    "killed @ (weapon \"saiga\")",  // 24
    "killed @ (weapon \"stg24\")",  // 25
    "killed @ (weapon \"weapmortar\")",  // 26
    "killed @ (weapon \"world\")",  // 27
    "committed suicide (weapon \"ammobox\")",  // 28
    "committed suicide (weapon \"claymore\")",  // 29
    "committed suicide (weapon \"frag\")",  // 30
    "committed suicide (weapon \"m203\")",  // 31
    "committed suicide (weapon \"stg24\")",  // 32
    "committed suicide (weapon \"trigger_hurt\")",  // 33
    "committed suicide (weapon \"world\")",  // 34
    "committed suicide (weapon \"worldspawn\")",  // 35
};
// Weapon index of each frag pattern.
constexpr std::int32_t fa_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
    26, 27,
};
// Suicide index of each suicide pattern.
constexpr std::int32_t fa_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7,
};
// Firearms writes the weapon as (weapon "x") instead of "with x", so these patterns differ from
// the other Half-Life modes, though the index scheme is the same identity 0..27.
constexpr std::string_view fa_weap[] = {
    "Ak47", "Anaconda", "Aug", "Benelli", "Ber93r", "Bizon", "Bodyque", "Claymore", "Desert",
    "Famas", "Frag", "Gg36e", "G3a3", "Grenade", "Knife", "M11", "M16", "M203", "M4", "M60", "M82",
    "Mc51", "Mp5a5", "Psg1", "Saiga", "Stg24", "Weapmortar", "World",
};
// Patterns 28..35 give these names in order, so pattern 33, "trigger_hurt", gives 5, "Trigger
// Hurt".
constexpr std::string_view fa_suis[] = {
    "Ammobox", "Claymore", "Frag", "M203", "Stg24", "Trigger Hurt", "World", "Worldspawn",
};
// Markers of log start and map change lines.
constexpr std::string_view fa_misc[] = {
    "Log file started ", "Loading map ",
};

// K = 28, S = 8, patternsUsed = 36.
constexpr Vocabulary k_fa =
    obituaryVocabulary("fa", fa_list, fa_weapcorr, fa_suiscorr, fa_weap, fa_suis, fa_misc);

// ---- Mode 27: FrontLine Force (prefix ff) ----

// Obituary patterns: 17 frag patterns (0..16), then 9 suicide patterns.
constexpr std::string_view ff_list[] = {
    "killed @ with ak5",  // 0
    "killed @ with beretta",  // 1
    "killed @ with famas",  // 2
    "killed @ with gdive",  // 3
    "killed @ with grenade",  // 4
    "killed @ with hk21",  // 5
    "killed @ with knife",  // 6
    "killed @ with m4",  // 7
    "killed @ with mac10",  // 8
    "killed @ with mk23",  // 9
    "killed @ with mp5a2",  // 10
    "killed @ with mp5sd",  // 11
    "killed @ with msg90",  // 12
    "killed @ with rs202m2",  // 13
    "killed @ with sako",  // 14
    "killed @ with spas12",  // 15
    "killed @ with ump45",  // 16
    "dived on a grenade to save his teammates",  // 17
    "killed self with grenade",  // 18
    "killed self with world",  // 19
    "killed by world with door",  // 20
    "killed by world with env_explosion",  // 21
    "killed by world with grenade",  // 22
    "killed by world with miniturret",  // 23
    "killed by world with trigger_hurt",  // 24
    "killed by world with worldspawn",  // 25
};
// Weapon index of each frag pattern.
constexpr std::int32_t ff_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
};
// Suicide index of each suicide pattern.
constexpr std::int32_t ff_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8,
};
// 17 names, one per frag pattern, through the identity ff_weapcorr.
constexpr std::string_view ff_weap[] = {
    "Ak5", "Beretta", "Famas", "Gdive", "Grenade", "Hk21", "Knife", "M4", "Mac10", "Mk23", "Mp5a2",
    "Mp5sd", "Msg90", "Rs202m2", "Sako", "Spas12", "Ump45",
};
// Pattern 17, the grenade dive, has no "suicide" or "self" in its text, but it is the first
// suicide pattern and so gives name 0. Patterns 18..25 give 1..8.
constexpr std::string_view ff_suis[] = {
    "Dived on a grenade to save teammates.", "Grenade", "World", "World: Door",
    "World: Env Explosion", "World: Grenade", "World: Mini-Turret", "World: Trigger Hurt",
    "World: Worldspawn",
};
// Markers of log start and map change lines.
constexpr std::string_view ff_misc[] = {
    "Log file started ", "Loading map ",
};

// K = 17, S = 9, patternsUsed = 26.
constexpr Vocabulary k_ff =
    obituaryVocabulary("ff", ff_list, ff_weapcorr, ff_suiscorr, ff_weap, ff_suis, ff_misc);

// ---- Mode 28: Deathmatch Classic (prefix dmc) ----

// Obituary patterns: 9 frag patterns (0..8), then 6 suicide patterns.
constexpr std::string_view dmc_list[] = {
    "killed @ with axe",  // 0
    "killed @ with doubleshotgun",  // 1
    "killed @ with grenade",  // 2
    "killed @ with lightning",  // 3
    "killed @ with missile",  // 4
    "killed @ with shotgun",  // 5
    "killed @ with spike",  // 6
    "killed @ with superspike",  // 7
    "killed @ with teledeath",  // 8
    "killed by world with door",  // 9
    "killed by world with train",  // 10
    "killed by world with worldspawn",  // 11
    "killed self with grenade",  // 12
    "killed self with lightning",  // 13
    "killed self with missile",  // 14
};
// Weapon index of each frag pattern.
constexpr std::int32_t dmc_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8,
};
// Suicide index of each suicide pattern.
constexpr std::int32_t dmc_suiscorr[] = {
    0, 1, 2, 3, 4, 5,
};
// The name at index 8 is "Telefrag", which is what frag pattern 8, "teledeath", shows as.
constexpr std::string_view dmc_weap[] = {
    "Axe", "Doubleshotgun", "Grenade", "Lightning", "Missile", "Shotgun", "Spike", "Superspike",
    "Telefrag",
};
// The world deaths come first, so pattern 9, "door", gives 0, "World: Door". The self kills
// follow, so pattern 12, "killed self with grenade", gives 3, "Grenade".
constexpr std::string_view dmc_suis[] = {
    "World: Door", "World: Train", "World: Worldspawn", "Grenade", "Lightning", "Missile",
};
// Markers of log start and map change lines.
constexpr std::string_view dmc_misc[] = {
    "Log file started ", "Loading map ",
};

// K = 9, S = 6, patternsUsed = 15.
constexpr Vocabulary k_dmc =
    obituaryVocabulary("dmc", dmc_list, dmc_weapcorr, dmc_suiscorr, dmc_weap, dmc_suis, dmc_misc);

// ---- Mode 29: Science and Industry (prefix si) ----

// Obituary patterns: 16 frag patterns (0..15), then 23 suicide patterns.
constexpr std::string_view si_list[] = {
    "killed @ with bolt",  // 0
    "killed @ with bomb",  // 1
    "killed @ with briefcase",  // 2
    "killed @ with colt",  // 3
    "killed @ with crossbow",  // 4
    "killed @ with grenade",  // 5
    "killed @ with infection",  // 6
    "killed @ with rocketpistol",  // 7
    "killed @ with rpg_rocket",  // 8
    "killed @ with satchel",  // 9
    "killed @ with shotgun",  // 10
    "killed @ with snUZI",  // 11
    "killed @ with tank",  // 12
    "killed @ with tau_cannon",  // 13
    "killed @ with tommygun",  // 14
    "killed @ with tripmine",  // 15
    "killed self with bolt",  // 16
    "killed self with bomb",  // 17
    "killed self with colt",  // 18
    "killed self with fleshgrenade",  // 19
    "killed self with grenade",  // 20
    "killed self with infection",  // 21
    "killed self with rocketpistol",  // 22
    "killed self with rpg_rocket",  // 23
    "killed self with satchel",  // 24
    "killed self with shotgun",  // 25
    "killed self with snUZI",  // 26
    "killed self with tau_cannon",  // 27
    "killed self with tripmine",  // 28
    "killed self with world",  // 29
    "killed by world with bomb",  // 30
    "killed by world with door",  // 31
    "killed by world with env_beam",  // 32
    "killed by world with env_explosion",  // 33
    "killed by world with env_laser",  // 34
    "killed by world with rotating",  // 35
    "killed by world with train",  // 36
    "killed by world with trigger_hurt",  // 37
    "killed by world with worldspawn",  // 38
};
// Weapon index of each frag pattern.
constexpr std::int32_t si_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
};
// Suicide index of each suicide pattern.
constexpr std::int32_t si_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
};
// 16 names, one per frag pattern 0..15.
constexpr std::string_view si_weap[] = {
    "Bolt", "Bomb", "Briefcase", "Colt", "Crossbow", "Grenade", "Infection", "Rocketpistol",
    "RPG Rocket", "Satchel", "Shotgun", "SnUZI", "Tank", "Tau Cannon", "Tommygun", "Tripmine",
};
// 23 names for patterns 16..38. Pattern 21, "killed self with infection", gives 5, "Flesh Eating
// Virus", and pattern 29, "killed self with world", gives 13, "World".
constexpr std::string_view si_suis[] = {
    "Bolt", "Bomb", "Colt", "Fleshgrenade", "Grenade", "Flesh Eating Virus", "Rocketpistol",
    "RRG Rocket", "Satchel", "Shotgun", "SnUZI", "Tau_cannon", "Tripmine", "World", "World: Bomb",
    "World: Door", "World: Env Beam", "World: Env Explosion", "World: Env Laser", "World: Rotating",
    "World: Train", "World: Trigger Hurt", "World: Worldspawn",
};
// Markers of log start and map change lines.
constexpr std::string_view si_misc[] = {
    "Log file started ", "Loading map ",
};

// K = 16 and S = 23 give 39 patterns, the largest suicide share of the family.
constexpr Vocabulary k_si =
    obituaryVocabulary("si", si_list, si_weapcorr, si_suiscorr, si_weap, si_suis, si_misc);

// ---- Mode 35: Global Warfare (prefix gw) ----

// Obituary patterns: 17 frag patterns (0..16), then 15 suicide patterns.
constexpr std::string_view gw_list[] = {
    "killed @ with ak",  // 0
    "killed @ with beretta",  // 1
    "killed @ with c4",  // 2
    "killed @ with dragunov",  // 3
    "killed @ with famas",  // 4
    "killed @ with g36",  // 5
    "killed @ with grenade",  // 6
    "killed @ with knife",  // 7
    "killed @ with law_rocket",  // 8
    "killed @ with m16",  // 9
    "killed @ with m2",  // 10
    "killed @ with mine",  // 11
    "killed @ with pdw",  // 12
    "killed @ with psg",  // 13
    "killed @ with sa80",  // 14
    "killed @ with spas",  // 15
    "killed @ with stinger_rocket",  // 16
    "killed self with c4",  // 17
    "killed self with grenade",  // 18
    "killed self with law_rocket",  // 19
    "killed self with mine",  // 20
    "killed self with player",  // 21
    "killed self with stinger_rocket",  // 22
    "killed by world with a10",  // 23
    "killed by world with a10bomb",  // 24
    "killed by world with door",  // 25
    "killed by world with env_explosion",  // 26
    "killed by world with mine",  // 27
    "killed by world with miniturret",  // 28
    "killed by world with scorpion",  // 29
    "killed by world with transport",  // 30
    "killed by world with worldspawn",  // 31
};
// Weapon index of each frag pattern.
constexpr std::int32_t gw_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
};
// Suicide index of each suicide pattern.
constexpr std::int32_t gw_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
};
// 17 names, one per frag pattern through the identity gw_weapcorr.
constexpr std::string_view gw_weap[] = {
    "Ak", "Beretta", "C4", "Dragunov", "Famas", "G36", "Grenade", "Knife", "Law Rocket", "M16",
    "M2", "Mine", "Pdw", "Psg", "Sa80", "Spas", "Stinger Rocket",
};
// Patterns 17..31 give names 0..14. Pattern 21, "killed self with player", gives 4, "Player", and
// the world deaths start at pattern 23 with 6, "World: A10".
constexpr std::string_view gw_suis[] = {
    "C4", "Grenade", "Law Rocket", "Mine", "Player", "Stinger Rocket", "World: A10",
    "World: A10 Bomb", "World: Door", "World: Env Explosion", "World: Mine", "World: Miniturret",
    "World: Scorpion", "World: Transport", "World: Worldspawn",
};
// Markers of log start and map change lines.
constexpr std::string_view gw_misc[] = {
    "Log file started ", "Loading map ",
};

// K = 17, S = 15, patternsUsed = 32.
constexpr Vocabulary k_gw =
    obituaryVocabulary("gw", gw_list, gw_weapcorr, gw_suiscorr, gw_weap, gw_suis, gw_misc);

// ---- Mode 45: Team Fortress Classic, Azothoth edition (prefix tfa) ----

// Obituary patterns: 29 frag patterns (0..28), then 29 suicide patterns.
constexpr std::string_view tfa_list[] = {
    "killed @ with ac",  // 0
    "killed @ with autorifle",  // 1
    "killed @ with axe",  // 2
    "killed @ with building_dispenser",  // 3
    "killed @ with caltrop",  // 4
    "killed @ with detpack",  // 5
    "killed @ with empgrenade",  // 6
    "killed @ with flames",  // 7
    "killed @ with gasgrenade",  // 8
    "killed @ with gl_grenade",  // 9
    "killed @ with headshot",  // 10
    "killed @ with knife",  // 11
    "killed @ with medikit",  // 12
    "killed @ with mirvgrenade",  // 13
    "killed @ with nailgrenade",  // 14
    "killed @ with nails",  // 15
    "killed @ with napalmgrenade",  // 16
    "killed @ with normalgrenade",  // 17
    "killed @ with pipebomb",  // 18
    "killed @ with railgun",  // 19
    "killed @ with rocket",  // 20
    "killed @ with sentrygun",  // 21
    "killed @ with shotgun",  // 22
    "killed @ with sniperrifle",  // 23
    "killed @ with spanner",  // 24
    "killed @ with supernails",  // 25
    "killed @ with supershotgun",  // 26
    "killed @ with timer",  // 27
    "killed @ with infection",  // 28
    "committed suicide with \"building_dispenser\"",  // 29
    "committed suicide with \"caltrop\"",  // 30
    "committed suicide with \"detpack\"",  // 31
    "committed suicide with \"empgrenade\"",  // 32
    "committed suicide with \"gasgrenade\"",  // 33
    "committed suicide with \"gl_grenade\"",  // 34
    "committed suicide with \"mirvgrenade\"",  // 35
    "committed suicide with \"nailgrenade\"",  // 36
    "committed suicide with \"napalmgrenade\"",  // 37
    "committed suicide with \"normalgrenade\"",  // 38
    "committed suicide with \"pipebomb\"",  // 39
    "committed suicide with \"rocket\"",  // 40
    "committed suicide with \"sentrygun\"",  // 41
    "committed suicide with \"#rock_falling_death\" (world)",  // 42
    "committed suicide with \"#rock_gas_kill\" (world)",  // 43
    "committed suicide with \"#rock_laser_kill\" (world)",  // 44
    "committed suicide with \"door\" (world)",  // 45
    "committed suicide with \"info_tfgoal\" (world)",  // 46
    "committed suicide with \"miniturret\" (world)",  // 47
    "committed suicide with \"turret\" (world)",  // 48
    "committed suicide with \"worldspawn\" (world)",  // 49
    "committed suicide with \"env_explosion\" (world)",  // 50
    "committed suicide with \"flames\"",  // 51
    "committed suicide with \"train\" (world)",  // 52
    "committed suicide with \"trigger_hurt\" (world)",  // 53
    "committed suicide with \"the blue lift\" (world)",  // 54
    "committed suicide with \"the blue team's lasers\" (world)",  // 55
    "committed suicide with \"the red lift\" (world)",  // 56
    "committed suicide with \"the red team's lasers\" (world)",  // 57
};
// Weapon index of each frag pattern.
constexpr std::int32_t tfa_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
    26, 27, 28,
};
// Suicide index of each suicide pattern.
constexpr std::int32_t tfa_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
    26, 27, 28,
};
// The same 29 weapon names as mode 6, because mode 45 reuses the Team Fortress Classic obituary
// patterns.
constexpr std::string_view tfa_weap[] = {
    "AC", "Auto Rifle", "Axe", "Building Dispenser", "Caltrop", "Detpack", "Emp Grenade", "Flames",
    "Gas Grenade", "GL Grenade", "Headshot", "Knife", "Medikit", "Mirv Grenade", "Nail Grenade",
    "Nails", "Napalm Grenade", "Normal Grenade", "Pipebomb", "Railgun", "Rocket", "Sentrygun",
    "Shotgun", "Sniper Rifle", "Spanner", "Supernails", "Supershotgun", "Timer", "Infection",
};
// The same 29 suicide names as mode 6, reached by patterns 29..57 in the same way.
constexpr std::string_view tfa_suis[] = {
    "Building Dispenser", "Caltrop", "Detpack", "Emp Grenade", "Gas Grenade", "GL Grenade",
    "Mirv Grenade", "Nail Grenade", "Napalm Grenade", "Normal Grenade", "Pipebomb", "Rocket",
    "Sentrygun", "World: Rock Falling Death", "World: Rock Gas Kill", "World: Rock Laser Kill",
    "World: Door", "World: Info TF Goal", "World: Mini Turret", "World: Turret", "World: Spawn",
    "Explosion", "Flames", "World: Train", "World: Trigger Hurt", "World: The Blue Lift",
    "World: The Blue Team's Lasers", "World: The Red Lift", "World: The Red Team's Lasers",
};
// Besides the log start and map markers, mode 45 also carries the role change and name change
// markers that mode 6 lacks.
constexpr std::string_view tfa_misc[] = {
    "Log file started ", "Loading map ", " changed role to \"", " changed name to \"",
};
// 35 event names. Index 34, "Friendly Fire Frag", is named by no entry of tfa_evcorr, and index
// 33, "Hunted Escapes", is reached only by pattern 30.
constexpr std::string_view tfa_event[] = {
    "Captured.", "Round Won Bonus.", "Got Flag.", "Spy Tranq", "Concussion Grenade",
    "Hallucination Grenade", "Detpack Disarmed", "Discovered Spy", "Dispenser Destroyed (Enemy's)",
    "Sentry Destroyed (Enemy's)", "Sentry Repair (Team's)", "Sentry Upgrade Level 2 (Team's)",
    "Sentry Upgrade Level 3 (Team's)", "Medic Cured Hallucinations", "Medic Cured Infection",
    "Medic Cured Tranquilisation", "Medic Doused Fire", "Medic Heal", "Medic Infection",
    "Passed On Infection", "Built Dispenser", "Detpack Explode", "Detpack Set",
    "Dispenser Destroyed (Own)", "Dispenser Dismantle", "Sentry Built Level 1 (Own)",
    "Sentry Destroyed (Own)", "Sentry Dismantle", "Sentry Repair (Own)",
    "Sentry Upgrade Level 2 (Own)", "Sentry Upgrade Level 3 (Own)", "Chat", "Team Chat",
    "Hunted Escapes", "Friendly Fire Frag",
};
// Event patterns and the event index of each.
constexpr std::string_view tfa_evlist[] = {
    " triggered \"rhand\"",  // 0
    " triggered \"bhand\"",  // 1
    " triggered \"red score trigger\"",  // 2
    " triggered \"blue score trigger\"",  // 3
    " triggered \"Team 1 dropoff\"",  // 4
    " triggered \"Team 2 dropoff\"",  // 5
    " triggered \"#cz_bcap1\"",  // 6
    " triggered \"#cz_bcap2\"",  // 7
    " triggered \"#cz_bcap3\"",  // 8
    " triggered \"#cz_bcap4\"",  // 9
    " triggered \"#cz_bcap5\"",  // 10
    " triggered \"#cz_rcap1\"",  // 11
    " triggered \"#cz_rcap2\"",  // 12
    " triggered \"#cz_rcap3\"",  // 13
    " triggered \"#cz_rcap4\"",  // 14
    " triggered \"#cz_rcap5\"",  // 15
    " triggered \"Capture Point 1\"",  // 16
    " triggered \"Capture Point 2\"",  // 17
    " triggered \"Capture Point 3\"",  // 18
    " triggered \"Capture Point 3\"",  // 19
    " triggered \"team one dropoff\"",  // 20
    " triggered \"team two dropoff\"",  // 21
    " triggered \"blue 1 capture point\"",  // 22
    " triggered \"blue 2 capture point\"",  // 23
    " triggered \"blue 3 capture point\"",  // 24
    " triggered \"blue 4 capture point\"",  // 25
    " triggered \"red 1 capture point\"",  // 26
    " triggered \"red 2 capture point\"",  // 27
    " triggered \"red 3 capture point\"",  // 28
    " triggered \"red 4 capture point\"",  // 29
    " triggered \"#hunted_target_scores\"",  // 30
    " triggered \"#blue_wins_forcerespawn\"",  // 31
    " triggered \"#red_wins_forcerespawn\"",  // 32
    " triggered \"goalitem\"",  // 33
    " triggered \"flag\"",  // 34
    " triggered \"Red Flag\"",  // 35
    " triggered \"Blue Flag\"",  // 36
    " triggered \"blue flag 1\"",  // 37
    " triggered \"blue flag 2\"",  // 38
    " triggered \"blue flag 3\"",  // 39
    " triggered \"red marker 1\"",  // 40
    " triggered \"red marker 2\"",  // 41
    " triggered \"red marker 3\"",  // 42
    " triggered \"Flag 1\"",  // 43
    " triggered \"Flag 2\"",  // 44
    " triggered \"Flag 3\"",  // 45
    " triggered \"Flag 4\"",  // 46
    " triggered \"team one flag\"",  // 47
    " triggered \"team two flag\"",  // 48
    " triggered \"flag 1\"",  // 49
    " triggered \"flag 2\"",  // 50
    " triggered \"flag 3\"",  // 51
    " triggered \"flag 4\"",  // 52
    " triggered \"Spy_Tranq\" against \"@\"",  // 53
    " triggered \"Concussion_Grenade\" against \"@\"",  // 54
    " triggered \"Hallucination_Grenade\" against \"@\"",  // 55
    " triggered \"Detpack_Disarmed\" against \"@\"",  // 56
    " triggered \"Discovered_Spy\" against \"@\"",  // 57
    " triggered \"Dispenser_Destroyed\" against \"@\" with ",  // 58
    " triggered \"Sentry_Destroyed\" against \"@\" with ",  // 59
    " triggered \"Sentry_Repair\" against \"@\"",  // 60
    " triggered \"Sentry_Upgrade_Level_2\" against \"@\"",  // 61
    " triggered \"Sentry_Upgrade_Level_3\" against \"@\"",  // 62
    " triggered \"Medic_Cured_Hallucinations\" against \"@\"",  // 63
    " triggered \"Medic_Cured_Infection\" against \"@\"",  // 64
    " triggered \"Medic_Cured_Tranquilisation\" against \"@\"",  // 65
    " triggered \"Medic_Doused_Fire\" against \"@\"",  // 66
    " triggered \"Medic_Heal\" against \"@\"",  // 67
    " triggered \"Medic_Infection\" against \"@\"",  // 68
    " triggered \"Passed_On_Infection\" against \"@\"",  // 69
    " triggered \"Built_Dispenser\"",  // 70
    " triggered \"Detpack_Explode\"",  // 71
    " triggered \"Detpack_Set\"",  // 72
    " triggered \"Dispenser_Destroyed\"",  // 73
    " triggered \"Dispenser_Dismantle\"",  // 74
    " triggered \"Sentry_Built_Level_1\"",  // 75
    " triggered \"Sentry_Destroyed\"",  // 76
    " triggered \"Sentry_Dismantle\"",  // 77
    " triggered \"Sentry_Repair\"",  // 78
    " triggered \"Sentry_Upgrade_Level_2\"",  // 79
    " triggered \"Sentry_Upgrade_Level_3\"",  // 80
    " say \"",  // 81
    " say_team \"",  // 82
};
// 83 entries, one per event pattern. Patterns 0..29 all give 0, "Captured.". Pattern 30 gives 33,
// patterns 31..32 give 1, and patterns 33..52 give 2, "Got Flag.". From pattern 53 on, pattern p
// gives p - 50, so 58 gives 8, "Dispenser Destroyed (Enemy's)", 73 gives 23, "Dispenser Destroyed
// (Own)", and 82 gives 32, "Team Chat".
constexpr std::int32_t tfa_evcorr[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 1,
    1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
};
// 11 role names. These are the class names a changed role line can carry in mode 45.
constexpr std::string_view tfa_role[] = {
    "Scout", "Sniper", "Soldier", "Demoman", "Medic", "HWGuy", "Pyro", "Spy", "Engineer",
    "RandomPC", "Civilian",
};
// Team tags as they stand in a quoted name, and the team number of each.
constexpr std::string_view tfa_teamlist[] = {
    "<Blue>", "<Red>", "<Green>", "<Yellow>", "<#Hunted_team2>", "<#Hunted_team3>",
    "<#Hunted_team1>", "<#Dustbowl_team1>", "<#Dustbowl_team2>", "<SPECTATOR>",
};
// Several tags share one team number. Blue, Hunted_team2 and Dustbowl_team1 are all team 0, Red,
// Hunted_team3 and Dustbowl_team2 are team 1, Hunted_team1 joins Green as 2, and SPECTATOR alone
// is 4.
constexpr std::int32_t tfa_teamcorr[] = {
    0, 1, 2, 3, 0, 1, 2, 0, 1, 4,
};

// 58 obituary patterns as in mode 6, plus 83 event patterns, 11 roles and 10 team tags. appended
// stays 0.
constexpr Vocabulary k_tfa = withEvents(
    obituaryVocabulary("tfa", tfa_list, tfa_weapcorr, tfa_suiscorr, tfa_weap, tfa_suis, tfa_misc),
    tfa_event, tfa_evlist, tfa_evcorr, tfa_role, tfa_teamlist, tfa_teamcorr);

// ---- Mode 47: Counter-Strike, enhanced (prefix cse) ----

// Obituary patterns: 26 frag patterns (0..25), then 6 suicide patterns. The
// Counter-Strike 1.6 weapons and suicide forms stand after the older entries
// of their kind, so every index written before keeps its meaning.
constexpr std::string_view cse_list[] = {
    " killed @ with \"ak47\"",  // 0
    " killed @ with \"aug\"",  // 1
    " killed @ with \"awp\"",  // 2
    " killed @ with \"deagle\"",  // 3
    " killed @ with \"elite\"",  // 4
    " killed @ with \"fiveseven\"",  // 5
    " killed @ with \"g3sg1\"",  // 6
    " killed @ with \"glock18\"",  // 7
    " killed @ with \"grenade\"",  // 8
    " killed @ with \"knife\"",  // 9
    " killed @ with \"m249\"",  // 10
    " killed @ with \"m3\"",  // 11
    " killed @ with \"m4a1\"",  // 12
    " killed @ with \"mac10\"",  // 13
    " killed @ with \"mp5navy\"",  // 14
    " killed @ with \"p228\"",  // 15
    " killed @ with \"p90\"",  // 16
    " killed @ with \"scout\"",  // 17
    " killed @ with \"sg550\"",  // 18
    " killed @ with \"sg552\"",  // 19
    " killed @ with \"tmp\"",  // 20
    " killed @ with \"ump45\"",  // 21
    " killed @ with \"usp\"",  // 22
    " killed @ with \"xm1014\"",  // 23
    " killed @ with \"galil\"",  // 24
    " killed @ with \"famas\"",  // 25
    " committed suicide with \"grenade\"",  // 26
    " committed suicide with \"trigger_hurt\" (world)",  // 27
    " committed suicide with \"worldspawn\" (world)",  // 28
    " committed suicide with \"world\"",  // 29: the console "kill" and falls
    " committed suicide with \"door\" (world)",  // 30
    " committed suicide with \"vehicle\" (world)",  // 31
};
// Weapon index of each frag pattern.
constexpr std::int32_t cse_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
};
// Suicide index of each suicide pattern.
constexpr std::int32_t cse_suiscorr[] = {
    0, 1, 2, 3, 4, 5,
};
// 26 names through the identity cse_weapcorr. Indexes 24 and 25, "IMI Galil" and "GIAT FAMAS", are
// the ones at or past appended.weap = 24.
constexpr std::string_view cse_weap[] = {
    "AK-47", "Steyr AUG", "Arctic Warfare Magnum", "Desert Eagle", "Beretta Elite", "FN Five-Seven",
    "G3/SG-1 Sniper Rifle", "Glock 18", "HE Grenade", "Knife", "FN M249 PARA", "M3 Super 90 Combat",
    "Colt M4A1 Carbine", "Ingram MAC-10", "MP5 Navy", "Sig p228", "FN P90",
    "Steyr Scout Sniper Rifle", "Sig SG-550 Commando", "SSG552 Commando", "Steyr TMP", "H&K UMP45",
    ".45 USP Tactical", "Benelli XM1014", "IMI Galil", "GIAT FAMAS",
};
// Patterns 26..31 give names 0..5. Pattern 29, the plain "world" suicide, gives 3, "World", which
// is the first name at or past appended.suis = 3, along with "World: Door" and "World: Vehicle".
constexpr std::string_view cse_suis[] = {
    "Grenade", "World: Trigger Hurt", "World: Worldspawn", "World", "World: Door", "World: Vehicle",
};
// A fifth marker, "Server say ", follows the four that mode 8 also uses.
constexpr std::string_view cse_misc[] = {
    "Log file started ", "Loading map ", " changed role to \"", " changed name to \"",
    "Server say ",
};
// 56 names. Everything before index 54 was there before the two Counter-Strike 1.6 attacks, so a
// meta log that names index 53 or lower reads the same as before.
constexpr std::string_view cse_event[] = {
    "Assassinated the VIP", "Became VIP", "Escaped as VIP", "Spawned with the Bomb", "Got the Bomb",
    "Dropped the Bomb", "Planted the Bomb", "Defused the Bomb", "Begin Bomb Defuse with Kit",
    "Begin Bomb Defuse without Kit", "Killed a Hostage", "Rescued a Hostage", "Touched a Hostage",
    "Terrorist Escaped", "Client Chat", "Team Chat", "Attack AK-47", "Attack Steyr AUG",
    "Attack Arctic Warfare Magnum", "Attack Desert Eagle", "Attack Beretta Elite",
    "Attack FN Five-Seven", "Attack G3/SG-1 Sniper Rifle", "Attack Glock 18", "Attack HE Grenade",
    "Attack Knife", "Attack FN M249 PARA", "Attack M3 Super 90 Combat", "Attack Colt M4A1 Carbine",
    "Attack Ingram MAC-10", "Attack MP5 Navy", "Attack Sig P228", "Attack FN P90",
    "Attack Steyr Scout Sniper Rifle", "Attack Sig SG-550 Commando", "Attack SSG552 Commando",
    "Attack Steyr TMP", "Attack H&K UMP45", "Attack .45 USP Tactical", "Attack Benelli XM1014",
    "Team CT: VIP Escaped", "Team CT: Bomb Defused", "Team CT: Target Saved", "Team CT: CTs Win",
    "Team CT: All Hostages Rescued", "Team CT: CTs PreventEscape",
    "Team CT: Terrorists not Escaped", "Team T: VIP Assassinated", "Team T: VIP not Escaped",
    "Team T: Target Bombed", "Team T: Terrorists Win", "Team T: Hostages not Rescued",
    "Team T: Terrorists Escaped", "Friendly Fire Frag",
    // Counter-Strike 1.6 attacks, after the team-kill event so that it keeps
    // its index.
    "Attack IMI Galil", "Attack GIAT FAMAS",
};
// Event patterns and the event index of each.
constexpr std::string_view cse_evlist[] = {
    " triggered \"Assassinated_The_VIP\"",  // 0
    " triggered \"Became_VIP\"",  // 1
    " triggered \"Escaped_As_VIP\"",  // 2
    " triggered \"Spawned_With_The_Bomb\"",  // 3
    " triggered \"Got_The_Bomb\"",  // 4
    " triggered \"Dropped_The_Bomb\"",  // 5
    " triggered \"Planted_The_Bomb\"",  // 6
    " triggered \"Defused_The_Bomb\"",  // 7
    " triggered \"Begin_Bomb_Defuse_With_Kit\"",  // 8
    " triggered \"Begin_Bomb_Defuse_Without_Kit\"",  // 9
    " triggered \"Killed_A_Hostage\"",  // 10
    " triggered \"Rescued_A_Hostage\"",  // 11
    " triggered \"Touched_A_Hostage\"",  // 12
    " triggered \"Terrorist_Escaped\"",  // 13
    " say \"",  // 14
    " say_team \"",  // 15
    " attacked \"@\" with \"ak47\" (damage ",  // 16
    " attacked \"@\" with \"aug\" (damage ",  // 17
    " attacked \"@\" with \"awp\" (damage ",  // 18
    " attacked \"@\" with \"deagle\" (damage ",  // 19
    " attacked \"@\" with \"elite\" (damage ",  // 20
    " attacked \"@\" with \"fiveseven\" (damage ",  // 21
    " attacked \"@\" with \"g3sg1\" (damage ",  // 22
    " attacked \"@\" with \"glock18\" (damage ",  // 23
    " attacked \"@\" with \"grenade\" (damage ",  // 24
    " attacked \"@\" with \"knife\" (damage ",  // 25
    " attacked \"@\" with \"m249\" (damage ",  // 26
    " attacked \"@\" with \"m3\" (damage ",  // 27
    " attacked \"@\" with \"m4a1\" (damage ",  // 28
    " attacked \"@\" with \"mac10\" (damage ",  // 29
    " attacked \"@\" with \"mp5navy\" (damage ",  // 30
    " attacked \"@\" with \"p228\" (damage ",  // 31
    " attacked \"@\" with \"p90\" (damage ",  // 32
    " attacked \"@\" with \"scout\" (damage ",  // 33
    " attacked \"@\" with \"sg550\" (damage ",  // 34
    " attacked \"@\" with \"sg552\" (damage ",  // 35
    " attacked \"@\" with \"tmp\" (damage ",  // 36
    " attacked \"@\" with \"ump45\" (damage ",  // 37
    " attacked \"@\" with \"usp\" (damage ",  // 38
    " attacked \"@\" with \"xm1014\" (damage ",  // 39
    "Team \"CT\" triggered \"VIP_Escaped\" ",  // 40
    "Team \"CT\" triggered \"Bomb_Defused\" ",  // 41
    "Team \"CT\" triggered \"Target_Saved\" ",  // 42
    "Team \"CT\" triggered \"CTs_Win\" ",  // 43
    "Team \"CT\" triggered \"All_Hostages_Rescued\" ",  // 44
    "Team \"CT\" triggered \"CTs_PreventEscape\" ",  // 45
    "Team \"CT\" triggered \"Terrorists_Not_Escaped\" ",  // 46
    "Team \"TERRORIST\" triggered \"VIP_Assassinated\" ",  // 47
    "Team \"TERRORIST\" triggered \"VIP_Not_Escaped\" ",  // 48
    "Team \"TERRORIST\" triggered \"Target_Bombed\" ",  // 49
    "Team \"TERRORIST\" triggered \"Terrorists_Win\" ",  // 50
    "Team \"TERRORIST\" triggered \"Hostages_Not_Rescued\" ",  // 51
    "Team \"TERRORIST\" triggered \"Terrorists_Escaped\" ",  // 52
    " attacked \"@\" with \"galil\" (damage ",  // 53
    " attacked \"@\" with \"famas\" (damage ",  // 54
};
// Pattern i gives event i up to the team results; the Counter-Strike 1.6
// attacks skip "Friendly Fire Frag" (53), which no pattern gives.
constexpr std::int32_t cse_evcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
    26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
    50, 51, 52, 54, 55,
};
// Three role names, one per team side in the order of cse_teamlist.
constexpr std::string_view cse_role[] = {
    "CT", "TERRORIST", "SPEKTATOR",
};
// Team tags as they stand in a quoted name, and the team number of each.
constexpr std::string_view cse_teamlist[] = {
    "<CT>", "<TERRORIST>", "<SPECTATOR>",
};
// Identity, so tag i is team i. For example, "<SPECTATOR>" is team 2.
constexpr std::int32_t cse_teamcorr[] = {
    0, 1, 2,
};

// Counter-Strike 1.6 came after the first 24 weapons, 3 suicide names and
// 54 events.
constexpr Vocabulary k_cse = withAppended(
    withEvents(
        obituaryVocabulary("cse", cse_list, cse_weapcorr, cse_suiscorr, cse_weap, cse_suis, cse_misc),
        cse_event, cse_evlist, cse_evcorr, cse_role, cse_teamlist, cse_teamcorr),
    {.weap = 24, .suis = 3, .event = 54});

}  // namespace

// Fills the 15 slots of the Half-Life family and leaves every other slot as it was. It points each
// slot at a constexpr descriptor with static storage, so vocabulary() can hand out references to
// it at any time.
void addHalfLifeVocabularies(VocabularyTable& table) {
  table[1] = &k_hl;
  table[6] = &k_tfc;
  table[8] = &k_cs;
  table[9] = &k_oz;
  table[15] = &k_wie;
  table[17] = &k_opf;
  table[22] = &k_ci;
  table[25] = &k_wl;
  table[26] = &k_fa;
  table[27] = &k_ff;
  table[28] = &k_dmc;
  table[29] = &k_si;
  table[35] = &k_gw;
  // Modes 45 and 47 are the only ones here whose descriptors went through withEvents and so carry
  // event, role and team tables.
  table[45] = &k_tfa;
  table[47] = &k_cse;
}

}  // namespace vor::detail
