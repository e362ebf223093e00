// The Heretic II parser family. The server reports every death as a
// numbered obituary message followed by two player names joined by " and ";
// the number tells frag from suicide, the weapon or suicide type, the
// weapon's alternate (powered) mode, and map changes.
#pragma once

#include <cstdint>
#include <string>

#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

// Fills `out` from one obituary line, or counts a map change. The ban
// filter is applied here, before the message is looked up: every line with
// two names counts, listed message or not. False when no line is to be
// written.
bool hr2_doMetaLine(const std::string& line, FragLine& out, ParseRun& path);

class Heretic2Family : public StatelessFamily<Heretic2Family> {
 public:
  const char* name() const override { return "Heretic II"; }
  // Tabs become blanks and the line end is removed; only lines holding
  // "Client Obituary #" are kept.
  bool prepareLine(std::string& line, ParseRun& path) override;
  // Runs hr2_doMetaLine.
  FragLine* ripLogline(std::string& line, ParseRun& path) override {
    FragLine& out = newFragLine();
    return hr2_doMetaLine(line, out, path) ? &out : nullptr;
  }
};

}  // namespace vorprep
