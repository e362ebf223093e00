// The display names and vocabulary sizes of the run's game mode as the HTML
// tables use them: weapons (long and short), suicide types, events, roles.
#pragma once

#include <cstdint>
#include <span>

#include "statsgen/stats_info.h"

namespace vortally {

// Number of weapons, suicide types, events, roles and environment damage
// types of game mode m (0 outside 0..47). For the game mode of the meta log
// given to UseNamesOfMetaLog, weapons, suicide types and events are those
// that meta log can show.
std::int32_t WeaponCount(std::int32_t m);
std::int32_t SuicideTypeCount(std::int32_t m);
std::int32_t EventCount(std::int32_t m);
std::int32_t RoleCount(std::int32_t m);
std::int32_t EnvironmentCount(std::int32_t m);

// Names appended to a vocabulary for a newer game version count for the
// meta log of game mode m only when one of its lines uses one of them; a
// meta log written before they existed is shown as it was then. Call once,
// after the meta log is read.
void UseNamesOfMetaLog(std::int32_t m, std::span<const FragLine> frags);

// Name of entry i of game mode m; "" for an index outside the table.
const char* WeaponName(std::int32_t m, std::int32_t i);
const char* WeaponShortName(std::int32_t m, std::int32_t i);
const char* SuicideName(std::int32_t m, std::int32_t i);
const char* EventName(std::int32_t m, std::int32_t i);
const char* RoleName(std::int32_t m, std::int32_t i);

}  // namespace vortally
