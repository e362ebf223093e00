// Substring search anchored on a rare character of the text.
#include "preparser/text_search.h"

#include <cstring>

namespace vorprep {

std::size_t findText(std::string_view line, std::string_view text, std::size_t from) {
  if (from > line.size() || text.size() > line.size() - from) return std::string::npos;
  if (text.empty()) return from;
  // Blanks and double quotes stand many times in every log line; searching
  // for the first other character of the text tries far fewer places.
  std::size_t anchor = 0;
  while (anchor + 1 < text.size() && (text[anchor] == ' ' || text[anchor] == '"')) ++anchor;
  const char* const begin = line.data();
  const char* const lastAnchor = begin + (line.size() - text.size()) + anchor;
  const char* scan = begin + from + anchor;
  while (scan <= lastAnchor) {
    const void* hit = std::memchr(scan, text[anchor], static_cast<std::size_t>(lastAnchor - scan) + 1);
    if (hit == nullptr) break;
    const char* start = static_cast<const char*>(hit) - anchor;
    if (std::memcmp(start, text.data(), text.size()) == 0)
      return static_cast<std::size_t>(start - begin);
    scan = static_cast<const char*>(hit) + 1;
  }
  return std::string::npos;
}

std::size_t findLastText(std::string_view line, std::string_view text) {
  if (text.size() > line.size()) return std::string::npos;
  if (text.empty()) return line.size();
  std::size_t anchor = 0;
  while (anchor + 1 < text.size() && (text[anchor] == ' ' || text[anchor] == '"')) ++anchor;
  const char* const begin = line.data();
  const char* const firstAnchor = begin + anchor;
  // One past the last place the anchor may stand at.
  const char* end = begin + (line.size() - text.size()) + anchor + 1;
  while (end > firstAnchor) {
    const void* hit = memrchr(firstAnchor, text[anchor], static_cast<std::size_t>(end - firstAnchor));
    if (hit == nullptr) break;
    const char* start = static_cast<const char*>(hit) - anchor;
    if (std::memcmp(start, text.data(), text.size()) == 0)
      return static_cast<std::size_t>(start - begin);
    end = static_cast<const char*>(hit);
  }
  return std::string::npos;
}

}  // namespace vorprep
