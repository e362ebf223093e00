// Text helpers shared by Vorprep and Vortally.
#include "common/text.h"

#include <algorithm>

#include "common/console.h"

namespace vor {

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
  if (first == std::string_view::npos) return text.substr(text.size());
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string& stripspaces(std::string& text) {
  const std::size_t last = text.find_last_not_of(' ');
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

}  // namespace vor
