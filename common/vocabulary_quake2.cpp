// Vocabulary tables of the quake2 family (not filled in yet).
#include "common/vocabulary.h"

namespace vor::detail {

void addQuake2Vocabularies(VocabularyTable& /*table*/) {}

}  // namespace vor::detail
