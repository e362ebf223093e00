// Vocabulary tables of the heretic2 family (not filled in yet).
#include "common/vocabulary.h"

namespace vor::detail {

void addHeretic2Vocabulary(VocabularyTable& /*table*/) {}

}  // namespace vor::detail
