// The link sentence of the Top Lists page (key word `WeaponLinkSentence`):
// it links only the weapons whose top list is on the page, since a weapon
// that nobody used often enough has neither list nor anchor.
#pragma once

#include <cstdint>
#include <cstdio>

#include "statsgen/stats_info.h"
#include "statsgen/site/tables.h"

namespace vortally {

// True when the top list of weapon w has a row (a player with at least
// topWeaponMinUse frags and deaths with it, and a list length of at least
// one): exactly then `TableTopWeaponLamerz` writes its anchor "Top<name>".
bool WeaponHasTopList(std::int32_t w, const StatsInfo& gInfo, Players players);

// The weapon sentence with links, over the weapons that have a top list;
// nothing when none has.
void WriteTopListLinkSentence(std::FILE* out, const StatsInfo& gInfo, Players players);

}  // namespace vortally
