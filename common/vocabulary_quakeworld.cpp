// Vocabulary of QuakeWorld (mode 23). Its logs name no weapon or cause of
// death, so every frag has weapon 0 and every suicide type 0.
#include <string_view>

#include "common/vocabulary.h"

namespace vor::detail {

namespace {

constexpr std::string_view qw_weap[] = {
    "Frag",
};

constexpr std::string_view qw_suis[] = {
    "Suicide",
};

constexpr Vocabulary qw_vocabulary = [] {
  Vocabulary v;
  v.prefix = "qw";
  v.weap = qw_weap;
  v.suis = qw_suis;
  return v;
}();

}  // namespace

void addQuakeWorldVocabulary(VocabularyTable& table) {
  table[23] = &qw_vocabulary;
}

}  // namespace vor::detail
