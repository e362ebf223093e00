// Vortally: statistics pages from a meta log.
#include "statsgen/console.h"
#include "statsgen/driver.h"
#include "statsgen/site/temporaries.h"

int main(int argc, char** argv) {
  // First, before any thread starts: a stop signal removes the run's
  // temporary files and leaves the site as it was.
  vortally::RemoveTemporariesOnStopSignals();
  vortally::StdoutConsole console;
  return vortally::RunVortally(argc, argv, console);
}
