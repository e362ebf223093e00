// The two passes of the meta log reader over one piece of the file (whole
// data lines after the header). A piece is read on its own, so pieces can be
// read side by side; what a piece has to say is kept as notes, printed by the
// reader in file order once the pieces before it are merged.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/meta_line.h"
#include "statsgen/stats_info.h"

namespace vortally {

// One message of the reader, with what it needs to be printed later.
struct ReaderNote {
  enum Kind : std::uint8_t {
    kFlagLineCounted,  // pass 1: a header flag line
    kLineSkipped,      // pass 1: not 13 tabs
    kTabWarning,       // pass 2: not 13 tabs
    kFlagLine,         // pass 2: a header flag line
    kNameCut,          // a name or map text cut to kNameLimit bytes
    kUnrecognised,     // an index column holding -1
    kRecordSkipped,    // pass 1: a player record line that cannot be read
  };
  Kind kind;
  std::int32_t dataLine = -1;  // data line of the piece the note is about; -1: a skipped line
  std::int64_t length = 0;     // kNameCut: the length before the cut
  std::string text;            // the line, the cut text or the column
};

// A line or column of the meta log as the console shows it: whole up to
// kEchoLimit bytes; a longer one cut to its first kEchoShown bytes (at a
// whole UTF-8 character) followed by "... [<length> bytes]". A line end at
// its end is kept after the cut and not counted.
inline constexpr std::size_t kEchoLimit = 300;
inline constexpr std::size_t kEchoShown = 256;
std::string EchoText(std::string_view text);

// Prints a note; the data lines of its piece start at data line `firstLine`.
void printNote(const ReaderNote& note, std::int32_t firstLine);

// The distinct map texts and player names of a piece, numbered in order of
// first appearance; the texts are views into the piece (or into its kept
// copies of lines with NUL bytes).
class PieceNames {
 public:
  std::int32_t map(std::string_view text);
  std::int32_t player(std::string_view text);
  const std::vector<std::string_view>& maps() const { return maps_.texts; }
  const std::vector<std::string_view>& players() const { return players_.texts; }
  void clear();

 private:
  struct Pool {
    std::unordered_map<std::string_view, std::int32_t> index;
    std::vector<std::string_view> texts;
    std::int32_t intern(std::string_view text);
    void clear();
  };
  Pool maps_;
  Pool players_;
  std::string_view lastMap_;  // consecutive lines mostly share their map text
  std::int32_t lastMapId_ = -1;
};

// Pass 1 over a piece: its lines, its data lines and its notes.
struct CountedPiece {
  std::int64_t lines = 0;
  std::int32_t dataLines = 0;
  std::int64_t firstNulLine = 0;  // first line (1-based) holding a NUL byte; 0: none
  std::vector<ReaderNote> notes;
};
void countPiece(std::string_view piece, CountedPiece& out);

// Pass 2 over a piece: its data lines as frag lines whose slots 1..3 hold the
// ids of their texts in `names`, its player records (vor::PlayerRecord, in
// file order; pass 1 warned about the unreadable ones) and its notes. `out`
// is cleared first; its storage is kept for the next piece.
struct RippedPiece {
  std::vector<FragLine> lines;
  PieceNames names;
  std::vector<vor::PlayerRecord> records;
  std::vector<ReaderNote> notes;
  std::deque<std::string> cleanedLines;  // lines with their NUL bytes dropped
};
void ripPiece(std::string_view piece, const MetaFlags& metadata, RippedPiece& out);

// Splits data line `index` of a piece (13 tab-terminated fields, line end
// still attached) into `frag`: numbers into their slots, the map text and
// the two names (cut to kNameLimit bytes) into `names`, with their ids in
// slots 1, 2, 3. `metadata` decides whether the date column carries a date.
// A line of another tab count leaves `frag` untouched.
void ripLogline(std::string_view line, const MetaFlags& metadata, FragLine& frag, PieceNames& names,
                std::vector<ReaderNote>& notes, std::int32_t index);

}  // namespace vortally
