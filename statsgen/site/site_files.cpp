// Writing the default site for `--init-site`: every file is created only when
// it does not exist yet, so an operator's edited templates are never lost.
#include "statsgen/site/site_files.h"

#include "statsgen/console.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace vortally {

namespace {

// Creates `dir` and its parents; prints the failure and returns false.
bool MakeDirectory(const std::string& dir) {
  if (dir.empty()) return true;
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    Print("Can't >>create<< your site directory...\n  <%s>\n", dir.c_str());
    return false;
  }
  return true;
}

}  // namespace

int InitSite(const std::string& outputPath) {
  std::string base = outputPath;
  if (!base.empty() && base.back() != '/') base += '/';
  if (!MakeDirectory(base) || !MakeDirectory(base + "headers/") ||
      !MakeDirectory(base + "players/")) {
    return 1;
  }
  for (const SiteFile& file : DefaultSiteFiles()) {
    const std::string path = base + std::string(file.name);
    // "x": create the file only when it does not exist, in one step.
    std::FILE* out = std::fopen(path.c_str(), "wbx");
    if (out == nullptr) {
      if (errno == EEXIST) {
        Print("        Keeping... <%s>\n", path.c_str());
        continue;
      }
      Print("Can't >>open<< write your site file...\n  <%s>\n", path.c_str());
      return 1;
    }
    const bool written = std::fwrite(file.text.data(), 1, file.text.size(), out) == file.text.size();
    if (std::fclose(out) != 0 || !written) {
      Print("Error during site file write...\n  <%s>\n", path.c_str());
      return 1;
    }
    Print("        Writing... <%s>\n", path.c_str());
  }
  return 0;
}

}  // namespace vortally
