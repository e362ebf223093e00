// The Unreal parser family: logs of a deathmatch mod that writes one
// slash-separated "ScriptLog: F/" record per kill. A record holds the 13
// values of a meta line in order; the family copies them, turning damage
// type, weapon and item names into indexes of the Unreal vocabulary.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

class UnrealFamily : public LogFamily {
 public:
  UnrealFamily();
  ~UnrealFamily() override;

  const char* name() const override { return "Unreal"; }
  // Tabs become blanks. Lines without "ScriptLog: F/" are dropped silently;
  // records without exactly 14 slashes are reported ("SlashErr") and
  // dropped. The line end stays: it follows the last slash and is never
  // read.
  bool prepareLine(std::string& line, ParseRun& path) override;
  // Runs u_doMetaLine.
  FragLine* ripLogline(std::string& line, ParseRun& path) override { return u_doMetaLine(line, path); }

  // Fills the meta columns from the fields of one record, which are the
  // meta columns in order; victim and killer go to the ban filter. nullptr
  // when the record makes no meta line.
  FragLine* u_doMetaLine(const std::string& line, ParseRun& path);

 private:
  struct Tables;  // weapon, damage-type and item names
  std::unique_ptr<Tables> tables_;
};

}  // namespace vorprep
