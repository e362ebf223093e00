// Formatting and splitting of meta lines and the meta log header.
#include "common/meta_line.h"

#include <algorithm>
#include <charconv>

#include "common/game_catalogue.h"
#include "common/text.h"

namespace vor {

// Clears each string rather than replacing the array, so the strings keep their capacity.
void MetaLine::clear() {
  for (std::string& f : field) f.clear();
}

// Every field, the last one included, gets its own tab. A line of kMetaColumns fields therefore
// holds exactly kMetaColumns tabs, which splitMetaLine requires. An empty field is written as a
// bare tab.
void appendMetaLine(const MetaLine& line, std::string& out) {
  for (const std::string& f : line.field) {
    out += f;
    out += '\t';
  }
  out += '\n';
}

std::string formatMetaLine(const MetaLine& line) {
  std::string out;
  appendMetaLine(line, out);
  return out;
}

// gameMode indexes the game and metadata tables directly, so it must lie in 0..kGameModes-1. The
// flags line has one tab-ended flag per meta column, like a data line.
void appendMetaHeader(std::int32_t gameMode, std::string& out) {
  out += game[gameMode];
  out += '\n';
  for (std::int32_t flag : metadata[gameMode]) {
    out += std::to_string(flag);
    out += '\t';
  }
  out += '\n';
}

std::int32_t countTabs(std::string_view line) {
  return static_cast<std::int32_t>(std::count(line.begin(), line.end(), '\t'));
}

// std::to_chars writes at most 11 characters for an int32 ("-2147483648"), so 16 bytes are enough.
// For example, run 3 on map "dm1" appends "3@dm1".
void appendMapRun(std::int32_t run, std::string_view mapName, std::string& out) {
  char number[16];
  const auto end = std::to_chars(number, number + sizeof number, run).ptr;
  out.append(number, end);
  out += '@';
  out += mapName;
}

MapRun parseMapRun(std::string_view field) {
  const std::size_t at = field.find('@');
  // Splits at the first '@', so "3@ctf@x" gives run 3 and the name "ctf@x".
  if (at == std::string_view::npos) return MapRun{0, field};
  return MapRun{leadingLong(field.substr(0, at)), field.substr(at + 1)};
}

MetaDate parseMetaDate(std::string_view field) {
  constexpr std::size_t kDayDigits = 8;
  // "20010415123000" gives day 20010415 and time 123000. A field of at most 8 bytes gives time 0,
  // and an empty field gives day 0 as well.
  return MetaDate{leadingLong(field.substr(0, kDayDigits)),
                  field.size() > kDayDigits ? leadingLong(field.substr(kDayDigits)) : 0};
}

std::optional<MetaLine> parseMetaLine(std::string_view line) {
  MetaFields fields;
  if (!splitMetaLine(line, fields)) return std::nullopt;
  MetaLine result;
  // The split fields are views into `line`, so they are copied into owned strings that outlive it.
  for (int c = 0; c < kMetaColumns; ++c) result.field[c] = std::string(fields[c]);
  return result;
}

namespace {

constexpr std::string_view kAkaWord = "#aka";
constexpr std::string_view kBotWord = "#bot";

}  // namespace

void appendPlayerRecord(const PlayerRecord& record, std::string& out) {
  const bool aka = record.kind == PlayerRecordKind::kAlsoKnownAs;
  out += aka ? kAkaWord : kBotWord;
  out += '\t';
  out += record.player;
  out += '\t';
  if (aka) {
    out += record.other;
    out += '\t';
  }
  out += '\n';
}

std::optional<PlayerRecord> parsePlayerRecord(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  std::array<std::string_view, 3> fields;
  std::size_t count = 0;
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t tab = line.find('\t', start);
    // Text after the last tab has no closing tab and rejects the line. So does a fourth field. For
    // example, "#bot\tA\tB\t" fails the count check below.
    if (tab == std::string_view::npos || count == fields.size()) return std::nullopt;
    fields[count++] = line.substr(start, tab - start);
    start = tab + 1;
  }
  PlayerRecord record;
  if (fields[0] == kAkaWord && count == 3) {
    record.kind = PlayerRecordKind::kAlsoKnownAs;
    record.other = std::string(fields[2]);
    if (record.other.empty()) return std::nullopt;
  } else if (fields[0] == kBotWord && count == 2) {
    record.kind = PlayerRecordKind::kBot;
  } else {
    return std::nullopt;
  }
  record.player = std::string(fields[1]);
  if (record.player.empty()) return std::nullopt;
  return record;
}

}  // namespace vor
