// Player texts of Half-Life lines. A player stands in a line as
// "Name<uid><id><team>" (fewer tags in some modes); the name itself may hold
// double quotes and '<', so a quoted part is read up to the tag tail that
// closes it rather than to the next double quote.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorprep {

// The text of quoted part `n` (from 1) of `line`. A part whose first closing
// double quote is followed by a name character (not a blank, ')' or the line
// end) is a name holding quotes: it reaches to the first double quote after
// it that is preceded by a tail of `tags` tags ("<12><STEAM_0:1:2><CT>", the
// first tag a whole number). Lines without such a name are read as before,
// by counting quotes (vor::ripStringinQuotes, with its error message).
std::string hl_quotedPart(const std::string& line, std::int32_t n, std::int32_t tags);

// The number of double quotes of `line` that open or close a quoted part;
// the quotes inside a name read as above do not count.
std::int32_t hl_quoteCount(const std::string& line, std::int32_t tags);

// The tags at the end of a player text "Name<uid><id><team>".
struct PlayerTags {
  std::string_view uid;   // the user id (a whole number), empty when missing
  std::string_view id;    // the network id: STEAM_0:1:2, BOT, STEAM_ID_LAN, ...
  bool complete = false;  // all three tags are there
};
PlayerTags hl_playerTags(std::string_view rawName);

}  // namespace vorprep
