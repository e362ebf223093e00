// Meta log reader. The file is read twice: pass 1 counts the data lines so
// that the frag lines are allocated once, pass 2 stores them. Each pass reads
// the file in windows of whole lines (lines are read whole, whatever their
// length); a window is split into pieces that are read side by side, and
// their messages and names are taken over in file order, so that the result
// does not depend on the number of threads.
#include "statsgen/input/meta_reader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/game_catalogue.h"
#include "common/meta_line.h"
#include "common/threads.h"
#include "statsgen/console.h"
#include "statsgen/input/dates.h"
#include "statsgen/input/helpers.h"
#include "statsgen/input/huge_pages.h"
#include "statsgen/input/line_windows.h"
#include "statsgen/input/meta_pieces.h"
#include "statsgen/input/names_in_effect.h"
#include "statsgen/input/player_records.h"
#include "statsgen/run_abort.h"

namespace vortally {
namespace {

// Reads the next header line with its line end as it stands in the file
// ("\n" is absent only on a last line without one). False at the end of the
// file. NUL bytes are no text (Vorprep writes none) and are dropped.
bool readLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  line.erase(std::remove(line.begin(), line.end(), '\0'), line.end());
  if (!in.eof()) line += '\n';
  return true;
}

// `kind` names the file in the message: ".mlg" for the header, "log" for the data.
std::ifstream openMetaLog(const HtmlPaths& paths, const char* kind) {
  std::ifstream file(paths.metaLogFile, std::ios::binary);
  std::error_code ec;
  const bool directory = std::filesystem::is_directory(paths.metaLogFile, ec);
  if (!file.is_open() || directory) {
    Print("Can't >>open<< your %s file...\n  <%s>\n", kind, paths.metaLogFile.c_str());
    if (directory) Print("  This is a directory: name the meta log (.mlg) that Vorprep wrote in it.\n");
    AbortRun(1);
  }
  return file;
}

}  // namespace

std::int32_t readMetaData(const HtmlPaths& paths, MetaLogData& gInfo) {
  std::ifstream file = openMetaLog(paths, ".mlg");
  std::int32_t mode = -1;
  std::string line;
  if (readLine(file, line)) {
    remove_CRLF(line);
    for (std::int32_t m = 0; m < vor::kGameModes; ++m) {
      if (line == vor::game[m]) {
        mode = m;
        break;
      }
    }
    if (mode < 0) {
      Print("Err-readMetaData: No known game type recognised!\n");
      Print("                  %s\n", EchoText(line).c_str());
      AbortRun(1);
    }
    if (readLine(file, line)) {
      remove_CRLF(line);
      const std::int32_t tabs = vor::countTabs(line);
      if (tabs != vor::kMetaColumns) {
        Print("Err-readMetaData: Not enough Meta Log entries! %ld!=%ld\n", static_cast<long>(tabs),
              static_cast<long>(vor::kMetaColumns));
        AbortRun(1);
      }
      vor::MetaFields flags;
      vor::splitMetaLine(line, flags);  // holds: the tab count was checked
      for (int k = 0; k < vor::kMetaColumns; ++k) {
        const std::int32_t flag = leadingLong(flags[static_cast<size_t>(k)]);
        gInfo.metadata[static_cast<size_t>(k)] = flag;
        if (flag < 0 || flag > 1) Print("Err-readMetaData: Value out of range [0,1] : %ld!\n", static_cast<long>(flag));
      }
    }
  }
  if (file.bad()) {
    Print("Error during .cfg read...\n");
    AbortRun(1);
  }
  Print(".mlg: Game Mode [%ld]\n", static_cast<long>(mode));
  Print(".mlg: Meta Data ");
  for (std::int32_t flag : gInfo.metadata) Print("%ld,", static_cast<long>(flag));
  Print("...\n");
  return mode;
}

