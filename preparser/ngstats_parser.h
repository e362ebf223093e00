// The ngStats parser family: the tab-separated record logs of Unreal
// Tournament and its mods (modes 14, 32, 33, 34, 38, 46), written in 16-bit
// text. Players appear in kills by number; their names come from the
// connect records.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "preparser/output_names.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

// The players of a run by number, as their connect records gave them.
struct NgStatsPlayers {
  std::array<std::string, kMaxTrackedPlayers> playerName;  // after the alias list
  std::array<std::int32_t, kMaxTrackedPlayers> utBannedId{};  // 1: on the ban list
};

class NgStatsFamily : public LogFamily {
 public:
  const char* name() const override { return "ngStats"; }
  // The driver left the file's date in logDate with the year counted from
  // 1900 and months 0..11; this family's records expect a full year and
  // months 1..12, so the date is converted here and stands until the log's
  // own start-time record replaces it.
  void prepareFile(ParseRun& path) override;
  // Narrows the 16-bit text to bytes: every zero byte is removed.
  bool decodesInput() const override { return true; }
  void decodeInput(std::string& bytes) override;
  // Drops a byte-order mark at the start of the file and ends the line at
  // its first CR or LF; tabs stay, they separate the fields.
  bool prepareLine(std::string& line, ParseRun& path) override;
  // Handles one record (ut_doMetaLine), with the two player columns
  // filtered for HTML. The ban list is applied at connect time: a banned
  // player's kills make no meta line and count as banned lines.
  FragLine* ripLogline(std::string& line, ParseRun& path) override;

  // Reads the record kind of `line` and fills the meta columns; updates the
  // start time, the map title, the player names and their ban marks. True
  // when the record makes a meta line. Ends the run with exit status 1 on a
  // kill, head shot or suicide record whose player number lies outside
  // 0..2047.
  bool ut_doMetaLine(const std::string& line, vor::MetaLine& meta, ParseRun& path);

  NgStatsPlayers& players() { return players_; }

 private:
  DateTimeText time_;  // the date column of the record read last
  NgStatsPlayers players_;
};

}  // namespace vorprep
