// Reading quoted parts and player tags of Half-Life lines.
#include "preparser/halflife_names.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/text.h"

namespace vorprep {

namespace {

bool isWholeNumber(std::string_view text) {
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Does `text` end with `tags` tags, the first of them a whole number, each
// free of '<', '>' and '"'?
bool endsWithTags(std::string_view text, std::int32_t tags) {
  std::string_view first;
  for (std::int32_t t = 0; t < tags; ++t) {
    if (text.empty() || text.back() != '>') return false;
    const std::size_t open = text.rfind('<');
    if (open == std::string_view::npos) return false;
    const std::string_view inside = text.substr(open + 1, text.size() - open - 2);
    if (inside.find_first_of("<>\"") != std::string_view::npos) return false;
    first = inside;
    text = text.substr(0, open);
  }
  return isWholeNumber(first);
}

// A quote that closes a part is followed by a blank, ')' or the line end.
bool closesPart(const std::string& line, std::size_t quote) {
  return quote + 1 >= line.size() || line[quote + 1] == ' ' || line[quote + 1] == ')';
}

struct Part {
  std::size_t open;
  std::size_t close;
};

// The quoted parts of `line`; `extended` tells whether a name holding quotes
// was read.
std::vector<Part> quotedParts(const std::string& line, std::int32_t tags, bool& extended) {
  std::vector<Part> parts;
  extended = false;
  std::size_t open = line.find('"');
  while (open != std::string::npos) {
    std::size_t close = line.find('"', open + 1);
    if (close == std::string::npos) break;
    if (tags > 0 && !closesPart(line, close) &&
        !endsWithTags(std::string_view(line).substr(open + 1, close - open - 1), tags)) {
      // A name holding quotes, when a tag tail closes it further on.
      for (std::size_t end = line.find(">\"", close); end != std::string::npos; end = line.find(">\"", end + 1)) {
        if (endsWithTags(std::string_view(line).substr(open + 1, end - open), tags)) {
          close = end + 1;
          extended = true;
          break;
        }
      }
    }
    parts.push_back(Part{open, close});
    open = line.find('"', close + 1);
  }
  return parts;
}

}  // namespace

std::string hl_quotedPart(const std::string& line, std::int32_t n, std::int32_t tags) {
  bool extended = false;
  const std::vector<Part> parts = quotedParts(line, tags, extended);
  if (!extended || n <= 0 || static_cast<std::size_t>(n) > parts.size()) {
    std::string part = line;
    vor::ripStringinQuotes(part, n);
    return part;
  }
  const Part& p = parts[static_cast<std::size_t>(n - 1)];
  return line.substr(p.open + 1, p.close - p.open - 1);
}

std::int32_t hl_quoteCount(const std::string& line, std::int32_t tags) {
  const auto all = static_cast<std::int32_t>(std::count(line.begin(), line.end(), '"'));
  bool extended = false;
  const std::vector<Part> parts = quotedParts(line, tags, extended);
  if (!extended) return all;
  // The quotes of the parts, and a last one that opens none.
  const std::size_t afterLast = parts.empty() ? 0 : parts.back().close + 1;
  const bool dangling = line.find('"', afterLast) != std::string::npos;
  return static_cast<std::int32_t>(2 * parts.size()) + (dangling ? 1 : 0);
}

PlayerTags hl_playerTags(std::string_view rawName) {
  PlayerTags tags;
  std::string_view text = rawName;
  std::string_view found[3];
  int seen = 0;
  while (seen < 3 && !text.empty() && text.back() == '>') {
    // memrchr: the tags are read for every player of every line.
    const void* at = memrchr(text.data(), '<', text.size());
    if (at == nullptr) break;
    const auto open = static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
    found[seen++] = text.substr(open + 1, text.size() - open - 2);
    text = text.substr(0, open);
  }
  if (seen == 3 && isWholeNumber(found[2])) {
    tags.uid = found[2];
    tags.id = found[1];
    tags.complete = true;
  }
  return tags;
}

}  // namespace vorprep
