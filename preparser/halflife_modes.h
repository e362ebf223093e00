// How the game modes of the Half-Life family differ: which marker keywords
// they know, how many tags a player name carries, and where a leading bracket
// group is taken off a name.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorprep {

struct HalfLifeMode {
  std::int32_t gameMode = -1;
  // Marker keywords, tried in this order (first entries of the long set, or
  // the short set of log start and map change).
  std::span<const std::string_view> keywords{};
  bool shortKeywordSet = false;   // such modes echo "Loading map" lines
  std::int32_t tagsCut = 3;       // tags behind a name: <user id><network id><team>
  bool fragBracket = false;       // leading "(...)" removed from frag names
  bool suicideBracket = false;    // ... and from suicide names
  bool tracksRoles = false;       // modes 45 and 47: roles, teams and events
};

// The traits of Half-Life family mode `gameMode`; a mode outside the family
// gets traits with an empty keyword set.
const HalfLifeMode& halfLifeMode(std::int32_t gameMode);

// Cleans a quoted name with three tags: the tags cut, '<' and '>' turned into
// '[' and ']', blanks trimmed, a leading "(...)" group removed.
void cleanThreeTagName(std::string& name);

// Marker keywords (indexes into the keyword set).
inline constexpr std::string_view kLogStarted = "Log file started ";
inline constexpr std::string_view kLoadingMap = "Loading map ";
inline constexpr std::string_view kChangedRole = " changed role to \"";
inline constexpr std::string_view kChangedName = " changed name to \"";
inline constexpr std::string_view kServerSay = "Server say ";

}  // namespace vorprep
