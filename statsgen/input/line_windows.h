// Reading a text file in windows of whole lines: only one window (or one
// line, when a line is longer than a window) is held at a time, and a window
// splits at line ends into pieces that can be read side by side.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <string_view>
#include <vector>

namespace vortally {

class LineWindows {
 public:
  // Windows of about `windowBytes` bytes; the window's pages are first
  // touched on up to `threads` threads.
  explicit LineWindows(std::size_t windowBytes, unsigned threads = 1);

  // Starts reading `in` (binary mode) from where it stands; the window's
  // storage is kept from file to file.
  void start(std::istream& in);

  // The next window: one or more whole lines, each with its "\n" (the last
  // line of the file may lack it). Empty at the end of the file. The view
  // stays valid until the next call.
  std::string_view next();

 private:
  void allocate(std::size_t size);

  std::istream* in_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  std::size_t size_ = 0;    // bytes of buffer_
  std::size_t filled_ = 0;  // bytes of buffer_ read from the file
  std::size_t taken_ = 0;   // bytes handed out by the last next()
  bool atEnd_ = true;
};

// Splits `text` (whole lines) into pieces of about `pieceBytes` bytes, each
// ending after a "\n" (the last one at the end of `text`). No piece is empty.
std::vector<std::string_view> splitAtLineEnds(std::string_view text, std::size_t pieceBytes);

}  // namespace vortally
