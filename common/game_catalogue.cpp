// The 48 game modes: command-line switch, display name and the 13 availability
// flags of the meta log columns. Both programs compile this one catalogue, so
// the game name a meta log starts with always matches on both sides.
#include "common/game_catalogue.h"

namespace vor {

const char* const gameopt[kGameModes] = {
    "-u",  // 0
    "-hl",  // 1
    "-q2",  // 2
    "-ra2",  // 3
    "-sin",  // 4
    "-hr2",  // 5
    "-tfc",  // 6
    "-q3t",  // 7
    "-cs",  // 8
    "-oz",  // 9
    "-tf",  // 10
    "-kp",  // 11
    "-aq2",  // 12
    "-hx2",  // 13
    "-ut",  // 14
    "-wie",  // 15
    "-q3a",  // 16
    "-opf",  // 17
    "-dk",  // 18
    "-v",  // 19
    "-wfa",  // 20
    "-wq2",  // 21
    "-ci",  // 22
    "-qw",  // 23
    "-t",  // 24
    "-wl",  // 25
    "-fa",  // 26
    "-flf",  // 27
    "-dmc",  // 28
    "-si",  // 29
    "-urb",  // 30
    "-ea",  // 31
    "-to",  // 32
    "-inf",  // 33
    "-cut",  // 34
    "-gw",  // 35
    "-t2",  // 36
    "-wod",  // 37
    "-sf",  // 38
    "-q3r",  // 39
    "-sup",  // 40
    "-pka",  // 41
    "-hh3",  // 42
    "-tc",  // 43
    "-aqs",  // 44
    "-tfa",  // 45
    "-utf",  // 46
    "-cse",  // 47
};

const char* const game[kGameModes] = {
    "Unreal",  // 0
    "Half-Life",  // 1
    "Quake II/Lithium II",  // 2
    "Rocket Arena II",  // 3
    "SIN",  // 4
    "Heretic II",  // 5
    "Half-Life Team Fortress Classic",  // 6
    "Quake 3 Test",  // 7
    "Half-Life Counter-Strike",  // 8
    "Half-Life OZ",  // 9
    "Quake Team Fortress",  // 10
    "Kingpin",  // 11
    "Action Quake II",  // 12
    "Hexen II",  // 13
    "Unreal Tournament",  // 14
    "Half-Life War In Europe",  // 15
    "Quake III Arena",  // 16
    "Opposing Force",  // 17
    "Daikatana",  // 18
    "Start Trek Voyager Elite Force",  // 19
    "Weapons Factory Arena",  // 20
    "Weapons Factory Quake II",  // 21
    "Half-Life Cold Ice",  // 22
    "QuakeWorld",  // 23
    "Tribes",  // 24
    "Half-Life Wasteland",  // 25
    "Half-Life Firearms",  // 26
    "Half-Life FrontLine Force",  // 27
    "Half-Life Deathmatch Classic",  // 28
    "Half-Life Science and Industry",  // 29
    "Urban Terror for Q3A",  // 30
    "Eternal Arena for Q3A",  // 31
    "Tactical Ops for UT",  // 32
    "Infiltration for UT",  // 33
    "Chaos UT",  // 34
    "Half-Life Global Warfare",  // 35
    "Tribes 2",  // 36
    "Weapons of Destruction for Q2",  // 37
    "Strike Force for UT",  // 38
    "Rail Arena for Q3A",  // 39
    "Superheroes for Q3A",  // 40
    "PainKeep Arena for Q3A",  // 41
    "HeadHunters III for Q3A",  // 42
    "True Combat for Q3A",  // 43
    "Action Quake II ($illy edition)",  // 44
    "Half-Life TFC (Azothoth edition)",  // 45
    "Unreal Tournament (French edition)",  // 46
    "Half-Life Counter-Strike (Enhanced)",  // 47
};

const std::int32_t metadata[kGameModes][kMetaFlags] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 0 -u
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 1 -hl
    {0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 2 -q2
    {0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 3 -ra2
    {0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 4 -sin
    {0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0},  // 5 -hr2
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 6 -tfc
    {0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 7 -q3t
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 8 -cs
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 9 -oz
    {0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 10 -tf
    {0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 11 -kp
    {0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 12 -aq2
    {0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 13 -hx2
    {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},  // 14 -ut
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 15 -wie
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 16 -q3a
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 17 -opf
    {0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 18 -dk
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 19 -v
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 20 -wfa
    {0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 21 -wq2
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 22 -ci
    {0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 23 -qw
    {0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 24 -t
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 25 -wl
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 26 -fa
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 27 -flf
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 28 -dmc
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 29 -si
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 30 -urb
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 31 -ea
    {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},  // 32 -to
    {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},  // 33 -inf
    {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},  // 34 -cut
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 35 -gw
    {0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 36 -t2
    {0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 37 -wod
    {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},  // 38 -sf
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 39 -q3r
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 40 -sup
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 41 -pka
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 42 -hh3
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 43 -tc
    {0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0},  // 44 -aqs
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1},  // 45 -tfa
    {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},  // 46 -utf
    {1, 1, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1},  // 47 -cse
};

const ParserFamily gameFamily[kGameModes] = {
    ParserFamily::kUnreal,  // 0
    ParserFamily::kHalfLife,  // 1
    ParserFamily::kQuake2,  // 2
    ParserFamily::kQuake2,  // 3
    ParserFamily::kQuake2,  // 4
    ParserFamily::kHeretic2,  // 5
    ParserFamily::kHalfLife,  // 6
    ParserFamily::kQuake2,  // 7
    ParserFamily::kHalfLife,  // 8
    ParserFamily::kHalfLife,  // 9
    ParserFamily::kQuake2,  // 10
    ParserFamily::kQuake2,  // 11
    ParserFamily::kQuake2,  // 12
    ParserFamily::kQuake2,  // 13
    ParserFamily::kNgStats,  // 14
    ParserFamily::kHalfLife,  // 15
    ParserFamily::kQuake3,  // 16
    ParserFamily::kHalfLife,  // 17
    ParserFamily::kQuake2,  // 18
    ParserFamily::kQuake3,  // 19
    ParserFamily::kQuake3,  // 20
    ParserFamily::kQuake2,  // 21
    ParserFamily::kHalfLife,  // 22
    ParserFamily::kQuakeWorld,  // 23
    ParserFamily::kTribes,  // 24
    ParserFamily::kHalfLife,  // 25
    ParserFamily::kHalfLife,  // 26
    ParserFamily::kHalfLife,  // 27
    ParserFamily::kHalfLife,  // 28
    ParserFamily::kHalfLife,  // 29
    ParserFamily::kQuake3,  // 30
    ParserFamily::kQuake3,  // 31
    ParserFamily::kNgStats,  // 32
    ParserFamily::kNgStats,  // 33
    ParserFamily::kNgStats,  // 34
    ParserFamily::kHalfLife,  // 35
    ParserFamily::kQuake2,  // 36
    ParserFamily::kQuake2,  // 37
    ParserFamily::kNgStats,  // 38
    ParserFamily::kQuake3,  // 39
    ParserFamily::kQuake3,  // 40
    ParserFamily::kQuake3,  // 41
    ParserFamily::kQuake3,  // 42
    ParserFamily::kQuake3,  // 43
    ParserFamily::kQuake2,  // 44
    ParserFamily::kHalfLife,  // 45
    ParserFamily::kNgStats,  // 46
    ParserFamily::kHalfLife,  // 47
};

ParserFamily parserFamilyOf(std::int32_t mode) { return gameFamily[mode]; }

bool hasEvents(std::int32_t mode) { return mode == kModeTfcAzothoth || mode == kModeCounterStrikeEnhanced; }

bool hasRoles(std::int32_t mode) { return hasEvents(mode); }

bool hasItemColumns(std::int32_t mode) { return mode == kModeUnreal; }

}  // namespace vor
