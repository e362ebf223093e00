// Small helpers of the statistics generator: in-place text edits for reading
// the meta log and configuration files, the name comparison behind player
// numbering, exchange sorts, and sums and extremes over counts.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/text.h"
#include "statsgen/stats/exchange_sort.h"

namespace vortally {

// --- Texts ---------------------------------------------------------------

// A..Z become a..z in place (bytes above 127 stay); returns the text.
std::string& LOWER(std::string& text);
// A text of n blanks (empty for n <= 0).
std::string SPACE(std::int32_t n);
// 1 when the text holds only blanks and tabs (also when empty), else 0.
std::int32_t onlyTABSPACE(std::string_view text);
// Drops one trailing "\n", then one trailing "\r"; returns the text.
std::string& remove_CRLF(std::string& text);
// The part after the first c, or the whole text when c does not occur.
std::string_view presnipstr(std::string_view text, char c);
// The leading decimal number of the part before the first c; 0 when c does
// not occur or that part does not begin with a number.
std::int32_t pregrablong(std::string_view text, char c);
// Byte comparison of the lower-cased texts: negative, 0 or positive.
int qsortCompare(std::string_view a, std::string_view b);

// Leading decimal number of a text as the C library reads it (blanks, an
// optional sign, digits); 0 when there is none. Out-of-range values saturate.
using vor::leadingLong;

// The n-th double-quoted part of `text` (vor::ripStringinQuotes); its error
// lines go to the console.
std::string& ripStringinQuotes(std::string& text, std::int32_t n);

// The shared text routines: blank trimming, upper case.
using vor::stripspaces;
using vor::UPPER;

// --- Counts --------------------------------------------------------------

// Sum of the first n values (0 for n <= 0).
std::int32_t SUM(std::span<const std::int32_t> values, std::int32_t n);
// The largest of start and the first n values.
std::int32_t MAX(std::span<const std::int32_t> values, std::int32_t n, std::int32_t start);

// Scans cell matrix[j][i] for i < cols (outer) and j < rows (inner), from
// a = start. Modes: 0 largest cell; 1 smallest off-diagonal cell; 2 largest
// diagonal cell; 3 smallest diagonal cell; 4 largest off-diagonal difference
// m[j][i] - m[i][j]; 5 smallest such difference. Other modes return start.
template <class Matrix>
std::int32_t MAX2D(const Matrix& matrix, std::int32_t rows, std::int32_t cols,
                   std::int32_t start, std::int32_t mode) {
  std::int32_t a = start;
  if (mode < 0 || mode > 5) return start;
  for (std::int32_t i = 0; i < cols; ++i) {
    for (std::int32_t j = 0; j < rows; ++j) {
      const std::int32_t v = matrix[j][i];
      const bool diagonal = (i == j);
      switch (mode) {
        case 0: if (v > a) a = v; break;
        case 1: if (!diagonal && v < a) a = v; break;
        case 2: if (diagonal && v > a) a = v; break;
        case 3: if (diagonal && v < a) a = v; break;
        case 4: if (!diagonal && v - matrix[i][j] > a) a = v - matrix[i][j]; break;
        case 5: if (!diagonal && v - matrix[i][j] < a) a = v - matrix[i][j]; break;
      }
    }
  }
  return a;
}

// Exchange sort of two parallel arrays by key, largest first: for each p,
// every later q is swapped with p when keys[p] < keys[q]. Returns keys[0]
// (a zero key when n <= 0).
template <class Keys, class Values>
auto MaxSort(Keys& keys, Values& values, std::int32_t n) {
  using std::swap;
  using Key = std::remove_cvref_t<decltype(keys[0])>;
  if (n <= 0) return Key{};
  for (std::int32_t p = 0; p < n; ++p) {
    for (std::int32_t q = p + 1; q < n; ++q) {
      if (keys[p] < keys[q]) {
        swap(keys[p], keys[q]);
        swap(values[p], values[q]);
      }
    }
  }
  return Key(keys[0]);
}

// Exchange sort of n row pointers by the count in `column`, largest first
// (same scheme as MaxSort; the pointers move, not the rows). Returns n.
// The order comes from exchangeSortOrder, which gives the scheme's result,
// ties included, without its quadratic cost.
template <class Rows>
std::int32_t SortDataArray(std::int32_t column, Rows& rows, std::int32_t n) {
  if (n <= 1) return n;
  using Key = std::remove_cvref_t<decltype(rows[0][column])>;
  using Row = std::remove_cvref_t<decltype(rows[0])>;
  std::vector<Key> keys(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) keys[static_cast<std::size_t>(i)] = rows[i][column];
  const std::vector<std::int32_t> order = exchangeSortOrder(keys);
  std::vector<Row> sorted(static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k < n; ++k) sorted[static_cast<std::size_t>(k)] = rows[order[k]];
  for (std::int32_t k = 0; k < n; ++k) rows[k] = sorted[static_cast<std::size_t>(k)];
  return n;
}

}  // namespace vortally
