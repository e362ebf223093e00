// Vorprep, the log pre-parser: builds the run record and runs it.
#include <cstdio>
#include <memory>

#include "preparser/command_line.h"
#include "preparser/console.h"
#include "preparser/parse_run.h"

int main(int argc, char** argv) {
  // Standard output in 64 KB blocks; the C library owns the buffer.
  std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
  vorprep::StdoutConsole console;
  auto path = std::make_unique<vorprep::ParseRun>();
  vorprep::InitializePathVars(*path);
  return vorprep::run(argc, argv, *path, console);
}
