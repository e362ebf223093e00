// Vorprep's console output and program end.
#include "preparser/console.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace vorprep {

void Print(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(stdout, format, args);
  va_end(args);
}

void EndRun(int code) {
  // exit() flushes and closes every stdio stream, the meta log included.
  std::exit(code);
}

}  // namespace vorprep
