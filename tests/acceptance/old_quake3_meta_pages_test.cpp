// Meta logs of Quake III Arena and Urban Terror written before their
// vocabularies learnt today's means of death must keep giving the pages they
// gave: the new names stand after the old ones, and Vortally shows them only
// for a meta log that uses one. (The pages themselves follow the site's
// templates; what must not change is that no new name turns up on them.)
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "acceptance/old_meta_tally.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kOldMeta = fs::path(VOR_FIXTURES) / "quake3" / "old_meta";

// The names appended to each mode's weapons and suicides. Urban Terror's
// "Flag" is left out: the word stands on pages for other reasons.
struct Appended {
  const char* stem;
  std::vector<std::string> names;
};
const Appended kAppended[] = {
    {"q3a_before_today", {"Kamikaze", "Juiced Mine"}},
    {"urb_before_today",
     {"ZM LR300", "AK103", "IMI Negev", "H&K 69 Hit", "Glock", "Colt 1911", "Ingram MAC-11", "FR-F1",
      "Benelli M4", "FN P90", ".44 Magnum", "TOD-50", "Goomba Stomp", "Sploded", "Slapped", "Smited",
      "Bombed", "Nuked"}},
};

TEST(OldQuake3MetaPages, NoAppendedNameOnAnyPage) {
  setenv("TZ", "UTC", 1);
  for (const Appended& mode : kAppended) {
    for (const bool unused : {false, true}) {
      SCOPED_TRACE(std::string(mode.stem) + (unused ? " with -u" : ""));
      vortest::TempDir dir;
      const auto run = acceptance::TallyOldMeta(kOldMeta / (std::string(mode.stem) + ".mlg"), dir,
                             unused ? std::vector<std::string>{"-u"} : std::vector<std::string>{});
      ASSERT_EQ(run.exitCode, 0) << run.out;
      int pages = 0;
      for (const auto& entry : fs::recursive_directory_iterator(dir / "stats")) {
        if (entry.path().extension() != ".html") continue;
        ++pages;
        const std::string page = vortest::ReadFile(entry.path());
        for (const std::string& name : mode.names)
          EXPECT_EQ(page.find(name), std::string::npos) << name << " on " << entry.path().filename();
      }
      EXPECT_GT(pages, 12);
    }
  }
}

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
      const auto run = acceptance::TallyOldMeta(source / "old.mlg", dir, {"-u"});
      ASSERT_EQ(run.exitCode, 0) << run.out;
      const std::string page = vortest::ReadFile(dir / "stats" / "players" / "VortallyPlayer0.html");
      EXPECT_NE(page.find(c.oldName), std::string::npos);
      EXPECT_EQ(page.find(c.newName) != std::string::npos, named);
      EXPECT_EQ(page.find(c.otherNew) != std::string::npos, named);
    }
  }
}

}  // namespace
