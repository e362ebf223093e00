// Checking the configuration file named with -c before anything is read or
// written.
#include "statsgen/named_config.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace vortally {

bool NamedConfigReadable(const std::string& file) {
  std::error_code error;
  const bool directory = std::filesystem::is_directory(file, error);
  std::ifstream in(file, std::ios::binary);
  if (!directory && in.is_open()) return true;
  std::printf("Can't >>open<< your .cfg file...\n  <%s>\n", file.c_str());
  std::printf("The configuration named with -c must exist: no pages written.\n");
  return false;
}

}  // namespace vortally
