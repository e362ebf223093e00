// How many cores a run may use, and a parallel loop over numbered tasks.
// Both programs read the limit from the environment variable
// VORSTATS_THREADS (a positive whole number; 1 runs everything on the
// calling thread); without it they use every core the process may run on
// (its affinity mask, e.g. under taskset, and a container's CPU quota).
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace vor {

// The environment variable that limits the cores of both programs.
inline constexpr const char* kThreadsVariable = "VORSTATS_THREADS";

// The number of threads a run may use: VORSTATS_THREADS when it holds a
// positive whole number (at most 1024), else usableCores(). Read once, on
// first use.
unsigned threadCount();

// The cores the calling thread may use now: the machine's core count,
// lowered to the CPUs of its affinity mask and to the CPU quota of its
// control group (cgroup v2 "cpu.max"); at least 1.
unsigned usableCores();

// The cores that a cgroup v2 "cpu.max" text grants ("<quota> <period>" in
// microseconds, rounded up to whole cores), 0 when it sets no limit ("max",
// empty or unreadable text).
unsigned quotaCores(std::string_view cpuMax);

// What threadCount() would return for the variable's text `value`
// (nullptr: not set) on a machine with `cores` cores.
unsigned threadCountFor(const char* value, unsigned cores);

// Runs task(0) .. task(count - 1), each exactly once, on at most `threads`
// threads, the calling thread included; returns when every task is done.
// Tasks are handed out in index order, one at a time, to whichever thread is
// free. With threads <= 1 or count <= 1 every task runs on the calling
// thread in order. When a task throws, the tasks not yet started are
// skipped and the exception of the lowest-numbered failed task is rethrown
// once the others have finished.
void parallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& task);

}  // namespace vor
