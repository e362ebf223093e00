// Awards of every day and every week of the meta log, counted back from the
// day of its last line (a week: the last day and the six before it, then
// the seven before those, ...): the top fragger, the best frags per hour
// (with at least AwardMinMinutes= of play), the longest streak of frags
// without dying, the top specialist of every weapon (with at least
// AwardMinWeaponFrags= frags with it) and, where the game has them, the most
// bomb plants and defuses. A frag counts as the ladder counts one: a line
// that is no event (no environment line in game mode 0) between two players.
// Ties go to the player first in name order; an award with no qualified
// player is not given.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "statsgen/stats_info.h"

namespace vortally {

enum AwardKind : std::int32_t {
  kAwardTopFragger = 0, kAwardFragRate = 1, kAwardStreak = 2, kAwardWeapon = 3, kAwardBombPlants = 4,
  kAwardBombDefuses = 5,
};

struct Award {
  AwardKind kind = kAwardTopFragger;
  bool week = false;          // a week's award, else a day's
  std::int32_t bucket = 0;    // days (or weeks) before the last one
  std::int32_t endDate = 0;   // YYYYMMDD of the day, or of the week's last day
  std::int32_t weapon = -1;   // of a weapon award
  std::int32_t player = 0;    // player number of the winner
  double value = 0.0;         // frags, frags per hour, streak length, plants ...
};

struct AwardList {
  std::int32_t lastDate = 0;  // YYYYMMDD of the meta log's last line
  // Every award, the newest first: by end date, the day's before the
  // week's, then by kind and weapon.
  std::vector<Award> awards;
};

// The awards of the run; none (an empty list) when the meta log carries no
// dates. Needs the statistics complete (the map run index for the time).
std::shared_ptr<const AwardList> BuildAwards(const Settings& settings, const MetaLogData& data,
                                             const Statistics& stats);

// "Top fragger", "Best frags per hour", "Longest streak", "AK-47 specialist",
// "Most bomb plants", "Most bomb defuses".
std::string AwardTitle(std::int32_t gameMode, const Award& award);
// The figure: "12 frags", "60.0 frags per hour", "5 frags in a row",
// "3 plants", "2 defuses".
std::string AwardFigure(const Award& award);

}  // namespace vortally
