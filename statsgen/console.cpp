// Vortally's consoles and the installed one.
#include "statsgen/console.h"

#include <cstdio>

namespace vortally {

namespace {

// The console every thread starts with: each thread's `installed` points here until a ConsoleScope
// on that thread replaces it.
StdoutConsole standardOutput;
// Per thread, so that a worker thread can install a console of its own.
thread_local Console* installed = &standardOutput;

}  // namespace

// Gathers the variable arguments and hands them to the virtual vprint, so each console type only
// has to implement the va_list form.
void Console::print(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  vprint(format, args);
  va_end(args);
}

void StdoutConsole::vprint(const char* format, std::va_list args) { std::vfprintf(stdout, format, args); }

void StdoutConsole::flush() { std::fflush(stdout); }

// The first vsnprintf only measures and consumes `args`, so a copy is taken for the second,
// writing call.
void CapturingConsole::vprint(const char* format, std::va_list args) {
  std::va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  if (length > 0) {
    const std::size_t at = text_.size();
    // One byte more than the text leaves room for the terminating NUL that vsnprintf writes;
    // pop_back drops it again. For "%d" with 42: length 2, three bytes added, "42\0" written, two
    // kept. A length of 0 or below adds nothing.
    text_.resize(at + static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text_.data() + at, static_cast<std::size_t>(length) + 1, format, again);
    text_.pop_back();
  }
  va_end(again);
}

std::string CapturingConsole::take() {
  // A moved-from string is valid but unspecified, so it is cleared to start the next capture
  // empty.
  std::string taken = std::move(text_);
  text_.clear();
  return taken;
}

void DiscardingConsole::vprint(const char* format, std::va_list args) {
  char scratch[256];
  // Output beyond 255 characters is cut by vsnprintf; the text is dropped either way.
  std::vsnprintf(scratch, sizeof scratch, format, args);
}

// Scopes restore in reverse order of creation, so nested scopes on one thread leave the outer
// console installed again.
ConsoleScope::ConsoleScope(Console& console) : previous_(installed) { installed = &console; }
ConsoleScope::~ConsoleScope() { installed = previous_; }

void Print(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  installed->vprint(format, args);
  va_end(args);
}

void FlushConsole() { installed->flush(); }

}  // namespace vortally
