// A hint for a log read with the wrong game switch: when a file of many
// lines gave no frag line at all, its first lines tell which log dialect it
// is written in, and so which switches read it.
#pragma once

#include <cstdint>
#include <string>

namespace vorprep {

// Files with fewer lines than this may well hold no frag yet: no hint.
inline constexpr std::int32_t kDialectHintLines = 100;

// Prints "    Hint: ..." when `fragLines` is 0, `logLines` reaches
// kDialectHintLines and the beginning of `fileName` is written in another
// dialect than that of `gameMode`. Prints nothing otherwise.
void printDialectHint(const std::string& fileName, std::int32_t gameMode, std::int32_t fragLines,
                      std::int32_t logLines);

}  // namespace vorprep
