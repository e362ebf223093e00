// The pieces of a piecewise parse: the run's log files as one sequence of
// byte ranges, each beginning at the start of a file or right after a line
// feed, so that no piece splits a line (nor a CR LF pair).
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "preparser/log_frame.h"

namespace vorprep {

struct Piece {
  std::size_t file = 0;      // index into RunPlan::files
  std::uint64_t begin = 0;   // byte range [begin, end) of the file
  std::uint64_t end = 0;
  bool lastOfFile = false;
};

struct RunPlan {
  std::vector<std::string> files;
  std::vector<std::uint64_t> sizes;
  std::vector<std::array<std::int32_t, 6>> dates;  // filedate2 of each file
  std::vector<Piece> pieces;
  // The most bytes a line may hold, its line end included; a longer line
  // is handed on as several lines of this size (LineSplit).
  std::size_t lineBytes = kMaxLineBytes;
  // Blocks that planPieces read to find the cuts (for tests).
  std::uint64_t planReads = 0;
};

// Finds the legal places for cuts in one open file in a single forward
// pass: asked for places at ascending offsets, it reads every byte of the
// file at most once, so planning stays linear in the file's size however
// long its lines are.
class CutFinder {
 public:
  CutFinder(std::FILE* file, std::uint64_t size, bool wide);
  // The first place at or after `offset` that follows a line feed (for
  // `wide` text a line feed "\n\0" at an even place), or the file's end.
  // Offsets asked for must not decrease.
  std::uint64_t at(std::uint64_t offset);
  // The blocks read so far.
  std::uint64_t reads() const { return reads_; }

 private:
  std::uint64_t search(std::uint64_t offset);

  std::FILE* file_;
  std::uint64_t size_;
  bool wide_;
  std::vector<char> buffer_;
  bool searched_ = false;
  std::uint64_t searchedFrom_ = 0;  // where the last search began
  std::uint64_t found_ = 0;         // what it found
  std::uint64_t reads_ = 0;
};

// Where a cut wanted at `offset` of the open file `file` (of `size` bytes)
// goes: the first place at or after `offset` that follows a line feed (for
// `wide` text a line feed "\n\0" at an even place), or the file's end.
std::uint64_t legalCut(std::FILE* file, std::uint64_t size, std::uint64_t offset, bool wide);

// Cuts each file at the legal places nearest after every multiple of
// `pieceBytes` and after every offset of `cutOffsets`; a file without such
// a place is one piece (an empty file one empty piece). False when a file
// cannot be opened or sized (the caller then parses on one thread).
bool planPieces(RunPlan& plan, std::uint64_t pieceBytes, const std::vector<std::uint64_t>& cutOffsets,
                bool wide);

}  // namespace vorprep
