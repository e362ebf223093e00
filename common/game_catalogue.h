// The game catalogue: 48 game modes indexed 0..47, one row per mode with its
// switch, display name, meta log availability flags and parser family.
#pragma once

#include <array>
#include <cstdint>

#include "common/meta_line.h"

namespace vor {

inline constexpr int kGameModes = 48;
inline constexpr int kMetaFlags = kMetaColumns;  // one availability flag per meta column

// The game modes by name; the value is the mode's index in the tables.
enum GameMode : std::int32_t {
  kModeUnreal = 0,
  kModeHalfLife = 1,
  kModeQuake2 = 2,
  kModeRocketArena2 = 3,
  kModeSin = 4,
  kModeHeretic2 = 5,
  kModeTeamFortressClassic = 6,
  kModeQuake3Test = 7,
  kModeCounterStrike = 8,
  kModeOz = 9,
  kModeQuakeTeamFortress = 10,
  kModeKingpin = 11,
  kModeActionQuake2 = 12,
  kModeHexen2 = 13,
  kModeUnrealTournament = 14,
  kModeWarInEurope = 15,
  kModeQuake3 = 16,
  kModeOpposingForce = 17,
  kModeDaikatana = 18,
  kModeEliteForce = 19,
  kModeWeaponsFactoryArena = 20,
  kModeWeaponsFactoryQuake2 = 21,
  kModeColdIce = 22,
  kModeQuakeWorld = 23,
  kModeTribes = 24,
  kModeWasteland = 25,
  kModeFirearms = 26,
  kModeFrontLineForce = 27,
  kModeDeathmatchClassic = 28,
  kModeScienceAndIndustry = 29,
  kModeUrbanTerror = 30,
  kModeEternalArena = 31,
  kModeTacticalOps = 32,
  kModeInfiltration = 33,
  kModeChaosUt = 34,
  kModeGlobalWarfare = 35,
  kModeTribes2 = 36,
  kModeWeaponsOfDestruction = 37,
  kModeStrikeForce = 38,
  kModeRailArena = 39,
  kModeSuperheroes = 40,
  kModePainKeepArena = 41,
  kModeHeadHunters3 = 42,
  kModeTrueCombat = 43,
  kModeActionQuake2Silly = 44,
  kModeTfcAzothoth = 45,
  kModeUnrealTournamentFrench = 46,
  kModeCounterStrikeEnhanced = 47,
};

// Log dialects; each is handled by one parser family in Vorprep.
enum class ParserFamily { kUnreal, kHalfLife, kQuake2, kQuake3, kNgStats, kQuakeWorld, kTribes, kHeretic2 };

// The availability flags of one game mode: flag k set, column k carries data.
using MetaFlagRow = std::array<std::int32_t, kMetaFlags>;

// What the catalogue knows of one game mode (one row of game_catalogue.cpp).
struct GameModeInfo {
  GameMode mode;        // the row's index
  const char* option;   // command-line switch: "-hl", "-q3a", ...
  const char* name;     // display name, the first line of its meta logs
  MetaFlagRow flags;    // availability flags of the meta columns
  ParserFamily family;  // the parser family that reads its logs
};

// The row of game mode 0..kGameModes-1.
const GameModeInfo& gameModeInfo(std::int32_t mode);

// The columns of the rows as tables by game mode.
extern const std::array<const char*, kGameModes> gameopt;      // "-hl", "-q3a", ...
extern const std::array<const char*, kGameModes> game;         // display names
extern const std::array<MetaFlagRow, kGameModes> metadata;     // flag k: column k carries data
extern const std::array<ParserFamily, kGameModes> gameFamily;


// The parser family that reads the logs of `mode`.
ParserFamily parserFamilyOf(std::int32_t mode);

// Event modes: Half-Life modes whose meta lines carry roles (columns 9, 10)
// and scored events (columns 11, 12), with a team-kill event.
constexpr bool hasEvents(std::int32_t mode) {
  return mode == kModeTfcAzothoth || mode == kModeCounterStrikeEnhanced;
}
constexpr bool hasRoles(std::int32_t mode) { return hasEvents(mode); }

// Unreal: columns 11 and 12 carry item indexes instead of events.
bool hasItemColumns(std::int32_t mode);

}  // namespace vor
