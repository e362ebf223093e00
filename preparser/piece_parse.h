// One piece of a piecewise parse: its text, read in blocks and cleaned like
// the one-thread frame reads it (LogBlocks), and its parse, either
// speculative (a copy of the family on a worker thread, from a guessed start
// state, keeping its output) or true (the run's own family, writing straight
// to the meta log).
#pragma once

#include <memory>
#include <string>

#include "preparser/log_blocks.h"
#include "preparser/log_frame.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"
#include "preparser/piece_output.h"
#include "preparser/piece_plan.h"

namespace vorprep {

// The buffers of a PieceReader, kept by its caller and reused from piece
// to piece.
struct ReadBuffers {
  std::string block;
  std::string pending;
  std::string line;
};

// A piece open for reading: its lines, decoded (a decoding family) and
// cleaned, one block at a time.
class PieceReader {
 public:
  PieceReader(const RunPlan& plan, const Piece& piece, LogFamily& family, ReadBuffers& buffers);

  // Hands every line of the piece to handle(line) (a file's last piece
  // ends with its unended line); false when the file could not be opened
  // or read.
  template <class Handle>
  bool forEachLine(Handle&& handle) {
    return file_ != nullptr &&
           forEachBlockLine(blocks_, buffers_.block, buffers_.pending, buffers_.line, handle, maxLine_);
  }

  // The same, whole lines at a time: handle(lines) gets a view of one or
  // more whole lines.
  template <class Handle>
  bool forEachText(Handle&& handle) {
    return file_ != nullptr && forEachBlockText(blocks_, buffers_.block, buffers_.pending, handle, maxLine_);
  }

  // As in FileTally, the line counted from the piece start.
  bool wide() const { return text_.wide(); }
  std::int32_t firstNulLine() const { return text_.firstNulLine(); }

 private:
  LogFileHandle file_;  // at the piece start; null when that failed
  LogText text_;
  LogBlocks blocks_;
  ReadBuffers& buffers_;
  std::size_t maxLine_;
};

// What a worker made of one piece.
struct PieceResult {
  bool failed = true;                     // the speculative parse did not finish
  std::unique_ptr<LogFamily> start;       // the family state the piece was parsed from
  std::unique_ptr<LogFamily> family;      // the state at the piece end
  std::unique_ptr<ParseRun> run;          // the piece's own progress and counters
  PieceOutput output;
  std::string console;                    // the messages of the piece
  FileTally tally;                        // lines of the piece, NUL line counted from its start
};

// What every worker reads and none writes.
struct PieceContext {
  const RunPlan& plan;
  const LogFamily& prototype;  // the family at the run start, prepared for a file
  const ParseRun& run;         // the run record at the run start, patterns made
};

// The family copy of a piece, in the piece's own run record `run`
// (progress from zero, map name kInheritedMapName).
std::unique_ptr<LogFamily> pieceFamily(const PieceContext& context, const Piece& piece, ParseRun& run);

// The digest of the piece for a family whose state carries across the run
// (LogFamily::digestLines over its text); false when it could not be read.
bool digestPiece(const RunPlan& plan, const Piece& piece, LogFamily& family, ParseRun& run,
                 LogFamily::RunCarry& digest, ReadBuffers& buffers);

// Warms `family` up on the lines before the piece (family.warmUpBytes),
// output and messages dropped, then sets the piece's progress and the
// family's reports back to the piece start. `lead` is the caller's reused
// buffer.
void warmUp(const PieceContext& context, const Piece& piece, std::unique_ptr<LogFamily>& family,
            ParseRun& run, std::string& lead);

// The speculative parse of the piece by `family` (already warmed up and
// given its carry) into `result`, whose output starts as `output` (emptied,
// its storage reused); messages are kept in result.console. A piece that
// cannot be read is a failed result.
void speculate(const RunPlan& plan, const Piece& piece, std::unique_ptr<LogFamily> family,
               std::unique_ptr<ParseRun> run, PieceOutput output, ReadBuffers& buffers, PieceResult& result);

// The true parse of a piece, exactly as the one-thread frame parses it:
// lines numbered on from tally.logLines, meta lines written to `metaFile`;
// tally.wide is set at a file's start, and `nulSeen` when the piece held a
// NUL byte (its line is left to the caller). False when the piece could not
// be read.
bool parseTruly(const RunPlan& plan, const Piece& piece, LogFamily& family, ParseRun& path,
                MetaFile& metaFile, FileTally& tally, bool& nulSeen, ReadBuffers& buffers);

}  // namespace vorprep
