// Vocabulary tables of the unreal family (not filled in yet).
#include "common/vocabulary.h"

namespace vor::detail {

void addUnrealVocabulary(VocabularyTable& /*table*/) {}

}  // namespace vor::detail
