// Vocabularies of the console-log family: Quake II with Lithium II and the
// games and mods that log frags as sentences around two player names.
// Tables keep the game's own wording and spelling byte for byte.
#include <cstdint>
#include <iterator>
#include <string_view>

#include "common/vocabulary.h"

namespace vor::detail {

namespace {

// ---- Mode 2: Quake II with Lithium II (q2) ----

// Obituary patterns: 17 frag patterns, then 13 suicide patterns.
constexpr std::string_view q2_list[] = {
    " was shredded by @'s shrapnel",  // 0
    " didn't see @'s handgrenade",  // 1
    " caught @'s handgrenade",  // 2
    " was blown away by @'s super shotgun",  // 3
    " was cut in half by @'s chaingun",  // 4
    " was popped by @'s grenade",  // 5
    " almost dodged @'s rocket",  // 6
    " ate @'s rocket",  // 7
    " was melted by @'s hyperblaster",  // 8
    " couldn't hide from @'s BFG",  // 9
    " was disintegrated by @'s BFG blast",  // 10
    " saw the pretty lights from @'s BFG",  // 11
    " tried to invade @'s personal space",  // 12
    " was blasted by ",  // 13
    " was gunned down by ",  // 14
    " was machinegunned by ",  // 15
    " was railed by ",  // 16
    " tripped on his own grenade.",  // 17
    " tripped on her own grenade.",  // 18
    " tried to put the pin back in.",  // 19
    " should have used a smaller gun.",  // 20
    " does a back flip into the lava.",  // 21
    " melted.",  // 22
    " sank like a rock.",  // 23
    " was squished.",  // 24
    " cratered.",  // 25
    " killed himself.",  // 26
    " killed herself.",  // 27
    " blew himself up.",  // 28
    " blew herself up.",  // 29
};

// Weapon index of frag patterns 0..16.
constexpr std::int32_t q2_weapcorr[] = {
    5, 10, 10, 2, 4, 5, 6, 6, 7, 9,  // 0..9
    9, 9, 11, 0, 1, 3, 8,  // 10..16
};

// Suicide index of suicide patterns 17..29.
constexpr std::int32_t q2_suiscorr[] = {
    0, 0, 1, 2, 3, 4, 5, 6, 7, 8,  // 17..26
    8, 9, 9,  // 27..29
};

// Weapon names for mode 2, reached through the values in q2_weapcorr and never by pattern number.
// There are twelve entries, so every q2_weapcorr value must stay in 0..11. Patterns 1 and 2 both
// map to 10, "Hand Grenade". For example, pattern 4, " was cut in half by @'s chaingun", gives
// q2_weapcorr[4] = 4, which is "Chaingun". Patterns 13..16 carry no '@' and end in a space, with
// the other name following the phrase; they map to 0, 1, 3 and 8.
constexpr std::string_view q2_weap[] = {
    "Blaster",  // 0
    "Shotgun",  // 1
    "Super Shotgun",  // 2
    "Machinegun",  // 3
    "Chaingun",  // 4
    "Grenade Launcher",  // 5
    "Rocket Launcher",  // 6
    "HyperBlaster",  // 7
    "Railgun",  // 8
    "BFG10K",  // 9
    "Hand Grenade",  // 10
    "Telefrag",  // 11
};

// Suicide labels for mode 2, reached through q2_suiscorr, whose position is the pattern number
// minus the 17 frag patterns. The he and she wordings fold onto one label. Pattern 27, " killed
// herself.", is position 10, and q2_suiscorr[10] = 8 gives "Killed self.", the same label as
// pattern 26. Every label from 0 to 9 is reached by some pattern, so removing one means
// renumbering q2_suiscorr.
constexpr std::string_view q2_suis[] = {
    "Tripped on own grenade.",  // 0
    "Tried to put the pin back in.",  // 1
    "Should have used a smaller gun.",  // 2
    "Back flip into the lava.",  // 3
    "Melted.",  // 4
    "Sank like a rock.",  // 5
    "Was squished.",  // 6
    "Cratered.",  // 7
    "Killed self.",  // 8
    "Blew self up.",  // 9
};

// Two whole-sentence markers. The ra2 and wod descriptors point at this same array, so an edit
// here changes modes 2, 3 and 37 together.
constexpr std::string_view q2_misc[] = {
    "Timelimit hit.",
    "Fraglimit hit.",
};

// ---- Mode 3: Rocket Arena II (ra2) ----

// Obituary patterns: 11 frag patterns, then 3 suicide patterns.
constexpr std::string_view ra2_list[] = {
    " takes @'s lead",  // 0
    " munches on @'s buckshot",  // 1
    " takes @'s pill",  // 2
    " trips over @'s rocket",  // 3
    " was splattered by @'s rocket",  // 4
    " rides @'s rail",  // 5
    " was incinerated @'s BFG",  // 6
    " was perforated by ",  // 7
    " was shredded by ",  // 8
    " was blasted by ",  // 9
    " was killed by ",  // 10
    " checks the safety",  // 11
    " tries to put the pin back in",  // 12
    " died.",  // 13
};

// Weapon index of frag patterns 0..10.
constexpr std::int32_t ra2_weapcorr[] = {
    1, 2, 5, 6, 6, 8, 9, 3, 4, 7,  // 0..9
    0,  // 10
};

// Suicide index of suicide patterns 11..13.
constexpr std::int32_t ra2_suiscorr[] = {
    0, 1, 2,  // 11..13
};

// Ten weapon names for mode 3, and ra2_weapcorr uses every index 0..9. The order differs from the
// pattern order: pattern 0, " takes @'s lead", maps to 1, "Shotgun", and pattern 2, " takes @'s
// pill", maps to 5, "Grenade Launcher". Patterns 7..10 end in a space and have no '@'. The last of
// them, " was killed by ", maps to 0, "Blaster".
constexpr std::string_view ra2_weap[] = {
    "Blaster",  // 0
    "Shotgun",  // 1
    "Super Shotgun",  // 2
    "Machinegun",  // 3
    "Chaingun",  // 4
    "Grenade Launcher",  // 5
    "Rocket Launcher",  // 6
    "HyperBlaster",  // 7
    "Railgun",  // 8
    "BFG10K",  // 9
};

// Labels for the three ra2 suicide patterns 11..13, one to one because ra2_suiscorr[k] = k.
// Pattern 13, " died.", is position 2 and gives "Died.".
constexpr std::string_view ra2_suis[] = {
    "Checks the safety.",  // 0
    "Tried to put the pin back in.",  // 1
    "Died.",  // 2
};

// ---- Mode 4: SIN (sin) ----

// Obituary patterns: 49 frag patterns, then 5 suicide patterns.
constexpr std::string_view sin_list[] = {
    "was knocked out by @",  // 0
    "ate a knuckle sandwich courtesy of @",  // 1
    "was over come by @'s ninja technique",  // 2
    "was shredded by @'s fists",  // 3
    "felt @'s pain",  // 4
    "liked @'s death touch",  // 5
    "takes @'s beating",  // 6
    "was pummelled by @",  // 7
    "was punked by @",  // 8
    "was jacked by @",  // 9
    "was gunned down in broad daylight by @",  // 10
    "eats @'s magnum",  // 11
    "finds out why @ got an F in gun safety",  // 12
    "drowns in a rain of @'s hot lead",  // 13
    "was slaughtered by @",  // 14
    "is a victim of @'s shotgun",  // 15
    "was shotgunned by @",  // 16
    "was assaulted by @",  // 17
    "forgot that @ had a bigger gun",  // 18
    "was cut in half by @",  // 19
    "was machinegunned down by @",  // 20
    "was mowed down by @'s chaingun",  // 21
    "was fragged by @'s grenade",  // 22
    "was bitten by @'s spidermine",  // 23
    "likes walking into @'s projectiles",  // 24
    "couldn't dodge @'s blast damage",  // 25
    "was caught in @'s explosion",  // 26
    "bows down to @'s almighty rocket launcher",  // 27
    "is pulling shrapnel out of his ass thanks to @",  // 28
    "was obliterated by @'s rocket",  // 29
    "was blown up by @'s direct rocket hit",  // 30
    "was incinerated by @'s rocket",  // 31
    "was drenched by @'s splash damage",  // 32
    "was capped in the ass by @",  // 33
    "was burned to a crisp by @'s laser",  // 34
    "was burned to a crisp in @'s blast",  // 35
    "was pulsed by @",  // 36
    "Was ionized by @",  // 37
    "Was particlized by @",  // 38
    "was sniped by @",  // 39
    "was hollowpointed by @",  // 40
    "was put to sleep by @",  // 41
    "never saw it coming from @",  // 42
    "was killed by a precision shot from @'s sniper rifle",  // 43
    "got stuck on @'s grapple",  // 44
    "was stuck by @'s spear",  // 45
    "was caught in the sights of @'s turret",  // 46
    "was killed by teammate @",  // 47
    "was killed by @",  // 48
    "cracked under the pressure.",  // 49
    "died.",  // 50
    "fell down",  // 51
    "overdosed on adrenaline",  // 52
    "overloaded his gun.",  // 53
};

// Weapon index of frag patterns 0..48.
constexpr std::int32_t sin_weapcorr[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 1,  // 0..9
    1, 1, 2, 2, 2, 2, 2, 3, 3, 3,  // 10..19
    4, 4, 5, 6, 7, 7, 7, 7, 7, 7,  // 20..29
    7, 7, 7, 7, 8, 8, 8, 9, 9, 10,  // 30..39
    10, 10, 10, 10, 11, 12, 13, 14, 15,  // 40..48
};

// Suicide index of suicide patterns 49..53.
constexpr std::int32_t sin_suiscorr[] = {
    0, 1, 2, 3, 4,  // 49..53
};

// Sixteen weapon names for mode 4. sin_weapcorr never decreases, so the frag patterns are grouped
// by weapon in this order, starting with eight fist sentences. SIN patterns have no leading space,
// unlike modes 2 and 3, and patterns 37 and 38 begin with a capital 'Was'. The last two indices
// are not weapons: pattern 47, "was killed by teammate @", gives 14, "Teammate", and pattern 48,
// "was killed by @", gives 15, "Killed".
constexpr std::string_view sin_weap[] = {
    "Fists",  // 0
    "Magnum",  // 1
    "Shotgun",  // 2
    "Assault Rifle",  // 3
    "Chaingun",  // 4
    "Grenade Launcher",  // 5
    "Spider Mine",  // 6
    "Rocket Launcher",  // 7
    "Plasma Cannon",  // 8
    "Quantum Distabilizer",  // 9
    "Sniper Rifle",  // 10
    "Grappling Hook",  // 11
    "Harpoon Gun",  // 12
    "Turret",  // 13
    "Teammate",  // 14
    "Killed",  // 15
};

// Five labels for SIN suicide patterns 49..53, one to one. Pattern 53, "overloaded his gun.", is
// position 4 and gives "Overloaded his gun.". Patterns 51 and 52 have no final period, while their
// labels do.
constexpr std::string_view sin_suis[] = {
    "Cracked under the pressure.",  // 0
    "Died.",  // 1
    "Fell down.",  // 2
    "Overdosed on adrenaline.",  // 3
    "Overloaded his gun.",  // 4
};

// ---- Mode 7: Quake 3 Test (q3t) ----

// Obituary patterns: 9 frag patterns, then 6 suicide patterns.
constexpr std::string_view q3t_list[] = {
    " was pummeled by @",  // 0
    " was gunned down by @",  // 1
    " was machinegunned by @",  // 2
    " was melted by @'s plasmagun",  // 3
    " ate @'s rocket",  // 4
    " almost dodged @'s rocket",  // 5
    " was railed by @",  // 6
    " tried to invade @'s personal space",  // 7
    " was electrocuted by @",  // 8
    " blew himself up.",  // 9
    " cratered.",  // 10
    " does a back flip into the lava.",  // 11
    " melted himself.",  // 12
    " was in the wrong place.",  // 13
    " killed himself.",  // 14
};

// Weapon index of frag patterns 0..8.
constexpr std::int32_t q3t_weapcorr[] = {
    0, 1, 2, 3, 4, 4, 5, 6, 7,  // 0..8
};

// Suicide index of suicide patterns 9..14.
constexpr std::int32_t q3t_suiscorr[] = {
    0, 1, 2, 3, 4, 5,  // 9..14
};

// Eight weapon names for mode 7. Patterns 4 and 5, the two rocket sentences, both map to 4,
// "Rocket Launcher". From pattern 5 on, the weapon index is the pattern number minus one, so
// pattern 8, " was electrocuted by @", gives 7, "Lightning Gun".
constexpr std::string_view q3t_weap[] = {
    "Gauntlet",  // 0
    "Shotgun",  // 1
    "Machinegun",  // 2
    "Plasma Gun",  // 3
    "Rocket Launcher",  // 4
    "Railgun",  // 5
    "Telefrag",  // 6
    "Lightning Gun",  // 7
};

// Six labels for q3t suicide patterns 9..14, matched one to one by position. Pattern 12, " melted
// himself.", is position 3 and gives "Melted.".
constexpr std::string_view q3t_suis[] = {
    "Blew self up.",  // 0
    "Cratered.",  // 1
    "Back flip into the lava.",  // 2
    "Melted.",  // 3
    "Was in the wrong place.",  // 4
    "Killed self.",  // 5
};

// A single marker, against two in q2_misc. It keeps its leading space, as the q3t obituary
// patterns above do.
constexpr std::string_view q3t_misc[] = {
    " hit the fraglimit.",
};

// ---- Mode 10: Team Fortress for Quake (tf) ----

// Obituary patterns: 83 frag patterns, then 51 suicide patterns.
constexpr std::string_view tf_list[] = {
    "gets sawn in half by @",  // 0
    "was ax-murdered by @",  // 1
    "gets knifed from behind by @",  // 2
    "was knife-murdered by @",  // 3
    "'s mellon was split by @",  // 4
    "was put on the chop block by @",  // 5
    "was sliced and diced by @'s blade",  // 6
    "is split from crotch to sternum by @'s axe swing",  // 7
    "is split in two with a powerful axe blow from @",  // 8
    "'s death put another notch on @'s axe",  // 9
    "dies from @'s mysterious tropical disease",  // 10
    "escapes infection from @ by dying first",  // 11
    "stepped on too many of @'s caltrops",  // 12
    "reaches orbit via @'s detpack",  // 13
    "cut the red wire of @'s detpack",  // 14
    "didn't insert the correct change into @'s dispenser",  // 15
    "is burnt up by @'s flame",  // 16
    "is fried by @'s fire",  // 17
    "feels @'s fire of wrath",  // 18
    "is reduced to ashes by @",  // 19
    "is grilled by @'s flame",  // 20
    "'s ammo detonates him as @'s EMP fries it",  // 21
    "stands near some ammo as @'s EMP nukes it",  // 22
    "is charred by @'s flash grenade.",  // 23
    "gags on @'s noxious gasses",  // 24
    "surfs on a grenade from @",  // 25
    "got up-close and personal with @'s grenade",  // 26
    "played catch with @'s grenade",  // 27
    "received a pineapple enema from @",  // 28
    "fetched @'s pineapple",  // 29
    "caught too much shrapnel from @'s grenade",  // 30
    "tried to pick up @'s hot potato",  // 31
    "thought @ was tossing him a spare grenade",  // 32
    "stops to ponder the technical details of @'s grenade",  // 33
    "gets flayed by @'s nail grenade",  // 34
    "is caught by @'s pipebomb trap",  // 35
    "fell victim to @'s fireworks",  // 36
    "does a dance on @'s Mirv grenade",  // 37
    "gets spammed by @'s Mirv grenade",  // 38
    "gets well done by @'s incendiary rocket",  // 39
    "eats @'s pineapple",  // 40
    "was gibbed by @'s grenade",  // 41
    "accepts @'s discharge",  // 42
    "accepts @'s shaft",  // 43
    "was nailed by @",  // 44
    "caught one too many nails from @",  // 45
    "ran into @'s nails",  // 46
    "was turned into @'s pin-cushion",  // 47
    "was punctured by @",  // 48
    "gets a hole in his heart from @'s railgun",  // 49
    "rides @'s rocket",  // 50
    "was gibbed by @'s rocket",  // 51
    "is mown down by @'s sentry gun",  // 52
    "gets destroyed by @'s exploding sentrygun",  // 53
    "hates @'s sentry gun",  // 54
    "chewed on @'s boomstick",  // 55
    "got too close to @'s muzzleflash",  // 56
    "practices being @'s clay pigeon",  // 57
    "was on the receiving end of @'s shotgun barrel",  // 58
    "was fed a lead diet by @",  // 59
    "got blasted by @'s last resort",  // 60
    "got more than a powderburn from @'s shotgun blast",  // 61
    "ate 2 loads of @'s buckshot",  // 62
    "was turned into swiss cheese by @'s buckshot",  // 63
    "got a double-dose of @'s buckshot",  // 64
    "unfortunately forgot @ carried a super-shotgun",  // 65
    "gets ventilated by @'s super-shotgun blast",  // 66
    "'s body got chuck full of @'s lead pellets",  // 67
    "collects @'s bullet spray.",  // 68
    "takes a bullet in the chest from @",  // 69
    "succumbs to sniperfire from @",  // 70
    "gets a third eye from @",  // 71
    "gets his head blown off by @",  // 72
    "is made legless by @",  // 73
    "gets his legs blown off by @",  // 74
    "was spanner-murdered by @",  // 75
    "was telefragged by @",  // 76
    "is put to sleep by @",  // 77
    "mows down teammate @",  // 78
    "checks his glasses after killing @",  // 79
    "gets a frag for the other team with @'s death",  // 80
    "killed his supposed friend @",  // 81
    "grappled with @",  // 82
    "suicides",  // 83
    "died impossibly!",  // 84
    "died",  // 85
    "burst into flames",  // 86
    "turned into hot slag",  // 87
    "visits the Volcano God",  // 88
    "ate a lavaball",  // 89
    "can't exist on slime alone",  // 90
    "gulped a load of slime",  // 91
    "sleeps with the fishes",  // 92
    "sucks it down",  // 93
    "blew up",  // 94
    "fell to his death",  // 95
    "makes a crater",  // 96
    "tried to leave",  // 97
    "tried to use the",  // 98
    "was spiked",  // 99
    "was squished",  // 100
    "stepped on too many of his own caltrops",  // 101
    "set the detpack and forgot to run",  // 102
    "detonates an ammo box too close to him",  // 103
    "didn't insert the correct change.",  // 104
    "dispenses with himself.",  // 105
    "tries to put the pin back in",  // 106
    "explodes his ammo and body",  // 107
    "is charred by his own flash grenade",  // 108
    "chokes on his own gas",  // 109
    "grenades himself",  // 110
    "got splattered by his own grenade",  // 111
    "sat on his own grenade",  // 112
    "got to know his grenade too well",  // 113
    "caught the end of his own grenade",  // 114
    "got too close to his own grenade",  // 115
    "let his own grenade get the best of him",  // 116
    "tiptoed over his own grenade",  // 117
    "stared at his grenade too long",  // 118
    "hammers himself",  // 119
    "goes to pieces",  // 120
    "practiced his own Mirv dance",  // 121
    "allowed his Mirv to turn against him",  // 122
    "torches himself",  // 123
    "chars himself with an incendiary rocket",  // 124
    "discharges into the water.",  // 125
    "ambushes himself with his own pipebombs",  // 126
    "tried to juggle his own pipebombs",  // 127
    "becomes bored with life",  // 128
    "checks if his weapon is loaded",  // 129
    "intercepts his sentry gun's rocket",  // 130
    "obstructs his team's sentry gun",  // 131
    "crossed his sentry gun's line of fire",  // 132
    "gets too friendly with his sentrygun",  // 133
};

// Weapon index of frag patterns 0..82.
constexpr std::int32_t tf_weapcorr[] = {
    0, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0..9
    2, 2, 3, 4, 4, 5, 6, 6, 6, 6,  // 10..19
    6, 7, 7, 8, 9, 10, 10, 10, 10, 10,  // 20..29
    10, 10, 10, 10, 11, 12, 12, 13, 13, 14,  // 30..39
    15, 15, 16, 16, 17, 17, 17, 17, 18, 19,  // 40..49
    20, 20, 21, 21, 21, 22, 22, 22, 22, 22,  // 50..59
    22, 22, 23, 23, 23, 23, 23, 23, 24, 25,  // 60..69
    25, 25, 25, 25, 25, 26, 27, 28, 29, 29,  // 70..79
    29, 29, 30,  // 80..82
};

// Suicide index of suicide patterns 83..133.
constexpr std::int32_t tf_suiscorr[] = {
    0, 0, 0, 1, 1, 1, 1, 2, 2, 3,  // 83..92
    3, 4, 5, 5, 6, 7, 8, 9, 10, 11,  // 93..102
    12, 12, 12, 13, 14, 15, 16, 17, 17, 17,  // 103..112
    17, 17, 17, 17, 17, 17, 18, 19, 19, 19,  // 113..122
    20, 21, 22, 23, 23, 24, 24, 25, 25, 25,  // 123..132
    25,  // 133
};

// Thirty-one weapon names for mode 10. tf_weapcorr never decreases, so the 83 frag patterns run
// grouped by weapon in this table's order. Index 1, "Axe, Knife", covers the nine patterns 1..9.
// For example, pattern 49, "gets a hole in his heart from @'s railgun", gives tf_weapcorr[49] =
// 19, "Railgun". Index 29, "Friendly Fire", takes the four team-kill sentences 78..81, and index
// 30, "Hook", takes the last frag pattern, 82.
constexpr std::string_view tf_weap[] = {
    "Assault Cannon",  // 0
    "Axe, Knife",  // 1
    "Bioweapon",  // 2
    "Caltrops",  // 3
    "Detpack",  // 4
    "Dispenser",  // 5
    "Flamethrower",  // 6
    "EMP Grenade",  // 7
    "Flash Grenade",  // 8
    "Gas Grenade",  // 9
    "Hand Grenade",  // 10
    "Nail Grenade",  // 11
    "Pipe Bomb",  // 12
    "Mirv",  // 13
    "Incendiary",  // 14
    "Grenade Launcher",  // 15
    "Lightning Gun",  // 16
    "Nailgun",  // 17
    "Super Nailgun",  // 18
    "Railgun",  // 19
    "Rocket Launcher",  // 20
    "Sentrygun",  // 21
    "Shotgun",  // 22
    "Super Shotgun",  // 23
    "Autorifle",  // 24
    "Sniper Rifle",  // 25
    "Spanner",  // 26
    "Telefrag",  // 27
    "Tranquiliser",  // 28
    "Friendly Fire",  // 29
    "Hook",  // 30
};

// Twenty-six labels for mode 10 suicides, where the tf_suiscorr position is the pattern number
// minus 83. For example, pattern 111, "got splattered by his own grenade", is position 28, and
// tf_suiscorr[28] = 17 gives "Hand Grenade."; the nine patterns 110..118 all land there.
// tf_suiscorr also never decreases, running from the three plain deaths 83..85 on 0, "Suicided.",
// to the four sentry-gun sentences 130..133 on 25, "Sentry Gun.".
constexpr std::string_view tf_suis[] = {
    "Suicided.",  // 0
    "Lava.",  // 1
    "Slime.",  // 2
    "Water.",  // 3
    "Blew up.",  // 4
    "Cratered.",  // 5
    "Tried to leave.",  // 6
    "Tried to use.",  // 7
    "Spiked.",  // 8
    "Squished.",  // 9
    "Caltrops.",  // 10
    "Detpack.",  // 11
    "Dispenser.",  // 12
    "Grenade Launcher.",  // 13
    "EMP Grenade.",  // 14
    "Flash Grenade.",  // 15
    "Gas Grenade.",  // 16
    "Hand Grenade.",  // 17
    "Nail Grenade.",  // 18
    "Mirv Grenade.",  // 19
    "Napalm Grenade.",  // 20
    "Incindiary.",  // 21
    "Lightning Gun.",  // 22
    "Pipe Bomb.",  // 23
    "Rocket Launcher.",  // 24
    "Sentry Gun.",  // 25
};

// [0] the console separator line of a level change (byte 29, 35 bytes 30,
// byte 31); [1] byte 2, which opens the line naming the new level.
constexpr std::string_view tf_misc[] = {
    "\035"
    "\036\036\036\036\036\036\036"
    "\036\036\036\036\036\036\036"
    "\036\036\036\036\036\036\036"
    "\036\036\036\036\036\036\036"
    "\036\036\036\036\036\036\036"
    "\037",
    "\002",
};

// ---- Mode 11: Kingpin (kp) ----

// Obituary patterns: 10 frag patterns, then 7 suicide patterns.
constexpr std::string_view kp_list[] = {
    "was mashed by @",  // 0
    "was busted by @'s cap",  // 1
    "accepted @'s load",  // 2
    "bows to @'s Tommygun",  // 3
    "was maimed by @'s H.M.G.",  // 4
    "was mortally wounded by @'s shrapnel",  // 5
    "was minced by @'s rocket",  // 6
    "couldn't escape @'s blast",  // 7
    "roasted in @'s torch",  // 8
    "couldn't co-exist with @",  // 9
    "was squished.",  // 10
    "blew himself up.",  // 11
    "blew herself up.",  // 12
    "killed himself.",  // 13
    "killed herself.",  // 14
    "tripped on his own grenade.",  // 15
    "tripped on her own grenade.",  // 16
};

// Weapon index of frag patterns 0..9.
constexpr std::int32_t kp_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 6, 7, 8,  // 0..9
};

// Suicide index of suicide patterns 10..16.
constexpr std::int32_t kp_suiscorr[] = {
    0, 1, 1, 2, 2, 3, 3,  // 10..16
};

// Nine weapon names for mode 11. The two explosion sentences, patterns 6 and 7, share 6, "Rocket
// Launcher". From pattern 7 on, the index is the pattern number minus one: pattern 8, "roasted in
// @'s torch", gives 7, "Flamethrower", and pattern 9 gives 8, "Telefrag".
constexpr std::string_view kp_weap[] = {
    "Lead Pipe / Crowbar",  // 0
    "Pistol",  // 1
    "Shotgun",  // 2
    "Tommygun",  // 3
    "Heavy Machine Gun",  // 4
    "Grenade",  // 5
    "Rocket Launcher",  // 6
    "Flamethrower",  // 7
    "Telefrag",  // 8
};

// Four labels for kp suicide patterns 10..16, where the position is the pattern number minus 10.
// Each him/her pair folds onto one label: patterns 13 and 14 are positions 3 and 4, and
// kp_suiscorr gives 2, "Killed self.", for both.
constexpr std::string_view kp_suis[] = {
    "Was squished.",  // 0
    "Blew self up.",  // 1
    "Killed self.",  // 2
    "Tripped on own grenade.",  // 3
};

// Three markers. The first two share their wording with q2_misc but sit in a separate array, so
// editing one leaves the other unchanged. The third ends in a colon and must keep its trailing
// space.
constexpr std::string_view kp_misc[] = {
    "Timelimit hit.",
    "Fraglimit hit.",
    "DM changelevel: ",
};

// ---- Mode 12: Action Quake II (aq2) ----

// Obituary patterns: 57 frag patterns, then 9 suicide patterns.
constexpr std::string_view aq2_list[] = {
    " got his ass kicked by @",  // 0
    " got her ass kicked by @",  // 1
    " got its ass kicked by @",  // 2
    " couldn't remove @'s boot from his ass",  // 3
    " couldn't remove @'s boot from her ass",  // 4
    " couldn't remove @'s boot from its ass",  // 5
    " had a Bruce Lee put on him by @, with a quickness",  // 6
    " had a Bruce Lee put on her by @, with a quickness",  // 7
    " had a Bruce Lee put on it by @, with a quickness",  // 8
    " was taught how to fly by @",  // 9
    " had his throat slit by @",  // 10
    " had her throat slit by @",  // 11
    " had its throat slit by @",  // 12
    " had open heart surgery, compliments of @",  // 13
    " was gutted by @",  // 14
    " had his legs cut off thanks to @'s flying knife",  // 15
    " had her legs cut off thanks to @'s flying knife",  // 16
    " had its legs cut off thanks to @'s flying knife",  // 17
    " caught @'s flying knife with his forehead",  // 18
    " caught @'s flying knife with her forehead",  // 19
    " caught @'s flying knife with its forehead",  // 20
    " sees the contents of his own stomach thanks to @'s flying knife",  // 21
    " sees the contents of her own stomach thanks to @'s flying knife",  // 22
    " sees the contents of its own stomach thanks to @'s flying knife",  // 23
    "'s ribs don't help against @'s flying knife",  // 24
    " has a hole in his head from @'s Mark 23 pistol",  // 25
    " has a hole in her head from @'s Mark 23 pistol",  // 26
    " has a hole in its head from @'s Mark 23 pistol",  // 27
    " loses a vital chest organ thanks to @'s Mark 23 pistol",  // 28
    " is legless because of @'s .45 caliber pistol round",  // 29
    " loses his lunch to @'s .45 caliber pistol round",  // 30
    " loses her lunch to @'s .45 caliber pistol round",  // 31
    " loses its lunch to @'s .45 caliber pistol round",  // 32
    " needs some new kidneys thanks to @'s akimbo Mark 23 pistols",  // 33
    " was trepanned by @'s akimbo Mark 23 pistols",  // 34
    " was John Woo'd by @",  // 35
    " accepts @'s M3 Super 90 Assault Shotgun in hole-y matrimony",  // 36
    " is full of buckshot from @'s M3 Super 90 Assault Shotgun",  // 37
    " is full of buckshot from @'s sawed off shotgun",  // 38
    " ate @'s sawed-off 12 gauge",  // 39
    " feels some heart burn thanks to @'s M4 Assault Rifle",  // 40
    " has an upset stomach thanks to @'s M4 Assault Rifle",  // 41
    " is now shorter thanks to @'s M4 Assault Rifle",  // 42
    " had a makeover by @'s M4 Assault Rifle",  // 43
    " had his legs blown off thanks to @'s MP5/10 Submachinegun",  // 44
    " had her legs blown off thanks to @'s MP5/10 Submachinegun",  // 45
    " had its legs blown off thanks to @'s MP5/10 Submachinegun",  // 46
    " feels some chest pain via @'s MP5/10 Submachinegun",  // 47
    "'s brains are on the wall thanks to @'s 10mm MP5/10 round",  // 48
    " needs some Pepto Bismol after @'s 10mm MP5 round",  // 49
    " was shot in the legs by @",  // 50
    " caught a sniper bullet between the eyes from @",  // 51
    " saw the sniper bullet go through his scope thanks to @",  // 52
    " saw the sniper bullet go through her scope thanks to @",  // 53
    " saw the sniper bullet go through its scope thanks to @",  // 54
    " was sniped in the stomach by @",  // 55
    " was picked off by @",  // 56
    " killed itself",  // 57
    " killed herself",  // 58
    " killed himself",  // 59
    " plummets to its death",  // 60
    " plummets to her death",  // 61
    " plummets to his death",  // 62
    " was in the wrong place",  // 63
    " was flattened",  // 64
    " sank like a rock",  // 65
};

// Weapon index of frag patterns 0..56.
constexpr std::int32_t aq2_weapcorr[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 1,  // 0..9
    2, 2, 2, 2, 2, 3, 3, 3, 3, 3,  // 10..19
    3, 3, 3, 3, 3, 4, 4, 4, 4, 4,  // 20..29
    4, 4, 4, 5, 5, 5, 6, 6, 7, 7,  // 30..39
    8, 8, 8, 8, 9, 9, 9, 9, 9, 9,  // 40..49
    9, 10, 10, 10, 10, 10, 10,  // 50..56
};

// Suicide index of suicide patterns 57..65.
constexpr std::int32_t aq2_suiscorr[] = {
    0, 0, 0, 1, 1, 1, 2, 3, 4,  // 57..65
};

// Eleven weapon names for mode 12. Most sentences come as his/her/its triples that share one
// index, so a new gendered variant needs the same corr value as its siblings. aq2_weapcorr never
// decreases. For example, pattern 38, " is full of buckshot from @'s sawed off shotgun", gives
// aq2_weapcorr[38] = 7, "Double Barrel Sawed-off Shotgun", while pattern 37, with the M3 wording,
// gives 6.
constexpr std::string_view aq2_weap[] = {
    "Kick",  // 0
    "Kicked into the Abyss",  // 1
    "Knifed",  // 2
    "Flying Knife",  // 3
    "Mark 23 Pistol",  // 4
    "Akimbo Pistols",  // 5
    "M3 Super 90 Assault Shotgun",  // 6
    "Double Barrel Sawed-off Shotgun",  // 7
    "M4 Assault Rifle",  // 8
    "MP5/10 Submachinegun",  // 9
    "Sniper Rifle",  // 10
};

// Five labels for aq2 suicide patterns 57..65, where the position is the pattern number minus 57.
// The three killed-self wordings 57..59 share 0, and the three plummet wordings 60..62 share 1,
// "Craters.". The last three patterns map one to one onto 2, 3 and 4.
constexpr std::string_view aq2_suis[] = {
    "Killed self.",  // 0
    "Craters.",  // 1
    "Was in the wrong place.",  // 2
    "Was flattened.",  // 3
    "Sank like a rock.",  // 4
};

// Four markers. The last two differ only in how the next map was picked, and both end in 'is '
// with a trailing space that must be kept.
constexpr std::string_view aq2_misc[] = {
    "Timelimit hit.",
    "Roundlimit hit.",
    "Next map in rotation is ",
    "Next map was voted on and is ",
};

// ---- Mode 13: Hexen II (hx2) ----

// Obituary patterns: 42 frag patterns, then 12 suicide patterns.
// The last two (the invincibility phrases) stay in the table but are never tried.
constexpr std::string_view hx2_list[] = {
    "got KO'd by @'s fists of fury!",  // 0
    "got a nasty papercut from @'s axeblade!",  // 1
    "was sliced and diced by @'s sickle!",  // 2
    "was cut to pieces by @'s vorpal sword!",  // 3
    "took a shock to the system from @'s Vorpal Shockwave!",  // 4
    "got penetrated by @'s Katar",  // 5
    "gets the cold shoulder from @!",  // 6
    "befell the subzero temperatures of @'s blizzard!",  // 7
    "lost her head over @",  // 8
    "lost his head over @",  // 9
    "got her head blown clean off by @!",  // 10
    "got his head blown clean off by @!",  // 11
    "was crushed by the righteous might of @'s Hammer!",  // 12
    "was whalloped by @'s hammer!",  // 13
    "was fried by the holy lightning of @'s Mjolnir!",  // 14
    "was mowed down by @'s Magic Missiles!",  // 15
    "was tracked down by @'s Magic Missiles!",  // 16
    "tripped on @'s tripwire glyph!",  // 17
    "was blown away by @'s delayed fireball glyph!",  // 18
    "was in the wrong place at the wrong time thanks to @'s timebomb glyph!",  // 19
    "got too close for comfort to @'s proximity glyph!",  // 20
    "got into a little S&M with @'s chains!",  // 21
    "took one of @'s arrows to the heart!",  // 22
    "was stuck like a pig by @'s arrows!",  // 23
    "broke @'s bones with the bone shard spell!",  // 24
    "was fragged by @'s Frag Bones!",  // 25
    "sucked down @'s grenade!",  // 26
    "got cored by @'s Scarab Staff!",  // 27
    "befell the black magic of @'s Ravenstaff!",  // 28
    "smells like fried chicken thanks to @'s Sunstaff!",  // 29
    "took a nice hot meteor shower courtesy of @!",  // 30
    "isn't in kansas anymore thanks to @'s tornado!",  // 31
    "was destroyed by the power of @'s Disc of Repulsion!",  // 32
    "was ventilated by @'s Force Cube!",  // 33
    "'s evil ways were purified by @!",  // 34
    "was telefragged by @",  // 35
    "opened up a nice big can o' whoop-ass on @!",  // 36
    "was cut down by @'s magic axeblades!",  // 37
    "was blown into next week by @'s Purifier Seeker!",  // 38
    "needs some Factor 5,000,000 suncream to stop @'s Sunstaff!",  // 39
    "was nibbled to death by @ the sheep!!",  // 40
    "was jacked up by @'s Summoned Imp Lord!",  // 41
    "becomes bored with life...",  // 42
    "must be a masochist!",  // 43
    "died under strange circumstances",  // 44
    "likes it HOT!",  // 45
    "needs a cold shower",  // 46
    "smells like burnt hair",  // 47
    "is now chunky salsa",  // 48
    "was squished",  // 49
    "needed gills",  // 50
    "takes a nice, deep breath of H2O!",  // 51
    "The power of invincibility reflects @'s telefrag",  // 52
    "'s invincibility met @'s invincibility and mutual annihilation resulted!",  // 53
};

// Weapon index of frag patterns 0..41.
constexpr std::int32_t hx2_weapcorr[] = {
    0, 1, 2, 3, 3, 4, 5, 5, 6, 6,  // 0..9
    6, 6, 7, 7, 7, 8, 8, 9, 9, 9,  // 10..19
    9, 9, 10, 10, 11, 11, 12, 13, 14, 15,  // 20..29
    16, 16, 17, 18, 19, 20, 21, 1, 19, 15,  // 30..39
    22, 23,  // 40..41
};

// Suicide index of suicide patterns 42..53.
constexpr std::int32_t hx2_suiscorr[] = {
    0, 0, 1, 2, 2, 2, 2, 3, 4, 4,  // 42..51
    5, 6,  // 52..53
};

// Twenty-four weapon names for mode 13, each reached by at least one frag pattern. Near the end,
// the order breaks from the pattern order: patterns 37, 38 and 39 reach back to 1, "Axe", 19,
// "Purifier", and 15, "Sun Staff". Index 6, "Decapitation", takes the four her/his head sentences
// 8..11. For example, pattern 36, "opened up a nice big can o' whoop-ass on @!", gives
// hx2_weapcorr[36] = 21, "Kick".
constexpr std::string_view hx2_weap[] = {
    "Gauntlets",  // 0
    "Axe",  // 1
    "Sickle",  // 2
    "Vorpal Sword",  // 3
    "Katar",  // 4
    "Ice Mace",  // 5
    "Decapitation",  // 6
    "Warhammer",  // 7
    "Magic Missiles",  // 8
    "Glyph of the Ancients",  // 9
    "Crossbow",  // 10
    "Bone Shards",  // 11
    "Grenades",  // 12
    "Scarab Staff",  // 13
    "Raven Staff",  // 14
    "Sun Staff",  // 15
    "Meteor Staff",  // 16
    "Disc of Repulsion",  // 17
    "Force Cube",  // 18
    "Purifier",  // 19
    "Telefrag",  // 20
    "Kick",  // 21
    "Sheep",  // 22
    "Stone of Summoning",  // 23
};

// Seven labels for hx2 suicide patterns 42..53, where the position is the pattern number minus 42.
// The four heat sentences 45..48 share 2, "Lava.". Entries 5 and 6 are pointed at only by
// hx2_suiscorr[10] and [11], the positions of patterns 52 and 53, which lie past the 52 patterns
// the descriptor counts as used.
constexpr std::string_view hx2_suis[] = {
    "Becomes bored with life.",  // 0
    "Killed by world.",  // 1
    "Lava.",  // 2
    "Squished.",  // 3
    "Water.",  // 4
    "Telefrag gone bad.",  // 5
    "Icon of Defender annihilation.",  // 6
};

// [0] the console separator line of a level change (byte 29, 35 bytes 30,
// byte 31); [1] byte 2, which opens the line naming the new level.
constexpr std::string_view hx2_misc[] = {
    "\035"
    "\036\036\036\036\036\036\036"
    "\036\036\036\036\036\036\036"
    "\036\036\036\036\036\036\036"
    "\036\036\036\036\036\036\036"
    "\036\036\036\036\036\036\036"
    "\037",
    "\002",
};

// ---- Mode 18: Daikatana (dk) ----

// Obituary patterns: 27 frag patterns, then 9 suicide patterns.
constexpr std::string_view dk_list[] = {
    " took @'s hardwood!",  // 0
    " took @'s twig!",  // 1
    " made a mess of @!",  // 2
    " was sliced open by @",  // 3
    " played ultimate frisbee with @!",  // 4
    " was humiliated by @!",  // 5
    " ultra-smacked @ into oblivion!",  // 6
    " popped a cap in @!",  // 7
    " hammered-down @!",  // 8
    " was ionized by @!",  // 9
    " was iced by @!",  // 10
    " was masered by @!",  // 11
    " was done by @'s demon!",  // 12
    " burnt a hole in @!",  // 13
    " was ripped down by @!",  // 14
    " shook up @!",  // 15
    " double-barrelled @!",  // 16
    " rode @'s rocket!",  // 17
    " was carved like a ham by @!",  // 18
    " shell-shocked @!",  // 19
    " was burnt down by @'s meteor!",  // 20
    " turned @ into a burning inferno!",  // 21
    " punctured @!",  // 22
    " venomized @!",  // 23
    " handled some of @'s high voltage!",  // 24
    " made @ kneel before Zeus!",  // 25
    " made a nasty mess of @!",  // 26
    " 's skull appears to be split open.",  // 27
    " ate a full load of C4.",  // 28
    " failed at life.",  // 29
    " goes crispy.",  // 30
    " succumbed to the poison.",  // 31
    " sucked it down.",  // 32
    " was compressed into a gib pile.",  // 33
    " was slimed.",  // 34
    " was telefragged.",  // 35
};

// Weapon index of frag patterns 0..26.
constexpr std::int32_t dk_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,  // 0..9
    10, 11, 12, 13, 14, 15, 16, 17, 18, 19,  // 10..19
    20, 21, 22, 23, 24, 25, 26,  // 20..26
};

