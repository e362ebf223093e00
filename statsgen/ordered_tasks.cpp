// Ordered console output of parallel tasks.
#include "statsgen/ordered_tasks.h"

#include <exception>
#include <string>
#include <vector>

#include "common/threads.h"
#include "statsgen/console.h"

namespace vortally {

void RunTasksInOrder(std::size_t count, unsigned threads,
                     const std::function<void(std::size_t)>& task,
                     const std::function<void(std::size_t)>& finish) {
  if (threads <= 1 || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) {
      task(i);
      finish(i);
    }
    return;
  }
  // Slot i is written by task i only, and read once every task has ended.
  std::vector<std::string> texts(count);
  std::vector<char> failed(count, 0);
  std::exception_ptr error;
  try {
    vor::parallelFor(count, threads, [&](std::size_t i) {
      CapturingConsole console;
      const ConsoleScope scope(console);
      try {
        task(i);
      } catch (...) {
        // The failed task's text is kept before rethrowing, so it is still printed in its place.
        failed[i] = 1;
        texts[i] = console.take();
        throw;
      }
      texts[i] = console.take();
    });
  } catch (...) {
    error = std::current_exception();
  }
  // Example: with tasks 0 to 3 where task 2 throws, tasks 0 and 1 are printed and finished, task 2
  // is only printed, and task 3 is neither printed nor finished.
  for (std::size_t i = 0; i < count; ++i) {
    if (!texts[i].empty()) Print("%s", texts[i].c_str());
    if (failed[i] != 0) break;
    finish(i);
  }
  FlushConsole();
  // The exception is rethrown only after the flush, so every kept text comes out before the error
  // reaches the caller.
  if (error) std::rethrow_exception(error);
}

}  // namespace vortally
