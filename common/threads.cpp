// The thread count of a run and the parallel task loop.
#include "common/threads.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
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

unsigned quotaCores(std::string_view cpuMax) {
  // Two whole numbers: the microseconds of CPU time granted per period.
  const auto number = [&](std::uint64_t& value) {
    const std::size_t start = cpuMax.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    cpuMax.remove_prefix(start);
    std::size_t digits = 0;
    value = 0;
    while (digits < cpuMax.size() && cpuMax[digits] >= '0' && cpuMax[digits] <= '9' && digits < 18)
      value = value * 10 + static_cast<std::uint64_t>(cpuMax[digits++] - '0');
    cpuMax.remove_prefix(digits);
    return digits > 0;
  };
  std::uint64_t quota = 0;
  std::uint64_t period = 0;
  if (!number(quota) || !number(period) || quota == 0 || period == 0) return 0;
  const std::uint64_t cores = (quota + period - 1) / period;
  return static_cast<unsigned>(std::min<std::uint64_t>(cores, 1u << 20));
}

unsigned usableCores() {
  unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  cpu_set_t mask;
  CPU_ZERO(&mask);
  if (sched_getaffinity(0, sizeof mask, &mask) == 0) {
    const int allowed = CPU_COUNT(&mask);
    if (allowed > 0) cores = std::min(cores, static_cast<unsigned>(allowed));
  }
  std::ifstream cpuMax("/sys/fs/cgroup/cpu.max");
  if (cpuMax) {
    const std::string text((std::istreambuf_iterator<char>(cpuMax)), std::istreambuf_iterator<char>());
    if (const unsigned quota = quotaCores(text); quota > 0) cores = std::min(cores, quota);
  }
  return cores;
}

unsigned threadCount() {
  static const unsigned count = threadCountFor(std::getenv(kThreadsVariable), usableCores());
  return count;
}

namespace {

// Worker threads kept from one parallel loop to the next: a run has dozens
// of loops, and starting a thread (its stack mapped, its guard page set)
// costs about as much as a small loop's work. A loop borrows `helpers`
// seats; the pool grows to the most seats a loop has asked for. Threads
// sleep between loops and are joined at exit.
class ThreadPool {
 public:
  ~ThreadPool() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
      if (thread.get_id() == std::this_thread::get_id()) {
        thread.detach();  // the process ends on a pool thread: it cannot wait for itself
      } else {
        thread.join();
      }
    }
  }

  // Runs `work` on the calling thread and on up to `helpers` pool threads
  // at once, and returns when every started run of it has returned. False,
  // with nothing run, when the pool is taken: by a loop on another thread,
  // or by the loop that runs this one on a pool thread.
  bool run(const std::function<void()>& work, std::size_t helpers) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (busy_ || onPoolThread) return false;
      busy_ = true;
      try {
        while (threads_.size() < helpers) threads_.emplace_back([this] { serve(); });
      } catch (...) {
        busy_ = false;
        throw;
      }
      job_ = &work;
      seats_ = helpers;
    }
    wake_.notify_all();
    work();
    std::unique_lock<std::mutex> lock(mutex_);
    seats_ = 0;  // the work is done: threads that have not woken up yet need not
    finished_.wait(lock, [&] { return running_ == 0; });
    job_ = nullptr;
    busy_ = false;
    return true;
  }

 private:
  void serve() {
    onPoolThread = true;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || seats_ > 0; });
      if (stopping_) return;
      --seats_;
      ++running_;
      const std::function<void()>* job = job_;
      lock.unlock();
      (*job)();
      lock.lock();
      if (--running_ == 0) finished_.notify_one();
    }
  }

  static thread_local bool onPoolThread;
  std::mutex mutex_;
  std::condition_variable wake_;      // pool threads wait on it for seats
  std::condition_variable finished_;  // the loop's caller waits on it
  std::vector<std::thread> threads_;
  const std::function<void()>* job_ = nullptr;
  std::size_t seats_ = 0;    // runs of the job still to start
  std::size_t running_ = 0;  // runs of the job started and not returned
  bool busy_ = false;
  bool stopping_ = false;
};

thread_local bool ThreadPool::onPoolThread = false;

ThreadPool& threadPool() {
  static ThreadPool pool;
  return pool;
}

}  // namespace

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
  const std::function<void()> work = [&] {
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
  if (!threadPool().run(work, helpers)) {
    // A loop inside a loop, or beside one: threads of its own.
    std::vector<std::thread> own;
    own.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) own.emplace_back(work);
    work();
    for (std::thread& t : own) t.join();
  }
  if (error) std::rethrow_exception(error);
}

}  // namespace vor