// Suicide index of suicide patterns 27..35.
constexpr std::int32_t dk_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8,  // 27..35
};

// Twenty-seven weapon names for mode 18. dk_weapcorr is the identity, so the frag patterns and
// this table must keep the same order. For example, pattern 17, " rode @'s rocket!", gives 17,
// "Sidewinder".
constexpr std::string_view dk_weap[] = {
    "Ballista",  // 0
    "Bolter",  // 1
    "C4viz",  // 2
    "Daikatana",  // 3
    "Discus",  // 4
    "Disruptor",  // 5
    "Gashands",  // 6
    "Glock",  // 7
    "Hammer",  // 8
    "Ionblaster",  // 9
    "Kineticore",  // 10
    "Metamaser",  // 11
    "Nightmare",  // 12
    "Novabeam",  // 13
    "Ripgun",  // 14
    "Shockwave",  // 15
    "Shotcycler",  // 16
    "Sidewinder",  // 17
    "Silverclaw",  // 18
    "Slugger",  // 19
    "Stavros",  // 20
    "Sunflare",  // 21
    "Trident",  // 22
    "Venomous",  // 23
    "Wyndrax",  // 24
    "Zeus",  // 25
    "Secret",  // 26
};

// Nine labels for dk suicide patterns 27..35, one to one. Pattern 33, " was compressed into a gib
// pile.", is position 6 and gives "Crushed.".
constexpr std::string_view dk_suis[] = {
    "Split skull.",  // 0
    "C4 accident.",  // 1
    "Failed at life.",  // 2
    "Lava, boiling water.",  // 3
    "Poisoned.",  // 4
    "Drowned.",  // 5
    "Crushed.",  // 6
    "Slimed.",  // 7
    "Telefragged.",  // 8
};

