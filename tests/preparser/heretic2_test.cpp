// The Heretic II family: obituary message numbers as frags, suicides,
// alternate-mode frags and map changes, with the two names around " and ".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_capture.h"
#include "family_harness.h"
#include "preparser/heretic2_parser.h"
#include "preparser/player_lists.h"

namespace {

using familytest::FamilyHarness;
using familytest::MetaLine;

constexpr int kHeretic2 = 5;

std::string Frag(const std::string& first, const std::string& second, const std::string& weapon,
                 const std::string& alternate, const std::string& map = "0@Unknown") {
  return MetaLine({"", map, first, second, "", "", weapon, "", alternate});
}

std::string Suicide(const std::string& name, const std::string& kind,
                    const std::string& map = "0@Unknown") {
  return MetaLine({"", map, name, name, kind, "", "", "", "0"});
}

struct LineCase {
  std::string line;
  std::string expected;  // the meta line, or empty when none is written
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << testing::PrintToString(c.line); }

class Heretic2Lines : public testing::TestWithParam<LineCase> {};

TEST_P(Heretic2Lines, OneLineGivesItsMetaLine) {
  const LineCase& c = GetParam();
  FamilyHarness harness(kHeretic2);
  harness.feed(c.line + "\r\n");
  const std::vector<std::string> meta = harness.metaLines();
  if (c.expected.empty()) {
    EXPECT_TRUE(meta.empty()) << meta[0];
  } else {
    ASSERT_EQ(meta.size(), 1u);
    EXPECT_EQ(meta[0], c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Messages, Heretic2Lines,
    testing::Values(
        LineCase{"Client Obituary #148: Alice and Bob", Frag("Alice", "Bob", "0", "0")},
        // 184 is 148 in alternate mode.
        LineCase{"Client Obituary #184: Alice and Bob", Frag("Alice", "Bob", "0", "1")},
        // 200 is 164: weapon 4.
        LineCase{"Client Obituary #200: Alice and Bob", Frag("Alice", "Bob", "4", "1")},
        // The ends of the alternate range: 216 is 180 (weapon 8); 217 is no
        // alternate number and has no pair.
        LineCase{"Client Obituary #216: Alice and Bob", Frag("Alice", "Bob", "8", "1")},
        LineCase{"Client Obituary #217: Alice and Bob", ""},
        LineCase{"Client Obituary #131: Alice and Bob", Frag("Alice", "Bob", "14", "0")},
        LineCase{"Client Obituary #324: Alice and Bob", Frag("Alice", "Bob", "15", "0")},
        LineCase{"Client Obituary #130: Alice and Alice", Suicide("Alice", "0")},
        // Suicides name the first player twice.
        LineCase{"Client Obituary #281: Alice and Bob", Suicide("Alice", "6")},
        LineCase{"Client Obituary #325: Alice and Alice", Suicide("Alice", "11")},
        // Only the first " and " divides; brackets and outer blanks go.
        LineCase{"Client Obituary #148:  <Al> and Bo and Cy ", Frag("[Al]", "Bo and Cy", "0", "0")},
        // Unlisted numbers, a missing " and ", an empty name, and a marker
        // that does not stand at the start (message 0): no meta line.
        LineCase{"Client Obituary #183: Alice and Bob", ""},
        LineCase{"Client Obituary #148: Alice", ""},
        LineCase{"Client Obituary #148:  and Bob", ""},
        LineCase{"xx Client Obituary #148: Alice and Bob", ""},
        LineCase{"Alice and Bob", ""}));

TEST(Heretic2, MessagesOfMapChangesStartMapRuns) {
  FamilyHarness harness(kHeretic2);
  harness.feedAll({"Client Obituary #148: Al and Bo", "Client Obituary #133: Al and Bo",
                   "Client Obituary #148: Al and Bo",
                   "Client Obituary #134:", "Client Obituary #130: Al and Al"});
  EXPECT_EQ(harness.metaLines(), (std::vector<std::string>{Frag("Al", "Bo", "0", "0", "0@Unknown"),
                                                           Frag("Al", "Bo", "0", "0", "1@Unknown"),
                                                           Suicide("Al", "0", "2@Unknown")}));
}

TEST(Heretic2, NotesModeWritesNamesAndMarksThem) {
  FamilyHarness harness(kHeretic2, /*notes=*/true);
  harness.feedAll({"Client Obituary #200: Al and Bo", "Client Obituary #129: Al and Al"});
  EXPECT_EQ(harness.metaLines(), (std::vector<std::string>{Frag("Al", "Bo", "Iron Doom", "1"),
                                                           Suicide("Al", "Bored with life.")}));
  EXPECT_EQ(harness.path().weaponSeen[4], 1);
  EXPECT_EQ(harness.path().damageSeen[5], 1);
  EXPECT_EQ(harness.path().weaponSeen[0] + harness.path().damageSeen[0], 0);
}

TEST(Heretic2, BanFilterRunsBeforeTheMessageLookup) {
  FamilyHarness harness(kHeretic2);
  vorprep::ParseRun& path = harness.path();
  vortest::TempDir dir;
  vortest::WriteFile(dir / "banlist.txt", "cheat\n");
  vorprep_test::CaptureRun([&] { vorprep::readBanListFrom((dir / "banlist.txt").string(), path.filters); });
  // The unlisted message still counts its banned player; the passing line
  // with an unlisted message writes nothing.
  EXPECT_EQ(harness.feedAll({"Client Obituary #148: Al and Cheater",
                             "Client Obituary #183: Cheater and Al",
                             "Client Obituary #183: Al and Bo", "Client Obituary #149: Al and Bo"}),
            1);
  EXPECT_EQ(harness.metaLines(), (std::vector<std::string>{Frag("Al", "Bo", "0", "0")}));
  EXPECT_EQ(path.filters.bannedLines, 2);
}

}  // namespace
