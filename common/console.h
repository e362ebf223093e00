// The console both programs print through. Every message of a run goes to
// the installed Console: the programs install a StdoutConsole, tests a
// CapturingConsole and read the text back, the fuzz builds a
// DiscardingConsole. ConsoleScope installs a console for its lifetime; Print
// and FlushConsole use the installed one.
//
// The installed console is per thread (a thread_local pointer) and starts as
// buffered standard output on every thread. A worker thread can therefore
// install a capturing console of its own without touching what other threads
// print; a scope must end on the thread that opened it.
#pragma once

#include <cstdarg>
#include <string>

namespace vor {

class Console {
 public:
  constexpr Console() = default;
  virtual ~Console() = default;
  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  virtual void vprint(const char* format, std::va_list args) __attribute__((format(printf, 2, 0))) = 0;
  // Pushes out what was printed so far (progress shown while work goes on).
  virtual void flush() {}
};

// The programs' console: buffered standard output.
class StdoutConsole final : public Console {
 public:
  constexpr StdoutConsole() = default;
  void vprint(const char* format, std::va_list args) override __attribute__((format(printf, 2, 0)));
  void flush() override;
};

// Keeps every message; tests read it back.
class CapturingConsole final : public Console {
 public:
  void vprint(const char* format, std::va_list args) override __attribute__((format(printf, 2, 0)));
  // What was received so far.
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

// printf-style output to this thread's installed console (standard output
// when no scope installed one).
void Print(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Flushes this thread's installed console.
void FlushConsole();
// The console installed on this thread, for another thread to print to
// while this one waits for it (never both at once).
Console& installedConsole();

}  // namespace vor
