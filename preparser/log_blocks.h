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

// Hands every line of `blocks` to handle(line), the unended last line too;
// false when a read failed. `pending` and `line` are the caller's buffers.
template <class Handle>
bool forEachBlockLine(LogBlocks& blocks, std::string& block, std::string& pending, std::string& line,
                      Handle&& handle) {
  pending.clear();
  while (blocks.next(block)) forEachLine(block, pending, line, handle);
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
// A line split between blocks is joined in `pending`.
template <class Handle>
bool forEachBlockText(LogBlocks& blocks, std::string& block, std::string& pending, Handle&& handle) {
  pending.clear();
  while (blocks.next(block)) {
    std::size_t from = 0;
    if (!pending.empty()) {
      const std::size_t lf = block.find('\n');
      if (lf == std::string::npos) {
        pending += block;
        continue;
      }
      pending.append(block, 0, lf + 1);
      handle(std::string_view(pending));
      pending.clear();
      from = lf + 1;
    }
    const std::size_t last = block.rfind('\n');
    if (last == std::string::npos || last < from) {
      pending.append(block, from, std::string::npos);
      continue;
    }
    handle(std::string_view(block).substr(from, last + 1 - from));
    pending.append(block, last + 1, std::string::npos);
  }
  if (blocks.failed()) return false;
  if (!pending.empty()) handle(std::string_view(pending));
  return true;
}

}  // namespace vorprep
