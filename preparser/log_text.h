// The raw bytes of a log file made into text that lines can be split from:
// a lone carriage return ends a line like a line feed, and in the logs of
// 8-bit families NUL bytes (no text in any log, but all of every other byte
// of a 16-bit log) are dropped, together with a 16-bit byte-order mark at the
// start of the file.
#pragma once

#include <cstdint>
#include <string>

namespace vorprep {

class LogText {
 public:
  // `eightBit`: the family reads the bytes as they are (it has no decoder of
  // its own), so NUL bytes and a 16-bit byte-order mark are dropped.
  // `atFileStart` false: the pieces begin inside the file (after a line
  // end), where no byte-order mark is looked for.
  explicit LogText(bool eightBit, bool atFileStart = true)
      : eightBit_(eightBit), started_(!atFileStart) {}

  // Cleans `piece`, the next piece of the file in order. A carriage return
  // at its end may be half of a CRLF and is held back until the next piece.
  void clean(std::string& piece);

  // At the end of the file: what was held back, as text ("\n" for a last
  // lone carriage return), or nothing.
  std::string finish();

  // True when the file began with a 16-bit byte-order mark (8-bit families).
  bool wide() const { return wide_; }
  // 1-based line on which the first NUL byte was dropped, 0 when none was.
  std::int32_t firstNulLine() const { return firstNulLine_; }

 private:
  bool eightBit_;
  bool started_;
  bool heldCR_ = false;
  bool wide_ = false;
  std::int32_t firstNulLine_ = 0;
  std::int64_t lineEnds_ = 0;  // line feeds in the pieces cleaned so far
};

}  // namespace vorprep
