// The ngStats parser family: the tab-separated record logs of Unreal
// Tournament and its mods (modes 14, 32, 33, 34, 38, 46), written in 16-bit
// text. Players appear in kills by number; their names come from the
// connect records.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "preparser/output_names.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

// The players of a run by number, as their connect records gave them.
struct NgStatsPlayers {
  NgStatsPlayers() {
    nameKnown.fill(1);
    banKnown.fill(1);
  }
  std::array<std::string, kMaxTrackedPlayers> playerName;  // after the alias list
  std::array<std::int32_t, kMaxTrackedPlayers> utBannedId{};  // 1: on the ban list
  // 1: the entry is known. A copy reading a piece of a log from a guessed
  // start (startPiece) knows a name or ban mark only once a record it read
  // set it; a family reading from the run's start knows every entry.
  std::array<std::uint8_t, kMaxTrackedPlayers> nameKnown;
  std::array<std::uint8_t, kMaxTrackedPlayers> banKnown;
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

  // Piecewise parsing: a copy warms up from the last start-time record
  // before its piece and knows only the players whose connect records it
  // read; reading any other player ends its piece (it is parsed again in
  // order). sameState compares the date and the players the copy knows;
  // addReports takes the others from the earlier family.
  std::unique_ptr<LogFamily> clone() const override;
  bool sameState(const LogFamily& other) const override;
  void addReports(const LogFamily& earlier) override;
  void startPiece(ParseRun& run, bool atFileStart, bool atRunStart) override;
  std::size_t warmUpBytes() const override;
  std::size_t warmUpFrom(std::string_view leadIn) const override;

 private:
  DateTimeText time_;  // the date column of the record read last
  NgStatsPlayers players_;
  // The log's start time (full year, months 1..12) as the last record left
  // it; `dated_`: a record of this file was read, so date_ holds it.
  std::array<std::int32_t, 6> date_{};
  bool dated_ = false;
  // False in a copy whose piece begins inside its file: its first line is
  // not the file's first line (no byte-order mark there).
  bool lineOneIsFiles_ = true;
  std::string startRecord_;  // the keyword of the start-time record
  // The player numbers of the record read last (victim, killer; -1: none),
  // for the identity columns of its meta line.
  std::array<std::int32_t, 2> recordPlayers_{-1, -1};
};

}  // namespace vorprep
