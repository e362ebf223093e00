// Vortally's console. Every message of a run goes through one Console: the
// program's writes to standard output, a test's keeps the text, the fuzz
// build's formats and drops it. RunVortally installs the console it is given
// for the run (ConsoleScope); Print writes to the installed one.
#pragma once

#include <cstdarg>
#include <string>

namespace vortally {

class Console {
 public:
  virtual ~Console() = default;
  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  virtual void vprint(const char* format, std::va_list args) __attribute__((format(printf, 2, 0))) = 0;
  // Pushes out what was printed so far (progress shown while pages are written).
  virtual void flush() {}
};

// The program's console: buffered standard output.
class StdoutConsole final : public Console {
 public:
  void vprint(const char* format, std::va_list args) override __attribute__((format(printf, 2, 0)));
  void flush() override;
};

// Keeps every message; tests read it back.
class CapturingConsole final : public Console {
 public:
  void vprint(const char* format, std::va_list args) override __attribute__((format(printf, 2, 0)));
  const std::string& text() const { return text_; }
  // Returns and forgets what was received so far.
  std::string take();

 private:
  std::string text_;
};

// Formats every message (so that a bad argument still shows) and drops it.
class DiscardingConsole final : public Console {
 public:
  void vprint(const char* format, std::va_list args) override __attribute__((format(printf, 2, 0)));
};

// Makes `console` the one Print writes to, for the lifetime of the scope;
// the console installed before comes back afterwards.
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
// Flushes the installed console.
void FlushConsole();

}  // namespace vortally
