// Vocabulary tables of the quake3 family (not filled in yet).
#include "common/vocabulary.h"

namespace vor::detail {

void addQuake3Vocabularies(VocabularyTable& /*table*/) {}

}  // namespace vor::detail
