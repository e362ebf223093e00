// Fuzz target of the event score file: the first input byte picks one of the
// game modes whose meta logs carry events, the rest is the score file.
#include <cstdint>
#include <vector>

#include "common/game_catalogue.h"
#include "fuzz_support.h"
#include "statsgen/run_abort.h"
#include "statsgen/input/score_file.h"
#include "vortally_run.h"

namespace {

std::vector<std::int32_t> EventModes() {
  std::vector<std::int32_t> modes;
  for (std::int32_t m = 0; m < vor::kGameModes; ++m)
    if (vor::metadata[m][11] != 0 || vor::metadata[m][12] != 0) modes.push_back(m);
  return modes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vorfuzz::MuteVortally();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::int32_t> modes = EventModes();
  if (size == 0 || modes.empty()) return 0;
  vorfuzz::VortallyRun run;
  vortally::StatsInfo& g = *run.gInfo;
  g.gameMode = modes[data[0] % modes.size()];
  for (int k = 0; k < vor::kMetaFlags; ++k) g.metadata[static_cast<std::size_t>(k)] = vor::metadata[g.gameMode][k];
  run.paths.scoreFile = vorfuzz::WriteScratch("fuzz-score.cfg", data + 1, size - 1);
  try {
    vortally::readScorefile(run.paths, g);
  } catch (const vortally::RunAbort&) {
  }
  return 0;
}
