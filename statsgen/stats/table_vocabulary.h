// The display names and vocabulary sizes of the run's game mode as the
// statistics (the awards) and the HTML tables use them: weapons (long and
// short), suicide types, events, roles.
#pragma once

#include <cstdint>

#include "statsgen/stats_info.h"

namespace vortally {

// Number of weapons, suicide types and events the run's meta log is shown
// with (MetaLogData::namesInEffect, set by the input stage).
std::int32_t WeaponCount(const MetaLogData& data);
std::int32_t SuicideTypeCount(const MetaLogData& data);
std::int32_t EventCount(const MetaLogData& data);

// Number of weapons, suicide types, events, roles and environment damage
// types of game mode m, every name of its vocabulary (0 outside 0..47).
std::int32_t WeaponCount(std::int32_t m);
std::int32_t SuicideTypeCount(std::int32_t m);
std::int32_t EventCount(std::int32_t m);
std::int32_t RoleCount(std::int32_t m);
std::int32_t EnvironmentCount(std::int32_t m);

// Name of entry i of game mode m; "" for an index outside the table.
const char* WeaponName(std::int32_t m, std::int32_t i);
const char* SuicideName(std::int32_t m, std::int32_t i);
const char* EventName(std::int32_t m, std::int32_t i);
const char* RoleName(std::int32_t m, std::int32_t i);

}  // namespace vortally
