// The thread limit read from VORSTATS_THREADS and the parallel task loop.
#include "common/threads.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(ThreadCount, ReadsPositiveWholeNumbersAndFallsBackToTheCores) {
  struct Case {
    const char* value;
    unsigned expected;
  };
  const Case cases[] = {
      {nullptr, 8}, {"", 8},     {"1", 1},  {"3", 3},       {"16", 16}, {"0", 8},
      {"-2", 8},    {"2x", 8},   {" 2", 8}, {"1024", 1024}, {"1025", 8}, {"99999999999999999999", 8},
  };
  for (const Case& c : cases) EXPECT_EQ(vor::threadCountFor(c.value, 8), c.expected) << (c.value ? c.value : "unset");
  EXPECT_EQ(vor::threadCountFor(nullptr, 0), 1u);  // a machine that reports no count
}

TEST(ThreadCount, CpuQuotaRoundsUpToWholeCores) {
  struct Case {
    const char* cpuMax;
    unsigned cores;  // 0: no limit
  };
  const Case cases[] = {
      {"max 100000\n", 0}, {"200000 100000\n", 2}, {"150000 100000\n", 2}, {"50000 100000\n", 1},
      {"100000 100000", 1}, {"", 0},                 {"0 100000\n", 0},     {"100000 0\n", 0},
      {"junk", 0},          {"400000\n", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(vor::quotaCores(c.cpuMax), c.cores) << c.cpuMax;
}

// A process started under `taskset -c 4,5` may run on two CPUs whatever
// the machine has; the core count follows the affinity mask of the thread.
TEST(ThreadCount, CoresFollowTheAffinityMask) {
  cpu_set_t before;
  CPU_ZERO(&before);
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  int first = 0;
  while (first < CPU_SETSIZE && !CPU_ISSET(first, &before)) ++first;
  ASSERT_LT(first, CPU_SETSIZE);
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const unsigned cores = vor::usableCores();
  ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
  EXPECT_EQ(cores, 1u);
  EXPECT_LE(vor::usableCores(), static_cast<unsigned>(CPU_COUNT(&before)));
}

TEST(ParallelFor, RunsEveryTaskOnceWhateverTheThreadCount) {
  for (unsigned threads : {0u, 1u, 2u, 8u, 64u}) {
    std::vector<std::atomic<int>> runs(1000);
    vor::parallelFor(runs.size(), threads, [&](std::size_t i) { ++runs[i]; });
    for (std::size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i].load(), 1) << "task " << i << ", threads " << threads;
  }
}

// Loops run inside a loop's task, and loops started by several threads at
// once, each run every one of their tasks once (the threads kept between
// loops serve one loop at a time; the others start threads of their own).
TEST(ParallelFor, LoopsInsideAndBesideLoopsRunEveryTask) {
  std::vector<std::atomic<int>> runs(40 * 50);
  vor::parallelFor(40, 4, [&](std::size_t outer) {
    vor::parallelFor(50, 3, [&](std::size_t inner) { ++runs[outer * 50 + inner]; });
  });
  for (std::size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i].load(), 1) << "task " << i;

  std::vector<std::atomic<int>> beside(4 * 200);
  std::vector<std::thread> callers;
  for (std::size_t c = 0; c < 4; ++c)
    callers.emplace_back([&, c] {
      for (int round = 0; round < 20; ++round)
        vor::parallelFor(10, 4, [&](std::size_t i) { ++beside[c * 200 + round * 10 + i]; });
    });
  for (std::thread& caller : callers) caller.join();
  for (std::size_t i = 0; i < beside.size(); ++i) ASSERT_EQ(beside[i].load(), 1) << "task " << i;
}

TEST(ParallelFor, OneThreadRunsTasksInOrderOnTheCaller) {
  std::vector<std::size_t> order;
  vor::parallelFor(5, 1, [&](std::size_t i) { order.push_back(i); });
  EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

TEST(ParallelFor, RethrowsTheFailureOfTheLowestFailedTask) {
  for (unsigned threads : {1u, 4u}) {
    try {
      vor::parallelFor(100, threads, [](std::size_t i) {
        if (i == 7 || i == 3) throw std::runtime_error("task " + std::to_string(i));
      });
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      // One thread stops at task 3; several may start 7 first but 3 is the lowest.
      EXPECT_STREQ(e.what(), "task 3");
    }
  }
}

}  // namespace
