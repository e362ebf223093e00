// The parser family interface. The per-file parse frame (naming and opening
// the meta log, the header, reading the log line by line, the write step,
// the per-file summary) is shared; a family supplies only the steps that
// differ: its preparation before a file is read, an optional decoding of the
// raw input, its line preparation and its ripLogline. A run makes its family
// object from the table of family factories (makeFamily).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/game_catalogue.h"
#include "preparser/identity_book.h"
#include "preparser/parse_run.h"

namespace vorprep {

class MetaFile;

// Player slots of the families that track players (ngStats player numbers,
// the Half-Life role table).
inline constexpr std::int32_t kMaxTrackedPlayers = 2048;

// What a family made of one log line: its meta line, and the player columns
// whose names the frame tests against the ban list before writing it.
struct FragLine {
  vor::MetaLine meta;
  // How many of banColumn the ban filter tests (in that order): 1 for a line
  // of one player, 2 for two; 0 when the family already applied the filter
  // (or the family keeps bans itself, as ngStats does).
  std::int32_t banNames = 0;
  std::array<vor::MetaColumn, 2> banColumn{vor::kColVictim, vor::kColKiller};
  // Who the players of the victim and killer columns are, where the log
  // says (ids, bot marks); unknown by default.
  std::array<PlayerIdentity, 2> who;

  // Empties the line for the next log line (fields keep their storage).
  void clear() {
    meta.clear();
    banNames = 0;
    who[0].clear();
    who[1].clear();
  }
  // A suicide of `name`: the player is victim and killer, `suicideText`
  // the kind of death, and the ban filter tests the player.
  void suicideOf(const std::string& name, const std::string& suicideText) {
    meta[vor::kColVictim] = name;
    meta[vor::kColKiller] = name;
    meta[vor::kColSuicide] = suicideText;
    banTest(vor::kColVictim);
  }
  // The ban filter tests the one player `column`.
  void banTest(vor::MetaColumn column) {
    banNames = 1;
    banColumn[0] = column;
  }
  // The ban filter tests `first`, then `second`.
  void banTest(vor::MetaColumn first, vor::MetaColumn second) {
    banNames = 2;
    banColumn = {first, second};
  }
};

// One parser family, created per run (makeFamily) and owning whatever it
// keeps from line to line and file to file (pattern scanners, client
// tables, clocks).
class LogFamily {
 public:
  virtual ~LogFamily() = default;

  // Family name used in messages, e.g. "Half-Life".
  virtual const char* name() const = 0;

  // False for a family that is not part of this build: a run that needs it
  // ends with a message and exit status 1, before any meta log is written.
  virtual bool built() const { return true; }

  // Before each log file is read (e.g. SnipObituaries).
  virtual void prepareFile(ParseRun& path) { (void)path; }

  // True when the family turns raw input bytes into 8-bit text itself
  // (decodeInput); false: bytes are taken as they are.
  virtual bool decodesInput() const { return false; }

  // Turns raw input bytes into 8-bit text before lines are split (e.g. the
  // 16-bit text of ngStats logs). Called for consecutive pieces of the file
  // in order; every piece but the last holds an even number of bytes, so a
  // 16-bit decoder never sees half a character split across pieces.
  virtual void decodeInput(std::string& bytes) { (void)bytes; }

  // Line preparation. Receives one whole line with its line end ("\n", or
  // "\r\n", as in the file; the last line of a file may have none). Returns
  // false when the line is to be ignored (it still counts as a log line).
  virtual bool prepareLine(std::string& line, ParseRun& path) {
    (void)line;
    (void)path;
    return true;
  }

  // Handles one prepared line. Returns the family's meta line when the line
  // makes one (the frame then applies the ban filter and writes it), else
  // nullptr. The returned line stays the family's and is reused.
  virtual FragLine* ripLogline(std::string& line, ParseRun& path) = 0;

  // After the file's summary line: what the family has to say about the
  // file as a whole (e.g. a report of the lines it could not read).
  virtual void finishFile(ParseRun& path) { (void)path; }

  // Piecewise parsing on several threads (piece_run.h). A family takes
  // part by returning a copy of itself from clone(); without one the run
  // parses on one thread. A copy parses one piece of a log from a guessed
  // start state; the guess is kept only when sameState finds it equal to
  // the true state at the piece start. Such a family must not use
  // logLineNo (it counts from the piece start in a copy) nor set the map
  // count back.

