// Entry point of the statistics stage: everything the pages show is computed
// here, after the meta log has been read and the players numbered.
#pragma once

namespace vortally {
struct Settings;
struct MetaLogData;
struct Statistics;
// Returns 0 on success, otherwise the exit status the driver ends with. The
// index of the lines by player and map run is made on at most `threads`
// threads; the results are the same for every thread count.
int RunStatistics(const Settings& settings, const MetaLogData& data, Statistics& stats,
                  unsigned threads = 1);
}  // namespace vortally
