// The Quake III parser family: server logs of modes 16, 19, 20, 30, 31, 39,
// 40, 41, 42 and 43, whose lines begin with the game clock and report frags
// and suicides as "Kill:" lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "preparser/output_names.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"
#include "preparser/piece_scanner.h"
#include "preparser/unknown_means.h"

namespace vorprep {

// The game clock at the start of `line` in whole seconds ("m:ss", "m:ss.t",
// "mmmm:ssKill:", or seconds and a tenth "s.t"), or -1. A line without a
// readable clock prints a warning; an empty line does not.
std::int32_t ripOutTimeInSeconds(const std::string& line);

// Fills the meta fields of a Kill line (beginning with "Kill: ") that
// matched obituary pattern `index` into `out`; false when it makes none.
bool q3a_doMetaLine(const std::string& line, std::int32_t index, FragLine& out, ParseRun& path);

class Quake3Family : public LogFamily {
 public:
  const char* name() const override { return "Quake III"; }
  // Splits the mode's obituary patterns.
  void prepareFile(ParseRun& path) override;
  // Tabs become blanks and the line ends at its first CR or LF.
  bool prepareLine(std::string& line, ParseRun& path) override;
  // Keeps the run's clock going across games, handles InitGame, ServerTime
  // and Kill lines.
  FragLine* ripLogline(std::string& line, ParseRun& path) override;
  // Names the means of death no pattern knew, with their counts.
  void finishFile(ParseRun& path) override;

  const Q3Clock& clock() const { return clock_; }

  // Piecewise parsing. The state that carries is the clock and the game's
  // ServerTime date; both are carried exactly from digests, so a copy needs
  // no warm-up. A piece's digest: whether it has a clock, whether its first
  // clock is 0:00, the time banked inside it, its last clock, and what its
  // last game start or ServerTime line did to the game's date (for a
  // ServerTime line: its stamp less its clock, and the time banked in the
  // piece up to it). The carry: the bank, the last clock, and the game's
  // calendar zero when it is dated.
  enum Digest { kHasClock, kFirstAtZero, kBanked, kLastClock, kDateEvent, kStampLessClock, kBankedBefore };
  enum Carry { kBank, kLast, kDated, kZero };
  enum DateEvent { kNoDateEvent, kGameStarted, kGameDated };
  std::unique_ptr<LogFamily> clone() const override;
  bool sameState(const LogFamily& other) const override;
  void addReports(const LogFamily& earlier) override;
  bool carriesAcross() const override { return true; }
  void digestLines(std::string_view lines, RunCarry& digest, ParseRun& path) override;
  RunCarry carryNow() const override;
  RunCarry carryThrough(const RunCarry& start, const RunCarry& digest) const override;
  void takeCarry(const RunCarry& carry) override;

 private:
  // A Kill line: the clock goes into the date column, then the patterns
  // decide.
  FragLine* killLine(const std::string& line, std::size_t kill, ParseRun& path);
  // The run's clock in seconds: the banked time plus the line's clock.
  std::int64_t runClock() const;
  // The last line of `lines` that starts a game or dates it (a ServerTime
  // line with a stamp): where it begins (npos: none), its DateEvent, and
  // the stamp of a dating line. `slow` is the caller's buffer.
  struct DateLine {
    std::size_t begin;
    std::int64_t event;
    std::int64_t stamp;
  };
  DateLine lastDateLine(std::string_view lines, std::string& slow, ParseRun& path);
  // A ServerTime line: its stamp dates the game's lines.
  void serverTime(const std::string& line, std::size_t marker);
  // The date column of a Kill line.
  void dateColumn(std::string& column, ParseRun& path);

  Q3Clock clock_;         // the game clock of the run, across games and files
  PieceScanner scanner_;  // the mode's split patterns, searched in one pass per line
  // In a game dated by its ServerTime line: the calendar seconds at run
  // clock 0 (the stamp less the clock of its line). None in other games.
  std::optional<std::int64_t> serverZero_;
  UnknownMeans unknownMeans_;  // the file's Kill lines that no pattern took
};

}  // namespace vorprep
