// The Quake II parser family: console-style frag logs of modes 2, 3, 4, 7,
// 10, 11, 12, 13, 18, 21, 36, 37 and 44, where a frag is one sentence around
// two bare player names and map changes come from marker lines.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "preparser/parse_run.h"
#include "preparser/parser_family.h"
#include "preparser/piece_scanner.h"

namespace vorprep {

class Quake2Family : public LogFamily {
 public:
  const char* name() const override { return "Quake II"; }
  // Splits the mode's obituary patterns. On the first file of a run it
  // also clears the title-wanted mark.
  void prepareFile(ParseRun& path) override;
  // Tabs become blanks (not in Weapons Factory Quake II, whose fields are
  // tab-separated); Tribes 2 drops a leading "LOG: "; the line ends at its
  // first CR or LF.
  bool prepareLine(std::string& line, ParseRun& path) override;
  // Marker lines first (round ends, level changes, map names), then the
  // obituary patterns from index 0 up.
  FragLine* ripLogline(std::string& line, ParseRun& path) override;

  // Piecewise parsing: the state that carries is the title-wanted mark (a
  // copy starts without it).
  std::unique_ptr<LogFamily> clone() const override { return std::make_unique<Quake2Family>(*this); }
  bool sameState(const LogFamily& other) const override {
    const auto* copy = dynamic_cast<const Quake2Family*>(&other);
    return copy != nullptr && copy->titleWanted_ == titleWanted_;
  }

 private:
  // Quake Team Fortress takes only the first title line after a separator
  // line; the mark spans the files of a run.
  bool titleWanted_ = false;
  PieceScanner scanner_;  // the mode's split patterns, searched in one pass per line
};

// Fills `out` for a line that matched obituary pattern `index`; false when
// the line makes no meta line.
bool q2l_doMetaLine(const std::string& line, std::int32_t index, FragLine& out, ParseRun& path);

// The game modes that have a row in the family's table of per-mode traits
// (markers, name quirks, tab handling), in table order.
std::vector<std::int32_t> quake2FamilyModes();

}  // namespace vorprep
