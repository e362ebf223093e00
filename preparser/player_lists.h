// The alias list (several names of one player to one proper name) and the
// ban list (drop listed players, or as a buddy list keep only them), both
// read from the working directory.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "preparser/name_filters.h"

namespace vorprep {

inline constexpr const char* kAliasFileName = "alias.txt";
inline constexpr const char* kBanFileName = "banlist.txt";

// Read the lists from the working directory into `filters`; a missing
// file is reported and leaves its list empty.
void readAliasList(NameFilters& filters);
void readBanList(NameFilters& filters);

// The same, from a named file (the routines above use the fixed names).
void readAliasListFrom(const std::string& fileName, NameFilters& filters);
void readBanListFrom(const std::string& fileName, NameFilters& filters);

// Returns 0 for an empty name (the caller drops the line), else 1. Cuts the
// name to 31 characters (with a warning) and replaces it by its proper name
// when it is an alias (case-insensitive), counting into aliasRenamed.
std::int32_t namesInAliasList(std::string& name, NameFilters& filters);

// The ban entries the names of a line matched, for the hit counters (-1:
// none; at most one per name).
struct BanMatches {
  std::array<std::int32_t, 2> entry{-1, -1};
};

// The ban test for a line with one player (name2 empty) or two: true when
// the line is banned, i.e. a listed name is in it, or in buddy-list mode a
// name in it is not listed. With no entries nothing is banned. Changes
// nothing but `matches`.
bool namesInBanList(std::string_view name1, std::string_view name2, const NameFilters& filters,
                    BanMatches& matches);

// The ban filter: the test above, counted into banHits and, for a frag
// line, into bannedLines. True when the line passes.
bool passesBanList(std::string_view name1, std::string_view name2, NameFilters& filters,
                   bool fragLine = true);

}  // namespace vorprep
