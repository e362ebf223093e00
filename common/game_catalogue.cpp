// The 48 game modes, one row each: command-line switch, display name, the 13
// availability flags of the meta log columns and the parser family. Both
// programs compile this one catalogue, so the game name a meta log starts
// with always matches on both sides.
#include "common/game_catalogue.h"

#include <iterator>

namespace vor {

namespace {

// The availability flags written as 13 digits, one per meta column ("1":
// the column carries data); a text of another length does not compile.
constexpr MetaFlagRow Flags(const char (&digits)[kMetaFlags + 1]) {
  // Starts from all zeros, so every flag slot not set by the loop stays 0.
  MetaFlagRow flags{};
  // One digit is read per flag slot, from the left: digit k is the flag of meta column k.
  for (std::size_t k = 0; k < flags.size(); ++k) {
    // The rows are built in a constant expression, where a throw is not allowed, so a digit other
    // than 0 or 1 in any row stops the build instead of reaching run time.
    if (digits[k] != '0' && digits[k] != '1') throw "an availability flag is 0 or 1";
    // Turns the character into its number: "1111101000000" gives 1 in slots 0 to 4 and 6, and 0 in
    // slot 5 and from slot 7 on.
    flags[k] = digits[k] - '0';
  }
  // Returned by value, so every row keeps its own copy of the flags.
  return flags;
}

// One row per game mode, in index order: its name in code, command-line
// switch, display name (the meta log's first line), the availability flag of
// each meta column, and the parser family that reads its logs.
constexpr GameModeInfo kRows[] = {
    {kModeUnreal, "-u", "Unreal",
     Flags("1111111111111"), ParserFamily::kUnreal},
    {kModeHalfLife, "-hl", "Half-Life",
     Flags("1111101000000"), ParserFamily::kHalfLife},
    {kModeQuake2, "-q2", "Quake II/Lithium II",
     Flags("0011101000000"), ParserFamily::kQuake2},
    {kModeRocketArena2, "-ra2", "Rocket Arena II",
     Flags("0011101000000"), ParserFamily::kQuake2},
    {kModeSin, "-sin", "SIN",
     Flags("0111101000000"), ParserFamily::kQuake2},
    {kModeHeretic2, "-hr2", "Heretic II",
     Flags("0011101010000"), ParserFamily::kHeretic2},
    {kModeTeamFortressClassic, "-tfc", "Half-Life Team Fortress Classic",
     Flags("1111101000000"), ParserFamily::kHalfLife},
    {kModeQuake3Test, "-q3t", "Quake 3 Test",
     Flags("0011101000000"), ParserFamily::kQuake2},
    {kModeCounterStrike, "-cs", "Half-Life Counter-Strike",
     Flags("1111101000000"), ParserFamily::kHalfLife},
    {kModeOz, "-oz", "Half-Life OZ",
     Flags("1111101000000"), ParserFamily::kHalfLife},
    {kModeQuakeTeamFortress, "-tf", "Quake Team Fortress",
     Flags("0111101000000"), ParserFamily::kQuake2},
    {kModeKingpin, "-kp", "Kingpin",
     Flags("0111101000000"), ParserFamily::kQuake2},
    {kModeActionQuake2, "-aq2", "Action Quake II",
     Flags("0111101000000"), ParserFamily::kQuake2},
    {kModeHexen2, "-hx2", "Hexen II",
     Flags("0111101000000"), ParserFamily::kQuake2},
    {kModeUnrealTournament, "-ut", "Unreal Tournament",
     Flags("1111111000000"), ParserFamily::kNgStats},
    {kModeWarInEurope, "-wie", "Half-Life War In Europe",
     Flags("1111101000000"), ParserFamily::kHalfLife},
    {kModeQuake3, "-q3a", "Quake III Arena",
     Flags("1111101000000"), ParserFamily::kQuake3},
    {kModeOpposingForce, "-opf", "Opposing Force",
     Flags("1111101000000"), ParserFamily::kHalfLife},
    {kModeDaikatana, "-dk", "Daikatana",
     Flags("0011101000000"), ParserFamily::kQuake2},
    {kModeEliteForce, "-v", "Start Trek Voyager Elite Force",
     Flags("1111101000000"), ParserFamily::kQuake3},
    {kModeWeaponsFactoryArena, "-wfa", "Weapons Factory Arena",
     Flags("1111101000000"), ParserFamily::kQuake3},
    {kModeWeaponsFactoryQuake2, "-wq2", "Weapons Factory Quake II",
     Flags("0111101000000"), ParserFamily::kQuake2},
    {kModeColdIce, "-ci", "Half-Life Cold Ice",
     Flags("1111101000000"), ParserFamily::kHalfLife},
    {kModeQuakeWorld, "-qw", "QuakeWorld",
     Flags("0011100000000"), ParserFamily::kQuakeWorld},
    {kModeTribes, "-t", "Tribes",
     Flags("0111101000000"), ParserFamily::kTribes},
    {kModeWasteland, "-wl", "Half-Life Wasteland",
     Flags("1111101000000"), ParserFamily::kHalfLife},
    {kModeFirearms, "-fa", "Half-Life Firearms",
     Flags("1111101000000"), ParserFamily::kHalfLife},
    {kModeFrontLineForce, "-flf", "Half-Life FrontLine Force",
     Flags("1111101000000"), ParserFamily::kHalfLife},
    {kModeDeathmatchClassic, "-dmc", "Half-Life Deathmatch Classic",
     Flags("1111101000000"), ParserFamily::kHalfLife},
    {kModeScienceAndIndustry, "-si", "Half-Life Science and Industry",
     Flags("1111101000000"), ParserFamily::kHalfLife},
    {kModeUrbanTerror, "-urb", "Urban Terror for Q3A",
     Flags("1111101000000"), ParserFamily::kQuake3},
    {kModeEternalArena, "-ea", "Eternal Arena for Q3A",
     Flags("1111101000000"), ParserFamily::kQuake3},
    {kModeTacticalOps, "-to", "Tactical Ops for UT",
     Flags("1111111000000"), ParserFamily::kNgStats},
    {kModeInfiltration, "-inf", "Infiltration for UT",
     Flags("1111111000000"), ParserFamily::kNgStats},
    {kModeChaosUt, "-cut", "Chaos UT",
     Flags("1111111000000"), ParserFamily::kNgStats},
    {kModeGlobalWarfare, "-gw", "Half-Life Global Warfare",
     Flags("1111101000000"), ParserFamily::kHalfLife},
    {kModeTribes2, "-t2", "Tribes 2",
     Flags("0111101000000"), ParserFamily::kQuake2},
    {kModeWeaponsOfDestruction, "-wod", "Weapons of Destruction for Q2",
     Flags("0011101000000"), ParserFamily::kQuake2},
    {kModeStrikeForce, "-sf", "Strike Force for UT",
     Flags("1111111000000"), ParserFamily::kNgStats},
    {kModeRailArena, "-q3r", "Rail Arena for Q3A",
     Flags("1111101000000"), ParserFamily::kQuake3},
    {kModeSuperheroes, "-sup", "Superheroes for Q3A",
     Flags("1111101000000"), ParserFamily::kQuake3},
    {kModePainKeepArena, "-pka", "PainKeep Arena for Q3A",
     Flags("1111101000000"), ParserFamily::kQuake3},
    {kModeHeadHunters3, "-hh3", "HeadHunters III for Q3A",
     Flags("1111101000000"), ParserFamily::kQuake3},
    {kModeTrueCombat, "-tc", "True Combat for Q3A",
     Flags("1111101000000"), ParserFamily::kQuake3},
    {kModeActionQuake2Silly, "-aqs", "Action Quake II ($illy edition)",
     Flags("0111101000000"), ParserFamily::kQuake2},
    {kModeTfcAzothoth, "-tfa", "Half-Life TFC (Azothoth edition)",
     Flags("1111101001111"), ParserFamily::kHalfLife},
    {kModeUnrealTournamentFrench, "-utf", "Unreal Tournament (French edition)",
     Flags("1111111000000"), ParserFamily::kNgStats},
    {kModeCounterStrikeEnhanced, "-cse", "Half-Life Counter-Strike (Enhanced)",
     Flags("1111101001111"), ParserFamily::kHalfLife},
};
// A game mode added without a row, or a row without a mode, fails here at compile time.
static_assert(std::size(kRows) == kGameModes, "one row per game mode");

// Every row stands at the index its GameMode names.
constexpr bool RowsInModeOrder() {
  // Compares each row's mode with its position, so a row moved or inserted out of order is caught.
  for (std::size_t m = 0; m < std::size(kRows); ++m)
    if (kRows[m].mode != static_cast<std::int32_t>(m)) return false;
  // Only reached when row m names mode m for every m.
  return true;
}
// Together with the count check, this makes kRows[mode] the row of that mode, which is what
// gameModeInfo and the column tables depend on.
static_assert(RowsInModeOrder(), "row m is game mode m");

// One column of the rows, as a table by game mode.
template <typename T, typename Field>
constexpr std::array<T, kGameModes> Column(Field field) {
  // Value-initialised so that the array is fully set before the loop, as a constexpr function
  // requires.
  std::array<T, kGameModes> column{};
  // The pointer to member picks the same field from every row, so column[m] holds the value of
  // game mode m.
  for (std::size_t m = 0; m < column.size(); ++m) column[m] = kRows[m].*field;
  // Returned as a whole array, indexed by game mode like the rows it came from.
  return column;
}

}  // namespace

// The command-line switches by game mode: gameopt[kModeQuake2] is "-q2".
const std::array<const char*, kGameModes> gameopt = Column<const char*>(&GameModeInfo::option);
// The display names, which are also the text a meta log starts with, so both programs match a log
// to its mode through this one table.
const std::array<const char*, kGameModes> game = Column<const char*>(&GameModeInfo::name);
// The availability flags by mode; metadata[m][5] == 1 marks the modes with a victim weapon, as
// Unreal ("1111111111111") and the ngStats rows ("1111111000000") have.
const std::array<MetaFlagRow, kGameModes> metadata = Column<MetaFlagRow>(&GameModeInfo::flags);
// The parser family by mode: several modes share one family, for example all Half-Life rows use
// kHalfLife.
const std::array<ParserFamily, kGameModes> gameFamily = Column<ParserFamily>(&GameModeInfo::family);

// No range check is made: mode must lie in 0 to kGameModes - 1.
const GameModeInfo& gameModeInfo(std::int32_t mode) { return kRows[mode]; }

// Reads the copied column rather than the row; the same range rule on mode holds.
ParserFamily parserFamilyOf(std::int32_t mode) { return gameFamily[mode]; }

// Only Unreal, the mode at index 0, has item columns; its item names fill the event table in the
// display tables.
bool hasItemColumns(std::int32_t mode) { return mode == kModeUnreal; }

}  // namespace vor
