// The means of death of Kill lines no pattern knows, and the line that
// reports them after a log file.
#include "preparser/unknown_means.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UnknownMeans, MeansTextOfAKillLine) {
  const struct { std::string line, means; } cases[] = {
      {"Kill: 0 1 99: Alice killed Bob by <bad obituary>", "<bad obituary>"},
      {"Kill: 0 1 24: ru killed ru by MOD_SWITCHTEAM 2", "MOD_SWITCHTEAM"},      // OSP's number
      {"Kill: 0 1 7: Bob killed Al by MOD_ROCKET_SPLASH", "MOD_ROCKET_SPLASH"},
      {"Kill: 0 1 7: Joe by Night killed Al by MOD_NEW", "MOD_NEW"},            // the last " by "
      {"Kill: 0 1 7: Bob killed Al by 2", "2"},                                 // a number alone stays
      {"Kill: 0 1 7: Bob killed Al by MOD_X 2b", "MOD_X 2b"},
      {"Kill: 0 1 7: Bob killed Al", "(none)"},
  };
  for (const auto& c : cases) EXPECT_EQ(vorprep::killMeansText(c.line), c.means) << c.line;
}

TEST(UnknownMeans, ReportByFallingCountThenByteOrder) {
  vorprep::UnknownMeans unknown;
  EXPECT_EQ(unknown.reportLine(), "");
  unknown.note("Kill: 0 1 16: Alice killed Bob by MOD_LAVA");
  unknown.note("Kill: 0 1 99: Alice killed Bob by <bad obituary>");
  unknown.note("Kill: 0 1 31: Alice killed Bob by UT_MOD_X 4");
  unknown.note("Kill: 1 0 99: Bob killed Alice by <bad obituary>");
  unknown.note("Kill: 1 0 31: Bob killed Alice by UT_MOD_X");
  unknown.note("Kill: 1 0 31: Bob killed Alice by UT_MOD_X 4");
  EXPECT_EQ(unknown.reportLine(),
            "    Unknown means of death: UT_MOD_X (3), <bad obituary> (2), MOD_LAVA (1)\n");
  unknown.clear();
  EXPECT_EQ(unknown.reportLine(), "");
}

}  // namespace
