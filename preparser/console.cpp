// Vorprep's console and the end of a run.
#include "preparser/console.h"

#include <cstdarg>

namespace vorprep {

namespace {

Console standardOutput(stdout);
// Per thread, so that each worker of a piecewise parse keeps its messages in
// a console of its own; a thread starts with standard output.
thread_local Console* installed = &standardOutput;

}  // namespace

void Console::vprint(const char* format, std::va_list args) {
  if (out_ != nullptr) {
    std::vfprintf(out_, format, args);
    return;
  }
  std::va_list again;
  va_copy(again, args);
  char small[256];
  const int length = std::vsnprintf(small, sizeof small, format, args);
  if (keep_ && length > 0) {
    if (static_cast<std::size_t>(length) < sizeof small) {
      text_.append(small, static_cast<std::size_t>(length));
    } else {
      const std::size_t at = text_.size();
      text_.resize(at + static_cast<std::size_t>(length) + 1);
      std::vsnprintf(text_.data() + at, static_cast<std::size_t>(length) + 1, format, again);
      text_.pop_back();
    }
  }
  va_end(again);
}

void Console::print(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  vprint(format, args);
  va_end(args);
}

std::string Console::take() {
  std::string taken = std::move(text_);
  text_.clear();
  return taken;
}

ConsoleScope::ConsoleScope(Console& console) : previous_(installed) { installed = &console; }
ConsoleScope::~ConsoleScope() { installed = previous_; }

void Print(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  installed->vprint(format, args);
  va_end(args);
}

void EndRun(int code) { throw RunEnded{code}; }

}  // namespace vorprep
