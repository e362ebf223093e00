// Vortally's site stage comes last: the statistics and the input stage never
// include one of its headers, so that what the site shows cannot feed back
// into what is counted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The "file: line" of every include of a header under `forbidden` in the
// sources of `folder`.
std::vector<std::string> IncludesOf(const std::string& folder, const std::string& forbidden) {
  std::vector<std::string> found;
  const std::string needle = "#include \"" + forbidden;
  for (const auto& entry : fs::directory_iterator(fs::path(VOR_SOURCE_DIR) / folder)) {
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line))
      if (line.rfind(needle, 0) == 0) found.push_back(entry.path().filename().string() + ": " + line);
  }
  return found;
}

TEST(Layering, NothingIncludesTheSiteStage) {
  EXPECT_EQ(IncludesOf("statsgen/stats", "statsgen/site/"), std::vector<std::string>{});
  EXPECT_EQ(IncludesOf("statsgen/input", "statsgen/site/"), std::vector<std::string>{});
}

TEST(Layering, TheCheckFindsAnInclude) {
  // The site stage does include the statistics: the scan sees includes.
  EXPECT_FALSE(IncludesOf("statsgen/site", "statsgen/stats/").empty());
}

}  // namespace
