// Per-game-mode vocabularies: obituary patterns and the names of weapons,
// suicide and damage types, events, roles, teams and items, as compile-time
// tables. One descriptor per game mode, reached through vocabulary(mode).
//
// Texts are Latin-1 byte strings used byte for byte (write accented letters
// and control bytes as octal escapes, e.g. "\351" for e-acute).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/game_catalogue.h"

namespace vor {

using Texts = std::span<const std::string_view>;
using Numbers = std::span<const std::int32_t>;

// Heretic II: an obituary message number and the index it stands for.
struct MessagePair {
  std::int32_t message;
  std::int32_t index;
};

struct Vocabulary {
  std::string_view prefix{};      // table prefix of the mode ("hl", "q2", "ff", ...)

  // Obituary patterns (_list): the first fragPatterns (K) are frags, the next
  // suicidePatterns (S) suicides; "@" stands for the other player's name.
  Texts list{};
  int fragPatterns = 0;         // K
  int suicidePatterns = 0;      // S
  int patternsUsed = 0;         // patterns actually tried: K + S, 52 for Hexen II
  Numbers weapcorr{};             // K entries: weapon index of frag pattern i
  Numbers suiscorr{};             // S entries: suicide index of pattern K + j

  Texts weap{};                   // weapon names
  Texts suis{};                   // suicide and damage-type names
  Texts misc{};                   // marker texts of the family's other lines

  // Event-tracking Half-Life modes (45, 47).
  Texts event{};                  // event names
  Texts evlist{};                 // event patterns
  Numbers evcorr{};               // event index of each event pattern
  Texts role{};                   // role (class or side) names
  Texts teamlist{};               // team tags as they stand in the log
  Numbers teamcorr{};             // team number of each tag

  // ngStats family (and Unreal's envi/item).
  Texts suiweaps{};               // weapons a suicide record can name
  Numbers suiweapcorr{};          // their index in suis
  Texts envi{};                   // environment damage names
  Numbers envicorr{};             // their index in suis
  Texts item{};                   // Unreal: item names; ngStats: record keywords

  // Heretic II.
  std::span<const MessagePair> hr2List{};  // obituary message number -> index
  Numbers hr2Misc{};                       // message numbers of map changes

  // Names appended to weap, suis and event for a newer game version start
  // at these indexes (the sizes of the tables before); 0 when nothing was
  // appended. A meta log that names none of them is shown as before.
  struct Appended {
    std::int32_t weap = 0;
    std::int32_t suis = 0;
    std::int32_t event = 0;
  };
  Appended appended{};
};

// The vocabulary of game mode 0..47; modes without a table of a kind have an
// empty span there.
const Vocabulary& vocabulary(int gameMode);

namespace detail {
// Each family's data file fills the slots of its own game modes.
using VocabularyTable = const Vocabulary* [kGameModes];
void addHalfLifeVocabularies(VocabularyTable& table);
void addQuake2Vocabularies(VocabularyTable& table);
void addQuake3Vocabularies(VocabularyTable& table);
void addNgStatsVocabularies(VocabularyTable& table);
void addUnrealVocabulary(VocabularyTable& table);
void addQuakeWorldVocabulary(VocabularyTable& table);
void addTribesVocabulary(VocabularyTable& table);
void addHeretic2Vocabulary(VocabularyTable& table);
}  // namespace detail

}  // namespace vor
