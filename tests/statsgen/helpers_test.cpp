// Text edits, the name comparison, the exchange sorts and the count helpers.
#include "statsgen/input/helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vortally {
namespace {

TEST(TextHelpers, RemoveLineEnd) {
  const struct { const char* in; const char* out; } cases[] = {
      {"abc\r\n", "abc"}, {"abc\n\r", "abc\n"}, {"\r", ""}, {"", ""}, {"abc", "abc"}, {"a\n\n", "a\n"},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    EXPECT_EQ(remove_CRLF(text), c.out) << c.in;
  }
}

TEST(TextHelpers, LowerOnlyTouchesAsciiLetters) {
  std::string text = "AbZ\xC4\xE4[@]";
  EXPECT_EQ(LOWER(text), "abz\xC4\xE4[@]");
}

TEST(TextHelpers, BlanksAndTabs) {
  EXPECT_EQ(onlyTABSPACE(""), 1);
  EXPECT_EQ(onlyTABSPACE(" \t \t"), 1);
  EXPECT_EQ(onlyTABSPACE(" \t.\t"), 0);
  EXPECT_EQ(SPACE(3), "   ");
  EXPECT_EQ(SPACE(0), "");
}

TEST(TextHelpers, MapTextSplitting) {
  EXPECT_EQ(presnipstr("12@q2dm1", '@'), "q2dm1");
  EXPECT_EQ(pregrablong("12@q2dm1", '@'), 12);
  EXPECT_EQ(presnipstr("q2dm1", '@'), "q2dm1");
  EXPECT_EQ(pregrablong("q2dm1", '@'), 0);
  EXPECT_EQ(pregrablong("Bob@dm1", '@'), 0);
  EXPECT_EQ(presnipstr("3@a@b", '@'), "a@b");
  EXPECT_EQ(pregrablong("-4@x", '@'), -4);
}

TEST(TextHelpers, LeadingNumbers) {
  const struct { const char* in; std::int32_t value; } cases[] = {
      {"42", 42}, {"  -5x", -5}, {"+7", 7}, {"abc", 0}, {"", 0}, {"12 34", 12},
      {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
      // The int32 edges, one past them, and digits far beyond any range.
      {"2147483647", 2147483647}, {"2147483648", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"-2147483649", -2147483647 - 1}, {"123456789012345678901234567890", 2147483647},
      {"000000000000000000000012", 12}, {"-0", 0},
      // White space as the C library knows it; one sign only; base 10 only.
      {"\v\f\r 9", 9}, {"+-5", 0}, {"-", 0}, {"0x1F", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(leadingLong(c.in), c.value) << c.in;
}

TEST(TextHelpers, NameComparison) {
  EXPECT_EQ(qsortCompare("abc", "ABC"), 0);
  EXPECT_LT(qsortCompare("abc", "abd"), 0);
  EXPECT_GT(qsortCompare("Zed", "alf"), 0);
  EXPECT_LT(qsortCompare("ab", "abc"), 0);
  // Only A..Z are lower-cased: '[' keeps 0x5B and sorts before every letter.
  EXPECT_LT(qsortCompare("[x", "a"), 0);
  // Bytes above 127 compare as unsigned values.
  EXPECT_GT(qsortCompare("\xE9", "z"), 0);
}

TEST(CountHelpers, SumAndMax) {
  const std::vector<std::int32_t> v{3, -1, 7, 2};
  EXPECT_EQ(SUM(v, 4), 11);
  EXPECT_EQ(SUM(v, 2), 2);
  EXPECT_EQ(SUM(v, 0), 0);
  EXPECT_EQ(SUM(v, -3), 0);
  EXPECT_EQ(MAX(v, 4, 0), 7);
  EXPECT_EQ(MAX(v, 2, 0), 3);
  EXPECT_EQ(MAX(v, 4, 10), 10);
  EXPECT_EQ(MAX(std::vector<std::int32_t>{}, 0, -4), -4);
}

TEST(CountHelpers, MatrixExtremes) {
  // Row j, column i: m[j][i]. Off-diagonal differences m[j][i] - m[i][j]:
  // 1-4 = -3, 4-1 = 3, 9-7 = 2, 7-9 = -2, 2-3 = -1, 3-2 = 1.
  const std::vector<std::vector<std::int32_t>> m{{5, 1, 9}, {4, 8, 2}, {7, 3, 6}};
  const struct { std::int32_t start, mode, result; } cases[] = {
      {0, 0, 9},    {100, 1, 1}, {0, 2, 8},    {100, 3, 5}, {0, 3, 0},
      {-100, 4, 3}, {100, 5, -3}, {42, 6, 42}, {42, -1, 42}, {50, 0, 50},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MAX2D(m, 3, 3, c.start, c.mode), c.result) << "mode " << c.mode << " start " << c.start;
  }
  // Only the first rows x cols cells count.
  EXPECT_EQ(MAX2D(m, 2, 2, 0, 0), 8);
}

TEST(CountHelpers, MaxSortKeepsExchangeOrder) {
  std::vector<std::int32_t> keys{3, 5, 5, 1};
  std::vector<char> values{'A', 'B', 'C', 'D'};
  EXPECT_EQ(MaxSort(keys, values, 4), 5);
  EXPECT_EQ(keys, (std::vector<std::int32_t>{5, 5, 3, 1}));
  EXPECT_EQ(values, (std::vector<char>{'B', 'C', 'A', 'D'}));

  // The exchange scheme is not stable: the equal keys of b and c swap places.
  // p=0: 1<2 swap -> 2b,1a,2c,3d; 2<3 swap -> 3d,1a,2c,2b. p=1: 1<2 swap ->
  // 3d,2c,1a,2b. p=2: 1<2 swap -> 3d,2c,2b,1a.
  std::vector<std::int32_t> k2{1, 2, 2, 3};
  std::vector<char> v2{'a', 'b', 'c', 'd'};
  MaxSort(k2, v2, 4);
  EXPECT_EQ(v2, (std::vector<char>{'d', 'c', 'b', 'a'}));
  // Only the first n entries move.
  std::vector<std::int32_t> k3{1, 9, 5};
  std::vector<int> v3{0, 1, 2};
  EXPECT_EQ(MaxSort(k3, v3, 2), 9);
  EXPECT_EQ(k3, (std::vector<std::int32_t>{9, 1, 5}));
}

TEST(CountHelpers, SortDataArrayMovesRowPointers) {
  std::vector<std::int32_t> r0{0, 1}, r1{1, 5}, r2{2, 5}, r3{3, 9};
  std::vector<std::int32_t*> rows{r0.data(), r1.data(), r2.data(), r3.data()};
  EXPECT_EQ(SortDataArray(1, rows, 4), 4);
  // p=0: 1<5 swap -> r1,r0,r2,r3; 5<5 no; 5<9 swap -> r3,r0,r2,r1. p=1: 1<5 swap ->
  // r3,r2,r0,r1; 5<5 no. p=2: 1<5 swap -> r3,r2,r1,r0.
  EXPECT_EQ(rows[0][0], 3);
  EXPECT_EQ(rows[1][0], 2);
  EXPECT_EQ(rows[2][0], 1);
  EXPECT_EQ(rows[3][0], 0);
  EXPECT_EQ(r1[1], 5);  // rows themselves untouched
}

}  // namespace
}  // namespace vortally
