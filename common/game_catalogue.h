// The game catalogue: 48 game modes indexed 0..47, with parallel tables of
// switches, display names and meta log availability flags.
#pragma once

#include <cstdint>

namespace vor {

inline constexpr int kGameModes = 48;
inline constexpr int kMetaFlags = 13;

// Log dialects; each is handled by one parser family in Vorprep.
enum class ParserFamily { kUnreal, kHalfLife, kQuake2, kQuake3, kNgStats, kQuakeWorld, kTribes, kHeretic2 };

extern const char* const gameopt[kGameModes];                  // "-hl", "-q3a", ...
extern const char* const game[kGameModes];                     // display names
extern const std::int32_t metadata[kGameModes][kMetaFlags];    // flag k: column k carries data
extern const ParserFamily gameFamily[kGameModes];

}  // namespace vor
