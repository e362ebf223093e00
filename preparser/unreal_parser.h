// The Unreal parser family: logs of a deathmatch mod that writes one
// slash-separated "ScriptLog: F/" record per kill. A record holds the 13
// values of a meta line in order; the family copies them, turning damage
// type, weapon and item names into indexes of the Unreal vocabulary.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

class UnrealFamily : public LogFamily {
 public:
  UnrealFamily();
  // A copy shares the name tables and starts with answers of its own.
  UnrealFamily(const UnrealFamily& other);
  UnrealFamily& operator=(const UnrealFamily&) = delete;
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

  // Piecewise parsing: the state that carries is the map name of the last
  // record (a record of another map starts a map run); a copy warms up from
  // the last record before its piece.
  std::unique_ptr<LogFamily> clone() const override { return std::make_unique<UnrealFamily>(*this); }
  bool sameState(const LogFamily& other) const override;
  std::size_t warmUpBytes() const override { return std::size_t{1} << 16; }
  std::size_t warmUpFrom(std::string_view leadIn) const override;

 private:
  struct Tables;   // weapon, damage-type and item names, shared by copies
  struct Answers;  // the tables' answers to the fields read so far
  std::shared_ptr<const Tables> tables_;
  std::unique_ptr<Answers> answers_;
  std::string mapName_ = "Unknown";  // the map of the last record, as the run record names it
};

}  // namespace vorprep