namespace {

// Drops the header lines still to skip (`left`) from the front of a window;
// `lineNo` counts them, `firstNulLine` notes the first holding a NUL byte.
std::string_view skipHeader(std::string_view window, int& left, std::int64_t& lineNo, std::int64_t& firstNulLine) {
  while (left > 0 && !window.empty()) {
    const std::size_t lineEnd = window.find('\n');
    const std::size_t size = lineEnd == std::string_view::npos ? window.size() : lineEnd + 1;
    ++lineNo;
    if (firstNulLine == 0 && window.substr(0, size).find('\0') != std::string_view::npos) firstNulLine = lineNo;
    window.remove_prefix(size);
    --left;
  }
  return window;
}

// Pass 1: the number of data lines; prints the warnings about other lines.
std::int32_t countDataLines(const HtmlPaths& paths, LineWindows& windows, const MetaReadOptions& options) {
  std::ifstream file = openMetaLog(paths, "log");
  windows.start(file);
  int headerLeft = 2;
  std::int64_t lineNo = 0;
  std::int64_t firstNulLine = 0;
  std::int32_t count = 0;
  for (std::string_view window = windows.next(); !window.empty(); window = windows.next()) {
    const std::vector<std::string_view> pieces =
        splitAtLineEnds(skipHeader(window, headerLeft, lineNo, firstNulLine), options.pieceBytes);
    std::vector<CountedPiece> counted(pieces.size());
    vor::parallelFor(pieces.size(), options.threads, [&](std::size_t p) { countPiece(pieces[p], counted[p]); });
    for (const CountedPiece& piece : counted) {
      if (piece.firstNulLine > 0 && firstNulLine == 0) firstNulLine = lineNo + piece.firstNulLine;
      lineNo += piece.lines;
      count += piece.dataLines;
      for (const ReaderNote& note : piece.notes) printNote(note, 0);
    }
  }
  if (file.bad()) {
    Print("Error during log <%s> read...", paths.metaLogFile.c_str());
    AbortRun(1);
  }
  if (firstNulLine > 0) {
    Print("Warning: <%s> line %lld: NUL bytes are no text; they were dropped.\n", paths.metaLogFile.c_str(),
          static_cast<long long>(firstNulLine));
  }
  return count;
}

// Pass 2: the first `count` data lines into gInfo.frags, their texts into
// `tmpPl` (slots 1..3 hold the text ids); prints the warnings. Returns the
// number of lines stored (fewer when the file shrank since pass 1).
std::int32_t ripDataLines(const HtmlPaths& paths, LineWindows& windows, MetaLogData& gInfo, TmpNames& tmpPl,
                          std::int32_t count, const MetaReadOptions& options) {
  std::ifstream file = openMetaLog(paths, "log");
  windows.start(file);
  int headerLeft = 2;
  std::int64_t lineNo = 0;
  std::int64_t firstNulLine = 0;
  std::int32_t index = 0;
  std::vector<RippedPiece> ripped;  // kept from window to window, for its storage
  for (std::string_view window = windows.next(); !window.empty(); window = windows.next()) {
    const std::vector<std::string_view> pieces =
        splitAtLineEnds(skipHeader(window, headerLeft, lineNo, firstNulLine), options.pieceBytes);
    if (ripped.size() < pieces.size()) ripped.resize(pieces.size());
    vor::parallelFor(pieces.size(), options.threads,
                     [&](std::size_t p) { ripPiece(pieces[p], gInfo.metadata, ripped[p]); });

    // In file order: the pieces' texts join the pool, their lines get their
    // places and their messages are printed.
    std::vector<std::vector<std::int32_t>> mapIds(pieces.size());
    std::vector<std::vector<std::int32_t>> playerIds(pieces.size());
    std::vector<std::int32_t> first(pieces.size());
    std::vector<std::int32_t> kept(pieces.size());
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      const RippedPiece& piece = ripped[p];
      for (const std::string_view text : piece.names.maps()) mapIds[p].push_back(tmpPl.maps.intern(text));
      for (const std::string_view text : piece.names.players()) playerIds[p].push_back(tmpPl.players.intern(text));
      for (const vor::PlayerRecord& record : piece.records) gInfo.recordLines.push_back(record);
      first[p] = index;
      kept[p] = std::min(static_cast<std::int32_t>(piece.lines.size()), count - index);
      index += kept[p];
      for (const ReaderNote& note : piece.notes) {
        if (note.dataLine < 0 || note.dataLine < kept[p]) printNote(note, first[p]);
      }
    }
    vor::parallelFor(pieces.size(), options.threads, [&](std::size_t p) {
      for (std::int32_t k = 0; k < kept[p]; ++k) {
        FragLine& line = ripped[p].lines[static_cast<std::size_t>(k)];
        line.set(kMapRun, mapIds[p][static_cast<std::size_t>(line.get(kMapRun))]);
        line.set(kVictim, playerIds[p][static_cast<std::size_t>(line.get(kVictim))]);
        line.set(kKiller, playerIds[p][static_cast<std::size_t>(line.get(kKiller))]);
        gInfo.frags[static_cast<std::size_t>(first[p] + k)] = std::move(line);
      }
    });
  }
  if (file.bad()) {
    Print("Error during log read...\n");
    AbortRun(1);
  }
  return index;
}

}  // namespace

