// Vorprep's in-place clean-up of names and log lines: the 31-character name
// cut, brackets, tags, quotes, line ends and the colour codes of the game
// engines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorprep {

inline constexpr std::size_t kMaxNameLength = 31;

// Cuts a name of 32 or more characters to 31, with a warning. A UTF-8 name
// is cut back to its last whole character within the 31.
std::string& cutoff31(std::string& name);

// "(...)rest" becomes "rest" when the text begins with '(' and has a ')'.
std::string& removepreBracket(std::string& text);

// Ends the text before its n-th '<' counted from the end (before its first
// '<' when it has fewer than n). n <= 0 or no '<': unchanged.
std::string& postfixCut(std::string& text, std::int32_t n);

// Removes every zero byte among the first `count` bytes of `buffer`, moving
// the others forward; the bytes after the last moved one stay as they were.
// Returns `buffer`.
char* RipOutTheZeroBytes(char* buffer, std::size_t count);
// The same for a whole string, which shrinks to the kept bytes.
std::string& RipOutTheZeroBytes(std::string& bytes);

// Removes every ESC (27) with the character after it.
std::string& removeq3ColorNames(std::string& text);

// Removes every '^' followed by '0'..'7', with that digit.
std::string& removeq3aColorNames(std::string& text);

// Maps the QuakeWorld character set to plain characters, one for one.
std::string& removeq1ColorNames(std::string& text);

// Removes the earlier of the last two double quotes and the final character.
std::string& removeQuotesFromLastWord(std::string& text);

// Puts double quotes around the text after its last blank.
std::string& addQuotesToLastWord(std::string& text);

// Removes leading and trailing double quotes.
std::string& stripQuotes(std::string& text);
std::string_view stripQuotes(std::string_view text);

// Removes the line end (LF, or CR LF) and, with a non-empty `tail`, as many
// characters before it as `tail` has (they are not compared).
std::string& ripStringfromEOL(std::string& text, std::string_view tail);

}  // namespace vorprep
