// The expected meta lines that the acceptance tests derive from a raw server
// log by their own plain text scan, and the small name helpers that scan
// needs. Nothing here calls the programs' code: the tests compare this
// independent reading with what Vorprep and Vortally produce.
#pragma once

#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/meta_line.h"

namespace acceptance {

// One meta line as the scan expects it: its columns and the number of
// the log line it comes from (1-based), for messages.
struct ExpectedLine {
  int logLine = 0;
  std::array<std::string, vor::kMetaColumns> cols;
};

// Per-player figures as the statistics count them from meta lines.
struct Figures {
  long frags = 0;
  long deaths = 0;
  long suicides = 0;
  long events = 0;
  bool operator==(const Figures&) const = default;
};

// Totals of a whole meta log.
struct Totals {
  long frags = 0;
  long suicides = 0;
  long events = 0;
};

inline std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// Blanks (only the space character) removed at both ends.
inline std::string StripBlanks(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// '<' and '>' become '[' and ']' in every name written to a meta log.
inline std::string AngleToSquare(std::string s) {
  for (char& c : s) {
    if (c == '<') c = '[';
    if (c == '>') c = ']';
  }
  return s;
}

// Player names are kept to their first 31 characters.
inline std::string Cut31(const std::string& s) { return s.size() > 31 ? s.substr(0, 31) : s; }

inline bool Contains(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

// Splits a log into lines the way the parsers read them: at line feeds,
// each line ending at its first carriage return, tabs turned into blanks.
inline std::vector<std::string> LogLines(const std::string& log) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < log.size()) {
    std::size_t end = log.find('\n', start);
    if (end == std::string::npos) end = log.size();
    std::string line = log.substr(start, end - start);
    if (const auto cr = line.find('\r'); cr != std::string::npos) line.resize(cr);
    for (char& c : line) {
      if (c == '\t') c = ' ';
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Classifies meta lines as the statistics do: an event when column 11 or
// 12 is filled, a frag when column 5 or 6 is, a suicide otherwise. Frags
// count for the column-3 player and as deaths of the column-2 player;
// events count for the column-3 player. Players are keyed by lower case.
inline std::map<std::string, Figures> TallyPlayers(const std::vector<ExpectedLine>& lines,
                                                    Totals* totals) {
  std::map<std::string, Figures> players;
  Totals sum;
  for (const auto& line : lines) {
    const auto& c = line.cols;
    Figures& victim = players[Lower(c[vor::kColVictim])];
    Figures& killer = players[Lower(c[vor::kColKiller])];
    if (!c[vor::kColEventOne].empty() || !c[vor::kColEventTwo].empty()) {
      ++killer.events;
      ++sum.events;
    } else if (!c[vor::kColVictimWeapon].empty() || !c[vor::kColFragWeapon].empty()) {
      ++killer.frags;
      ++victim.deaths;
      ++sum.frags;
    } else {
      ++victim.suicides;
      ++sum.suicides;
    }
  }
  if (totals != nullptr) *totals = sum;
  return players;
}

}  // namespace acceptance
