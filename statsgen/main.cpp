// Vortally: statistics pages from a meta log.
#include "statsgen/console.h"
#include "statsgen/driver.h"

int main(int argc, char** argv) {
  vortally::StdoutConsole console;
  return vortally::RunVortally(argc, argv, console);
}
