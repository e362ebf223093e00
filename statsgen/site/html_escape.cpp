// HTML escaping of player-supplied texts.
#include "statsgen/site/html_escape.h"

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

}  // namespace

std::string HtmlEscape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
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
