// How a fatal condition ends a Vortally run: the routine prints its message,
// then throws RunAbort with the exit status; RunVortally catches it, flushes
// the console and returns the status to main.
#pragma once

namespace vortally {

struct RunAbort {
  int status = 1;
};

// Flushes the console and throws RunAbort{status}.
[[noreturn]] void AbortRun(int status = 1);

}  // namespace vortally
