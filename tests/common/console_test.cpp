// The shared console: what a capturing console keeps, how scopes nest, and
// that each thread prints to the console it installed itself.
#include "common/console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "common/threads.h"

namespace {

TEST(CapturingConsole, KeepsMessagesOfEveryLengthInOrder) {
  // Around 256 characters a message no longer fits the first formatting.
  for (std::size_t length : {0u, 1u, 254u, 255u, 256u, 257u, 5000u}) {
    vor::CapturingConsole console;
    console.print("<");
    const std::string body(length, 'x');
    console.print("%s|%d", body.c_str(), 42);
    console.print(">");
    EXPECT_EQ(console.text(), "<" + body + "|42>") << "length " << length;
    EXPECT_EQ(console.take(), "<" + body + "|42>") << "length " << length;
    EXPECT_EQ(console.text(), "");
    console.print("%s", "again");
    EXPECT_EQ(console.take(), "again");
  }
}

TEST(ConsoleScope, NestedScopesRestoreTheConsoleBefore) {
  vor::CapturingConsole outer;
  vor::CapturingConsole inner;
  {
    const vor::ConsoleScope outerScope(outer);
    vor::Print("a%d ", 1);
    {
      const vor::ConsoleScope innerScope(inner);
      vor::Print("b%d ", 2);
    }
    vor::Print("c%d", 3);
  }
  EXPECT_EQ(outer.text(), "a1 c3");
  EXPECT_EQ(inner.text(), "b2 ");
}

TEST(ConsoleScope, EachThreadPrintsToItsOwnInstalledConsole) {
  vor::CapturingConsole mine;
  const vor::ConsoleScope scope(mine);
  vor::Print("before ");

  // Workers install consoles of their own while this thread keeps its scope.
  constexpr std::size_t kTasks = 64;
  std::vector<std::string> kept(kTasks);
  vor::parallelFor(kTasks, 4, [&](std::size_t task) {
    vor::CapturingConsole console;
    const vor::ConsoleScope taskScope(console);
    vor::Print("task %zu", task);
    kept[task] = console.take();
  });
  for (std::size_t task = 0; task < kTasks; ++task) EXPECT_EQ(kept[task], "task " + std::to_string(task));

  // A new thread that installs nothing prints to standard output, not to the
  // console this thread installed.
  testing::internal::CaptureStdout();
  std::thread plain([] {
    vor::Print("from a plain thread\n");
    vor::FlushConsole();
  });
  plain.join();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "from a plain thread\n");

  vor::Print("after");
  EXPECT_EQ(mine.text(), "before after");
}

}  // namespace
