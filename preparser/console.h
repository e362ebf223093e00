// Vorprep's console. Every message of a run goes through one Console: the
// program's writes to buffered standard output, a test's keeps the text, the
// fuzz build's formats and drops it. The driver installs its console for the
// run (ConsoleScope); Print writes to the installed one.
//
// A fatal condition ends the run with EndRun, which throws RunEnded; the
// driver catches it once and returns its exit code.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

namespace vorprep {

class Console {
 public:
  // Messages go to `out` (not owned).
  explicit Console(std::FILE* out) : out_(out) {}
  // Messages are kept (text()) or, with `keep` false, formatted and dropped.
  explicit Console(bool keep = true) : keep_(keep) {}

  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void vprint(const char* format, std::va_list args) __attribute__((format(printf, 2, 0)));

  // What a keeping console received so far.
  const std::string& text() const { return text_; }
  // Returns and forgets what a keeping console received.
  std::string take();

 private:
  std::FILE* out_ = nullptr;
  bool keep_ = true;
  std::string text_;
};

// Makes `console` the one Print writes to on this thread, for the lifetime
// of the scope; the console installed before comes back afterwards.
class ConsoleScope {
 public:
  explicit ConsoleScope(Console& console);
  ~ConsoleScope();
  ConsoleScope(const ConsoleScope&) = delete;
  ConsoleScope& operator=(const ConsoleScope&) = delete;

 private:
  Console* previous_;
};

// printf-style output to the installed console (standard output when no
// scope installed one).
void Print(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Thrown by EndRun; carries the exit code of the run.
struct RunEnded {
  int code = 1;
};

// Ends the run with exit code `code`: open files are closed as the stack
// unwinds, and the driver returns the code.
[[noreturn]] void EndRun(int code);

}  // namespace vorprep