// Two markers which, unlike those in q2_misc, end in '!'.
constexpr std::string_view dk_misc[] = {
    "Time has expired!",
    "The score limit has been reached!",
};

// ---- Mode 21: Weapons Factory Quake II (wq2) ----

// Obituary patterns: 64 frag patterns, then 56 suicide patterns.
constexpr std::string_view wq2_list[] = {
    "\t@\tKill\tAK47\t1\t",  // 0
    "\t@\tKill\tArmor Piercing Dart\t1\t",  // 1
    "\t@\tKill\tBio Sentry\t1\t",  // 2
    "\t@\tKill\tBlaster\t1\t",  // 3
    "\t@\tKill\tCamera\t1\t",  // 4
    "\t@\tKill\tChain Gun\t1\t",  // 5
    "\t@\tKill\tCluster Grenade\t1\t",  // 6
    "\t@\tKill\tCluster Rocket\t1\t",  // 7
    "\t@\tKill\tCrush\t1\t",  // 8
    "\t@\tKill\tDepot\t1\t",  // 9
    "\t@\tKill\tDisease\t1\t",  // 10
    "\t@\tKill\tFalling\t1\t",  // 11
    "\t@\tKill\tFlame\t1\t",  // 12
    "\t@\tKill\tFlamethrower\t1\t",  // 13
    "\t@\tKill\tFlare Gun\t1\t",  // 14
    "\t@\tKill\tGoodyear Grenade\t1\t",  // 15
    "\t@\tKill\tGrapple\t1\t",  // 16
    "\t@\tKill\tGrenade\t1\t",  // 17
    "\t@\tKill\tHand Grenade\t1\t",  // 18
    "\t@\tKill\tHealing Depot\t1\t",  // 19
    "\t@\tKill\tHyperblaster\t1\t",  // 20
    "\t@\tKill\tInfected Dart\t1\t",  // 21
    "\t@\tKill\tKamikazi\t1\t",  // 22
    "\t@\tKill\tKnife\t1\t",  // 23
    "\t@\tKill\tLaser Cutter\t1\t",  // 24
    "\t@\tKill\tLaserball\t1\t",  // 25
    "\t@\tKill\tLava\t1\t",  // 26
    "\t@\tKill\tLightning Gun\t1\t",  // 27
    "\t@\tKill\tM16\t1\t",  // 28
    "\t@\tKill\tMachine Gun\t1\t",  // 29
    "\t@\tKill\tMagnotron\t1\t",  // 30
    "\t@\tKill\tMega Chaingun\t1\t",  // 31
    "\t@\tKill\tNapalm Grenade\t1\t",  // 32
    "\t@\tKill\tNapalm Rocket\t1\t",  // 33
    "\t@\tKill\tNeedler\t1\t",  // 34
    "\t@\tKill\tPellet Grenade\t1\t",  // 35
    "\t@\tKill\tPipe Bomb\t1\t",  // 36
    "\t@\tKill\tPistol\t1\t",  // 37
    "\t@\tKill\tPlasma Bomb\t1\t",  // 38
    "\t@\tKill\tProximity Grenade\t1\t",  // 39
    "\t@\tKill\tPulse Cannon\t1\t",  // 40
    "\t@\tKill\tRail Gun\t1\t",  // 41
    "\t@\tKill\tReverse Telefrag\t1\t",  // 42
    "\t@\tKill\tRocket\t1\t",  // 43
    "\t@\tKill\tSentry Rocket\t1\t",  // 44
    "\t@\tKill\tSentry\t1\t",  // 45
    "\t@\tKill\tShock Grenade\t1\t",  // 46
    "\t@\tKill\tShotgun\t1\t",  // 47
    "\t@\tKill\tShrapnel Grenade\t1\t",  // 48
    "\t@\tKill\tSlime\t1\t",  // 49
    "\t@\tKill\tSniper Rifle - Head Shot\t1\t",  // 50
    "\t@\tKill\tSniper Rifle - Leg Shot\t1\t",  // 51
    "\t@\tKill\tSniper Rifle\t1\t",  // 52
    "\t@\tKill\tSpon Human Comb\t1\t",  // 53
    "\t@\tKill\tStinger\t1\t",  // 54
    "\t@\tKill\tSuicide\t1\t",  // 55
    "\t@\tKill\tSuper Shotgun\t1\t",  // 56
    "\t@\tKill\tTarget Laser\t1\t",  // 57
    "\t@\tKill\tTelefrag\t1\t",  // 58
    "\t@\tKill\tTelsa Coil\t1\t",  // 59
    "\t@\tKill\tTranquilizer Dart\t1\t",  // 60
    "\t@\tKill\tTrigger Hurt\t1\t",  // 61
    "\t@\tKill\tTurret Grenade\t1\t",  // 62
    "\t@\tKill\tWater\t1\t",  // 63
    "\t\tSuicide\tAK47\t-1\t",  // 64
    "\t\tSuicide\tBlaster\t-1\t",  // 65
    "\t\tSuicide\tCamera\t-1\t",  // 66
    "\t\tSuicide\tChain Gun\t-1\t",  // 67
    "\t\tSuicide\tCluster Grenade\t-1\t",  // 68
    "\t\tSuicide\tCluster Rocket\t-1\t",  // 69
    "\t\tSuicide\tCrushed\t-1\t",  // 70
    "\t\tSuicide\tDepot\t-1\t",  // 71
    "\t\tSuicide\tDisease\t-1\t",  // 72
    "\t\tSuicide\tDrowned\t-1\t",  // 73
    "\t\tSuicide\tExplosion\t-1\t",  // 74
    "\t\tSuicide\tFeign\t-1\t",  // 75
    "\t\tSuicide\tFell\t-1\t",  // 76
    "\t\tSuicide\tFlame\t-1\t",  // 77
    "\t\tSuicide\tFlamethrower\t-1\t",  // 78
    "\t\tSuicide\tFlare Gun\t-1\t",  // 79
    "\t\tSuicide\tGoodyear Grenade\t-1\t",  // 80
    "\t\tSuicide\tGrapple\t-1\t",  // 81
    "\t\tSuicide\tGrenade\t-1\t",  // 82
    "\t\tSuicide\tHand Grenade\t-1\t",  // 83
    "\t\tSuicide\tHealing Depot\t-1\t",  // 84
    "\t\tSuicide\tHeld Grenade\t-1\t",  // 85
    "\t\tSuicide\tHyperblaster\t-1\t",  // 86
    "\t\tSuicide\tKamikazi\t-1\t",  // 87
    "\t\tSuicide\tLaser Cutter\t-1\t",  // 88
    "\t\tSuicide\tLaserball\t-1\t",  // 89
    "\t\tSuicide\tLasered\t-1\t",  // 90
    "\t\tSuicide\tLava\t-1\t",  // 91
    "\t\tSuicide\tLightning Gun\t-1\t",  // 92
    "\t\tSuicide\tM16\t-1\t",  // 93
    "\t\tSuicide\tMachine Gun\t-1\t",  // 94
    "\t\tSuicide\tMagnotron\t-1\t",  // 95
    "\t\tSuicide\tMega Chaingun\t-1\t",  // 96
    "\t\tSuicide\tMelted\t-1\t",  // 97
    "\t\tSuicide\tNapalm Rocket\t-1\t",  // 98
    "\t\tSuicide\tPellet Grenade\t-1\t",  // 99
    "\t\tSuicide\tPipe Bomb\t-1\t",  // 100
    "\t\tSuicide\tPlasma Bomb\t-1\t",  // 101
    "\t\tSuicide\tProximity Grenade\t-1\t",  // 102
    "\t\tSuicide\tPulse Cannon\t-1\t",  // 103
    "\t\tSuicide\tRail Gun\t-1\t",  // 104
    "\t\tSuicide\tRocket\t-1\t",  // 105
    "\t\tSuicide\tSentry Rocket\t-1\t",  // 106
    "\t\tSuicide\tSentry\t-1\t",  // 107
    "\t\tSuicide\tShock Grenade\t-1\t",  // 108
    "\t\tSuicide\tShotgun\t-1\t",  // 109
    "\t\tSuicide\tShrapnel Grenade\t-1\t",  // 110
    "\t\tSuicide\tSniper Rifle - Head Shot\t-1\t",  // 111
    "\t\tSuicide\tSniper Rifle - Leg Shot\t-1\t",  // 112
    "\t\tSuicide\tSniper Rifle\t-1\t",  // 113
    "\t\tSuicide\tStinger\t-1\t",  // 114
    "\t\tSuicide\tSuicide\t-1\t",  // 115
    "\t\tSuicide\tSuper Shotgun\t-1\t",  // 116
    "\t\tSuicide\tTelefrag\t-1\t",  // 117
    "\t\tSuicide\tTrigger Hurt\t-1\t",  // 118
    "\t\tSuicide\tTurret Grenade\t-1\t",  // 119
};

