// The text of a vocabulary column of a meta line (weapon, suicide or
// damage type, item), shared by every parser family.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/vocabulary.h"
#include "preparser/parse_run.h"

namespace vorprep {

// The decimal index, or in notes mode the name `names[index]`, with the
// index marked in `seen` for the notes lists. An index outside the table is
// written as its number in either mode.
std::string vocabularyText(std::int32_t index, vor::Texts names,
                           std::array<std::int32_t, kMaxPatterns>& seen, const RunOptions& path);

}  // namespace vorprep
