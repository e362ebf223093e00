// Text edits, the player name comparison and the count helpers of Vortally.
#include "statsgen/input/helpers.h"

#include <algorithm>
#include <cstdio>


namespace vortally {
namespace {
// Lowers only ASCII A..Z, independent of the locale. All other bytes, including those above 127,
// pass unchanged.
inline unsigned char lowerByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}
}  // namespace

std::string& LOWER(std::string& text) {
  for (char& c : text) c = static_cast<char>(lowerByte(static_cast<unsigned char>(c)));
  return text;
}

// A negative n is treated as zero rather than converted to a huge size.
std::string SPACE(std::int32_t n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' '); }

std::int32_t onlyTABSPACE(std::string_view text) {
  for (char c : text) {
    if (c != ' ' && c != '\t') return 0;
  }
  return 1;
}

std::string& remove_CRLF(std::string& text) {
  // The \n goes before the \r so that a "\r\n" ending loses both. "abc\n\r" only loses its \r.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

std::string_view presnipstr(std::string_view text, char c) {
  const size_t at = text.find(c);
  // Returns everything after the first c, so "a=b=c" with '=' gives "b=c".
  return at == std::string_view::npos ? text : text.substr(at + 1);
}

std::int32_t pregrablong(std::string_view text, char c) {
  const size_t at = text.find(c);
  // Reads only the part before c, so "12:30" with ':' gives 12.
  return at == std::string_view::npos ? 0 : leadingLong(text.substr(0, at));
}

int qsortCompare(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int ca = lowerByte(static_cast<unsigned char>(a[i]));
    const int cb = lowerByte(static_cast<unsigned char>(b[i]));
    // The comparison is case-folded, so "Bob" and "bob" compare equal. When one text is a prefix
    // of the other, the shorter one comes first.
    if (ca != cb) return ca - cb;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string& ripStringinQuotes(std::string& text, std::int32_t n) { return vor::ripStringinQuotes(text, n); }

std::int32_t SUM(std::span<const std::int32_t> values, std::int32_t n) {
  std::int32_t sum = 0;
  // An n beyond the span's size is cut to that size, so no value past the end is read.
  const size_t count = n > 0 ? std::min(values.size(), static_cast<size_t>(n)) : 0;
  for (size_t i = 0; i < count; ++i) sum += values[i];
  return sum;
}

std::int32_t MAX(std::span<const std::int32_t> values, std::int32_t n, std::int32_t start) {
  std::int32_t a = start;
  const size_t count = n > 0 ? std::min(values.size(), static_cast<size_t>(n)) : 0;
  for (size_t i = 0; i < count; ++i) {
    if (values[i] > a) a = values[i];
  }
  return a;
}

}  // namespace vortally
