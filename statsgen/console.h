// Vortally's console: the shared console of both programs (common/console.h)
// under Vortally's names. RunVortally installs the console it is given for
// the run (ConsoleScope); Print writes to the installed one. How a fatal
// condition ends the run is in run_abort.h.
#pragma once

#include "common/console.h"

namespace vortally {

using vor::CapturingConsole;
using vor::Console;
using vor::ConsoleScope;
using vor::DiscardingConsole;
using vor::FlushConsole;
using vor::Print;
using vor::StdoutConsole;

}  // namespace vortally
