// The template key words: one row per word, naming the word and what its key
// line writes. A key line's word is looked up here and its action called.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "statsgen/site/tables.h"
#include "statsgen/stats_info.h"

namespace vortally {

inline constexpr int kKeyCount = 115;

// The key-line marker: an HTML comment opener, so that a template stays valid
// HTML before it is processed ("<!--#PlayerName -->").
extern const char* const keyline;

// What a key word's action may use: the page being written, the file names,
// the run record, the page context, the player array and the player whose
// page this is
// (on a site page the first of the array; nullptr without players).
struct KeyLineContext {
  std::FILE* out;
  const HtmlPaths& paths;
  const StatsInfo& gInfo;
  const PageContext& page;
  Players players;
  const PlInfo* player;
};

using KeyAction = void (*)(const KeyLineContext& c);

// One key word: its name and its action (nullptr: the word writes nothing).
struct KeyWord {
  const char* name;
  KeyAction action;
};

// The key words in their fixed order. No name is a prefix of a later one, so
// every entry can be reached.
extern const std::array<KeyWord, kKeyCount> keyWordTable;

// The names of keyWordTable, in the same order.
extern const std::array<const char*, kKeyCount> keylist;

// The version text that the word "Version" writes.
extern const char* const kTemplateVersionText;

// Index of the first entry of `words` that `keyWord` begins with, or -1.
// Without a list, the key words of keylist.
int FindKeyWord(std::string_view keyWord, std::span<const char* const> words);
int FindKeyWord(std::string_view keyWord);

// The weapon sentence of "WeaponSentence" and "WeaponLinkSentence": "a, b
// and c." with every name in an emphasis span, or (links) as a link to the
// anchor "#Top<name>" of the weapon's top list. A single name gives
// "and <name>."; no names, nothing.
void WriteWeaponSentence(std::FILE* out, std::span<const std::string_view> names, bool links);

}  // namespace vortally
