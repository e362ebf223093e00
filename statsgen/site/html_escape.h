// HTML escaping of texts that come from players (player and map names): they
// may hold markup characters, and must reach a page as plain text. Texts from
// the operator's templates and configuration are written as they stand.
//
// Pages are ISO-8859-1. A name in UTF-8 (well-formed, not plain ASCII) is
// written as its characters: U+00A0..U+00FF as the Latin-1 byte, every other
// non-ASCII character as a numeric character reference ("&#1048;"). Any
// other name is Latin-1 and its bytes are written unchanged.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace vortally {

// Returns `text` with &, <, >, " and ' replaced by &amp; &lt; &gt; &quot;
// &#39;, and a UTF-8 name's characters written for a Latin-1 page.
std::string HtmlEscape(std::string_view text);

// Writes HtmlEscape(text) to `out` without building the whole copy.
void WriteHtmlEscaped(std::FILE* out, std::string_view text);

}  // namespace vortally
