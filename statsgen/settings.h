// The settings of a run: written by the configuration reader and the command
// line, read-only for every later stage.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vortally {

inline constexpr int kMaxBuddies = 20;

struct Settings {
  std::string serverName;
  std::string email;
  std::array<std::string, kMaxBuddies> buddyNames;
  std::string cssFile;
  std::string bodyAttributes;
  std::string tableAttributes;
  std::int32_t showRank = 0;
  std::int32_t noOfDaysRanked = 0;      // days of the short period (0: none)
  std::int32_t noOfDaysRankedLong = 0;  // days of the long period (0: none)
  std::int32_t awardMinMinutes = 0;     // least minutes of play for the frags-per-hour award
  std::int32_t awardMinWeaponFrags = 0; // least frags with a weapon for its specialist award
  std::int32_t ranked = 0;
  std::int32_t matrix = 0;
  std::int32_t width = 0;
  std::int32_t mapsShown = 0;
  std::int32_t height = 0;
  std::int32_t columns = 0;
  std::int32_t plRankedCols = 0;
  std::int32_t topWeaponCount = 0;
  std::int32_t topIncidentCount = 0;
  std::int32_t topFODCount = 0;
  std::int32_t topConnectCount = 0;
  std::int32_t topMapCount = 0;
  std::int32_t topPerHourCount = 0;
  std::int32_t incidentBarrier = 0;
  std::int32_t minMapTime = 0;
  std::int32_t extraSettingA = 0;
  std::int32_t showUnusedWeapons = 0;
  std::int32_t topWeaponMinUse = 0;
  std::int32_t extraSettingB = 0;
  std::int32_t ladderFactor = 0;
  std::int32_t buddyMode = 0;
  std::int32_t rankBots = 0;            // 1: bots are ranked like players

  // Command line: 1 ranks players by the ladder rating instead of the matrix
  // rank score.
  std::int32_t ladderRanking = 0;
};

}  // namespace vortally
