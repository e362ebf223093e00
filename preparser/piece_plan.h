// The pieces of a piecewise parse: the run's log files as one sequence of
// byte ranges, each beginning at the start of a file or right after a line
// feed, so that no piece splits a line (nor a CR LF pair).
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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
