// Headshots of Half-Life modes: a frag whose column 8 holds 1 (Vorprep marks
// the Counter-Strike kills that end in "(headshot)"), counted per player and
// weapon. Other families use column 8 for alternate fire and count nothing
// here.
#pragma once

#include <cstdint>

#include "statsgen/meta_log_data.h"
#include "statsgen/player_record.h"

namespace vortally {

struct Headshots {
  std::int32_t total = 0;  // 0: the meta log marks none, and no table is written
  Counts byWeapon;         // per weapon index
  CountMatrix byPlayer;    // per player number, then per weapon index (empty without headshots)
};

// Counts the headshot frags of the meta log: frags of one player by another
// with a weapon, marked 1 in column 8.
void CountHeadshots(const MetaLogData& data, std::int32_t weaponSlots, Headshots& out);

// The headshots of player number `player` (0 without any).
std::int32_t HeadshotsOf(const Headshots& headshots, std::int32_t player);

}  // namespace vortally
