// Header templates: a page is its template copied line by line, with every
// key line (a line that starts with the marker `keyline`) replaced by what its
// key word stands for: a table, a value of the run record, a link or a text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "statsgen/stats_info.h"
#include "statsgen/tables.h"

namespace vortally {

inline constexpr int kKeyCount = 98;

// The key-line marker: an HTML comment opener, so that a template stays valid
// HTML before it is processed ("<!--#PlayerName -->").
extern const char* const keyline;

// The key words; the index of a word selects its action. No entry is a prefix
// of a later one, so every entry can be reached.
extern const char* const keylist[kKeyCount];

// The version text that key 70 writes.
extern const char* const kTemplateVersionText;

// Index of the first entry of `words` that `keyWord` begins with, or -1.
// Without a list, the key words of keylist.
int FindKeyWord(std::string_view keyWord, std::span<const char* const> words);
int FindKeyWord(std::string_view keyWord);

// The weapon sentence of keys 53 and 54: "a, b and c." with every name in an
// emphasis span, or (links) as a link to the anchor "#Top<name>" of the
// weapon's top list. A single name gives "and <name>."; no names, nothing.
void WriteWeaponSentence(std::FILE* out, std::span<const std::string_view> names, bool links);

// Copies the template `templatePath` to `out`, replacing each key line by its
// output. Ends the run (RunAbort 1) when the template cannot be opened or
// read.
void ReadHeaderInsertData(const std::string& templatePath, std::FILE* out,
                          const HtmlPaths& paths, const StatsInfo& gInfo, Players players);

// Writes the output of one key line (marker, key word, anything after it and
// the line end) to `out`.
void KeyLineInterpretation(std::string_view line, std::FILE* out, const HtmlPaths& paths,
                           const StatsInfo& gInfo, Players players);

}  // namespace vortally
