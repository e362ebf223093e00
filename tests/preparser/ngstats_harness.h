// Test helpers of the ngStats family: 16-bit log bytes built from 8-bit
// text, and a harness that feeds records of one game mode through the
// family's line preparation and ripLogline into a meta log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family_harness.h"
#include "preparser/ngstats_parser.h"

namespace ngtest {

// The bytes of a UTF-16LE log: each byte of the Latin-1 `text` followed by
// a zero byte, every "\n" written as CR LF, optionally after a byte-order
// mark.
inline std::string Utf16Log(const std::string& text, bool byteOrderMark = true) {
  std::string bytes = byteOrderMark ? std::string("\xFF\xFE", 2) : std::string();
  for (char c : text) {
    if (c == '\n') bytes += std::string("\r\0", 2);
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

class NgStatsHarness : public familytest::FamilyHarness {
 public:
  explicit NgStatsHarness(int gameMode, bool notes = false)
      : FamilyHarness(gameMode, notes, /*prepareFile=*/false) {}

  // The family's players by number.
  vorprep::NgStatsPlayers& players() {
    return static_cast<vorprep::NgStatsFamily&>(family()).players();
  }

  // One record (without line end; CR LF is added); returns the number of
  // meta lines written.
  int feed(const std::string& record) { return FamilyHarness::feed(record + "\r\n"); }

  // Feeds the records and returns what they printed.
  std::string feedCapturing(const std::vector<std::string>& records) {
    return vorprep_test::CaptureRun([&] {
             for (const std::string& record : records) feed(record);
           }).text;
  }
};

using familytest::MetaLine;

// A frag line: time, map run, victim, killer, victim's weapon, killer's weapon.
inline std::string Frag(const std::string& time, const std::string& map, const std::string& victim,
                        const std::string& killer, const std::string& victimWeapon,
                        const std::string& killerWeapon) {
  return MetaLine(
      {time, map, victim, killer, "", victimWeapon, killerWeapon, "", "", "", "", "", ""});
}

inline std::string Suicide(const std::string& time, const std::string& map,
                           const std::string& player, const std::string& kind) {
  return MetaLine({time, map, player, player, kind, "", "", "", "", "", "", "", ""});
}

}  // namespace ngtest
