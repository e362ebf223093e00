// PieceScanner finds, in one pass over a log line, which of a mode's split
// obituary patterns (prefix and suffix) the line contains, so a family can
// try a hundred patterns per line at the cost of one scan.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "preparser/parse_run.h"

namespace vorprep {

class PieceScanner {
 public:
  // Takes the prefixes and suffixes of patterns 0..count-1 (an empty piece
  // is found in every line) and `gameMode`, the mode they belong to.
  void build(const ParseRun& path, std::int32_t count);

  // True when build() was last called for this mode and pattern count.
  bool builtFor(std::int32_t gameMode, std::int32_t count) const {
    return built_ && gameMode_ == gameMode && count_ == count;
  }

  // Scans `line`; afterwards matches(i) tells whether the line contains both
  // pieces of pattern i, anywhere and in any order.
  void scan(std::string_view line);
  bool matches(std::int32_t pattern) const {
    return found(prefixPiece_[pattern]) && found(suffixPiece_[pattern]);
  }

 private:
  bool found(std::int32_t piece) const { return piece < 0 || seen_[piece] == stamp_; }
  std::int32_t pieceId(const std::string& text);

  bool built_ = false;
  std::int32_t gameMode_ = -1;
  std::int32_t count_ = 0;

  std::vector<std::string> pieces_;             // distinct non-empty pieces
  std::vector<std::int32_t> prefixPiece_;       // per pattern: piece id, -1 when empty
  std::vector<std::int32_t> suffixPiece_;

  // Aho-Corasick automaton with every transition filled in: state s on byte
  // b goes to next_[s * 256 + b]. The pieces that end in state s are
  // outputs_[outputStart_[s] .. outputStart_[s + 1]).
  std::vector<std::int32_t> next_;
  std::vector<std::int32_t> outputStart_;
  std::vector<std::int32_t> outputs_;

  // seen_[piece] == stamp_ when the last scanned line holds the piece.
  std::vector<std::uint32_t> seen_;
  std::uint32_t stamp_ = 0;
};

}  // namespace vorprep
