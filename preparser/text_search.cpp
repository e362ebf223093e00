// Substring search anchored on a rare character of the text.
#include "preparser/text_search.h"

#include <algorithm>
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

std::size_t countByte(std::string_view text, char byte) {
  // 64 counters of one byte each, emptied before any can run over (after
  // 255 rounds of 64 bytes); the loop over the lanes becomes vector
  // compares and subtractions.
  constexpr std::size_t kLanes = 64;
  constexpr std::size_t kRounds = 255;
  std::size_t total = 0;
  const char* at = text.data();
  std::size_t left = text.size();
  while (left >= kLanes) {
    const std::size_t rounds = std::min(kRounds, left / kLanes);
    unsigned char lanes[kLanes] = {};
    for (std::size_t round = 0; round < rounds; ++round, at += kLanes)
      for (std::size_t lane = 0; lane < kLanes; ++lane) lanes[lane] += at[lane] == byte ? 1 : 0;
    for (const unsigned char count : lanes) total += count;
    left -= rounds * kLanes;
  }
  for (; left > 0; --left, ++at) total += *at == byte ? 1 : 0;
  return total;
}

}  // namespace vorprep
