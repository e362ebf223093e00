// The commented sample of the event score file that `--init-site` writes: one
// block per game mode whose meta logs carry events, listing the events in
// their order with their built-in scores, so the scores can be edited without
// reading code.
#pragma once

#include <string>

namespace vortally {

// The whole sample, made from the event names of the game vocabularies and
// the built-in scores (evntSc), so that it cannot drift from either. Read
// back as the score file it gives every game mode its built-in scores.
std::string ScoreSampleText();

// Writes ScoreSampleText() to `file` (the configured ScoreFile) unless the
// file exists already, which is kept as it is. Returns 0, or 1 when the file
// cannot be written.
int WriteScoreSample(const std::string& file);

}  // namespace vortally
