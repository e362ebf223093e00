// The shape every meta log that Vorprep writes must have, checked after each
// fuzz input: the two header lines of the game mode, then lines of exactly
// 13 tab-terminated fields with a map run in column 1 and numbers in the
// vocabulary columns. A violation traps, so the fuzzer keeps the input.
#pragma once

#include <cstdint>
#include <string>

namespace vorfuzz {

// `notes`: the meta log was written in notes mode (names instead of
// numbers in the vocabulary columns).
void CheckMetaLog(const std::string& file, std::int32_t gameMode, bool notes);

}  // namespace vorfuzz
