// What the player records after the meta lines say of the numbered players:
// "#bot" marks a player as a bot, "#aka" names another name that Vorprep
// merged into a player ("also played as"). A record is matched to a player
// as the numbering matches names: cut to kNameLimit bytes, letter case
// ignored. A record naming nobody of the meta lines is ignored.
#pragma once

#include "statsgen/meta_log_data.h"

namespace vortally {

// Fills playerIsBot and otherNames (uniquePlayers entries each) from
// recordLines and playerNames; leaves both empty when the meta log has no
// records. The other names of a player keep their file order; a name given
// twice, the player's own name and the name of another player of the meta
// lines are left out (that name is a player of its own, not another name).
void ApplyPlayerRecords(MetaLogData& data);

}  // namespace vortally
