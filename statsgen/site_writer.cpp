#include "statsgen/site_writer.h"

#include <cstdio>

namespace vortally {
int WriteSite(StatsInfo&) {
  std::printf("        Pages are not built yet.\n");
  return 0;
}
}  // namespace vortally
