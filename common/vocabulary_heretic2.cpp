// Vocabulary of Heretic II (mode 5): obituary message numbers with the weapon
// or suicide index each stands for, and the weapon and suicide names.
#include <cstdint>
#include <string_view>

#include "common/vocabulary.h"

namespace vor::detail {

namespace {

// Obituary message number and the index it stands for, one line per run of
// consecutive numbers. Pairs 0..60 are frags (index into hr2_weap), pairs
// 61..104 suicides (index into hr2_suis).
constexpr MessagePair hr2_list[] = {
    // Frags, pairs 0..60.
    {131, 14},
    {148, 0}, {149, 0}, {150, 0},
    {151, 1}, {152, 1}, {153, 1},
    {154, 2}, {155, 2}, {156, 2},
    {157, 3}, {158, 3}, {159, 3}, {160, 3}, {161, 3}, {162, 3},
    {163, 4}, {164, 4}, {165, 4},
    {166, 5}, {167, 5}, {168, 5},
    {169, 6}, {170, 6}, {171, 6},
    {172, 7}, {173, 7}, {174, 7}, {175, 7}, {176, 7}, {177, 7},
    {178, 8}, {179, 8}, {180, 8},
    {220, 0}, {221, 0}, {222, 0}, {223, 0}, {224, 0}, {225, 0}, {226, 0}, {227, 0}, {228, 0},
    {229, 9}, {230, 9}, {231, 9},
    {232, 10}, {233, 10}, {234, 10},
    {235, 11}, {236, 11}, {237, 11},
    {238, 12}, {239, 12}, {240, 12},
    {241, 13}, {242, 13}, {243, 13},
    {322, 15}, {323, 15}, {324, 15},
    // Suicides, pairs 61..104.
    {129, 5},
    {130, 0},
    {244, 1}, {245, 1}, {246, 1}, {247, 1}, {248, 1}, {249, 1},
    {250, 2}, {251, 2}, {252, 2},
    {253, 3}, {254, 3}, {255, 3},
    {256, 4}, {257, 4}, {258, 4},
    {259, 5}, {260, 5}, {261, 5},
    {262, 6}, {263, 6}, {264, 6},
    {265, 7}, {266, 7}, {267, 7},
    {268, 0}, {269, 0}, {270, 0},
    {271, 8}, {272, 8}, {273, 8},
    {274, 9}, {275, 9}, {276, 9},
    {277, 10}, {278, 10}, {279, 10},
    {280, 6}, {281, 6}, {282, 6},
    {325, 11}, {326, 11}, {327, 11},
};

// Message numbers of map changes.
constexpr std::int32_t hr2_misc[] = {
    133, 134,
};

constexpr std::string_view hr2_weap[] = {
    "Durhnwood Staff", "Fireball", "Thunder Blast", "Sphere of Annihilation", "Iron Doom",
    "Firewall", "Storm Bow", "Phoenix Bow", "Hellstaff", "Meteor Swarm", "Ring of Repulsion",
    "Lightning Shield", "Henpeck", "Telefrag", "Was Killed", "Whirlwind",
};

constexpr std::string_view hr2_suis[] = {
    "Died.", "Drowed.", "Lava.", "Squished.", "Cratered.", "Bored with life.", "Exploded.",
    "Escaped.", "Bled.", "Spiked.", "Burnt.", "Wind.",
};

constexpr Vocabulary hr2_vocabulary = [] {
  Vocabulary v;
  v.prefix = "hr2";
  v.weap = hr2_weap;
  v.suis = hr2_suis;
  v.hr2List = hr2_list;
  v.hr2Misc = hr2_misc;
  return v;
}();

}  // namespace

void addHeretic2Vocabulary(VocabularyTable& table) {
  table[5] = &hr2_vocabulary;
}

}  // namespace vor::detail
