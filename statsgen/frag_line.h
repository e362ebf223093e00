// The frag line: one meta line of the meta log as numbers, one slot per meta
// column plus the time of day cut from the date column.
#pragma once

#include <array>
#include <cstdint>

#include "common/meta_line.h"

namespace vortally {

inline constexpr int kFragSlots = vor::kMetaColumns + 1;  // slots of a frag line

// Slots of a frag line. Every slot but 1..3 holds -1 when its column was empty
// (slots 0 and 13 also when the meta log carries no date).
// Slots 0..12 hold the meta column of the same number (vor::MetaColumn).
enum FragSlot : int {
  kDate = vor::kColDate,                   // YYYYMMDD
  kMapRun = vor::kColMapRun,               // map run number
  kVictim = vor::kColVictim,               // player number of the column-2 player
  kKiller = vor::kColKiller,               // player number of the column-3 player
  kSuicideType = vor::kColSuicide,         // suicide / death type index
  kVictimWeapon = vor::kColVictimWeapon,   // second weapon index
  kFragWeapon = vor::kColFragWeapon,       // weapon index of the frag
  kAltVictim = vor::kColVictimWeaponAlt,   // alternate-mode flag of slot 5's weapon
  kAltKiller = vor::kColFragWeaponAlt,     // alternate-mode flag of slot 6's weapon
  kVictimRole = vor::kColVictimRole,       // role code: 100 * team + role + 101
  kKillerRole = vor::kColKillerRole,
  kEventOne = vor::kColEventOne,           // one-player event (item in Unreal)
  kEventTwo = vor::kColEventTwo,           // two-player event (item in Unreal)
  kTime = vor::kMetaColumns,               // hhmmss, cut from the date column
};

using FragLine = std::array<std::int32_t, kFragSlots>;

}  // namespace vortally
