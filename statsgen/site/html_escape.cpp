// HTML escaping of player-supplied texts.
#include "statsgen/site/html_escape.h"

#include <cstdint>

#include "common/utf8.h"

namespace vortally {

namespace {

// The entity for a markup byte, or nullptr when the byte stands for itself.
const char* EntityFor(char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&#39;";
    default: return nullptr;
  }
}

// One character of a UTF-8 name as it stands in a Latin-1 page: the Latin-1
// letters as their byte, everything else above ASCII (including the C1
// controls U+0080..U+009F, which browsers would read as Windows letters) as
// a reference.
void AppendCharacter(std::string& out, char32_t c) {
  if (c < 0x80) {
    const char byte = static_cast<char>(c);
    if (const char* entity = EntityFor(byte)) {
      out += entity;
    } else {
      out += byte;
    }
  } else if (c >= 0xA0 && c <= 0xFF) {
    out += static_cast<char>(c);
  } else {
    out += "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ';';
  }
}

}  // namespace

std::string HtmlEscape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  if (vor::IsUtf8Name(text)) {
    vor::ForEachCharacter(text, [&](char32_t c) { AppendCharacter(escaped, c); });
    return escaped;
  }
  for (char c : text) {
    if (const char* entity = EntityFor(c)) {
      escaped += entity;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

void WriteHtmlEscaped(std::FILE* out, std::string_view text) {
  if (vor::IsUtf8Name(text)) {
    const std::string escaped = HtmlEscape(text);
    std::fwrite(escaped.data(), 1, escaped.size(), out);
    return;
  }
  std::size_t plain = 0;  // start of the run of bytes not yet written
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* entity = EntityFor(text[i]);
    if (entity == nullptr) continue;
    std::fwrite(text.data() + plain, 1, i - plain, out);
    std::fputs(entity, out);
    plain = i + 1;
  }
  std::fwrite(text.data() + plain, 1, text.size() - plain, out);
}

}  // namespace vortally
