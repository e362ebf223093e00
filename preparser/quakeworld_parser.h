// The QuakeWorld parser family: frag logs in which every line names the
// killer and the victim between backslashes. The log carries no time, map
// or weapon, so every meta line has map run 0 "Unknown" and weapon or
// suicide type 0.
#pragma once

#include <cstdint>
#include <string>

#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

class QuakeWorldFamily : public StatelessFamily<QuakeWorldFamily> {
 public:
  const char* name() const override { return "QuakeWorld"; }
  // Tabs become blanks and the line ends at its first CR or LF.
  bool prepareLine(std::string& line, ParseRun& path) override;
  // Map run 0 "Unknown" for every line; a line with exactly three
  // backslashes goes to qw_doMetaLine, any other is reported and skipped.
  FragLine* ripLogline(std::string& line, ParseRun& path) override;
};

// Fills `out` for one frag or suicide through the alias list and names the
// killer, then the victim, for the ban filter; false when the line makes none.
bool qw_doMetaLine(const std::string& line, FragLine& out, ParseRun& path);

}  // namespace vorprep
