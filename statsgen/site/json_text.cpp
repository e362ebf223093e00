// JSON string literals safe for a script element.
#include "statsgen/site/json_text.h"

#include <cstdio>

#include "common/utf8.h"

namespace vortally {

namespace {

// The escape of a byte below 0x80, or nullptr when it stands for itself.
// `spelled` holds the \u00XX form of a control character.
const char* EscapeFor(char c, char (&spelled)[7]) {
  switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\b': return "\\b";
    case '\f': return "\\f";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    case '<': return "\\u003c";
    case '>': return "\\u003e";
    case '&': return "\\u0026";
    default: break;
  }
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20) return nullptr;
  std::snprintf(spelled, sizeof spelled, "\\u%04x", static_cast<unsigned>(byte));
  return spelled;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  const std::string utf8 = vor::ToUtf8(text);
  const std::string_view s(utf8);
  char spelled[7];
  out += '"';
  for (std::size_t i = 0; i < s.size(); ++i) {
    // U+2028 and U+2029 are E2 80 A8 and E2 80 A9.
    if (s.compare(i, 2, "\xE2\x80") == 0 && i + 2 < s.size() &&
        (s[i + 2] == '\xA8' || s[i + 2] == '\xA9')) {
      out += s[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
      i += 2;
      continue;
    }
    if (const char* escape = EscapeFor(s[i], spelled)) {
      out += escape;
    } else {
      out += s[i];
    }
  }
  out += '"';
}

}  // namespace vortally
