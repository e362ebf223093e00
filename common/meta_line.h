// The meta line: the one record that Vorprep writes and Vortally reads. A
// meta log is a header of two lines (the game's display name, then one
// availability flag per column) followed by one meta line per frag, suicide
// or event. A meta line is exactly kMetaColumns fields, each followed by a
// tab, then the line end; a field never holds a tab, an empty field is just
// its tab. Writer, reader, notes lists and tests all use this definition.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/text.h"

namespace vor {

inline constexpr int kMetaColumns = 13;

// What each column holds (indexes are decimal numbers into the game mode's
// vocabularies; role codes are team * 100 + role + 101).
enum MetaColumn : int {
  kColDate = 0,              // 14-digit date-time; empty where the log has no clock
  kColMapRun = 1,            // "<map run number>@<map name>"
  kColVictim = 2,            // who died; the player of a suicide or one-player event
  kColKiller = 3,            // who killed; the same name on suicides and one-player events
  kColSuicide = 4,           // suicide type index (suicide lines only)
  kColVictimWeapon = 5,      // weapon index of the victim (ngStats, Unreal)
  kColFragWeapon = 6,        // weapon index of the frag
  kColVictimWeaponAlt = 7,   // alternate mark (0/1) of column 5's weapon (Unreal)
  kColFragWeaponAlt = 8,     // alternate mark (0/1) of column 6's weapon (Unreal, Heretic II);
                             // Half-Life: 1 marks a headshot frag, empty otherwise
  kColVictimRole = 9,        // role code of the column-2 player
  kColKillerRole = 10,       // role code of the column-3 player
  kColEventOne = 11,         // one-player event index; Unreal: first item
  kColEventTwo = 12,         // two-player event index; Unreal: second item
};

// One meta line as texts, column by column.
struct MetaLine {
  std::array<std::string, kMetaColumns> field;

  std::string& operator[](MetaColumn c) { return field[c]; }
  const std::string& operator[](MetaColumn c) const { return field[c]; }
  // Empties every field (keeps their storage for the next line).
  void clear();
};

// Appends `line` to `out`: every field followed by a tab, then "\n".
void appendMetaLine(const MetaLine& line, std::string& out);
std::string formatMetaLine(const MetaLine& line);

// Appends the two header lines of game mode `gameMode`: its display name and
// its availability flags, each flag followed by a tab.
void appendMetaHeader(std::int32_t gameMode, std::string& out);

// The fields of a data line as views into it.
using MetaFields = std::array<std::string_view, kMetaColumns>;

// The number of tabs in `line`.
std::int32_t countTabs(std::string_view line);

// Splits a data line into its fields (the text before each tab), in one pass
// over its bytes: the meta log reader splits every line with it. The line
// end ("\n" or "\r\n") and anything after the last tab are ignored. False,
// with `fields` unspecified, unless the line holds exactly kMetaColumns tabs.
inline bool splitMetaLine(std::string_view line, MetaFields& fields) {
  const char* const text = line.data();
  std::size_t start = 0;
  int column = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (text[at] != '\t') continue;
    if (column == kMetaColumns) return false;
    fields[static_cast<std::size_t>(column++)] = std::string_view(text + start, at - start);
    start = at + 1;
  }
  return column == kMetaColumns;
}

// The same, as an owned value; nullopt unless the line holds exactly
// kMetaColumns tabs.
std::optional<MetaLine> parseMetaLine(std::string_view line);

// The map-run column (kColMapRun): the map run's number, "@", the map name.
void appendMapRun(std::int32_t run, std::string_view mapName, std::string& out);

struct MapRun {
  std::int32_t run = 0;   // leadingLong of the text before the first "@"; 0 without "@"
  std::string_view name;  // the text after the first "@"; the whole field without "@"
};
MapRun parseMapRun(std::string_view field);

// An index or code column (kColSuicide .. kColEventTwo): -1 when empty (the
// line has no such index), else leadingLong.
inline std::int32_t metaIndex(std::string_view field) { return field.empty() ? -1 : leadingLong(field); }

// The date column "YYYYMMDDhhmmss": the day is leadingLong of its first 8
// bytes, the time of day leadingLong of the rest (0 when there is none).
struct MetaDate {
  std::int32_t day = 0;   // YYYYMMDD
  std::int32_t time = 0;  // hhmmss
};
MetaDate parseMetaDate(std::string_view field);

// Player records follow the last meta line of a log that carries player
// identities. A record line starts with kPlayerRecordMark (a meta line never
// does: its first field is a date of digits or empty), then its kind word;
// each field, the kind word included, is followed by a tab, then the line end:
//   "#aka\t<player>\t<other name>\t\n"  <other name> was merged into <player>
//   "#bot\t<player>\t\n"                 <player> is a bot
// Logs without identities, bots or merges carry no record lines.
inline constexpr char kPlayerRecordMark = '#';

enum class PlayerRecordKind { kAlsoKnownAs, kBot };

struct PlayerRecord {
  PlayerRecordKind kind = PlayerRecordKind::kBot;
  std::string player;
  std::string other;  // the merged name (kAlsoKnownAs only)

  bool operator==(const PlayerRecord&) const = default;
};

// True when `line` is a record line (starts with the mark).
inline bool isPlayerRecordLine(std::string_view line) {
  return !line.empty() && line.front() == kPlayerRecordMark;
}

// Appends `record` as one record line to `out`.
void appendPlayerRecord(const PlayerRecord& record, std::string& out);

// Reads a record line (line end optional). nullopt for an unknown kind, a
// wrong number of fields or an empty name: readers skip such lines.
std::optional<PlayerRecord> parsePlayerRecord(std::string_view line);

}  // namespace vor
