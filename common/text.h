// Text helpers both programs use: quoted parts, blank trimming, upper case
// and the neutralising of HTML brackets. Texts are byte strings; bytes
// 128..255 are passed through unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vor {

// Replaces `text` by its n-th double-quoted part (between the (2n-1)-th and
// the 2n-th double quote). With n <= 0 the text is unchanged; with fewer than
// 2n double quotes the two error lines are printed (Print, to the installed
// console) and the text is unchanged.
std::string& ripStringinQuotes(std::string& text, std::int32_t n);

// Removes leading and trailing blanks (character 32 only; tabs stay).
std::string& stripspaces(std::string& text);
std::string_view stripspaces(std::string_view text);

// 'a'..'z' become 'A'..'Z'; every other byte stays.
std::string& UPPER(std::string& text);

// '<' becomes '[' and '>' becomes ']'.
std::string& HTMLfilter(std::string& text);

// The leading decimal number of a text as the C library's strtol reads it
// (blanks, an optional sign, digits); 0 when there is none. Values beyond the
// 32-bit range saturate.
std::int32_t leadingLong(std::string_view text);

}  // namespace vor
