// Vocabulary tables of the tribes family (not filled in yet).
#include "common/vocabulary.h"

namespace vor::detail {

void addTribesVocabulary(VocabularyTable& /*table*/) {}

}  // namespace vor::detail
