// Ending a run from deep inside a routine.
#include "statsgen/run_abort.h"

#include <cstdio>

namespace vortally {

void AbortRun(int status) {
  std::fflush(stdout);
  throw RunAbort{status};
}

}  // namespace vortally
