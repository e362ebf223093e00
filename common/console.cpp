// The consoles and the installed one of each thread.
#include "common/console.h"

#include <cstddef>
#include <cstdio>
#include <utility>

namespace vor {

namespace {

// Constant-initialised, so Print works even from another file's static
// initialisation.
constinit StdoutConsole standardOutput;
constinit thread_local Console* installed = &standardOutput;

}  // namespace

void Console::print(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  vprint(format, args);
  va_end(args);
}

void StdoutConsole::vprint(const char* format, std::va_list args) { std::vfprintf(stdout, format, args); }

void StdoutConsole::flush() { std::fflush(stdout); }

void CapturingConsole::vprint(const char* format, std::va_list args) {
  // Formats straight behind the text kept so far; a message longer than the
  // first guess is formatted a second time into the exact room.
  constexpr std::size_t kGuess = 256;
  std::va_list again;
  va_copy(again, args);
  const std::size_t at = text_.size();
  text_.resize(at + kGuess);
  const int length = std::vsnprintf(text_.data() + at, kGuess, format, args);
  if (length < 0) {
    text_.resize(at);
  } else if (static_cast<std::size_t>(length) < kGuess) {
    text_.resize(at + static_cast<std::size_t>(length));
  } else {
    text_.resize(at + static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text_.data() + at, static_cast<std::size_t>(length) + 1, format, again);
    text_.pop_back();
  }
  va_end(again);
}

std::string CapturingConsole::take() {
  std::string taken = std::move(text_);
  text_.clear();
  return taken;
}

void DiscardingConsole::vprint(const char* format, std::va_list args) {
  std::vsnprintf(nullptr, 0, format, args);
}

ConsoleScope::ConsoleScope(Console& console) : previous_(installed) { installed = &console; }
ConsoleScope::~ConsoleScope() { installed = previous_; }

void Print(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  installed->vprint(format, args);
  va_end(args);
}

void FlushConsole() { installed->flush(); }

Console& installedConsole() { return *installed; }

}  // namespace vor
