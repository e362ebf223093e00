// Meta logs of Quake III Arena and Urban Terror written before their
// vocabularies learnt today's means of death must keep giving the same
// pages: the new names stand after the old ones, and Vortally shows them
// only for a meta log that uses one. The pages of the build before the
// change are kept as digests (tests/fixtures/quake3/old_meta/SOURCE.md);
// dates of the run's own clock are masked, the rest must match byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kOldMeta = fs::path(VOR_FIXTURES) / "quake3" / "old_meta";
constexpr std::time_t kMetaTime = 1375790400;  // 2013-08-06 12:00:00 UTC

std::uint64_t Fnv1a64(const std::string& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char b : bytes) h = (h ^ b) * 0x100000001b3ULL;
  return h;
}

// "Thursday, January 2nd  3:04  2014" and "Thursday, January 2nd 2014".
std::string MaskDates(const std::string& page) {
  static const std::regex date(
      "(Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday), [A-Z][a-z]+ [0-9]{1,2}(st|nd|rd|th)"
      "(  [0-9]{1,2}:[0-9]{2} )? [0-9]{4}");
  return std::regex_replace(page, date, "<date>");
}

// Vortally on a copy of `meta` in `dir` with the default site.
vortest::RunResult Tally(const fs::path& meta, const vortest::TempDir& dir,
                         const std::vector<std::string>& options = {}) {
  const fs::path copy = dir / meta.filename().string();
  fs::copy_file(meta, copy);
  const timespec times[2] = {{kMetaTime, 0}, {kMetaTime, 0}};
  EXPECT_EQ(utimensat(AT_FDCWD, copy.c_str(), times, 0), 0);
  vortest::WriteFile(dir / "Vortally.cfg", "Path=./stats/\n");
  const auto init = vortest::RunProgram(VORTALLY_BIN, {"--init-site"}, dir.path());
  EXPECT_EQ(init.exitCode, 0) << init.out;
  std::vector<std::string> args = options;
  args.push_back(copy.filename().string());
  return vortest::RunProgram(VORTALLY_BIN, args, dir.path());
}

// "path digest" per page below stats/ (headers/ left out), sorted.
std::vector<std::string> PageDigests(const fs::path& stats) {
  std::vector<std::string> lines;
  for (const auto& entry : fs::recursive_directory_iterator(stats)) {
    const fs::path rel = fs::relative(entry.path(), stats);
    if (!entry.is_regular_file() || entry.path().extension() != ".html" || *rel.begin() == "headers")
      continue;
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx",
                  static_cast<unsigned long long>(Fnv1a64(MaskDates(vortest::ReadFile(entry.path())))));
    lines.push_back(rel.generic_string() + " " + digest);
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

class OldQuake3MetaPages : public testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    setenv("TZ", "UTC", 1);
    tzset();
  }
};

TEST_P(OldQuake3MetaPages, SameAsBeforeTheNewNames) {
  const std::string stem = GetParam();
  vortest::TempDir dir;
  const auto run = Tally(kOldMeta / (stem + ".mlg"), dir);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  std::vector<std::string> before = vortest::SplitLines(vortest::ReadFile(kOldMeta / (stem + ".digests")));
  std::sort(before.begin(), before.end());
  ASSERT_GT(before.size(), 12u);
  EXPECT_EQ(PageDigests(dir / "stats"), before);
}

INSTANTIATE_TEST_SUITE_P(Quake3, OldQuake3MetaPages, testing::Values("q3a_before_today", "urb_before_today"));

// With -u the player pages list every weapon the meta log can name: an old
// meta log the old ones; one with a frag by a new weapon all of them.
TEST(OldQuake3MetaPagesUnused, NewWeaponsListedOnlyForAMetaLogThatNamesOne) {
  setenv("TZ", "UTC", 1);
  const struct { const char* stem; std::string line, oldName, newName, otherNew; } cases[] = {
      {"q3a_before_today", "20130806210000\t2@Q3dm6\tBravo\tAlpha\t\t\t19\t\t\t\t\t\t\t\n", "Unknown",
       "Kamikaze", "Juiced Mine"},
      {"urb_before_today", "20130806210000\t2@Ut4_abbey\tBravo\tAlpha\t\t\t28\t\t\t\t\t\t\t\n", "H&K UMP45",
       "Goomba Stomp", "ZM LR300"},
  };
  for (const auto& c : cases) {
    const std::string old = vortest::ReadFile(kOldMeta / (std::string(c.stem) + ".mlg"));
    for (const bool named : {false, true}) {
      SCOPED_TRACE(std::string(c.stem) + (named ? " with a new weapon" : " as it was"));
      vortest::TempDir source;
      vortest::WriteFile(source / "old.mlg", named ? old + c.line : old);
      vortest::TempDir dir;
      const auto run = Tally(source / "old.mlg", dir, {"-u"});
      ASSERT_EQ(run.exitCode, 0) << run.out;
      const std::string page = vortest::ReadFile(dir / "stats" / "players" / "VortallyPlayer0.html");
      EXPECT_NE(page.find(c.oldName), std::string::npos);
      EXPECT_EQ(page.find(c.newName) != std::string::npos, named);
      EXPECT_EQ(page.find(c.otherNew) != std::string::npos, named);
    }
  }
}

}  // namespace
