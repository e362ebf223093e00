// The parser family interface. The per-file parse frame (naming and opening
// the meta log, the header, reading the log line by line, the per-file
// summary) is shared; a family supplies only the steps that differ: its
// preparation before a file is read, an optional decoding of the raw input,
// its line preparation and its ripLogline. Game modes reach their family
// through a table indexed by vor::ParserFamily.
#pragma once

#include <cstdint>
#include <string>

#include "common/game_catalogue.h"
#include "preparser/meta_writer.h"
#include "preparser/parse_run.h"

namespace vorprep {

struct FamilyOps {
  // Family name used in messages, e.g. "Half-Life".
  const char* name = "";

  // Before the file is read (e.g. SnipObituaries). May be null.
  void (*prepareFile)(ParseRun& path) = nullptr;

  // Turns raw input bytes into 8-bit text before lines are split (e.g. the
  // 16-bit text of ngStats logs). Called for consecutive pieces of the file
  // in order; every piece but the last holds an even number of bytes, so a
  // 16-bit decoder never sees half a character split across pieces. May be
  // null (bytes are taken as they are).
  void (*decodeInput)(std::string& bytes, ParseRun& path) = nullptr;

  // Line preparation. Receives one whole line with its line end ("\n", or
  // "\r\n", as in the file; the last line of a file may have none). Returns
  // false when the line is to be ignored (it still counts as a log line).
  // May be null (the line goes to ripLogline unchanged).
  bool (*prepareLine)(std::string& line, ParseRun& path) = nullptr;

  // Handles one prepared line and ends with the write step (writeMetaLine);
  // returns 1 when it wrote a meta line, else 0. Null: the family is not
  // built, and a run that needs it ends with a message and exit status 1.
  std::int32_t (*ripLogline)(std::string& line, MetaFile& metaFile, ParseRun& path) = nullptr;

  // After the file's summary line (e.g. a report of the lines the family
  // could not read). May be null.
  void (*finishFile)(ParseRun& path) = nullptr;
};

// Each family's file defines its ops; the dispatch table refers to them.
extern const FamilyOps unrealFamily;
extern const FamilyOps halfLifeFamily;
extern const FamilyOps quake2Family;
extern const FamilyOps quake3Family;
extern const FamilyOps ngStatsFamily;
extern const FamilyOps quakeWorldFamily;
extern const FamilyOps tribesFamily;
extern const FamilyOps heretic2Family;

// The family that parses the logs of game mode 0..47.
const FamilyOps& familyOf(std::int32_t gameMode);

// Lets the game modes of `family` be parsed with `ops` (tests run the whole
// driver with a family of their own this way); returns the ops replaced.
const FamilyOps& replaceFamily(vor::ParserFamily family, const FamilyOps& ops);

// The per-file parse frame for `path.logFileName` (log file number
// `path.logFileNo` of `path.logFileCount`), run with the given family.
void readLOGparse(const FamilyOps& family, ParseRun& path);

// Parses the current log file with the family of `path.gameMode`.
void parseLogFile(ParseRun& path);

// The families' entry points: the shared frame with each family's ops.
void u_readLOGparse(ParseRun& path);
void hl_readLOGparse(ParseRun& path);
void q2l_readLOGparse(ParseRun& path);
void q3a_readLOGparse(ParseRun& path);
void ut_readLOGparse(ParseRun& path);
void qw_readLOGparse(ParseRun& path);
void t_readLOGparse(ParseRun& path);
void hr2_readLOGparse(ParseRun& path);

// Line preparation most families share: every tab becomes a blank, then the
// line ends at its first carriage return or line feed.
void blankTabsAndCutLineEnd(std::string& line);

// The line ends at its first carriage return or line feed (tabs stay).
void cutLineEnd(std::string& line);

}  // namespace vorprep
