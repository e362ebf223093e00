// Sparse per-map-run counts: they must read exactly like a vector of counts
// of the same size, whatever order the runs are counted in.
#include "statsgen/stats/map_run_counts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vortally {
namespace {

TEST(MapRunCounts, ReadsLikeAVectorWhateverTheCountingOrder) {
  // Runs counted out of order, some twice; a plain vector gets the same bumps.
  const std::int32_t bumps[] = {3, 7, 7, 0, 5, 3, 9, 1, 0, 8, 7};
  MapRunCounts sparse;
  sparse.assign(10, 0);
  std::vector<std::int32_t> dense(10, 0);
  for (const std::int32_t run : bumps) {
    ++sparse[static_cast<std::size_t>(run)];
    ++dense[static_cast<std::size_t>(run)];
  }
  // By hand: run 0 twice, 1 once, 3 twice, 5 once, 7 three times, 8 and 9 once.
  const std::vector<std::int32_t> expected = {2, 1, 0, 2, 0, 1, 0, 3, 1, 1};
  ASSERT_EQ(dense, expected);
  const MapRunCounts& reader = sparse;
  ASSERT_EQ(reader.size(), 10u);
  for (std::size_t run = 0; run < expected.size(); ++run) {
    EXPECT_EQ(reader[run], expected[run]) << "run " << run;
    EXPECT_EQ(CountAt(reader, static_cast<std::int64_t>(run)), expected[run]) << "run " << run;
  }
  // Outside the runs both readers give zero.
  EXPECT_EQ(CountAt(reader, -1), 0);
  EXPECT_EQ(CountAt(reader, 10), 0);
  EXPECT_EQ(countAt(reader, 12), 0);

  // Only runs with a count are stored, by ascending run.
  std::vector<std::int32_t> stored;
  for (const MapRunCounts::Entry& e : reader.entries()) stored.push_back(e.run);
  EXPECT_EQ(stored, (std::vector<std::int32_t>{0, 1, 3, 5, 7, 8, 9}));
}

TEST(MapRunCounts, ListFormAndResizing) {
  MapRunCounts counts = {1, 0, 4};
  const MapRunCounts& reader = counts;
  EXPECT_EQ(reader.size(), 3u);
  EXPECT_EQ(reader[0], 1);
  EXPECT_EQ(reader[1], 0);
  EXPECT_EQ(reader[2], 4);
  EXPECT_EQ(reader.entries().size(), 2u);  // the zero is not stored

  counts.assign(5, 0);  // a fresh size drops every count
  EXPECT_EQ(reader.size(), 5u);
  EXPECT_TRUE(reader.entries().empty());
  EXPECT_EQ(reader[2], 0);
}

}  // namespace
}  // namespace vortally
