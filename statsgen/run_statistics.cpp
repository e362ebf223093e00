/*
 * Statistics stage that only prints a notice and returns status 0.
 */
#include "statsgen/run_statistics.h"

#include <cstdio>

namespace vortally {
int RunStatistics(StatsInfo&) {
  std::printf("        Statistics are not built yet.\n");
  return 0;
}
}  // namespace vortally
