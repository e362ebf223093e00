// The per-file parse frame shared by every parser family: meta log name and
// header, reading the log line by line (whole lines, whatever their length),
// and the per-file summary.
#include <cstdio>
#include <cstring>

#include "common/game_catalogue.h"
#include "preparser/console.h"
#include "preparser/log_text.h"
#include "preparser/meta_writer.h"
#include "preparser/output_names.h"
#include "preparser/parser_family.h"
#include "preparser/player_lists.h"

namespace vorprep {

namespace {

constexpr std::size_t kReadPiece = 1 << 16;  // even, see LogFamily::decodeInput

// A log file opened for reading, closed when it goes out of scope.
struct LogFile {
  std::FILE* file = nullptr;
  ~LogFile() {
    if (file != nullptr) std::fclose(file);
  }
};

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

void readLOGparse(LogFamily& family, ParseRun& path) {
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

  LogFile log;
  log.file = std::fopen(path.logFileName.c_str(), "rb");
  if (log.file == nullptr) {
    Print("Can't open >>read<< your log file...\n  <%s>\n", path.logFileName.c_str());
    EndRun(1);
  }
  // A family that is not built must not leave an empty meta log behind.
  if (!family.built()) {
    Print("Sorry: the %s log parser is not part of this build of Vorprep.\n", family.name());
    EndRun(1);
  }
  MetaFile metaFile;
  const bool first = path.logFileNo == 1;
  if (!metaFile.open(path.metaFileName, !first)) {
    Print("Can't open >>write<< write Meta Log file...\n  <%s>\n", path.metaFileName.c_str());
    EndRun(1);
  }
  Print("    %s Meta Log File... <%s>\n", first ? "Writing" : "Appending", path.metaFileName.c_str());
  if (first) writeMetaHeader(metaFile, path.gameMode);

  family.prepareFile(path);

  std::int32_t fragLines = 0;
  std::int32_t logLines = 0;
  std::string piece(kReadPiece, '\0');
  std::string pending;  // text of a line not yet ended by "\n"
  std::string line;
  LogText text(!family.decodesInput());
  for (;;) {
    piece.resize(kReadPiece);
    const std::size_t got = std::fread(piece.data(), 1, kReadPiece, log.file);
    if (got == 0) {
      piece = text.finish();
      if (piece.empty()) break;
    } else {
      piece.resize(got);
      if (family.decodesInput()) family.decodeInput(piece);
      text.clean(piece);
    }
    std::size_t start = 0;
    for (std::size_t end; (end = piece.find('\n', start)) != std::string::npos; start = end + 1) {
      if (pending.empty()) {
        line.assign(piece, start, end + 1 - start);
      } else {
        line = std::move(pending);
        pending.clear();
        line.append(piece, start, end + 1 - start);
      }
      path.logLineNo = ++logLines;
      fragLines += handleLine(family, line, metaFile, path);
    }
    pending.append(piece, start, std::string::npos);
  }
  if (std::ferror(log.file)) {
    Print("Error during log read...\n");
    EndRun(1);
  }
  if (!pending.empty()) {
    line = std::move(pending);
    path.logLineNo = ++logLines;
    fragLines += handleLine(family, line, metaFile, path);
  }

  if (text.wide()) {
    Print("    Warning: <%s> is 16-bit text; it was read as 8-bit text.\n", path.logFileName.c_str());
  } else if (text.firstNulLine() > 0) {
    Print("    Warning: <%s> line %ld: NUL bytes are no text; they were dropped.\n",
          path.logFileName.c_str(), static_cast<long>(text.firstNulLine()));
  }

  if (!metaFile.close()) {
    Print("Error during Meta Log write...\n  <%s>\n", path.metaFileName.c_str());
    EndRun(1);
  }
  path.totalFragLines += fragLines;
  path.totalLogLines += logLines;
  Print("    Parse: Frag Lines: %7ld (%3ld Lines were banned)  Log Lines: %7ld\n",
        static_cast<long>(fragLines), static_cast<long>(path.filters.bannedLines),
        static_cast<long>(logLines));
  family.finishFile(path);
}

}  // namespace vorprep
