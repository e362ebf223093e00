// Windowed line reading: a window is refilled behind the lines handed out
// last time; a line that does not fit doubles the buffer.
#include "statsgen/input/line_windows.h"

#include <algorithm>
#include <cstring>

#include "statsgen/input/huge_pages.h"

namespace vortally {

LineWindows::LineWindows(std::size_t windowBytes, unsigned threads) {
  allocate(std::max<std::size_t>(windowBytes, 1));
  touchPages(buffer_.get(), size_, threads);
}

void LineWindows::allocate(std::size_t size) {
  // Left uninitialised: the file's bytes are the first to touch it.
  std::unique_ptr<char[]> grown(new char[size]);
  adviseHugePages(grown.get(), size);
  if (filled_ > 0) std::memcpy(grown.get(), buffer_.get(), filled_);
  buffer_ = std::move(grown);
  size_ = size;
}

void LineWindows::start(std::istream& in) {
  in_ = &in;
  filled_ = 0;
  taken_ = 0;
  atEnd_ = false;
}

std::string_view LineWindows::next() {
  if (taken_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + taken_, filled_ - taken_);
    filled_ -= taken_;
    taken_ = 0;
  }
  for (;;) {
    if (!atEnd_ && filled_ < size_) {
      in_->read(buffer_.get() + filled_, static_cast<std::streamsize>(size_ - filled_));
      filled_ += static_cast<std::size_t>(in_->gcount());
      if (!*in_) atEnd_ = true;
    }
    const std::string_view data(buffer_.get(), filled_);
    const std::size_t lastEnd = data.rfind('\n');
    if (lastEnd != std::string_view::npos) {
      taken_ = lastEnd + 1;
      return data.substr(0, taken_);
    }
    if (atEnd_) {
      taken_ = filled_;
      return data;
    }
    allocate(size_ * 2);  // a line longer than the window
  }
}

std::vector<std::string_view> splitAtLineEnds(std::string_view text, std::size_t pieceBytes) {
  std::vector<std::string_view> pieces;
  const std::size_t step = std::max<std::size_t>(pieceBytes, 1);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.size();
    if (text.size() - start > step) {
      const std::size_t lineEnd = text.find('\n', start + step - 1);
      if (lineEnd != std::string_view::npos) end = lineEnd + 1;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end;
  }
  return pieces;
}

}  // namespace vortally
