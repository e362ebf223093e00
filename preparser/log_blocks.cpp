// Reading a log file in decoded and cleaned blocks.
#include "preparser/log_blocks.h"

#include <algorithm>

namespace vorprep {

bool LogBlocks::next(std::string& block) {
  if (finished_ || failed_) return false;
  if (left_ > 0) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(left_, kReadPiece));
    block.resize(want);
    const std::size_t got = std::fread(block.data(), 1, want, file_);
    if (got > 0) {
      if (left_ != kToFileEnd) left_ -= got;
      block.resize(got);
      if (family_.decodesInput()) family_.decodeInput(block);
      text_.clean(block);
      return true;
    }
    // Nothing more to read: the end of the file, or a failure (also a
    // range of a file that has become shorter).
    if (std::ferror(file_) != 0 || left_ != kToFileEnd) {
      failed_ = true;
      return false;
    }
  }
  finished_ = true;
  if (!atFileEnd_) return false;
  block = text_.finish();
  return !block.empty();
}

std::int32_t firstNulLineOf(const std::string& fileName, LogFamily& family) {
  const LogFileHandle log(std::fopen(fileName.c_str(), "rb"));
  if (log == nullptr) return 0;
  LogText text(!family.decodesInput());
  LogBlocks blocks(log.get(), family, text, LogBlocks::kToFileEnd, true);
  std::string block;
  while (text.firstNulLine() == 0 && blocks.next(block)) {
    // each block is cleaned, and its NUL bytes counted, as it is read
  }
  return text.firstNulLine();
}

}  // namespace vorprep
