// Vocabulary tables of the quakeworld family (not filled in yet).
#include "common/vocabulary.h"

namespace vor::detail {

void addQuakeWorldVocabulary(VocabularyTable& /*table*/) {}

}  // namespace vor::detail
