// The thread count of a run and the parallel task loop.
#include "common/threads.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace vor {

unsigned threadCountFor(const char* value, unsigned cores) {
  if (cores == 0) cores = 1;
  if (value == nullptr || *value == '\0') return cores;
  unsigned long n = 0;
  for (const char* c = value; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return cores;
    n = n * 10 + static_cast<unsigned long>(*c - '0');
    if (n > 1024) return cores;
  }
  return n == 0 ? cores : static_cast<unsigned>(n);
}

unsigned threadCount() {
  static const unsigned count = threadCountFor(std::getenv(kThreadsVariable), std::thread::hardware_concurrency());
  return count;
}

void parallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& task) {
  if (threads <= 1 || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) task(i);
    return;
  }
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex errorLock;
  std::exception_ptr error;
  std::size_t errorTask = count;
  auto work = [&] {
    for (;;) {
      if (failed.load(std::memory_order_relaxed)) return;
      const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
      if (i >= count) return;
      try {
        task(i);
      } catch (...) {
        std::lock_guard<std::mutex> lock(errorLock);
        if (i < errorTask) {
          errorTask = i;
          error = std::current_exception();
        }
        failed.store(true, std::memory_order_relaxed);
      }
    }
  };
  const std::size_t helpers = std::min<std::size_t>(threads, count) - 1;
  std::vector<std::thread> pool;
  pool.reserve(helpers);
  for (std::size_t t = 0; t < helpers; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  if (error) std::rethrow_exception(error);
}

}  // namespace vor
