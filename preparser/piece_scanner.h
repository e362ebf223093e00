// PieceScanner finds, in one pass over a log line, which of a mode's split
// obituary patterns (prefix and suffix) the line contains, so a family can
// try a hundred patterns per line at the cost of one scan.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "preparser/parse_run.h"

namespace vorprep {

class PieceScanner {
 public:
  // Takes the prefixes and suffixes of patterns 0..count-1 (an empty piece
  // is found in every line) and `gameMode`, the mode they belong to. With
  // `quoted`, the quoted suffixes are looked for as well.
  void build(const ParseRun& path, std::int32_t count, bool quoted = false);

  // True when build() was last called for this mode, pattern count and
  // choice of quoted suffixes.
  bool builtFor(std::int32_t gameMode, std::int32_t count, bool quoted = false) const {
    return built_ && gameMode_ == gameMode && count_ == count && quoted_ == quoted;
  }

  // False when the line cannot match any pattern: every pattern needs its
  // prefix, and the line holds not even the first bytes of any prefix. A few
  // byte searches, far cheaper than scan(); true when a prefix is empty.
  bool mayMatch(std::string_view line) const;

  // Scans `line`; afterwards matches(i) tells whether the line contains both
  // pieces of pattern i, anywhere and in any order.
  void scan(std::string_view line);
  bool matches(std::int32_t pattern) const {
    return found(prefixPiece_[pattern]) && found(suffixPiece_[pattern]);
  }
  // Whether the line contains the prefix, and whether it contains the
  // quoted suffix of pattern i (never when that is empty; needs `quoted`).
  bool prefixFound(std::int32_t pattern) const { return found(prefixPiece_[pattern]); }
  bool suffixFound(std::int32_t pattern) const { return found(suffixPiece_[pattern]); }
  bool quotedSuffixFound(std::int32_t pattern) const {
    return quotedPiece_[pattern] >= 0 && found(quotedPiece_[pattern]);
  }

 private:
  bool found(std::int32_t piece) const { return piece < 0 || seen_[piece] == stamp_; }
  std::int32_t pieceId(const std::string& text);

  bool built_ = false;
  std::int32_t gameMode_ = -1;
  std::int32_t count_ = 0;
  bool quoted_ = false;

  std::vector<std::string> pieces_;             // distinct non-empty pieces
  std::vector<std::int32_t> prefixPiece_;       // per pattern: piece id, -1 when empty
  std::vector<std::int32_t> suffixPiece_;
  std::vector<std::int32_t> quotedPiece_;       // -1 when empty or not wanted

  // The leading bytes of the prefixes, none holding another; some of them
  // stands in every line that holds a prefix. `gated_` is false when a
  // pattern has an empty prefix.
  std::vector<std::string> gates_;
  bool gated_ = false;

  // Aho-Corasick automaton with every transition filled in. Bytes that no
  // piece holds all lead back to the root, so they share class 0; every other
  // byte has a class of its own (classOf). State s on a byte of class c goes
  // to next[s * classes + c], stored as the target's row s' * classes_, or
  // as ~row when pieces end in s'. The pieces that end in state s are
  // outputs[outputStart[s] .. outputStart[s + 1]).
  // The tables are shared by copies of a scanner (they never change after
  // build), so that copying a scanner is cheap.
  struct Automaton {
    std::uint16_t classOf[256] = {};
    std::int32_t classes = 1;
    std::vector<std::int32_t> next;
    std::vector<std::int32_t> outputStart;
    std::vector<std::int32_t> outputs;
  };
  std::shared_ptr<const Automaton> automaton_;

  // seen_[piece] == stamp_ when the last scanned line holds the piece.
  std::vector<std::uint32_t> seen_;
  std::uint32_t stamp_ = 0;
};

}  // namespace vorprep