// Weapon index of frag patterns 0..63.
constexpr std::int32_t wq2_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,  // 0..9
    10, 11, 12, 13, 14, 15, 16, 17, 18, 19,  // 10..19
    20, 21, 22, 23, 24, 25, 26, 27, 28, 29,  // 20..29
    30, 31, 32, 33, 34, 35, 36, 37, 38, 39,  // 30..39
    40, 41, 42, 43, 44, 45, 46, 47, 48, 49,  // 40..49
    50, 51, 52, 53, 54, 55, 56, 57, 58, 59,  // 50..59
    60, 61, 62, 63,  // 60..63
};

// Suicide index of suicide patterns 64..119.
constexpr std::int32_t wq2_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,  // 64..73
    10, 11, 12, 13, 14, 15, 16, 17, 18, 19,  // 74..83
    20, 21, 22, 23, 24, 25, 26, 27, 28, 29,  // 84..93
    30, 31, 32, 33, 34, 35, 36, 37, 38, 39,  // 94..103
    40, 41, 42, 43, 44, 45, 46, 47, 48, 49,  // 104..113
    50, 51, 52, 53, 54, 55,  // 114..119
};

// Sixty-four weapon names for mode 21. wq2_weapcorr is the identity, and each name is the text
// between the third and fourth tabs of the frag pattern at the same position. So pattern 41,
// "\t@\tKill\tRail Gun\t1\t", gives "Rail Gun". A new weapon needs both a pattern and a name at
// matching positions.
constexpr std::string_view wq2_weap[] = {
    "AK47",  // 0
    "Armor Piercing Dart",  // 1
    "Bio Sentry",  // 2
    "Blaster",  // 3
    "Camera",  // 4
    "Chain Gun",  // 5
    "Cluster Grenade",  // 6
    "Cluster Rocket",  // 7
    "Crush",  // 8
    "Depot",  // 9
    "Disease",  // 10
    "Falling",  // 11
    "Flame",  // 12
    "Flamethrower",  // 13
    "Flare Gun",  // 14
    "Goodyear Grenade",  // 15
    "Grapple",  // 16
    "Grenade",  // 17
    "Hand Grenade",  // 18
    "Healing Depot",  // 19
    "Hyperblaster",  // 20
    "Infected Dart",  // 21
    "Kamikazi",  // 22
    "Knife",  // 23
    "Laser Cutter",  // 24
    "Laserball",  // 25
    "Lava",  // 26
    "Lightning Gun",  // 27
    "M16",  // 28
    "Machine Gun",  // 29
    "Magnotron",  // 30
    "Mega Chaingun",  // 31
    "Napalm Grenade",  // 32
    "Napalm Rocket",  // 33
    "Needler",  // 34
    "Pellet Grenade",  // 35
    "Pipe Bomb",  // 36
    "Pistol",  // 37
    "Plasma Bomb",  // 38
    "Proximity Grenade",  // 39
    "Pulse Cannon",  // 40
    "Rail Gun",  // 41
    "Reverse Telefrag",  // 42
    "Rocket",  // 43
    "Sentry Rocket",  // 44
    "Sentry",  // 45
    "Shock Grenade",  // 46
    "Shotgun",  // 47
    "Shrapnel Grenade",  // 48
    "Slime",  // 49
    "Sniper Rifle - Head Shot",  // 50
    "Sniper Rifle - Leg Shot",  // 51
    "Sniper Rifle",  // 52
    "Spon Human Comb",  // 53
    "Stinger",  // 54
    "Suicide",  // 55
    "Super Shotgun",  // 56
    "Target Laser",  // 57
    "Telefrag",  // 58
    "Telsa Coil",  // 59
    "Tranquilizer Dart",  // 60
    "Trigger Hurt",  // 61
    "Turret Grenade",  // 62
    "Water",  // 63
};

