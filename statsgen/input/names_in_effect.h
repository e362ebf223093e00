// The vocabulary sizes a meta log is shown with. Names appended to a
// vocabulary for a newer game version count for a meta log only when one of
// its lines uses one of them, so that a meta log written before they existed
// is shown as it was then. The input stage works them out once the frag
// lines are read (readLOGparse) and keeps them in MetaLogData::namesInEffect;
// the statistics and the tables read them from there.
#pragma once

#include <cstdint>
#include <span>

#include "statsgen/meta_log_data.h"

namespace vortally {

// The sizes in effect for a meta log of game mode m with lines `frags`
// (all zero outside 0..47).
NamesInEffect NamesInEffectOf(std::int32_t m, std::span<const FragLine> frags);

// Every name of game mode m, the appended ones included.
NamesInEffect WholeVocabulary(std::int32_t m);

}  // namespace vortally
