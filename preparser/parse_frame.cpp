// The per-file parse frame shared by every parser family: meta log name and
// header, reading the log line by line (whole lines up to kMaxLineBytes),
// and the per-file summary.
#include <cstdio>
#include <cstring>

#include "common/game_catalogue.h"
#include "preparser/console.h"
#include "preparser/dialect_hint.h"
#include "preparser/log_blocks.h"
#include "preparser/log_frame.h"
#include "preparser/log_text.h"
#include "preparser/meta_writer.h"
#include "preparser/output_names.h"
#include "preparser/parser_family.h"
#include "preparser/player_lists.h"

namespace vorprep {

namespace {

// Hands one whole line to the family and writes the meta line it made;
// returns 1 when a meta line was written.
std::int32_t handleLine(LogFamily& family, std::string& line, MetaFile& metaFile, ParseRun& path) {
  if (!family.prepareLine(line, path)) return 0;
  return writeFragLine(family.ripLogline(line, path), metaFile, path);
}

}  // namespace

bool passesBanFilter(FragLine& made, ParseRun& path) {
  if (made.banNames == 0) return true;
  const vor::MetaLine& meta = made.meta;
  const std::string_view second =
      made.banNames == 2 ? std::string_view(meta[made.banColumn[1]]) : std::string_view();
  made.banNames = 0;
  return passesBanList(meta[made.banColumn[0]], second, path.filters);
}

std::int32_t writeFragLine(FragLine* made, MetaFile& metaFile, ParseRun& path) {
  if (made == nullptr) return 0;
  const bool lineReady = passesBanFilter(*made, path);
  if (!lineReady) return 0;
  writeMetaLine(metaFile, made->meta, path.mapCount, path.mapName);
  path.identities.note(made->meta, made->who.data());
  return 1;
}

void blankTabsAndCutLineEnd(std::string& line) {
  cutLineEnd(line);
  char* const begin = line.data();
  const std::size_t size = line.size();
  for (char* tab = static_cast<char*>(std::memchr(begin, '\t', size)); tab != nullptr;
       tab = static_cast<char*>(std::memchr(tab + 1, '\t', size - (tab + 1 - begin)))) {
    *tab = ' ';
  }
}

void cutLineEnd(std::string& line) {
  // Two byte searches (each vectorised) rather than one test of every byte
  // for both ends: the first LF, then the first CR before it.
  std::size_t size = line.size();
  if (const void* lf = std::memchr(line.data(), '\n', size); lf != nullptr)
    size = static_cast<std::size_t>(static_cast<const char*>(lf) - line.data());
  if (const void* cr = std::memchr(line.data(), '\r', size); cr != nullptr)
    size = static_cast<std::size_t>(static_cast<const char*>(cr) - line.data());
  line.resize(size);
}

void announceLogFile(ParseRun& path, std::int32_t number, const std::string& name) {
  path.filters.bannedLines = 0;
  path.logFileNo = number;
  path.logFileName = name;
  Print("Log File %3ld: <%s>\n", static_cast<long>(path.logFileNo), path.logFileName.c_str());
  filedate2(path.logFileName, path);
  const auto& d = path.logDate;
  Print("Log Date: %ld.%02ld.%02ld %02ld:%02ld:%02ld.\n", static_cast<long>(d[0]) + 1900,
        static_cast<long>(d[1]) + 1, static_cast<long>(d[2]), static_cast<long>(d[3]),
        static_cast<long>(d[4]), static_cast<long>(d[5]));
}

LogFileHandle openLogFrame(LogFamily& family, ParseRun& path, MetaFile& metaFile) {
  // One meta log per run: named after the log file, or after the game switch
  // in the first file's directory when several files share it.
  std::string metaName;
  if (path.logFileCount == 1) {
    metaName = path.logFileName;
    getMetaFileName(metaName);
  } else {
    metaName = path.firstLogFileName;
    MakeDefaultMetaFileName(metaName, path);
  }
  if (path.notesMode == 1) MakeNotesFileNames(metaName, path);
  path.metaFileName = metaName;

  LogFileHandle log(std::fopen(path.logFileName.c_str(), "rb"));
  if (log == nullptr) {
    Print("Can't open >>read<< your log file...\n  <%s>\n", path.logFileName.c_str());
    EndRun(1);
  }
  // A family that is not built must not leave an empty meta log behind.
  if (!family.built()) {
    Print("Sorry: the %s log parser is not part of this build of Vorprep.\n", family.name());
    EndRun(1);
  }
  const bool first = path.logFileNo == 1;
  if (!metaFile.open(stagedOutputName(path.metaFileName, path), !first)) {
    Print("Can't open >>write<< write Meta Log file...\n  <%s>\n", path.metaFileName.c_str());
    EndRun(1);
  }
  Print("    %s Meta Log File... <%s>\n", first ? "Writing" : "Appending", path.metaFileName.c_str());
  if (first) writeMetaHeader(metaFile, path.gameMode);

  family.prepareFile(path);
  return log;
}

void closeLogFrame(LogFamily& family, ParseRun& path, MetaFile& metaFile, const FileTally& tally) {
  if (tally.wide) {
    Print("    Warning: <%s> is 16-bit text; it was read as 8-bit text.\n", path.logFileName.c_str());
  } else if (tally.firstNulLine > 0) {
    Print("    Warning: <%s> line %ld: NUL bytes are no text; they were dropped.\n",
          path.logFileName.c_str(), static_cast<long>(tally.firstNulLine));
  }

  if (!metaFile.close()) {
    Print("Error during Meta Log write...\n  <%s>\n", path.metaFileName.c_str());
    EndRun(1);
  }
  path.totalFragLines += tally.fragLines;
  path.totalLogLines += tally.logLines;
  Print("    Parse: Frag Lines: %7ld (%3ld Lines were banned)  Log Lines: %7ld\n",
        static_cast<long>(tally.fragLines), static_cast<long>(path.filters.bannedLines),
        static_cast<long>(tally.logLines));
  printDialectHint(path.logFileName, path.gameMode, tally.fragLines, tally.logLines);
  family.finishFile(path);
}

void readLOGparse(LogFamily& family, ParseRun& path) {
  MetaFile metaFile;
  const LogFileHandle log = openLogFrame(family, path, metaFile);

  FileTally tally;
  std::string block;
  std::string pending;  // text of a line not yet ended by "\n"
  std::string line;
  LogText text(!family.decodesInput());
  LogBlocks blocks(log.get(), family, text, LogBlocks::kToFileEnd, true);
  const std::size_t maxLine = path.lineBytes > 0 ? path.lineBytes : kMaxLineBytes;
  const bool read = forEachBlockLine(
      blocks, block, pending, line,
      [&](std::string& whole) {
        path.logLineNo = ++tally.logLines;
        tally.fragLines += handleLine(family, whole, metaFile, path);
      },
      maxLine);
  if (!read) {
    Print("Error during log read...\n");
    EndRun(1);
  }
  tally.wide = text.wide();
  tally.firstNulLine = text.firstNulLine();
  closeLogFrame(family, path, metaFile, tally);
}

}  // namespace vorprep
