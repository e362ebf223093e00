// Vocabulary tables of the ngstats family (not filled in yet).
#include "common/vocabulary.h"

namespace vor::detail {

void addNgStatsVocabularies(VocabularyTable& /*table*/) {}

}  // namespace vor::detail
