// Entry point of the page stage: the site pages, then the player pages.
#pragma once

namespace vortally {
struct StatsInfo;
// Returns 0 on success, otherwise the exit status the driver ends with.
int WriteSite(StatsInfo& gInfo);
}  // namespace vortally
