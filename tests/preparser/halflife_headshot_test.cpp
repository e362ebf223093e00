// Counter-Strike headshots: a kill line ending in " (headshot)" gives a frag
// with the mark 1 in column 8; any other frag leaves column 8 empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/preparser/halflife_harness.h"

namespace {

using hltest::Columns;
using hltest::HalfLifeHarness;

TEST(HalfLifeHeadshot, TheMarkGoesIntoColumnEight) {
  struct Case {
    int mode;
    const char* line;
    const char* weapon;  // column 6
    const char* mark;    // column 8
  };
  const Case cases[] = {
      {8, R"("Al<2><STEAM_0:0:1><CT>" killed "Bo<3><STEAM_0:0:2><TERRORIST>" with "ak47" (headshot))", "10", "1"},
      {8, R"("Al<2><STEAM_0:0:1><CT>" killed "Bo<3><STEAM_0:0:2><TERRORIST>" with "ak47")", "10", ""},
      {8, R"("The "Boss"<2><STEAM_0:0:1><CT>" killed "Bo<3><BOT><TERRORIST>" with "ak47" (headshot))", "10", "1"},
      {8, R"("Al<2><STEAM_0:0:1><CT>" committed suicide with "world")", "", ""},
      {47, R"("Al<2><STEAM_0:0:1><CT>" killed "Bo<3><STEAM_0:0:2><TERRORIST>" with "ak47" (headshot))", "0", "1"},
      // A team kill is an event, not a frag with a weapon: no mark.
      {47, R"("Al<2><STEAM_0:0:1><CT>" killed "Bo<3><STEAM_0:0:2><CT>" with "ak47" (headshot))", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + ": " + c.line);
    HalfLifeHarness run(c.mode);
    EXPECT_EQ(run.feed(std::string("L 08/05/2013 - 20:51:00: ") + c.line + "\n"), 1);
    const std::vector<std::string> lines = run.metaLines();
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<std::string> columns = Columns(lines[0]);
    EXPECT_EQ(columns[6], c.weapon);
    EXPECT_EQ(columns[8], c.mark);
  }
}

}  // namespace
