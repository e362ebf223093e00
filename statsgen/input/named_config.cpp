// Checking the configuration file named with -c before anything is read or
// written.
#include "statsgen/input/named_config.h"

#include "statsgen/console.h"

#include <cstdio>
#include <fstream>

namespace vortally {

bool NamedConfigReadable(const std::string& file) {
  // A file that opens but cannot be read (a directory) is left to the
  // reader, which ends the run with its read error.
  if (std::ifstream(file, std::ios::binary).is_open()) return true;
  Print("Can't >>open<< your .cfg file...\n  <%s>\n", file.c_str());
  Print("The configuration named with -c must exist: no pages written.\n");
  return false;
}

}  // namespace vortally