  // A copy of the family with all its state but its per-file reports
  // (they start empty); nullptr: no piecewise parse. Copies are made of a
  // family prepared for a file (prepareFile), so prepareFile must do no
  // more than what is the same for every file of the run besides emptying
  // the per-file reports.
  virtual std::unique_ptr<LogFamily> clone() const { return nullptr; }

  // True when `other` (a copy of this family) holds the same state that
  // can influence later output. Per-file reports (addReports) do not count.
  virtual bool sameState(const LogFamily& other) const {
    (void)other;
    return false;
  }

  // Adds the per-file report of `earlier` (the same file's lines before
  // this object's piece) to this object's, as if it had read them too. A
  // family whose copies know only part of their start state (sameState
  // compares that part) also takes the rest from `earlier` here.
  virtual void addReports(const LogFamily& earlier) { (void)earlier; }

  // A copy is about to read a piece: `run` is its run record, dated for the
  // piece's file; `atFileStart`: the piece begins the file; `atRunStart`:
  // it is the run's first piece, whose start state the copy holds exactly.
  virtual void startPiece(ParseRun& run, bool atFileStart, bool atRunStart) {
    (void)run;
    (void)atFileStart;
    (void)atRunStart;
  }

  // How many bytes before a piece a copy reads to warm its state up (0:
  // none), and where in those bytes (whole lines) the warm-up begins: the
  // last line from which on the lines set the state again; the size of
  // `leadIn` when none there does.
  virtual std::size_t warmUpBytes() const { return 0; }
  virtual std::size_t warmUpFrom(std::string_view leadIn) const { return leadIn.size(); }

  // State that accumulates over the whole run (the Quake III clock bank)
  // can be carried exactly: every piece is digested in parallel
  // (digestLines over the cleaned text of the piece, from an empty digest), the digests
  // are chained in order from the family's carry at the run start
  // (carryNow, carryThrough), and each copy starts its piece with its carry
  // (takeCarry, after its warm-up).
  using RunCarry = std::array<std::int64_t, 8>;
  virtual bool carriesAcross() const { return false; }
  // Digests `lines` (whole cleaned lines, each ended by "\n", but for the
  // last line of a file) into `digest`, going on from what it holds.
  virtual void digestLines(std::string_view lines, RunCarry& digest, ParseRun& path) {
    (void)lines;
    (void)digest;
    (void)path;
  }
  virtual RunCarry carryNow() const { return {}; }
  virtual RunCarry carryThrough(const RunCarry& start, const RunCarry& digest) const {
    (void)digest;
    return start;
  }
  virtual void takeCarry(const RunCarry& carry) { (void)carry; }

 protected:
  // The family's meta line, emptied for a new log line.
  FragLine& newFragLine() {
    fragLine_.clear();
    return fragLine_;
  }

 private:
  FragLine fragLine_;
};

// The base of a family that keeps nothing from line to line but what the
// run record keeps (map run, counters): a copy of it starts any piece in
// the right state, so its pieces are always taken.
template <class Family>
class StatelessFamily : public LogFamily {
 public:
  std::unique_ptr<LogFamily> clone() const override {
    return std::make_unique<Family>(static_cast<const Family&>(*this));
  }
  bool sameState(const LogFamily& other) const override { return dynamic_cast<const Family*>(&other) != nullptr; }
};

// A new family object for the logs of game mode 0..47, found by the
// mode's vor::ParserFamily in the family table.
std::unique_ptr<LogFamily> makeFamily(std::int32_t gameMode);

// The per-file parse frame for `path.logFileName` (log file number
// `path.logFileNo` of `path.logFileCount`), run with the given family.
void readLOGparse(LogFamily& family, ParseRun& path);

// The ban filter of a family's line: the names of its ban columns are
// tested and counted (passesBanList); afterwards the line names none, so the
// frame does not test it again. True when the line passes.
bool passesBanFilter(FragLine& made, ParseRun& path);

// The frame's step for one line the family handled: `made` (nullptr when
// the line made none) passes the ban filter of its banned columns, counted
// in the run's ban counters, and is written with its map run column.
// Returns 1 when a meta line was written, else 0.
std::int32_t writeFragLine(FragLine* made, MetaFile& metaFile, ParseRun& path);

// Line preparation most families share: every tab becomes a blank, then the
// line ends at its first carriage return or line feed.
void blankTabsAndCutLineEnd(std::string& line);

// The line ends at its first carriage return or line feed (tabs stay).
void cutLineEnd(std::string& line);

}  // namespace vorprep
