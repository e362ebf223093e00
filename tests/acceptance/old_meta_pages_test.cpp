// Meta logs written before the Counter-Strike vocabularies learnt the names
// of CS 1.6 must keep giving the same pages: the new names stand after the
// old ones, so every index in an old meta log still means what it meant.
// The pages of the build before the change are kept as digests (see
// tests/fixtures/halflife/old_meta/SOURCE.md); dates of the run's own clock
// are masked, everything else must match byte for byte.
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

#include "acceptance/old_meta_tally.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kOldMeta = fs::path(VOR_FIXTURES) / "halflife" / "old_meta";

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

// "path digest" per page below stats/, headers/ left out, in path order.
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

class OldMetaPages : public testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    setenv("TZ", "UTC", 1);
    tzset();
  }
};

TEST_P(OldMetaPages, SameAsBeforeTheNewNames) {
  const std::string stem = GetParam();
  vortest::TempDir dir;
  const auto run = acceptance::TallyOldMeta(kOldMeta / (stem + ".mlg"), dir);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  std::vector<std::string> before = vortest::SplitLines(vortest::ReadFile(kOldMeta / (stem + ".digests")));
  std::sort(before.begin(), before.end());
  ASSERT_GT(before.size(), 12u);
  EXPECT_EQ(PageDigests(dir / "stats"), before);
}

INSTANTIATE_TEST_SUITE_P(CounterStrike, OldMetaPages, testing::Values("cs_before_16", "cse_before_16"));

// With -u the player pages list every weapon of the game as the meta log
// knows it: an old meta log the weapons it could name, as before; one that
// names a CS 1.6 weapon all of them, the other new one too.
TEST(OldMetaPagesUnused, NewWeaponsListedOnlyForAMetaLogThatNamesOne) {
  setenv("TZ", "UTC", 1);
  const std::string old = vortest::ReadFile(kOldMeta / "cs_before_16.mlg");
  const std::string galil = "20130806210000\t2@Cs_office\tBravo\tAlpha\t\t\t27\t\t\t\t\t\t\t\n";
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "with a galil frag" : "old meta log");
    vortest::TempDir source;
    vortest::WriteFile(source / "cs.mlg", named ? old + galil : old);
    vortest::TempDir dir;
    const auto run = acceptance::TallyOldMeta(source / "cs.mlg", dir, {"-u"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string page = vortest::ReadFile(dir / "stats" / "players" / "VortallyPlayer0.html");
    EXPECT_NE(page.find("H&K UMP45"), std::string::npos);
    EXPECT_EQ(page.find("IMI Galil") != std::string::npos, named);
    EXPECT_EQ(page.find("GIAT FAMAS") != std::string::npos, named);
  }
}

}  // namespace
