// Valgrind's memcheck over whole runs of both programs on a small
// Counter-Strike sample: Vorprep writes the meta log, Vortally the site, and
// neither may read uninitialised or freed memory or lose memory, also on the
// way out of a failing run. Skipped in sanitized builds (memcheck cannot run
// them); fails where valgrind is not installed (`make deps` installs it), so
// that a machine without it cannot pass the suite unchecked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using vortest::RunProgram;
using vortest::RunResult;
using vortest::TempDir;

constexpr int kMemcheckError = 99;  // exit status memcheck gives on an error

std::string Valgrind() {
  for (const char* candidate : {"/usr/bin/valgrind", "/usr/local/bin/valgrind"})
    if (access(candidate, X_OK) == 0) return candidate;
  return "";
}

// Runs `program` with `args` under memcheck in `dir`.
RunResult Memcheck(const std::string& program, std::vector<std::string> args, const fs::path& dir) {
  args.insert(args.begin(), {"-q", "--error-exitcode=" + std::to_string(kMemcheckError), "--leak-check=full",
                             "--errors-for-leak-kinds=definite,indirect", program});
  return RunProgram(Valgrind(), args, dir);
}

bool Sanitized() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#else
  return false;
#endif
#else
  return false;
#endif
}

TEST(Memcheck, WholeRunsOfBothProgramsAndTheirFailures) {
  if (Sanitized()) GTEST_SKIP() << "memcheck cannot run sanitized programs";
  ASSERT_FALSE(Valgrind().empty()) << "valgrind is not installed (make deps installs it)";
  TempDir dir;
  fs::copy_file(std::string(VOR_SOURCE_DIR) + "/samples/cs/L0805064.log", dir / "cs.log");
  ASSERT_EQ(RunProgram(VORTALLY_BIN, {"--init-site"}, dir.path()).exitCode, 0);

  RunResult run = Memcheck(VORPREP_BIN, {"-cse", "cs.log"}, dir.path());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  run = Memcheck(VORTALLY_BIN, {"cs.mlg"}, dir.path());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::exists(dir / "stats" / "players" / "VortallyPlayer0.html"));

  // Failing runs end through their fatal-error paths.
  run = Memcheck(VORPREP_BIN, {"-cse", "cs.log", "missing.log"}, dir.path());
  EXPECT_EQ(run.exitCode, 1) << run.err;
  const fs::path head = dir / "stats" / "headers" / "VortallyMapsHead.html";
  fs::remove(head);
  fs::create_directory(head);
  run = Memcheck(VORTALLY_BIN, {"cs.mlg"}, dir.path());
  EXPECT_EQ(run.exitCode, 1) << run.err;
}

}  // namespace
