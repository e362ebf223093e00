// Cleaning of raw log bytes before they are split into lines.
#include "preparser/log_text.h"

#include <algorithm>
#include <limits>

#include "preparser/text_search.h"

namespace vorprep {

void LogText::clean(std::string& piece) {
  if (eightBit_) {
    if (!started_ && piece.size() >= 2 &&
        (piece.compare(0, 2, "\xFF\xFE") == 0 || piece.compare(0, 2, "\xFE\xFF") == 0)) {
      piece.erase(0, 2);
      wide_ = true;
    }
    const std::size_t nul = piece.find('\0');
    if (nul != std::string::npos) {
      if (firstNulLine_ == 0) {
        const std::int64_t line =
            lineEnds_ + 1 + static_cast<std::int64_t>(countByte(std::string_view(piece).substr(0, nul), '\n'));
        firstNulLine_ = static_cast<std::int32_t>(std::min<std::int64_t>(line, std::numeric_limits<std::int32_t>::max()));
      }
      piece.erase(std::remove(piece.begin() + nul, piece.end(), '\0'), piece.end());
    }
  }
  started_ = true;

  if (heldCR_) {
    piece.insert(piece.begin(), '\r');
    heldCR_ = false;
  }
  // From carriage return to carriage return by byte search: in CR LF text
  // they stand once a line.
  for (std::size_t cr = piece.find('\r'); cr != std::string::npos; cr = piece.find('\r', cr + 1)) {
    if (cr + 1 == piece.size()) {
      piece.pop_back();
      heldCR_ = true;
      break;
    }
    if (piece[cr + 1] != '\n') piece[cr] = '\n';
  }
  lineEnds_ += static_cast<std::int64_t>(countByte(piece, '\n'));
}

std::string LogText::finish() {
  if (!heldCR_) return {};
  heldCR_ = false;
  ++lineEnds_;
  return "\n";
}

}  // namespace vorprep