// Fifty-six labels for wq2 suicide patterns 64..119, mapped by identity through wq2_suiscorr,
// where the position is the pattern number minus 64. Each label copies the field after 'Suicide',
// so pattern 97, whose field is "Melted", is position 33 and gives "Melted". This is a separate
// list from wq2_weap: it has entries such as "Feign" and lacks "Knife".
constexpr std::string_view wq2_suis[] = {
    "AK47",  // 0
    "Blaster",  // 1
    "Camera",  // 2
    "Chain Gun",  // 3
    "Cluster Grenade",  // 4
    "Cluster Rocket",  // 5
    "Crushed",  // 6
    "Depot",  // 7
    "Disease",  // 8
    "Drowned",  // 9
    "Explosion",  // 10
    "Feign",  // 11
    "Fell",  // 12
    "Flame",  // 13
    "Flamethrower",  // 14
    "Flare Gun",  // 15
    "Goodyear Grenade",  // 16
    "Grapple",  // 17
    "Grenade",  // 18
    "Hand Grenade",  // 19
    "Healing Depot",  // 20
    "Held Grenade",  // 21
    "Hyperblaster",  // 22
    "Kamikazi",  // 23
    "Laser Cutter",  // 24
    "Laserball",  // 25
    "Lasered",  // 26
    "Lava",  // 27
    "Lightning Gun",  // 28
    "M16",  // 29
    "Machine Gun",  // 30
    "Magnotron",  // 31
    "Mega Chaingun",  // 32
    "Melted",  // 33
    "Napalm Rocket",  // 34
    "Pellet Grenade",  // 35
    "Pipe Bomb",  // 36
    "Plasma Bomb",  // 37
    "Proximity Grenade",  // 38
    "Pulse Cannon",  // 39
    "Rail Gun",  // 40
    "Rocket",  // 41
    "Sentry Rocket",  // 42
    "Sentry",  // 43
    "Shock Grenade",  // 44
    "Shotgun",  // 45
    "Shrapnel Grenade",  // 46
    "Sniper Rifle - Head Shot",  // 47
    "Sniper Rifle - Leg Shot",  // 48
    "Sniper Rifle",  // 49
    "Stinger",  // 50
    "Suicide",  // 51
    "Super Shotgun",  // 52
    "Telefrag",  // 53
    "Trigger Hurt",  // 54
    "Turret Grenade",  // 55
};

