/*
 * Builds the per-mode vocabulary table once, on the first call to vocabulary(). Each game family's
 * add function fills its own slots, and any mode that is out of range or left unfilled gets an
 * empty vocabulary.
 */
#include "common/vocabulary.h"

namespace vor {

namespace {

struct Registry {
  // Value-initialised, so every slot starts as nullptr; that is why vocabulary() checks for null
  // as well as for range.
  detail::VocabularyTable table{};
  Registry() {
    detail::addHalfLifeVocabularies(table);
    detail::addQuake2Vocabularies(table);
    detail::addQuake3Vocabularies(table);
    detail::addNgStatsVocabularies(table);
    detail::addUnrealVocabulary(table);
    detail::addQuakeWorldVocabulary(table);
    detail::addTribesVocabulary(table);
    detail::addHeretic2Vocabulary(table);
  }
};

const Vocabulary kEmpty{};

}  // namespace

const Vocabulary& vocabulary(int gameMode) {
  static const Registry registry;
  if (gameMode < 0 || gameMode >= kGameModes || registry.table[gameMode] == nullptr) return kEmpty;
  return *registry.table[gameMode];
}

}  // namespace vor
