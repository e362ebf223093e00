// Vorprep, the log pre-parser: builds the run record and runs it.
#include <cstdio>
#include <memory>

#include "preparser/command_line.h"
#include "preparser/console.h"
#include "preparser/parse_run.h"

int main(int argc, char** argv) {
  static char outputBuffer[1 << 16];
  std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
  vorprep::StdoutConsole console;
  auto path = std::make_unique<vorprep::ParseRun>();
  vorprep::InitializePathVars(*path);
  return vorprep::run(argc, argv, *path, console);
}
