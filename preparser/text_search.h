// A substring search for log lines, tuned for the texts the parsers look
// for, which often begin with a blank or a double quote; and a byte count
// for whole blocks of text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorprep {

// Position of the first occurrence of `text` in `line` at or after `from`,
// or std::string::npos; the same result as line.find(text, from).
std::size_t findText(std::string_view line, std::string_view text, std::size_t from = 0);

// Position of the last occurrence of `text` in `line`, or std::string::npos;
// the same result as line.rfind(text), found by a byte search backwards.
std::size_t findLastText(std::string_view line, std::string_view text);

// How many times `byte` stands in `text`; the same result as std::count,
// counted in byte-wide lanes that compilers turn into vector code.
std::size_t countByte(std::string_view text, char byte);

inline bool containsText(std::string_view line, std::string_view text) {
  return findText(line, text) != std::string::npos;
}

}  // namespace vorprep
