// JSON string literals of texts that come from players. The literal may end
// up inside a <script> element, so it never holds <, > or & as themselves.
#pragma once

#include <string>
#include <string_view>

namespace vortally {

// Appends `text` as a JSON string literal (with its double quotes) to `out`.
// The text is first taken to UTF-8 (a Latin-1 name is converted, see
// vor::ToUtf8). Escaped: " and \ as \" and \\, the control characters as
// \b \f \n \r \t or \u00XX, < > & as \u003c \u003e \u0026, and U+2028 and
// U+2029 (line ends to older script engines) as \u2028 and \u2029.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace vortally
