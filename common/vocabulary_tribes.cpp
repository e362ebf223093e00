// Vocabulary of Tribes (mode 24): damage-type numbers of kill lines with the
// weapon or suicide index each stands for, and the marker texts of the log.
#include <cstdint>
#include <string_view>

#include "common/vocabulary.h"

namespace vor::detail {

namespace {

// The "patterns" are damage-type numbers as text, compared as numbers with the
// third number of a "GAME: kill" line.
constexpr std::string_view t_list[] = {
    // Frag damage types, patterns 0..14.
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
    // Suicide damage types, patterns 15..25.
    "0", "2", "3", "4", "5", "6", "7", "9", "12", "13", "15",
};

constexpr std::int32_t t_weapcorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
};

constexpr std::int32_t t_suiscorr[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
};

constexpr std::string_view t_weap[] = {
    "Weapon 0", "Weapon 1", "Weapon 2", "Weapon 3", "Weapon 4", "Weapon 5", "Weapon 6", "Weapon 7",
    "Weapon 8", "Weapon 9", "Weapon 10", "Weapon 11", "Weapon 12", "Weapon 13", "Weapon 14",
};

constexpr std::string_view t_suis[] = {
    "Suicide 0", "Suicide 2", "Suicide 3", "Suicide 4", "Suicide 5", "Suicide 6", "Suicide 7",
    "Suicide 9", "Suicide 12", "Suicide 13", "Suicide 15",
};

constexpr std::string_view t_misc[] = {
    "Changing to mission ", "Cmission: ", "CONNECT: ", "GAME: kill ",
};

constexpr Vocabulary t_vocabulary = [] {
  Vocabulary v;
  v.prefix = "t";
  v.list = t_list;
  v.fragPatterns = 15;
  v.suicidePatterns = 11;
  v.patternsUsed = 26;
  v.weapcorr = t_weapcorr;
  v.suiscorr = t_suiscorr;
  v.weap = t_weap;
  v.suis = t_suis;
  v.misc = t_misc;
  return v;
}();

}  // namespace

void addTribesVocabulary(VocabularyTable& table) {
  table[24] = &t_vocabulary;
}

}  // namespace vor::detail