// Three markers. The third opens with two tabs and ends with one, the same layout as the wq2_list
// suicide patterns.
constexpr std::string_view wq2_misc[] = {
    "Timelimit hit.",
    "Fraglimit hit.",
    "\t\tMap\t",
};

// ---- Mode 36: Tribes 2 (t2) ----

// Obituary patterns: 11 frag patterns, then 23 suicide patterns.
constexpr std::string_view t2_list[] = {
    " killed by @ using blaster",  // 0
    " killed by @ using chaingun",  // 1
    " killed by @ using disc",  // 2
    " killed by @ using grenade",  // 3
    " killed by @ using laser",  // 4
    " killed by @ using ELF",  // 5
    " killed by @ using missile",  // 6
    " killed by @ using mortar",  // 7
    " killed by @ using plasma",  // 8
    " killed by @ using satchel charge",  // 9
    " killed by @ using shocklance",  // 10
    " committed suicide (CTRL-K)",  // 11
    " killed by a nearby explosion.",  // 12
    " killed by a vehicle (unmanned)",  // 13
    " killed by lava",  // 14
    " killed by lightning",  // 15
    " killed by turret",  // 16
    " killed by vehicle spawn",  // 17
    " killed self (blaster)",  // 18
    " killed self (disc)",  // 19
    " killed self (grenade)",  // 20
    " killed self (ground)",  // 21
    " killed self (mine)",  // 22
    " killed self (missile)",  // 23
    " killed self (mortar)",  // 24
    " killed self (plasma)",  // 25
    " killed self (satchel charge)",  // 26
    " was killed by turret (automated)",  // 27
    " killed by  (pl /cl ) using shrike blaster",  // 28
    " killed by  (pl /cl 0) using default",  // 29
    " killed by  (pl /cl 0) using bomber bomb",  // 30
    " killed by a vehicle controlled by ",  // 31
    " killed by a turret controlled by ",  // 32
    " killed by  (pl /cl 0) using mine",  // 33
};

// Weapon index of frag patterns 0..10.
constexpr std::int32_t t2_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,  // 0..9
    10,  // 10
};

// Suicide index of suicide patterns 11..33.
constexpr std::int32_t t2_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,  // 11..20
    10, 11, 12, 13, 14, 15, 16, 17, 18, 19,  // 21..30
    20, 21, 22,  // 31..33
};

// Eleven weapon names for mode 36, mapped by identity through t2_weapcorr. Each is the word after
// 'using' in the frag pattern at the same position, capitalised, so pattern 9 gives "Satchel
// charge".
constexpr std::string_view t2_weap[] = {
    "Blaster",  // 0
    "Chaingun",  // 1
    "Disc",  // 2
    "Grenade",  // 3
    "Laser",  // 4
    "ELF",  // 5
    "Missile",  // 6
    "Mortar",  // 7
    "Plasma",  // 8
    "Satchel charge",  // 9
    "Shocklance",  // 10
};

// Twenty-three labels for t2 suicide patterns 11..33, mapped by identity through t2_suiscorr,
// where the position is the pattern number minus 11. The suicide range also holds the controller
// sentences 31 and 32 and the parenthesised patterns 28..30 and 33. Because they sit past the 11
// frag patterns, they are reported by labels 17 to 22 here, not by t2_weap.
constexpr std::string_view t2_suis[] = {
    "Committed Suicide (CTRL-K)",  // 0
    "Nearby explosion",  // 1
    "Vehicle (unmanned)",  // 2
    "Lava",  // 3
    "Lightning",  // 4
    "Turret",  // 5
    "Vehicle Spawn",  // 6
    "Self: Blaster",  // 7
    "Self: Disc",  // 8
    "Self: Grenade",  // 9
    "Self: Ground",  // 10
    "Self: Mine",  // 11
    "Self: Missile",  // 12
    "Self: Mortar",  // 13
    "Self: Plasma",  // 14
    "Self: Satchel Charge",  // 15
    "Turret (automated)",  // 16
    "Shrike blaster",  // 17
    "Default",  // 18
    "Bomber Bomb",  // 19
    "Vehicle (controlled)",  // 20
    "Turret (controlled)",  // 21
    "Mine",  // 22
};

// The mission-load line, which both counts and names a new map.
constexpr std::string_view t2_misc[] = {
    "LOADING MISSION: ",
};

// ---- Mode 37: Weapons of Destruction for Quake II (wod) ----

// Obituary patterns: 35 frag patterns, then 36 suicide patterns.
constexpr std::string_view wod_list[] = {
    " was blasted by @",  // 0
    " carried @'s flare",  // 1
    " ate @'s hot lead",  // 2
    " was sniped by @",  // 3
    " was blown away by @'s super shotgun",  // 4
    " suffered hypothermia from @'s freezer gun",  // 5
    " was machinegunned by @",  // 6
    " was slashed to ribbons by @'s razor gun",  // 7
    " was cut in half by @'s chaingun",  // 8
    " was swept away by @'s streetsweeper",  // 9
    " was popped by @'s grenade",  // 10
    " was shredded by @'s shrapnel",  // 11
    " ate @'s rocket",  // 12
    " couldn't outrun @'s speedrocket",  // 13
    " almost dodged @'s rocket",  // 14
    " almost dodged @'s speedrocket",  // 15
    " suffered a heatstroke from @'s ir laser",  // 16
    " was microwaved by @'s Tesla gun",  // 17
    " was railed by @",  // 18
    " showed how @'s death ray got its name",  // 19
    " caught @'s handgrenade",  // 20
    " didn't see @'s handgrenade",  // 21
    " feels @'s pain",  // 22
    " tried to invade @'s personal space",  // 23
    " was caught by @'s hook",  // 24
    " was fried by @'s fire grenade",  // 25
    " was blown up by @'s electoshock grenade",  // 26
    " went swimming with @'s electoshock grenade",  // 27
    " was atomized by @'s nuke",  // 28
    " fell victim to @'s vengeance",  // 29
    " was sucked dry by @'s vampire grenade",  // 30
    " was knocked out by @'s concussion grenade",  // 31
    " was taking a bath when @ gave them both quite a shock",  // 32
    " was taking a bath when @ gave her quite a shock",  // 33
    " was taking a bath when @ gave him quite a shock",  // 34
    " blew up",  // 35
    " cratered",  // 36
    " did a swan dive into the lava",  // 37
    " found a way out",  // 38
    " got blasted",  // 39
    " melted",  // 40
    " sank like a rock",  // 41
    " saw the light",  // 42
    " suicides",  // 43
    " was in the wrong place",  // 44
    " blew herself up.",  // 45
    " blew himself up.",  // 46
    " blew herself up with an electroshock grenade",  // 47
    " blew himself up with an electroshock grenade",  // 48
    " dove in after her own electroshock grenade",  // 49
    " dove in after his own electroshock grenade",  // 50
    " forgot about the airstrike he called.",  // 51
    " forgot about the airstrike she called.",  // 52
    " fried herself with a fire grenade.",  // 53
    " fried himself with a fire grenade.",  // 54
    " knocked herself out.",  // 55
    " knocked himself out.",  // 56
    " never read the instructions on her Tesla gun",  // 57
    " never read the instructions on his Tesla gun",  // 58
    " sucked her own health away.",  // 59
    " sucked his own health away.",  // 60
    " toasted herself with a death ray",  // 61
    " toasted himself with a death ray",  // 62
    " took vengeance on herself.",  // 63
    " took vengeance on himself.",  // 64
    " tried to put the pin back in",  // 65
    " tripped on her own grenade",  // 66
    " tripped on his own grenade",  // 67
    " killed herself.",  // 68
    " killed himself.",  // 69
    " was squished.",  // 70
};

// Weapon index of frag patterns 0..34.
constexpr std::int32_t wod_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,  // 0..9
    10, 11, 12, 13, 14, 15, 16, 17, 18, 19,  // 10..19
    20, 21, 22, 23, 24, 25, 26, 27, 28, 29,  // 20..29
    30, 31, 32, 33, 33,  // 30..34
};

// Suicide index of suicide patterns 35..70.
constexpr std::int32_t wod_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,  // 35..44
    10, 10, 11, 11, 12, 12, 13, 13, 14, 14,  // 45..54
    15, 15, 16, 16, 17, 17, 18, 18, 19, 19,  // 55..64
    20, 21, 21, 22, 22, 23,  // 65..70
};

// Thirty-four weapon names for mode 37. wod_weapcorr is the identity up to pattern 33 and then
// gives 33 again for pattern 34, the him wording of the bath sentence. So patterns 33 and 34 both
// read "Teslagun Water", while pattern 32, the 'them both' wording, reads "Teslagun Discharge".
constexpr std::string_view wod_weap[] = {
    "Blaster",  // 0
    "Blaster Alt",  // 1
    "Shotgun",  // 2
    "Shotgun Alt",  // 3
    "Super Shotgun",  // 4
    "Super Shotgun Alt",  // 5
    "Machinegun",  // 6
    "Machinegun Alt",  // 7
    "Chaingun",  // 8
    "Chaingun Alt",  // 9
    "Grenade",  // 10
    "Grenade Splash",  // 11
    "Rocket",  // 12
    "Rocket Alt",  // 13
    "Rocket Splash",  // 14
    "Rocket Alt Splash",  // 15
    "Hyperblaster",  // 16
    "Hyperblaster Alt",  // 17
    "Railgun",  // 18
    "Railgun Alt",  // 19
    "Handgrenade",  // 20
    "Handgrenade Splash",  // 21
    "Held Grenade",  // 22
    "Telefrag",  // 23
    "Grapple",  // 24
    "Fire Grenade",  // 25
    "Electroshock Grenade",  // 26
    "Electroshock Grenade Water",  // 27
    "Airstrike",  // 28
    "Napalm",  // 29
    "Vampire Grenade",  // 30
    "Concussion Grenade",  // 31
    "Teslagun Discharge",  // 32
    "Teslagun Water",  // 33
};

