// Vorprep's console for the fuzz build: messages are formatted (so that
// every argument is still read) but not shown, and EndRun throws instead of
// ending the process, so a fatal condition ends only the current input.
#include <cstdarg>
#include <cstdio>

#include "fuzz_support.h"
#include "preparser/console.h"

namespace vorprep {

void Print(const char* format, ...) {
  char sink[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(sink, sizeof sink, format, args);
  va_end(args);
}

void EndRun(int code) { throw vorfuzz::EndRunCalled{code}; }

}  // namespace vorprep
