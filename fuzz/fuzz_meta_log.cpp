// Fuzz target of Vortally's meta log reader: the input is a whole meta log,
// read, numbered and counted as a run does, then every key word of the
// templates is expanded over it (as a site page and as two player pages).
// An odd input length ranks by the ladder instead of the matrix score.
#include <cstdint>

#include "fuzz_support.h"
#include "statsgen/run_abort.h"
#include "vortally_run.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vorfuzz::MuteVortally();
  vorfuzz::WriteScratch("allkeys.html", vorfuzz::AllKeysTemplate());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string metaLog = vorfuzz::WriteScratch("fuzz.mlg", data, size);
  vorfuzz::VortallyRun run;
  try {
    vorfuzz::ConfigureDefaults(run);
    vorfuzz::ReadAndCount(run, metaLog, (size & 1) != 0);
    vorfuzz::ExpandTemplate(run, vorfuzz::ScratchDir() + "/allkeys.html", 2);
  } catch (const vortally::RunAbort&) {
    // A fatal condition of the input ends the run, as in the program.
  }
  return 0;
}
