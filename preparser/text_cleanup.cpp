// In-place clean-up of names and log lines for the parser families.
#include "preparser/text_cleanup.h"

#include <algorithm>

#include "common/utf8.h"
#include "preparser/console.h"

namespace vorprep {

// Sizes here are bytes, so a 40-byte name is cut to at most 31 bytes and the warning reads "had
// 31<40 chars".
std::string& cutoff31(std::string& name) {
  if (name.size() > kMaxNameLength) {
    const long before = static_cast<long>(name.size());
    name.resize(vor::Utf8CutLength(name, kMaxNameLength));
    Print("Warning: Trimmed name to \"%s\",  had %ld<%ld chars\n", name.c_str(),
          static_cast<long>(kMaxNameLength), before);
  }
  return name;
}

std::string& removepreBracket(std::string& text) {
  if (!text.empty() && text[0] == '(') {
    const std::size_t close = text.find(')');
    if (close != std::string::npos) text.erase(0, close + 1);
  }
  return text;
}

// Scanning from the end stops at the n-th '<': "a<b<c" with n=1 becomes "a<b"; with n=3 only two
// are seen, so cut stays at the first '<' and the result is "a".
std::string& postfixCut(std::string& text, std::int32_t n) {
  if (n <= 0) return text;
  std::size_t cut = std::string::npos;
  std::int32_t seen = 0;
  for (std::size_t i = text.size(); i-- > 0 && seen < n;) {
    if (text[i] == '<') {
      cut = i;
      ++seen;
    }
  }
  if (cut != std::string::npos) text.erase(cut);  // fewer than n: cut is the first '<'
  return text;
}

char* RipOutTheZeroBytes(char* buffer, std::size_t count) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i)
    if (buffer[i] != '\0') buffer[kept++] = buffer[i];
  return buffer;
}

std::string& RipOutTheZeroBytes(std::string& bytes) {
  // Without a branch per byte: the zero bytes of 16-bit text alternate with
  // the others, which no branch predictor could follow.
  char* const data = bytes.data();
  const std::size_t size = bytes.size();
  std::size_t kept = 0;
  // Every byte is written to data[kept], but kept only moves past non-zero ones, so the next byte
  // overwrites a zero: "a\0b\0" becomes "ab".
  for (std::size_t i = 0; i < size; ++i) {
    const char c = data[i];
    data[kept] = c;
    kept += c != '\0' ? 1 : 0;
  }
  bytes.resize(kept);
  return bytes;
}

std::string& removeq3ColorNames(std::string& text) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An ESC as the last character pushes i past the end, so the loop stops with nothing after it
    // kept.
    if (text[i] == '\x1b') {
      ++i;  // the ESC and the character after it
      continue;
    }
    text[kept++] = text[i];
  }
  text.resize(kept);
  return text;
}

std::string& removeq3aColorNames(std::string& text) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bounds check keeps a trailing '^'; "^7x" becomes "x", while "^8x" is unchanged.
    if (text[i] == '^' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7') {
      ++i;
      continue;
    }
    text[kept++] = text[i];
  }
  text.resize(kept);
  return text;
}

namespace {

// One character of the QuakeWorld character set as a plain character.
unsigned char plainQ1Char(unsigned char v) {
  // Values 160..254 return at once as v-128 (193 gives 65). Values 131..159 also lose 128 but fall
  // through to the rules below, so 146 becomes 18 and then '0'.
  if (v >= 131 && v <= 254) {
    const bool wasHigh = v >= 160;
    v = static_cast<unsigned char>(v - 128);
    if (wasHigh) return v;
  }
  if (v >= 1 && v <= 15) return ' ';
  if (v == 16) return '[';
  if (v == 17) return ']';
  if (v == 28) return '.';
  // 255 is outside the 131..254 shift, so it reaches this rule unchanged.
  if (v == 127 || v == 255) return ' ';
  if (v >= 18 && v <= 27) return static_cast<unsigned char>('0' + (v - 18));
  if (v >= 29 && v <= 31) return static_cast<unsigned char>("<=>"[v - 29]);
  if (v >= 128 && v <= 130) return static_cast<unsigned char>("<=>"[v - 128]);
  return v;
}

}  // namespace

// plainQ1Char of every byte value, looked up instead of worked out per byte.
struct PlainQ1Table {
  unsigned char plain[256];
  PlainQ1Table() {
    for (int v = 0; v < 256; ++v) plain[v] = plainQ1Char(static_cast<unsigned char>(v));
  }
};

std::string& removeq1ColorNames(std::string& text) {
  // The static table is built once, on the first call, and each later call is one lookup per byte.
  static const PlainQ1Table table;
  for (char& c : text) c = static_cast<char>(table.plain[static_cast<unsigned char>(c)]);
  return text;
}

std::string& removeQuotesFromLastWord(std::string& text) {
  const std::size_t last = text.rfind('"');
  if (last == std::string::npos || last == 0) return text;
  const std::size_t earlier = text.rfind('"', last - 1);
  if (earlier == std::string::npos) return text;
  // The final character goes first so that `earlier` still points at its quote: `say "hi"` becomes
  // `say hi`.
  text.pop_back();
  text.erase(earlier, 1);
  return text;
}

std::string& addQuotesToLastWord(std::string& text) {
  const std::size_t blank = text.rfind(' ');
  if (blank == std::string::npos) return text;
  // "kill bob" becomes `kill "bob"`; text with no blank is returned unchanged.
  text.insert(blank + 1, 1, '"');
  text.push_back('"');
  return text;
}

std::string_view stripQuotes(std::string_view text) {
  while (!text.empty() && text.back() == '"') text.remove_suffix(1);
  while (!text.empty() && text.front() == '"') text.remove_prefix(1);
  return text;
}

std::string& stripQuotes(std::string& text) {
  const std::string_view kept = stripQuotes(std::string_view(text));
  const std::size_t start = static_cast<std::size_t>(kept.data() - text.data());
  const std::size_t length = kept.size();
  // The tail is erased before the head, because erasing the head first would shift `start +
  // length`; `""ab"` becomes `ab`.
  text.erase(start + length);
  text.erase(0, start);
  return text;
}

std::string& ripStringfromEOL(std::string& text, std::string_view tail) {
  const std::size_t length = text.size();
  if (length == 0) return text;
  // e counts the line end: 1 for "\n", 2 for "\r\n".
  std::size_t e = text[length - 1] == '\n' ? 1 : 0;
  if (length >= 2 && text[length - 2] == '\r') ++e;
  if (tail.empty()) {
    if (e > 0) text.erase(length - e);
  } else if (length - e >= tail.size()) {
    text.erase(length - e - tail.size());
  }
  return text;
}

}  // namespace vorprep
