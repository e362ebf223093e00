// Splitting of the game mode's obituary and event patterns at their "@"
// into the prefix and suffix that a log line must contain.
#pragma once

#include <cstdint>

#include "common/vocabulary.h"
#include "preparser/parse_run.h"

namespace vorprep {

// Fills obitPrefix, obitSuffix and obitSuffixQuoted for path.gameMode from
// the first patternsUsed patterns of its vocabulary. Only modes of the
// Half-Life, Quake II and Quake III families have patterns to split.
void SnipObituaries(ParseRun& path);

// The patterns of `vocabulary` a scanner searches: patternsUsed, held
// within 0..kMaxPatterns.
std::int32_t patternCount(const vor::Vocabulary& vocabulary);

// Fills eventPrefix and eventSuffix from the event patterns of modes 45 and
// 47; does nothing for other modes.
void SnipEventObits(ParseRun& path);

// True for the Half-Life modes whose obituaries quote the weapon name.
bool hasQuotedSuffix(std::int32_t gameMode);

}  // namespace vorprep
