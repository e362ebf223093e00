// How the game modes of the Half-Life family differ, one row per mode: which
// marker keywords they know, how many tags a player name carries, where a
// leading bracket group is taken off a name, whether obituary suffixes are
// also tried quoted, and the role and event rules of the modes with roles.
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
  bool quotedSuffix = false;      // obituary suffixes are also tried with their last word quoted
  // Modes that track roles:
  bool roleIsClass = false;       // the role is the player's class (else his team)
  std::int32_t teamKillEvent = -1;     // the event of a kill within one team
  std::int32_t targetQuote = 3;        // the quoted part naming a two-player event's target
  std::int32_t twoPlayerQuotes = 0;    // quote marks of a two-player event line (0: 6 or 8)
  // One-player event indexes [first, last] (none when first is -1): team
  // results (8 quote marks, the team is the player) and chat lines (a wrong
  // number of quote marks is ignored without a warning).
  std::int32_t teamResultFirst = -1, teamResultLast = -1;
  std::int32_t chatFirst = -1, chatLast = -1;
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
