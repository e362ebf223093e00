// Fuzz target of the configuration reader: the input is a configuration
// file, read with its defaults, clamps and page names.
#include <cstdint>

#include "fuzz_support.h"
#include "statsgen/input/config.h"
#include "statsgen/run_abort.h"
#include "vortally_run.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vorfuzz::MuteVortally();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorfuzz::VortallyRun run;
  run.paths.cfgFile = vorfuzz::WriteScratch("fuzz.cfg", data, size);
  try {
    vortally::readCFGfile(run.paths, *run.gInfo);
    vortally::setHTMLpaths(run.paths, *run.gInfo);
  } catch (const vortally::RunAbort&) {
  }
  const vortally::StatsInfo& g = *run.gInfo;
  // The clamps hold whatever the file says.
  if (g.matrix > g.ranked || g.topWeaponCount < 1 || g.topWeaponMinUse < 1 || g.topMapCount < 1 ||
      (g.showRank != 0 && g.showRank != 1))
    __builtin_trap();
  return 0;
}
