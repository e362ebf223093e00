// The state of the page being written: which page, and on a player page
// whose. The page writer owns one per page it writes, so pages written side
// by side never share it; the tables and key words only read it.
#pragma once

#include <cstdint>
#include <limits>

namespace vortally {

// Rows [first, end) of a table: the part of a split table one page shows.
struct RowSlice {
  std::int32_t first = 0;
  std::int32_t end = std::numeric_limits<std::int32_t>::max();
};

struct PageContext {
  std::int32_t curPage = 0;         // index of the page in `pagelist`
  std::int32_t curPlayer = 0;       // position of the page's player in the player array
  std::int32_t playerPageMode = 0;  // 1 while player pages are written
  std::int32_t periodDays = 0;      // on a period's page its length in days, else 0
  std::int32_t periodFirst = 0;     // and its first and last day (YYYYMMDD)
  std::int32_t periodLast = 0;
  std::int32_t part = 0;            // of a page whose long table is split: which part (0 = first)
};

}  // namespace vortally
