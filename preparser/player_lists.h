// The alias list (several names of one player to one proper name) and the
// ban list (drop listed players, or as a buddy list keep only them), both
// read from the working directory.
#pragma once

#include <cstdint>
#include <string>

#include "preparser/parse_run.h"

namespace vorprep {

inline constexpr const char* kAliasFileName = "alias.txt";
inline constexpr const char* kBanFileName = "banlist.txt";

// Read the lists from the working directory into the run record; a missing
// file is reported and leaves its list empty.
void readAliasList(ParseRun& path);
void readBanList(ParseRun& path);

// The same, from a named file (the routines above use the fixed names).
void readAliasListFrom(const std::string& fileName, ParseRun& path);
void readBanListFrom(const std::string& fileName, ParseRun& path);

// Returns 0 for an empty name (the caller drops the line), else 1. Cuts the
// name to 31 characters (with a warning) and replaces it by its proper name
// when it is an alias (case-insensitive), counting into aliasRenamed.
std::int32_t namesInAliasList(std::string& name, ParseRun& path);

// The ban filter for a line with one player (name2 empty) or two. Returns 0
// when the line passes and 1 when not; sets lineReady to 1 or 0 accordingly
// and counts into bannedLines and banHits.
std::int32_t namesInBanList(const std::string& name1, const std::string& name2, ParseRun& path);

}  // namespace vorprep
