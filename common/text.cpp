// Text helpers shared by Vorprep and Vortally.
#include "common/text.h"

#include <algorithm>
#include <limits>

#include "common/console.h"

namespace vor {

// Walks to the (2n-1)-th quote with repeated finds and takes the text up to the next quote. For
// example, with `a "x" b "y"` and n = 2, needed is 4, the loop stops on the third quote, and the
// result is `y`.
std::string& ripStringinQuotes(std::string& text, std::int32_t n) {
  if (n <= 0) return text;
  const long quotes = static_cast<long>(std::count(text.begin(), text.end(), '"'));
  const long needed = 2L * n;
  if (quotes < needed) {
    Print("Error: ripStringinQuotes - found %ld \"'s, should be at least %ld!\n", quotes, needed);
    Print("Error: >>>%s<<<\n", text.c_str());
    return text;
  }
  std::size_t open = std::string::npos;
  for (long q = 0; q < needed - 1; ++q) open = text.find('"', open + 1);  // npos + 1 == 0
  const std::size_t close = text.find('"', open + 1);
  text = text.substr(open + 1, close - open - 1);
  return text;
}

std::string_view stripspaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // An empty or all-blank text yields an empty view at its end.
  if (first == std::string_view::npos) return text.substr(text.size());
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string& stripspaces(std::string& text) {
  const std::size_t last = text.find_last_not_of(' ');
  // Trims the tail first. If the text is all blanks, this empties it, and the second erase then
  // finds no position and removes nothing further.
  text.erase(last == std::string::npos ? 0 : last + 1);
  text.erase(0, text.find_first_not_of(' '));  // all blanks: already empty
  return text;
}

std::string& UPPER(std::string& text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string& HTMLfilter(std::string& text) {
  for (char& c : text) {
    if (c == '<') c = '[';
    else if (c == '>') c = ']';
  }
  return text;
}

std::int32_t leadingLong(std::string_view text) {
  // As strtol reads it: white space, an optional sign, digits. Past the
  // int32 range the digits no longer change the (saturated) result.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  std::int64_t value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    if (value <= kLimit) value = value * 10 + (text[at] - '0');
  }
  if (negative) value = -value;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace vor
