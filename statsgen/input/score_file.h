// Event scores: the built-in score of every event type per game mode, and the
// event score file that overrides them for the game mode of the meta log.
#pragma once

#include <array>
#include <cstdint>

#include "common/game_catalogue.h"
#include "statsgen/stats_info.h"

namespace vortally {

// Built-in scores, game mode x event index; evntNo[m] entries count for mode m.
extern const std::array<std::array<std::int32_t, kMaxEvents>, vor::kGameModes> evntSc;

// Copies the built-in scores of gInfo.gameMode into eventScore, then applies
// the file's block for that game mode and prints the scores. Does nothing when
// the meta log carries no events (flags 11 and 12 clear). Too many values in
// the block or a read error end the run (RunAbort 1).
void readScorefile(const HtmlPaths& paths, MetaLogData& gInfo);

}  // namespace vortally
