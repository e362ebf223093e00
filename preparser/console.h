// Vorprep's console: the shared console of both programs (common/console.h)
// under Vorprep's names, and the end of a run.
//
// A fatal condition ends the run with EndRun, which throws RunEnded; the
// driver catches it once and returns its exit code.
#pragma once

#include "common/console.h"

namespace vorprep {

using vor::CapturingConsole;
using vor::Console;
using vor::ConsoleScope;
using vor::DiscardingConsole;
using vor::FlushConsole;
using vor::installedConsole;
using vor::Print;
using vor::StdoutConsole;

// Thrown by EndRun; carries the exit code of the run.
struct RunEnded {
  int code = 1;
};

// Ends the run with exit code `code`: open files are closed as the stack
// unwinds, and the driver returns the code.
[[noreturn]] void EndRun(int code);

}  // namespace vorprep
