// One piece of a piecewise parse: its text, read and cleaned like the
// one-thread frame does, and its parse, either speculative (a copy of the
// family on a worker thread, from a guessed start state, keeping its output)
// or true (the run's own family, writing straight to the meta log).
#pragma once

#include <memory>
#include <string>

#include "preparser/log_frame.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"
#include "preparser/piece_output.h"
#include "preparser/piece_plan.h"

namespace vorprep {

// The cleaned text of a piece; a file's last piece ends with what the
// cleaning held back. wide and firstNulLine as in FileTally, the line
// counted from the piece start.
struct PieceText {
  std::string text;
  bool wide = false;
  std::int32_t firstNulLine = 0;
};

// Reads, decodes (a decoding family) and cleans `piece` into out.text (its
// storage reused); false when the file cannot be read.
bool loadPiece(const RunPlan& plan, const Piece& piece, LogFamily& family, PieceText& out);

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

// Warms `family` up on the lines before the piece (family.warmUpBytes),
// output and messages dropped, then sets the piece's progress and the
// family's reports back to the piece start. `lead` is the caller's reused
// buffer.
void warmUp(const PieceContext& context, const Piece& piece, std::unique_ptr<LogFamily>& family,
            ParseRun& run, std::string& lead);

// The speculative parse of `text` by `family` (already warmed up and given
// its carry) into `result`, whose output keeps its lines in `buffer`;
// messages are kept in result.console.
void speculate(const Piece& piece, const PieceText& text, std::unique_ptr<LogFamily> family,
               std::unique_ptr<ParseRun> run, std::string buffer, PieceResult& result);

// The true parse of a piece, exactly as the one-thread frame parses it:
// lines numbered on from tally.logLines, meta lines written to `metaFile`
// (the NUL line is left to the caller).
void parseTruly(const Piece& piece, const PieceText& text, LogFamily& family, ParseRun& path,
                MetaFile& metaFile, FileTally& tally);

}  // namespace vorprep
