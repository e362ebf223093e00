// The steps of the per-file frame that a one-thread run (readLOGparse) and
// a piecewise run (piece_run.h) share: the head of each file (its number,
// name and date), opening the file's frame (meta log, header, the family's
// preparation), splitting cleaned text into lines, and closing the frame
// (warnings, summary line, the family's report).
#pragma once

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "preparser/meta_writer.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

// Closes a log file opened for reading.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using LogFileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The frame reads a log file in blocks of this size (even, see
// LogFamily::decodeInput).
inline constexpr std::size_t kReadPiece = 1 << 16;

// The most bytes a log line may hold, its line end included. A longer line
// is handed on as several lines: its first kMaxLineBytes bytes, the next
// ones, and so on, each read, counted and parsed as a line of its own (as a
// reader with a line buffer of this size would take it), so that no line
// is ever held whole in memory, however long it is.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;


// What the frame counted in one log file.
struct FileTally {
  std::int32_t fragLines = 0;
  std::int32_t logLines = 0;
  bool wide = false;              // began with a 16-bit byte-order mark
  std::int32_t firstNulLine = 0;  // first line with a dropped NUL byte, 0: none
};

// The head of log file `number` (1-based) of the run: its name and date
// are printed, the file's ban count starts at zero, logDate is read.
void announceLogFile(ParseRun& path, std::int32_t number, const std::string& name);

// Names and opens the meta log (header once per run), opens the log file
// `path.logFileName` for reading and lets the family prepare for it. Ends
// the run when a file cannot be opened or the family is not built.
LogFileHandle openLogFrame(LogFamily& family, ParseRun& path, MetaFile& metaFile);

// Warnings about the text, closing the meta log, the totals and the
// file's summary line, then the family's report.
void closeLogFrame(LogFamily& family, ParseRun& path, MetaFile& metaFile, const FileTally& tally);

// Hands every line of cleaned `text` to handle(line), joined with the
// unended rest of the text before (`pending`); the unended rest of `text`
// is left in `pending`. A line longer than `maxLine` bytes is handed on in
// parts of `maxLine` bytes (kMaxLineBytes), so `pending` never holds as
// much. `line` is the caller's reused buffer.
template <class Handle>
void forEachLine(const std::string& text, std::string& pending, std::string& line, Handle&& handle,
                 std::size_t maxLine = kMaxLineBytes) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t start = 0;
  while (start < size) {
    // The line may take `room` more bytes; pending holds less than maxLine.
    const std::size_t room = maxLine - pending.size();
    const std::size_t window = std::min(room, size - start);
    const void* lf = std::memchr(data + start, '\n', window);
    std::size_t end = 0;  // the line (or its part) is [start, end)
    if (lf != nullptr) {
      end = static_cast<std::size_t>(static_cast<const char*>(lf) - data) + 1;
    } else if (window == room) {
      end = start + room;  // a full part of an over-long line
    } else {
      break;
    }
    if (pending.empty()) {
      line.assign(text, start, end - start);
    } else {
      line = std::move(pending);
      pending.clear();
      line.append(text, start, end - start);
    }
    handle(line);
    start = end;
  }
  pending.append(text, start, std::string::npos);
}

}  // namespace vorprep
