// Vocabulary tables of the halflife family (not filled in yet).
#include "common/vocabulary.h"

namespace vor::detail {

void addHalfLifeVocabularies(VocabularyTable& /*table*/) {}

}  // namespace vor::detail
