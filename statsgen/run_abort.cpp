// Ending a run from deep inside a routine.
#include "statsgen/run_abort.h"

#include "statsgen/console.h"

namespace vortally {

void AbortRun(int status) {
  FlushConsole();
  throw RunAbort{status};
}

}  // namespace vortally
