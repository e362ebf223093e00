// The Quake III parser family: server logs of modes 16, 19, 20, 30, 31, 39,
// 40, 41, 42 and 43, whose lines begin with the game clock and report frags
// and suicides as "Kill:" lines.
#pragma once

#include <cstdint>
#include <string>

#include "preparser/output_names.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"
#include "preparser/piece_scanner.h"

namespace vorprep {

// The game clock at the start of `line` in seconds ("m:ss"), or -1. A line
// without a readable clock prints a warning; an empty line does not.
std::int32_t ripOutTimeInSeconds(const std::string& line);

// Fills the meta fields of a Kill line (beginning with "Kill: ") that
// matched obituary pattern `index`.
void q3a_doMetaLine(const std::string& line, std::int32_t index, ParseRun& path);

class Quake3Family : public LogFamily {
 public:
  const char* name() const override { return "Quake III"; }
  // Splits the mode's obituary patterns.
  void prepareFile(ParseRun& path) override;
  // Tabs become blanks and the line ends at its first CR or LF.
  bool prepareLine(std::string& line, ParseRun& path) override;
  // Keeps the run's clock going across games, handles InitGame lines and
  // Kill lines.
  void ripLogline(std::string& line, ParseRun& path) override;

  const Q3Clock& clock() const { return clock_; }

 private:
  // A Kill line: the clock goes into the date column, then the patterns
  // decide.
  void killLine(const std::string& line, std::size_t kill, ParseRun& path);

  Q3Clock clock_;         // the game clock of the run, across games and files
  PieceScanner scanner_;  // the mode's split patterns, searched in one pass per line
};

}  // namespace vorprep
