// The text of a vocabulary column.
#include "preparser/vocabulary_text.h"

namespace vorprep {

std::string vocabularyText(std::int32_t index, vor::Texts names,
                           std::array<std::int32_t, kMaxPatterns>& seen, const RunOptions& path) {
  // Names are written only when notesMode is exactly 1; seen is marked only below kMaxPatterns, so
  // a longer table still names its high indexes but leaves them unmarked.
  if (path.notesMode == 1 && index >= 0 && static_cast<std::size_t>(index) < names.size()) {
    if (index < kMaxPatterns) seen[index] = 1;
    return std::string(names[index]);
  }
  return std::to_string(index);
}

}  // namespace vorprep
