// The clock forms of OSP and CPMA and OSP's ServerTime stamps.
#include "preparser/quake3_dates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Quake3Dates, SecondsWithTenths) {
  const struct { std::string line; std::int32_t seconds; } cases[] = {
      {"0.0 InitGame: \\mapname\\q3dm17", 0},
      {"35.3 Kill: 0 1 10: A killed B by MOD_RAILGUN 2", 35},
      {"10309.2 Kill: ...", 10309},
      {"77792.8 ShutdownGame:", 77792},
      {"   19.6 ServerTime:", 19},        // leading blanks
      {"103./ Item: 0 ammo_shells", 103},  // CPMA: a tenth below zero
      {"9., Item: 0 item_armor_shard", 9},
      {"18.. Item: 0 weapon_rocketlauncher", 18},
      {"600.1", 600},                      // nothing after the clock
      {"99999999999.9 Kill:", INT32_MAX},  // beyond any clock: held at the largest
      // Not this form:
      {"  3:45 Kill: ...", -1},  // minutes and seconds
      {"  0:00.4 ClientConnect: 0", -1},
      {"35 Kill: ...", -1},     // no tenth
      {"35. Kill: ...", -1},    // blank where the tenth should be
      {"35.25 Kill: ...", -1},  // two tenths
      {"35.3Kill: ...", -1},    // runs into the text
      {".5 Kill: ...", -1},
      {"-3.5 Kill: ...", -1},
      {"", -1},
      {"   ", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(vorprep::secondsWithTenths(c.line), c.seconds) << c.line;
}

TEST(Quake3Dates, ServerTimeStampsAsWritten) {
  // 16 Aug 2018 16:26:25 is 17759 days and 59185 s after 1 Jan 1970.
  const std::int64_t stamp = 17759LL * 86400 + 16 * 3600 + 26 * 60 + 25;
  EXPECT_EQ(vorprep::serverTimeStamp(" 20180816162625 16:26:25 (16 Aug 2018)"), stamp);
  EXPECT_EQ(vorprep::serverTimeStamp("20180816162625"), stamp);
  EXPECT_EQ(vorprep::calendarDateTime(stamp), "20180816162625");
  // The clock runs on past midnight and the end of a leap February.
  EXPECT_EQ(vorprep::calendarDateTime(stamp + 86399), "20180817162624");
  const auto leap = vorprep::serverTimeStamp(" 20200228235959");
  ASSERT_TRUE(leap.has_value());
  EXPECT_EQ(vorprep::calendarDateTime(*leap + 1), "20200229000000");
  EXPECT_EQ(vorprep::calendarDateTime(*leap + 86401), "20200301000000");

  for (const char* bad : {"", " 2018081616262", " 2018081616262x", " 201808161626250",
                          " 20181316162625", " 20180431120000", " 20180816246000", " x20180816162625"}) {
    EXPECT_FALSE(vorprep::serverTimeStamp(bad).has_value()) << bad;
  }
}

}  // namespace
