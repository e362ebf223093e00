// Player names come in two encodings: today's servers write UTF-8, old logs
// Latin-1. A name is taken as UTF-8 when all of it is well-formed UTF-8;
// otherwise every byte is a Latin-1 character. Pure ASCII is both.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vor {

// True when `text` is well-formed UTF-8: no stray continuation bytes, no
// truncated sequences, no overlong forms, no surrogates, nothing above
// U+10FFFF. The empty text and pure ASCII are well-formed.
bool IsUtf8(std::string_view text);

// True when `text` is well-formed UTF-8 with at least one byte >= 128, i.e.
// a name the player wrote in UTF-8 and that is not plain ASCII.
bool IsUtf8Name(std::string_view text);

// The length to which `text` is cut to hold at most `limit` bytes: `limit`
// itself, moved back to the start of a character when the text is
// well-formed UTF-8 and the cut would fall inside a character. A text of at
// most `limit` bytes keeps its length.
std::size_t Utf8CutLength(std::string_view text, std::size_t limit);

// Calls `visit(codePoint)` for each character of `text`: the UTF-8
// characters when IsUtf8(text), else each byte as a Latin-1 character.
template <typename Visit>
void ForEachCharacter(std::string_view text, Visit&& visit);

// Appends the UTF-8 form of `codePoint` (at most U+10FFFF) to `out`.
void AppendUtf8(std::string& out, char32_t codePoint);

// `text` in UTF-8: unchanged when well-formed UTF-8, else converted from
// Latin-1 as a browser reads a page declared ISO-8859-1 (bytes 0x80..0x9F
// as their Windows-1252 characters), so that the text matches the page.
std::string ToUtf8(std::string_view text);

namespace utf8_detail {
// Length of the well-formed sequence starting at `text[i]`, or 0 when the
// bytes there do not start one.
std::size_t SequenceLength(std::string_view text, std::size_t i);
// The code point of a well-formed sequence of `length` bytes at `text[i]`.
char32_t Decode(std::string_view text, std::size_t i, std::size_t length);
}  // namespace utf8_detail

template <typename Visit>
void ForEachCharacter(std::string_view text, Visit&& visit) {
  if (!IsUtf8(text)) {
    for (char c : text) visit(static_cast<char32_t>(static_cast<unsigned char>(c)));
    return;
  }
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = utf8_detail::SequenceLength(text, i);
    visit(utf8_detail::Decode(text, i, length));
    i += length;
  }
}

}  // namespace vor
