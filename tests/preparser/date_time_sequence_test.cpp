// Column 0 of consecutive records: the date-time of one clock value must not
// depend on the values asked for before it (times of one day are derived
// from the previous answer), across midnight, month ends and back again.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "preparser/output_names.h"

namespace {

TEST(DateTimeSequence, EachClockValueGivesItsOwnDateWhateverCameBefore) {
  // Start of the log: 31 October 2001, 23:59:58 (full year, month 1..12).
  const std::array<std::int32_t, 6> base = {2001, 10, 31, 23, 59, 58};
  const struct {
    const char* clock;
    const char* expected;
  } steps[] = {
      {"0.00", "20011031235958"},
      {"1.50", "20011031235959"},
      {"2.10", "20011101000000"},   // midnight and a new month
      {"1.99", "20011031235959"},   // back before midnight
      {"3663", "20011101010101"},   // 1 h 1 min 3 s later
      {"0", "20011031235958"},
      {"86400", "20011101235958"},  // one day later
      {"86402", "20011102000000"},
  };
  for (const auto& step : steps) {
    std::string text = step.clock;
    EXPECT_EQ(vorprep::calcCurrentLogTime(text, base), step.expected) << step.clock;
  }
  // Another base in between is not mixed up with the first.
  std::string text = "2";
  EXPECT_EQ(vorprep::calcCurrentLogTime(text, {2002, 1, 1, 0, 0, 0}), "20020101000002");
  text = "2";
  EXPECT_EQ(vorprep::calcCurrentLogTime(text, base), "20011101000000");
}

}  // namespace
