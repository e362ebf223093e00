// A log file, or a byte range of it, read in blocks of kReadPiece bytes:
// each block decoded (a family with a decoding of its own) and cleaned
// (LogText), so that a range of a file gives the text that the same bytes
// give when the whole file is read. Small blocks keep the text in the
// cache while its lines are parsed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "preparser/log_frame.h"
#include "preparser/log_text.h"
#include "preparser/parser_family.h"

namespace vorprep {

class LogBlocks {
 public:
  static constexpr std::uint64_t kToFileEnd = std::numeric_limits<std::uint64_t>::max();

  // Reads `bytes` bytes of `file` from where it stands (kToFileEnd: up to
  // the end of the file). `atFileEnd`: the bytes end with the file, so
  // what `text` holds back comes last. Ranges of 16-bit text begin and end
  // at even places; the blocks stay even.
  LogBlocks(std::FILE* file, LogFamily& family, LogText& text, std::uint64_t bytes, bool atFileEnd)
      : file_(file), family_(family), text_(text), left_(bytes), atFileEnd_(atFileEnd) {}

  // The next block of cleaned text into `block` (its storage reused);
  // false when there is no more, or a read failed.
  bool next(std::string& block);

  // True when a read failed, or a range ended before its bytes were read.
  bool failed() const { return failed_; }

 private:
  std::FILE* file_;
  LogFamily& family_;
  LogText& text_;
  std::uint64_t left_;
  bool atFileEnd_;
  bool finished_ = false;
  bool failed_ = false;
};

// The line that the one-thread frame names as the first with a NUL byte in
// `fileName` (LogText::firstNulLine over the file read in blocks), 0 when
// there is none or the file cannot be read.
std::int32_t firstNulLineOf(const std::string& fileName, LogFamily& family);

// Hands every line of `blocks` to handle(line), the unended last line too,
// lines longer than `maxLine` in parts (forEachLine); false when a read
// failed. `pending` and `line` are the caller's buffers.
template <class Handle>
bool forEachBlockLine(LogBlocks& blocks, std::string& block, std::string& pending, std::string& line,
                      Handle&& handle, std::size_t maxLine = kMaxLineBytes) {
  pending.clear();
  while (blocks.next(block)) forEachLine(block, pending, line, handle, maxLine);
  if (blocks.failed()) return false;
  if (!pending.empty()) {
    line = std::move(pending);
    pending.clear();
    handle(line);
  }
  return true;
}

// Hands the text of `blocks` to handle(lines), a view of whole lines at a
// time (the unended last line alone, at the end); false when a read failed.
// A line split between blocks is joined in `pending`. A line longer than
// `maxLine` is handed in parts of `maxLine` bytes, each alone, as
// forEachBlockLine hands them.
template <class Handle>
bool forEachBlockText(LogBlocks& blocks, std::string& block, std::string& pending, Handle&& handle,
                      std::size_t maxLine = kMaxLineBytes) {
  pending.clear();
  while (blocks.next(block)) {
    std::string_view rest(block);
    while (!rest.empty()) {
      if (!pending.empty()) {
        // The rest of a line begun in an earlier block.
        const std::size_t room = maxLine - pending.size();
        const std::size_t lf = rest.substr(0, std::min(room, rest.size())).find('\n');
        if (lf == std::string_view::npos && rest.size() < room) {
          pending.append(rest);
          break;
        }
        const std::size_t end = lf == std::string_view::npos ? room : lf + 1;
        pending.append(rest.substr(0, end));
        handle(std::string_view(pending));
        pending.clear();
        rest.remove_prefix(end);
        continue;
      }
      const std::size_t last = rest.rfind('\n');
      if (last != std::string_view::npos && last < maxLine) {
        // Whole lines, none of them longer than maxLine.
        handle(rest.substr(0, last + 1));
        rest.remove_prefix(last + 1);
        continue;
      }
      // One line (or its part) at a time.
      const std::size_t lf = rest.substr(0, std::min(maxLine, rest.size())).find('\n');
      if (lf == std::string_view::npos && rest.size() < maxLine) {
        pending.assign(rest);
        break;
      }
      const std::size_t end = lf == std::string_view::npos ? maxLine : lf + 1;
      handle(rest.substr(0, end));
      rest.remove_prefix(end);
    }
  }
  if (blocks.failed()) return false;
  if (!pending.empty()) handle(std::string_view(pending));
  return true;
}

}  // namespace vorprep