void readLOGparse(const HtmlPaths& paths, MetaLogData& gInfo) {
  MetaReadOptions options;
  options.threads = vor::threadCount();
  readLOGparse(paths, gInfo, options);
}

void readLOGparse(const HtmlPaths& paths, MetaLogData& gInfo, const MetaReadOptions& options) {
  LineWindows windows(options.pieceBytes * std::max(options.threads, 1u), options.threads);
  std::int32_t count = countDataLines(paths, windows, options);
  gInfo.linesProcessed = count;
  Print("Parse1: Frag Lines %ld\n", static_cast<long>(count));
  if (count == 0) {
    Print("        Sorry dude... The meta log file is empty... exiting!\n\n");
    Print("   Tip: Make sure that you have run Vorprep with the right option\n");
    Print("        and also check that the original log file actually\n");
    Print("        contains frags and/or suicides...\n");
    Print("        Empty logs yield empty meta log files! ;-)\n");
    AbortRun(1);
  }

  gInfo.frags.clear();
  gInfo.frags.shrink_to_fit();
  gInfo.frags.reserve(static_cast<size_t>(count));
  adviseHugePages(gInfo.frags.data(), static_cast<size_t>(count) * sizeof(FragLine));
  touchPages(gInfo.frags.data(), static_cast<size_t>(count) * sizeof(FragLine), options.threads);
  gInfo.frags.assign(static_cast<size_t>(count), FragLine{});
  TmpNames tmpPl;
  gInfo.recordLines.clear();
  Print("Parse2: Ripping Frag Lines appart\n");
  const std::int32_t stored = ripDataLines(paths, windows, gInfo, tmpPl, count, options);
  if (stored < count) {  // the file shrank between the passes
    gInfo.linesProcessed = count = stored;
    gInfo.frags.resize(static_cast<size_t>(count));
  }
  gInfo.namesInEffect = NamesInEffectOf(gInfo.gameMode, gInfo.frags);

  FindUniquePlayerMapNames(gInfo, tmpPl, options.threads);
  Print("        Copying Player and Map names into global struct\n");
  gInfo.playerNames = std::move(tmpPl.uniqueNames);
  ApplyPlayerRecords(gInfo);
  Print("        ...player names done, now copying map names...\n");
  gInfo.levelNumbers.assign(tmpPl.mapTexts.size(), 0);
  gInfo.mapNames.assign(tmpPl.mapTexts.size(), std::string());
  for (size_t m = 0; m < tmpPl.mapTexts.size(); ++m) {
    const vor::MapRun run = vor::parseMapRun(tmpPl.mapTexts[m]);
    gInfo.levelNumbers[m] = run.run;
    gInfo.mapNames[m] = gInfo.carries(vor::kColMapRun) ? std::string(run.name) : std::to_string(run.run);
  }
  Print("        ...map name copying...done\n");

  const std::int32_t last = gInfo.linesProcessed - 1;
  chardate(gInfo, 0, 1, gInfo.firstIncident);
  Print("        First incident at:  %s\n", gInfo.firstIncident.c_str());
  chardate(gInfo, last, 1, gInfo.lastIncident);
  Print("        Last  incident at:  %s\n", gInfo.lastIncident.c_str());
  timediff(gInfo, 0, last, 0, gInfo.upTime);
  Print("        Up Time: %s\n", gInfo.upTime.c_str());
  Print("        Freeing tmp Player Array Mem\n");
}

}  // namespace vortally
