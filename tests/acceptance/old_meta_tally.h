// Runs Vortally with the default site on a copy of a meta log written before
// a vocabulary grew, for the tests that check such logs give the same pages.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace acceptance {

inline constexpr std::time_t kOldMetaTime = 1375790400;  // 2013-08-06 12:00:00 UTC

// Vortally on a copy of `meta` (file time kOldMetaTime) in `dir` after
// `--init-site` with "Path=./stats/"; returns the run.
inline vortest::RunResult TallyOldMeta(const std::filesystem::path& meta, const vortest::TempDir& dir,
                                       const std::vector<std::string>& options = {}) {
  const std::filesystem::path copy = dir / meta.filename().string();
  std::filesystem::copy_file(meta, copy);
  const timespec times[2] = {{kOldMetaTime, 0}, {kOldMetaTime, 0}};
  EXPECT_EQ(utimensat(AT_FDCWD, copy.c_str(), times, 0), 0);
  vortest::WriteFile(dir / "Vortally.cfg", "Path=./stats/\n");
  const auto init = vortest::RunProgram(VORTALLY_BIN, {"--init-site"}, dir.path());
  EXPECT_EQ(init.exitCode, 0) << init.out;
  std::vector<std::string> args = options;
  args.push_back(copy.filename().string());
  return vortest::RunProgram(VORTALLY_BIN, args, dir.path());
}

}  // namespace acceptance
