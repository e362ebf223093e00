// The Tribes parser family. Tribes logs name a player only when the client
// connects; kill lines carry two client ids and a damage-type number. The
// family keeps a table from client id to name and resolves every kill line
// through it.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

class TribesFamily : public LogFamily {
 public:
  const char* name() const override { return "Tribes"; }
  // The first file of a run starts an empty client table; later files keep
  // the clients of the earlier ones.
  void prepareFile(ParseRun& path) override;
  // Tabs become blanks and the line ends at its first CR or LF.
  bool prepareLine(std::string& line, ParseRun& path) override;
  // Mission changes update the map run, connects the client table; a kill
  // line with a known damage type goes to t_doMetaLine.
  FragLine* ripLogline(std::string& line, ParseRun& path) override;

  // Builds the meta line of one kill: `row` is the frag damage-type index
  // (below 100) or 100 plus the suicide damage-type index. The ids are
  // those of the kill line read last. Returns the family's meta line, or
  // nullptr when the kill makes none.
  FragLine* t_doMetaLine(const std::string& line, std::int32_t row, ParseRun& path);

  // The name client `id` connected under last, or null when it never did.
  const std::string* t_clientName(std::int32_t id) const;

 private:
  void connect(const std::string& line);
  FragLine* kill(const std::string& line, ParseRun& path);

  // Client id -> the name it connected under last; spans the files of a run.
  std::unordered_map<std::int32_t, std::string> clientNames_;
  std::int32_t killerId_ = 0;
  std::int32_t victimId_ = 0;
};

}  // namespace vorprep
