// The packed frag line: every value of every slot reads back exactly, values
// beyond a field's width included, and copies keep them.
#include "statsgen/frag_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace vortally {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A line whose slot k holds k % 3 - 1 (-1, 0 or 1: every field holds them).
std::int32_t SampleValue(std::size_t k) { return static_cast<std::int32_t>(k % 3) - 1; }
FragLine Sample() {
  FragLine line;
  for (std::size_t k = 0; k < FragLine::size(); ++k) line[k] = SampleValue(k);
  return line;
}

TEST(FragLine, StartsAtZeroAndFillsWithEmpty) {
  FragLine line;
  for (std::size_t k = 0; k < FragLine::size(); ++k) EXPECT_EQ(line[k], 0) << k;
  line.fill(-1);
  for (std::size_t k = 0; k < FragLine::size(); ++k) EXPECT_EQ(line[k], -1) << k;
  EXPECT_FALSE(line.spilled());
}

// Per slot: the largest value its field holds, the next one (beyond the
// field) and the extremes of the type.
TEST(FragLine, EveryValueReadsBackExactly) {
  struct Case {
    FragSlot slot;
    std::int32_t largestPacked;
  };
  const Case cases[] = {
      {kDate, (1 << 27) - 1}, {kMapRun, (1 << 26) - 2}, {kVictim, (1 << 26) - 2}, {kKiller, (1 << 26) - 2},
      {kSuicideType, 254},    {kVictimWeapon, 254},     {kFragWeapon, 254},      {kAltVictim, 2},
      {kAltKiller, 2},        {kVictimRole, 1022},      {kKillerRole, 1022},     {kEventOne, 254},
      {kEventTwo, 254},       {kTime, (1 << 19) - 2},
  };
  for (const Case& c : cases) {
    const std::int32_t smallest = c.slot == kDate ? -(1 << 27) : -1;
    const struct {
      std::int32_t value;
      bool packed;
    } values[] = {
        {smallest, true}, {0, true}, {c.largestPacked, true}, {c.largestPacked + 1, false},
        {smallest - 1, false}, {kMin, false}, {kMax, false},
    };
    for (const auto& v : values) {
      FragLine line = Sample();
      ASSERT_FALSE(line.spilled());
      line[c.slot] = v.value;
      EXPECT_EQ(line[c.slot], v.value) << "slot " << c.slot;
      EXPECT_EQ(line.spilled(), !v.packed) << "slot " << c.slot << " value " << v.value;
      for (std::size_t k = 0; k < FragLine::size(); ++k) {
        if (k != static_cast<std::size_t>(c.slot)) {
          EXPECT_EQ(line[k], SampleValue(k));
        }
      }
    }
  }
}

TEST(FragLine, SpilledLinesCopyMoveAndCompareByValue) {
  FragLine wide = Sample();
  wide[kFragWeapon] = 1000;
  wide[kTime] = kMax;
  ASSERT_TRUE(wide.spilled());

  FragLine copy = wide;
  copy[kVictim] = 7;  // the copy owns its slots
  EXPECT_EQ(wide[kVictim], Sample()[kVictim]);
  EXPECT_EQ(copy[kTime], kMax);

  std::vector<FragLine> lines(3, Sample());
  lines[1] = wide;
  lines.push_back(std::move(copy));  // reallocation moves the spilled lines
  EXPECT_EQ(lines[1], wide);
  EXPECT_EQ(lines[3][kVictim], 7);
  EXPECT_EQ(lines[3][kFragWeapon], 1000);
  lines[1] = Sample();
  EXPECT_FALSE(lines[1].spilled());
  EXPECT_EQ(lines[1], lines[0]);

  // Equal values are equal lines, however they are kept.
  FragLine back = wide;
  back[kFragWeapon] = Sample()[kFragWeapon];
  back[kTime] = Sample()[kTime];
  EXPECT_TRUE(back.spilled());
  EXPECT_EQ(back, Sample());
  EXPECT_NE(wide, Sample());
}

TEST(FragLine, ListConstructionAndSlotAssignment) {
  const FragLine line{20011021, 1, 2, 3, -1, -1, 6, -1, -1, 205, 301, -1, -1, 180801};
  EXPECT_EQ(line[kDate], 20011021);
  EXPECT_EQ(line[kKillerRole], 301);
  EXPECT_EQ(line[kTime], 180801);
  FragLine other;
  other[kVictim] = line[kKiller];
  other[kKiller] = other[kVictim];  // one slot to another through the references
  EXPECT_EQ(other[kKiller], 3);
  EXPECT_EQ(sizeof(FragLine), 24u);
}

}  // namespace
}  // namespace vortally
