// Vorprep on several threads. The run's log files become one sequence of
// pieces (piece_plan.h). Workers parse the pieces speculatively, each with
// a copy of the family warmed up on the lines before its piece, its own
// run record, console and output. One thread goes through the pieces in
// order: it knows the true state at each piece start (the end of the piece
// before), takes a piece's result when the family state it was parsed from
// is the true one (fixing up the map runs and adding up the counters and
// reports) and otherwise parses the piece again itself, as one thread
// would. Meta log, notes and console output are those of a one-thread run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

// Below this much input a run stays on one thread.
inline constexpr std::uint64_t kPiecewiseMinBytes = std::uint64_t{4} << 20;
// The size of a piece (a file is cut at the first line end after each
// multiple); a smaller file is one piece.
inline constexpr std::uint64_t kPieceBytes = std::uint64_t{512} << 10;
// At most this many pieces are parsed ahead of the one being written.
inline constexpr std::size_t kMaxPiecesInFlight = 32;

// Parses `files` (the run's log files, in order) in pieces, each file with
// its head, frame and summary as the per-file loop gives them. False, with
// nothing done, when the run stays on one thread: one thread allowed, a
// family without clone() or with its own decoding, a file that cannot be
// opened, too little input or a single piece (unless the test options of
// RunOptions ask for pieces).
bool parseInPieces(LogFamily& family, ParseRun& path, const std::vector<std::string>& files);

}  // namespace vorprep