// Twenty-four labels for wod suicide patterns 35..70, where the position is the pattern number
// minus 35. Patterns 35..44 map one to one onto 0..9. From 45 to 64, the her and him wordings come
// in adjacent pairs that share a label. For example, pattern 53, " fried herself with a fire
// grenade.", is position 18, and wod_suiscorr[18] = 14 gives "Fire Grenade".
constexpr std::string_view wod_suis[] = {
    "Explosion, Barrel",  // 0
    "Fell",  // 1
    "Lava",  // 2
    "Exit",  // 3
    "Target Blaster",  // 4
    "Slime",  // 5
    "Water",  // 6
    "Target Laser",  // 7
    "Suicide",  // 8
    "Trigger Hurt, Splash, Bomb",  // 9
    "Rocket",  // 10
    "Electroshock Grenade",  // 11
    "Electroshock Grenade (Water)",  // 12
    "Airstrike",  // 13
    "Fire Grenade",  // 14
    "Concussion Grenade",  // 15
    "Tesla gun (Discharge, Water)",  // 16
    "Vampire",  // 17
    "Railgun Alt",  // 18
    "Napalm",  // 19
    "Held Grenade",  // 20
    "Grenade/Handgrenade Splash",  // 21
    "Killed Self",  // 22
    "Squished",  // 23
};

// ---- Mode 44: Action Quake II, $illy edition (aqs) ----

// Obituary patterns: 69 frag patterns, then 29 suicide patterns.
constexpr std::string_view aqs_list[] = {
    " tasted the ol' Missouri soup bone by @",  // 0
    " was knocked out by @",  // 1
    " caught @'s fist of fury",  // 2
    " got a foot in the ass from @",  // 3
    " couldn't remove @'s boot from her ass",  // 4
    " couldn't remove @'s boot from his ass",  // 5
    " couldn't remove @'s boot from its ass",  // 6
    " had a Jet Li put on her by @, with a quickness",  // 7
    " had a Jet Li put on him by @, with a quickness",  // 8
    " had a Jet Li put on it by @, with a quickness",  // 9
    " was taught how to fly by @",  // 10
    " had her throat slit by @",  // 11
    " had his throat slit by @",  // 12
    " had its throat slit by @",  // 13
    " had a few organs removed, compliments of @",  // 14
    " was sliced and diced by @",  // 15
    " was stabbed repeatedly by @",  // 16
    " was hacked apart by @'s Combat Knife",  // 17
    " caught @'s flying knife with her face",  // 18
    " caught @'s flying knife with his face",  // 19
    " caught @'s flying knife with its face",  // 20
    "'s ugly skin didn't help against @'s flying knife",  // 21
    " sees the contents of her own stomach thanks to @'s flying knife",  // 22
    " sees the contents of his own stomach thanks to @'s flying knife",  // 23
    " sees the contents of its own stomach thanks to @'s flying knife",  // 24
    " had her legs shortened @'s flying knife",  // 25
    " had his legs shortened @'s flying knife",  // 26
    " had its legs shortened @'s flying knife",  // 27
    " was hit by @'s flying Combat Knife",  // 28
    " got capped by @'s Mark 23 pistol",  // 29
    " loses body fluids thanks to @'s Mark 23 pistol",  // 30
    " loses her lunch to @'s .45 caliber pistol round",  // 31
    " loses his lunch to @'s .45 caliber pistol round",  // 32
    " loses its lunch to @'s .45 caliber pistol round",  // 33
    " has a sore knee because of @'s .45 caliber pistol round",  // 34
    " was smoked by @'s Mark 23 Pistol",  // 35
    " was trepanned by @'s akimbo Mark 23 pistols",  // 36
    " was John Woo'd by @",  // 37
    " needs new underwear thanks to @'s akimbo Mark 23 pistols",  // 38
    " was shot in both legs by @'s akimbo Mark 23 pistols",  // 39
    " was shot by @'s pair of Mark 23 Pistols",  // 40
    " ate @'s sawed-off 12 gauge",  // 41
    " has an ass full of buckshot from @'s sawed off shotgun",  // 42
    " accepts @'s M3 Super 90 Assault Shotgun like a whining bitch",  // 43
    " is swiss cheese from @'s M3 Super 90 Assault Shotgun",  // 44
    " had a bad date with @'s M4 Assault Rifle",  // 45
    " feels a stinging sensation thanks to @'s M4 Assault Rifle",  // 46
    " has an upset stomach thanks to @'s M4 Assault Rifle",  // 47
    " is now shorter thanks to @'s M4 Assault Rifle",  // 48
    " was peppered by @'s M4 Assault Rifle",  // 49
    "'s brains are oozing out thanks to @'s 10mm MP5/10 round",  // 50
    " got a really big owie via @'s MP5/10 Submachinegun",  // 51
    " needs some balm after @'s 10mm MP5 round",  // 52
    " had her knees shattered thanks to @'s MP5/10 Submachinegun",  // 53
    " had his knees shattered thanks to @'s MP5/10 Submachinegun",  // 54
    " had its knees shattered thanks to @'s MP5/10 Submachinegun",  // 55
    " was shot by @'s MP5/10 Submachinegun",  // 56
    " got a sniper bullet eye jammy thanks to @",  // 57
    " caught a sniper bullet in the forehead from @",  // 58
    " was picked off by @",  // 59
    " was sniped in the belly button by @",  // 60
    " was shot in the groin by @",  // 61
    " was sniped by @",  // 62
    " didn't see @'s handgrenade",  // 63
    " caught @'s handgrenade",  // 64
    " feels @'s pain",  // 65
    " huffs gas thanks to @",  // 66
    " couldn't fit in @'s ass",  // 67
    "was eviscerated by @'s grapple",  // 68
    " ate too much glass",  // 69
    " is done with the world",  // 70
    " plunges to its death",  // 71
    " plunges to his death",  // 72
    " plunges to her death",  // 73
    " plummets to its death",  // 74
    " plummets to her death",  // 75
    " plummets to his death",  // 76
    " was squished",  // 77
    " sank like a rock",  // 78
    " melted",  // 79
    " does a triple lindy into the lava",  // 80
    " blew up",  // 81
    " found a way out",  // 82
    " saw the light",  // 83
    " got blasted",  // 84
    " is a dumbass",  // 85
    " tried to put the pin back in",  // 86
    " throws grenades like a weenie",  // 87
    " dropped a grenade in its pants",  // 88
    " dropped a grenade in her pants",  // 89
    " dropped a grenade in his pants",  // 90
    " blew itself up",  // 91
    " blew herself up",  // 92
    " blew himself up",  // 93
    " killed herself",  // 94
    " killed himself",  // 95
    " killed itself",  // 96
    " died",  // 97
};

// Weapon index of frag patterns 0..68.
constexpr std::int32_t aqs_weapcorr[] = {
    0, 0, 0, 1, 1, 1, 1, 1, 1, 1,  // 0..9
    2, 3, 3, 3, 3, 3, 3, 3, 4, 4,  // 10..19
    4, 4, 4, 4, 4, 4, 4, 4, 4, 5,  // 20..29
    5, 5, 5, 5, 5, 5, 6, 6, 6, 6,  // 30..39
    6, 7, 7, 8, 8, 9, 9, 9, 9, 9,  // 40..49
    10, 10, 10, 10, 10, 10, 10, 11, 11, 11,  // 50..59
    11, 11, 11, 12, 12, 12, 13, 14, 15,  // 60..68
};

// Suicide index of suicide patterns 69..97.
constexpr std::int32_t aqs_suiscorr[] = {
    0, 1, 2, 2, 2, 2, 2, 2, 3, 4,  // 69..78
    5, 6, 7, 8, 9, 10, 11, 12, 13, 14,  // 79..88
    14, 14, 15, 15, 15, 16, 16, 16, 17,  // 89..97
};

// Sixteen weapon names for mode 44, and aqs_weapcorr never decreases. The last three frag patterns
// each get their own entry: pattern 66, " huffs gas thanks to @", is 13, "Gas"; pattern 67 is 14,
// "Telefrag"; and pattern 68, "was eviscerated by @'s grapple", is 15, "Grapple".
constexpr std::string_view aqs_weap[] = {
    "Punch",  // 0
    "Kick",  // 1
    "Kicked into the Abyss",  // 2
    "Combat Knife",  // 3
    "Flying Knife",  // 4
    "Mark 23 Pistol",  // 5
    "Akimbo Mark 23 Pistols",  // 6
    "Sawed-off 12 Gauge",  // 7
    "M3 Super 90 Assault Shotgun",  // 8
    "M4 Assault Rifle",  // 9
    "MP5/10 Submachinegun",  // 10
    "Sniper Rifle",  // 11
    "Handgrenade",  // 12
    "Gas",  // 13
    "Telefrag",  // 14
    "Grapple",  // 15
};

// Eighteen labels for aqs suicide patterns 69..97, where the position is the pattern number minus
// 69. The six plunge and plummet wordings 71..76 share 2, "Cratered.", and each its/her/his triple
// from 88 on shares one label. For example, pattern 90, " dropped a grenade in his pants", is
// position 21, and aqs_suiscorr[21] = 14 gives "Grenade splash.".
constexpr std::string_view aqs_suis[] = {
    "Ate too much glass.",  // 0
    "Suicided.",  // 1
    "Cratered.",  // 2
    "Crushed.",  // 3
    "Sank like a rock.",  // 4
    "Slime.",  // 5
    "Lava.",  // 6
    "Blew up.",  // 7
    "Found a way out.",  // 8
    "Target Laser.",  // 9
    "Target Blaster.",  // 10
    "Bomb, Splash, Trigger Hurt.",  // 11
    "Held Grenade.",  // 12
    "Handgrenade splash.",  // 13
    "Grenade splash.",  // 14
    "Rocket splash.",  // 15
    "Killed self.",  // 16
    "Died.",  // 17
};

// The same four strings as aq2_misc, held in a separate array so either mode's markers can change
// alone.
constexpr std::string_view aqs_misc[] = {
    "Timelimit hit.",
    "Fraglimit hit.",
    "Next map in rotation is ",
    "Next map was voted on and is ",
};

