// Reading one piece of a meta log: the line tests of both passes, field
// ripping, and the notes that carry the messages to the reader.
#include "statsgen/input/meta_pieces.h"

#include <algorithm>
#include <cstring>

#include "common/meta_line.h"
#include "common/utf8.h"
#include "statsgen/console.h"
#include "statsgen/input/helpers.h"

namespace vortally {
namespace {

// A header flag line of a meta log appended to this one.
bool isFlagLine(std::string_view line) {
  return line.size() >= 2 && (line[0] == '1' || line[0] == '0') && line[1] == '\t';
}

// Drops one trailing "\n", then one trailing "\r".
std::string_view withoutLineEnd(std::string_view line) {
  // "\n" is dropped before "\r", so "x\r\n" becomes "x".
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Calls visit(line) for every line of `piece`, line end attached. NUL bytes
// are no text (Vorprep writes none): a line holding any is handed over
// without them, from a copy kept in `cleaned`, and reported by `nul`.
template <class Visit, class Nul>
void forEachLine(std::string_view piece, std::deque<std::string>& cleaned, Visit&& visit, Nul&& nul) {
  // One scan of the whole piece; lines are searched for NUL bytes only when the piece holds any.
  const bool anyNul = std::memchr(piece.data(), '\0', piece.size()) != nullptr;
  std::size_t start = 0;
  while (start < piece.size()) {
    const std::size_t lineEnd = piece.find('\n', start);
    // A last line without "\n" runs to the end of the piece.
    const std::size_t end = lineEnd == std::string_view::npos ? piece.size() : lineEnd + 1;
    std::string_view line = piece.substr(start, end - start);
    if (anyNul && line.find('\0') != std::string_view::npos) {
      // A deque keeps earlier copies in place as new ones are added, so views into them, such as
      // names pooled by ripPiece, stay valid.
      std::string& copy = cleaned.emplace_back(line);
      copy.erase(std::remove(copy.begin(), copy.end(), '\0'), copy.end());
      line = copy;
      // Called before visit, so the visitor has not yet counted this line.
      nul();
    }
    visit(line);
    start = end;
  }
}

// A name or map text cut to kNameLimit bytes (UTF-8 text only at a whole
// character), with the note that says so.
std::string_view cutName(std::string_view text, std::vector<ReaderNote>& notes, std::int32_t index) {
  // Only text longer than kNameLimit is cut; the note keeps the length before the cut and a copy
  // of the cut text, because the view may not outlive the piece.
  if (text.size() >= static_cast<size_t>(kNameLimit) + 1) {
    const auto length = static_cast<std::int64_t>(text.size());
    text = text.substr(0, vor::Utf8CutLength(text, static_cast<size_t>(kNameLimit)));
    notes.push_back(ReaderNote{ReaderNote::kNameCut, index, length, std::string(text)});
  }
  return text;
}

}  // namespace

std::string EchoText(std::string_view text) {
  std::size_t body = text.size();
  // The body excludes one trailing "\n" and then one "\r"; only the body is measured and cut.
  if (body > 0 && text[body - 1] == '\n') --body;
  if (body > 0 && text[body - 1] == '\r') --body;
  if (body <= kEchoLimit) return std::string(text);
  // For example, a 400-byte body followed by "\n" gives at most its first 256 bytes, then "...
  // [400 bytes]", then the "\n".
  std::string echo(text.substr(0, vor::Utf8CutLength(text.substr(0, body), kEchoShown)));
  echo += "... [" + std::to_string(body) + " bytes]";
  echo += text.substr(body);
  return echo;
}

// Only kUnrecognised notes use `firstLine`, adding it to the note's data line within its piece.
void printNote(const ReaderNote& note, std::int32_t firstLine) {
  const int size = static_cast<int>(note.text.size());
  const char* text = note.text.c_str();
  switch (note.kind) {
    case ReaderNote::kFlagLineCounted:
      Print("Tab-Warning: This is a flag line - ignoring it!\n %.*s\n", size, text);
      break;
    case ReaderNote::kLineSkipped:
      Print("Tab-Warning: %.*s (line skipped)\n", size, text);
      break;
    case ReaderNote::kTabWarning:
      Print("Tab-Warning: %.*s\n", size, text);
      break;
    // Differs from kFlagLineCounted only in the indent before the echoed line.
    case ReaderNote::kFlagLine:
      Print("Tab-Warning: This is a flag line - ignoring it!\n   %.*s\n", size, text);
      break;
    case ReaderNote::kNameCut:
      Print("  Warning: Name is longer than %ld characters: %ld\n", static_cast<long>(kNameLimit),
            static_cast<long>(note.length));
      Print("    Trimmed  \"%.*s\"\n", size, text);
      break;
    case ReaderNote::kRecordSkipped:
      Print("Record-Warning: %.*s (line skipped)\n", size, text);
      break;
    case ReaderNote::kUnrecognised:
      Print("Rip-Weap/DT/Item-Err: Line: %ld Unrecognised <%.*s>\n", static_cast<long>(firstLine + note.dataLine),
            size, text);
      break;
  }
}

std::int32_t PieceNames::Pool::intern(std::string_view text) {
  // try_emplace inserts only an absent text, with the next position as its id. For example, "a",
  // "b", "a" get 0, 1, 0. The pool holds views, so the texts must outlive it.
  const auto [it, isNew] = index.try_emplace(text, static_cast<std::int32_t>(texts.size()));
  if (isNew) texts.push_back(text);
  return it->second;
}

void PieceNames::Pool::clear() {
  index.clear();
  texts.clear();
}

void PieceNames::clear() {
  maps_.clear();
  players_.clear();
  lastMap_ = {};
  // Resetting the id keeps the cached map text from carrying over to the next piece.
  lastMapId_ = -1;
}

std::int32_t PieceNames::map(std::string_view text) {
  // Skips the hash lookup when the map text repeats; the id check covers the first call, before
  // any map is interned.
  if (lastMapId_ < 0 || text != lastMap_) {
    lastMapId_ = maps_.intern(text);
    lastMap_ = text;
  }
  return lastMapId_;
}

std::int32_t PieceNames::player(std::string_view text) { return players_.intern(text); }

namespace {

void ripFields(const vor::MetaFields& fields, const MetaFlags& metadata, FragLine& frag, PieceNames& names,
               std::vector<ReaderNote>& notes, std::int32_t index) {
  for (int k = 0; k < vor::kMetaColumns; ++k) {
    const auto column = static_cast<vor::MetaColumn>(k);
    const std::string_view field = fields[static_cast<size_t>(k)];
    switch (column) {
      case vor::kColDate:
        // The date column's flag decides between a parsed date and day and time -1.
        if (metadata[vor::kColDate] != 0) {
          const vor::MetaDate date = vor::parseMetaDate(field);
          frag.set(kTime, date.time);
          frag.set(kDate, date.day);
        } else {
          frag.set(kDate, -1);
          frag.set(kTime, -1);
        }
        break;
      case vor::kColMapRun:
        // The text is cut before interning, so the pool holds the cut form, and the note carries
        // this line's index.
        frag.set(kMapRun, names.map(cutName(field, notes, index)));
        break;
      case vor::kColVictim: case vor::kColKiller:
        frag.set(column, names.player(cutName(field, notes, index)));
        break;
      case vor::kColSuicide: case vor::kColVictimWeapon: case vor::kColFragWeapon:
      case vor::kColEventOne: case vor::kColEventTwo:
        // Index columns: a -1 is no index and is reported.
        {
          const std::int32_t value = vor::metaIndex(field);
          frag.set(column, value);
          // An empty field gives -1 silently; only a non-empty field that yields -1 is reported.
          if (value == -1 && !field.empty())
            notes.push_back(ReaderNote{ReaderNote::kUnrecognised, index, 0, EchoText(field)});
        }
        break;
      case vor::kColVictimWeaponAlt: case vor::kColFragWeaponAlt:
      case vor::kColVictimRole: case vor::kColKillerRole:
        // These columns take -1 without a note.
        frag.set(column, vor::metaIndex(field));
        break;
    }
  }
}

}  // namespace

void ripLogline(std::string_view line, const MetaFlags& metadata, FragLine& frag, PieceNames& names,
                std::vector<ReaderNote>& notes, std::int32_t index) {
  vor::MetaFields fields;
  // When the line has another tab count, `frag` stays as it was.
  if (vor::splitMetaLine(line, fields)) ripFields(fields, metadata, frag, names, notes, index);
}

void countPiece(std::string_view piece, CountedPiece& out) {
  std::deque<std::string> cleaned;
  vor::MetaFields fields;
  forEachLine(
      piece, cleaned,
      [&](std::string_view line) {
        ++out.lines;
        const std::string_view text = withoutLineEnd(line);
        // A player record is no data line; only an unreadable one is reported.
        if (vor::isPlayerRecordLine(text)) {
          if (!vor::parsePlayerRecord(text)) {
            out.notes.push_back(ReaderNote{ReaderNote::kRecordSkipped, -1, 0, EchoText(text)});
          }
          // Pass 1 keeps no views past the current line, so the cleaned copies can go at once.
          cleaned.clear();
          return;
        }
        const bool thirteenTabs = vor::splitMetaLine(line, fields);
        // A flag line is never counted as data, even with 13 tabs.
        if (isFlagLine(text)) {
          out.notes.push_back(ReaderNote{ReaderNote::kFlagLineCounted, -1, 0, EchoText(text)});
        } else if (thirteenTabs) {
          ++out.dataLines;
        } else {
          out.notes.push_back(ReaderNote{ReaderNote::kLineSkipped, -1, 0, EchoText(text)});
        }
        cleaned.clear();
      },
      [&] {
        // `lines` already counts this line's predecessors only, so lines + 1 is its 1-based number
        // within the piece.
        if (out.firstNulLine == 0) out.firstNulLine = out.lines + 1;
      });
}

void ripPiece(std::string_view piece, const MetaFlags& metadata, RippedPiece& out) {
  // Clearing keeps each container's capacity for the next piece.
  out.lines.clear();
  out.names.clear();
  out.records.clear();
  out.notes.clear();
  out.cleanedLines.clear();
  out.lines.reserve(piece.size() / 48 + 1);
  vor::MetaFields fields;
  forEachLine(
      piece, out.cleanedLines,
      [&](std::string_view line) {
        if (vor::isPlayerRecordLine(line)) {
          if (auto record = vor::parsePlayerRecord(line)) out.records.push_back(std::move(*record));
        } else if (!vor::splitMetaLine(line, fields)) {
          out.notes.push_back(ReaderNote{ReaderNote::kTabWarning, -1, 0, EchoText(line)});
        } else if (isFlagLine(line)) {
          out.notes.push_back(ReaderNote{ReaderNote::kFlagLine, -1, 0, EchoText(line)});
        } else {
          // The position in `lines` is the line's data-line number within the piece; the reader
          // uses it to drop notes about lines beyond its count.
          const auto index = static_cast<std::int32_t>(out.lines.size());
          ripFields(fields, metadata, out.lines.emplace_back(), out.names, out.notes, index);
        }
      },
      [] {});
}

}  // namespace vortally
