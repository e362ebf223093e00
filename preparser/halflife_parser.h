// The Half-Life parser family: game modes 1, 6, 8, 9, 15, 17, 22, 25, 26,
// 27, 28, 29, 35, 45 and 47. Frag, suicide and (modes 45 and 47) event lines
// become meta lines; marker lines move the map run and track roles.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "preparser/parse_run.h"
#include "preparser/parser_family.h"
#include "preparser/piece_scanner.h"
#include "preparser/unknown_weapons.h"

namespace vorprep {

// Event index written into column 12 for a team kill ("Friendly Fire Frag":
// the last event name of mode 45; in mode 47 only the attacks of
// Counter-Strike 1.6 come after it).
inline constexpr std::int32_t kTeamKillEventTfa = 34;
inline constexpr std::int32_t kTeamKillEventCse = 53;

// The role table of mode 45: the players of the current log with their
// roles, and the new name of a name change being applied.
// The entries grow with the players (at most kMaxTrackedPlayers), so that
// an empty table costs nothing to copy.
struct HalfLifeRoles {
  std::vector<std::string> playerName;
  std::vector<std::int32_t> playerInfo;  // role, -1 unknown
  std::int32_t playeridCount = 0;        // the entries in use
  std::string pendingName;
};

class HalfLifeFamily : public LogFamily {
 public:
  const char* name() const override { return "Half-Life"; }
  // Before a log file is read: splits the obituary and event patterns.
  void prepareFile(ParseRun& path) override;
  // The line ends at its first CR or LF; every tab becomes a blank.
  bool prepareLine(std::string& line, ParseRun& path) override;
  // Handles one prepared log line: marker keywords, then the obituary
  // patterns, then (modes with events) the event patterns.
  FragLine* ripLogline(std::string& line, ParseRun& path) override;

  HalfLifeRoles& roles() { return roles_; }

  // Piecewise parsing: the state that carries is the role table (mode 45
  // only; empty in the other modes); a copy warms up from the last log
  // start before its piece, where the table is emptied.
  std::unique_ptr<LogFamily> clone() const override;
  bool sameState(const LogFamily& other) const override;
  void addReports(const LogFamily& earlier) override;
  std::size_t warmUpBytes() const override;
  std::size_t warmUpFrom(std::string_view leadIn) const override;
  // Names the weapon texts of the file's kill and suicide lines that no
  // pattern matched, when there were any.
  void finishFile(ParseRun& path) override;

 private:
  // Prefixes, suffixes and quoted suffixes of the mode's obituary
  // patterns, found in one pass over each line; built for every log file.
  PieceScanner obituaryScanner_;
  HalfLifeRoles roles_;
  bool tracksRoleTable_ = false;  // mode 45: roles_ is used
  // Kill and suicide lines of the current log file that no pattern matched.
  UnknownWeapons unknownWeapons_;
};

// Fills `out` for a line that matched obituary pattern `index` (a frag
// below K, a suicide from K on) and names its players for the ban filter;
// false when the line fails a check. A failed line may leave fields behind,
// which an event of the same line keeps.
bool hl_doMetaLine(const std::string& line, std::int32_t index, FragLine& out,
                   HalfLifeRoles& roles, ParseRun& path);

// The same for event pattern `index` of modes 45 and 47.
bool hl_doEventMetaLine(const std::string& line, std::int32_t index, FragLine& out,
                        HalfLifeRoles& roles, ParseRun& path);

// The role table of mode 45. `role` >= 0 sets the role of `name`, -1 looks
// it up, -2 renames the entry to `pendingName`; an empty name with -1
// empties the table. Returns the role (-1 when unknown). A name longer than
// 31 characters is cut, in the caller's buffer, with a warning.
std::int32_t hl_playerRole(std::string& name, std::int32_t role, HalfLifeRoles& roles);

// Team number of a player's raw quoted name (tags included): the team of the
// first team tag of mode 45 or 47 that it contains, -1 when none.
std::int32_t hl_teamNumber(const std::string& rawName, std::int32_t gameMode);

}  // namespace vorprep