// Descriptors. Modes 3 and 37 recognise their round ends by the Quake II
// markers and mode 4 its level changes by the Hexen II ones, so those are
// the markers their descriptors carry.
constexpr Vocabulary kQ2Vocabulary = [] {
  // Each descriptor is built by an immediately invoked constexpr lambda, so it is a compile-time
  // constant at namespace scope, and the pointers stored by addQuake2Vocabularies stay valid for
  // the whole run. In every descriptor, fragPatterns counts the leading frag patterns of list and
  // suicidePatterns the ones after them. patternsUsed counts how many patterns from the front of
  // list are in use, here 17 + 13 = 30.
  Vocabulary v;
  // A short tag for the mode, the same abbreviation the section header uses.
  v.prefix = "q2";
  v.list = q2_list;
  // Inserting a frag pattern shifts every later pattern, suicides included. It therefore needs a
  // q2_weapcorr entry at the same position and a matching rise in this count, in patternsUsed and
  // in the asserts. q2_suiscorr stays aligned because its positions count from the end of the frag
  // patterns.
  v.fragPatterns = 17;
  v.suicidePatterns = 13;
  v.patternsUsed = 30;
  // Position i belongs to pattern i of list, and its value indexes weap.
  v.weapcorr = q2_weapcorr;
  // Position j belongs to pattern fragPatterns + j, so pattern 17 reads q2_suiscorr[0].
  v.suiscorr = q2_suiscorr;
  v.weap = q2_weap;
  v.suis = q2_suis;
  v.misc = q2_misc;
  return v;
}();
// These asserts check sizes only, not values, so each q2_weapcorr value must be kept below 12 and
// each q2_suiscorr value below 10 by hand.
static_assert(std::size(q2_weapcorr) == 17 && std::size(q2_suiscorr) == 13);
// The literals in these asserts repeat the ones in the lambda rather than reading them, so both
// places must change together.
static_assert(std::size(q2_list) == 30);

constexpr Vocabulary kRa2Vocabulary = [] {
  Vocabulary v;
  v.prefix = "ra2";
  v.list = ra2_list;
  // Eleven frag patterns, so pattern 11, " checks the safety", is the first to read ra2_suiscorr,
  // at position 0.
  v.fragPatterns = 11;
  v.suicidePatterns = 3;
  v.patternsUsed = 14;
  v.weapcorr = ra2_weapcorr;
  v.suiscorr = ra2_suiscorr;
  v.weap = ra2_weap;
  v.suis = ra2_suis;
  v.misc = q2_misc;
  return v;
}();
static_assert(std::size(ra2_weapcorr) == 11 && std::size(ra2_suiscorr) == 3);
static_assert(std::size(ra2_list) == 14);

constexpr Vocabulary kSinVocabulary = [] {
  Vocabulary v;
  v.prefix = "sin";
  v.list = sin_list;
  // Forty-nine frag patterns, so pattern 49, "cracked under the pressure.", is the first read
  // through sin_suiscorr, at position 0.
  v.fragPatterns = 49;
  v.suicidePatterns = 5;
  v.patternsUsed = 54;
  v.weapcorr = sin_weapcorr;
  v.suiscorr = sin_suiscorr;
  v.weap = sin_weap;
  v.suis = sin_suis;
  // The byte-coded level-change pair is shared with the hx2 descriptor, so any edit to hx2_misc
  // reaches modes 4 and 13 together.
  v.misc = hx2_misc;
  return v;
}();
static_assert(std::size(sin_weapcorr) == 49 && std::size(sin_suiscorr) == 5);
static_assert(std::size(sin_list) == 54);

constexpr Vocabulary kQ3tVocabulary = [] {
  Vocabulary v;
  v.prefix = "q3t";
  v.list = q3t_list;
  v.fragPatterns = 9;
  v.suicidePatterns = 6;
  // 9 + 6 = 15, so every q3t pattern is in use.
  v.patternsUsed = 15;
  v.weapcorr = q3t_weapcorr;
  v.suiscorr = q3t_suiscorr;
  v.weap = q3t_weap;
  v.suis = q3t_suis;
  // One of the two single-entry misc tables in this file; t2_misc is the other.
  v.misc = q3t_misc;
  return v;
}();
static_assert(std::size(q3t_weapcorr) == 9 && std::size(q3t_suiscorr) == 6);
static_assert(std::size(q3t_list) == 15);

constexpr Vocabulary kTfVocabulary = [] {
  Vocabulary v;
  v.prefix = "tf";
  v.list = tf_list;
  v.fragPatterns = 83;
  v.suicidePatterns = 51;
  // 83 + 51 = 134, so every tf pattern is in use.
  v.patternsUsed = 134;
  v.weapcorr = tf_weapcorr;
  v.suiscorr = tf_suiscorr;
  v.weap = tf_weap;
  v.suis = tf_suis;
  // The same level-change bytes as hx2_misc, but held in a separate array, so each can change
  // without the other.
  v.misc = tf_misc;
  return v;
}();
static_assert(std::size(tf_weapcorr) == 83 && std::size(tf_suiscorr) == 51);
static_assert(std::size(tf_list) == 134);

constexpr Vocabulary kKpVocabulary = [] {
  Vocabulary v;
  v.prefix = "kp";
  v.list = kp_list;
  v.fragPatterns = 10;
  v.suicidePatterns = 7;
  // 10 + 7 = 17.
  v.patternsUsed = 17;
  v.weapcorr = kp_weapcorr;
  v.suiscorr = kp_suiscorr;
  v.weap = kp_weap;
  v.suis = kp_suis;
  v.misc = kp_misc;
  return v;
}();
static_assert(std::size(kp_weapcorr) == 10 && std::size(kp_suiscorr) == 7);
static_assert(std::size(kp_list) == 17);

constexpr Vocabulary kAq2Vocabulary = [] {
  Vocabulary v;
  v.prefix = "aq2";
  v.list = aq2_list;
  // Fifty-seven frag patterns, so pattern 57, " killed itself", is position 0 of aq2_suiscorr.
  v.fragPatterns = 57;
  v.suicidePatterns = 9;
  v.patternsUsed = 66;
  v.weapcorr = aq2_weapcorr;
  v.suiscorr = aq2_suiscorr;
  v.weap = aq2_weap;
  v.suis = aq2_suis;
  v.misc = aq2_misc;
  return v;
}();
static_assert(std::size(aq2_weapcorr) == 57 && std::size(aq2_suiscorr) == 9);
static_assert(std::size(aq2_list) == 66);

constexpr Vocabulary kHx2Vocabulary = [] {
  Vocabulary v;
  v.prefix = "hx2";
  v.list = hx2_list;
  v.fragPatterns = 42;
  v.suicidePatterns = 12;
  // 52 is two fewer than the 42 + 12 = 54 patterns in list. This leaves patterns 52 and 53 out of
  // use, although hx2_suiscorr still gives them 5 and 6.
  v.patternsUsed = 52;
  v.weapcorr = hx2_weapcorr;
  v.suiscorr = hx2_suiscorr;
  v.weap = hx2_weap;
  v.suis = hx2_suis;
  v.misc = hx2_misc;
  return v;
}();
static_assert(std::size(hx2_weapcorr) == 42 && std::size(hx2_suiscorr) == 12);
// The only descriptor here whose list length exceeds patternsUsed, at 54 against 52.
static_assert(std::size(hx2_list) == 54);

constexpr Vocabulary kDkVocabulary = [] {
  Vocabulary v;
  v.prefix = "dk";
  v.list = dk_list;
  // Twenty-seven frag patterns, so pattern 27, " 's skull appears to be split open.", is the first
  // suicide pattern.
  v.fragPatterns = 27;
  v.suicidePatterns = 9;
  v.patternsUsed = 36;
  v.weapcorr = dk_weapcorr;
  v.suiscorr = dk_suiscorr;
  v.weap = dk_weap;
  v.suis = dk_suis;
  v.misc = dk_misc;
  return v;
}();
static_assert(std::size(dk_weapcorr) == 27 && std::size(dk_suiscorr) == 9);
static_assert(std::size(dk_list) == 36);

constexpr Vocabulary kWq2Vocabulary = [] {
  Vocabulary v;
  v.prefix = "wq2";
  v.list = wq2_list;
  // 64 + 56 = 120. The split falls at pattern 64, the first whose third field is 'Suicide' rather
  // than 'Kill'.
  v.fragPatterns = 64;
  v.suicidePatterns = 56;
  v.patternsUsed = 120;
  v.weapcorr = wq2_weapcorr;
  v.suiscorr = wq2_suiscorr;
  v.weap = wq2_weap;
  v.suis = wq2_suis;
  v.misc = wq2_misc;
  return v;
}();
static_assert(std::size(wq2_weapcorr) == 64 && std::size(wq2_suiscorr) == 56);
static_assert(std::size(wq2_list) == 120);

constexpr Vocabulary kT2Vocabulary = [] {
  Vocabulary v;
  v.prefix = "t2";
  v.list = t2_list;
  // t2 and wod are the only descriptors here with more suicide patterns than frag patterns: 11
  // against 23 for t2.
  v.fragPatterns = 11;
  v.suicidePatterns = 23;
  v.patternsUsed = 34;
  v.weapcorr = t2_weapcorr;
  v.suiscorr = t2_suiscorr;
  v.weap = t2_weap;
  v.suis = t2_suis;
  v.misc = t2_misc;
  return v;
}();
static_assert(std::size(t2_weapcorr) == 11 && std::size(t2_suiscorr) == 23);
static_assert(std::size(t2_list) == 34);

constexpr Vocabulary kWodVocabulary = [] {
  Vocabulary v;
  v.prefix = "wod";
  v.list = wod_list;
  // 35 frag patterns against 36 suicide patterns, 71 in all.
  v.fragPatterns = 35;
  v.suicidePatterns = 36;
  v.patternsUsed = 71;
  v.weapcorr = wod_weapcorr;
  v.suiscorr = wod_suiscorr;
  v.weap = wod_weap;
  v.suis = wod_suis;
  // Because of this, wod has no misc array of its own.
  v.misc = q2_misc;
  return v;
}();
static_assert(std::size(wod_weapcorr) == 35 && std::size(wod_suiscorr) == 36);
static_assert(std::size(wod_list) == 71);

constexpr Vocabulary kAqsVocabulary = [] {
  Vocabulary v;
  v.prefix = "aqs";
  v.list = aqs_list;
  // 69 + 29 = 98.
  v.fragPatterns = 69;
  v.suicidePatterns = 29;
  v.patternsUsed = 98;
  v.weapcorr = aqs_weapcorr;
  v.suiscorr = aqs_suiscorr;
  v.weap = aqs_weap;
  v.suis = aqs_suis;
  // aqs_misc is used rather than aq2_misc, although the four strings match.
  v.misc = aqs_misc;
  return v;
}();
static_assert(std::size(aqs_weapcorr) == 69 && std::size(aqs_suiscorr) == 29);
static_assert(std::size(aqs_list) == 98);

}  // namespace

// Stores each descriptor in table under its mode number, the number in the matching section
// header. Only these thirteen slots are written: any other slot keeps what the caller put there,
// and any of these slots already set is overwritten. table must accept index 44, the highest used.
// The descriptors sit in an unnamed namespace, so this function is how other files reach them.
// Calling it twice stores the same pointers again.
void addQuake2Vocabularies(VocabularyTable& table) {
  // Slot 2 holds the base Quake II vocabulary, whose misc table modes 3 and 37 also use.
  table[2] = &kQ2Vocabulary;
  table[3] = &kRa2Vocabulary;
  // SIN sits at 4 but carries the misc array of slot 13.
  table[4] = &kSinVocabulary;
  table[7] = &kQ3tVocabulary;
  table[10] = &kTfVocabulary;
  table[11] = &kKpVocabulary;
  table[12] = &kAq2Vocabulary;
  // Hexen II sits at 13, and its misc array is also reached through slot 4.
  table[13] = &kHx2Vocabulary;
  table[18] = &kDkVocabulary;
  table[21] = &kWq2Vocabulary;
  table[36] = &kT2Vocabulary;
  table[37] = &kWodVocabulary;
  // Slot 44 is the highest index written.
  table[44] = &kAqsVocabulary;
}

}  // namespace vor::detail
