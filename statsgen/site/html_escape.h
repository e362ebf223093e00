// HTML escaping of texts that come from players (player and map names): they
// may hold markup characters, and must reach a page as plain text. Texts from
// the operator's templates and configuration are written as they stand.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace vortally {

// Returns `text` with &, <, >, " and ' replaced by &amp; &lt; &gt; &quot;
// &#39;. Every other byte (Latin-1 letters included) is kept unchanged.
std::string HtmlEscape(std::string_view text);

// Writes HtmlEscape(text) to `out` without building the whole copy.
void WriteHtmlEscaped(std::FILE* out, std::string_view text);

}  // namespace vortally
