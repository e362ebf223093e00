// Writing the default site for `--init-site`: every file is created only when
// it does not exist yet, so an operator's edited templates are never lost.
#include "statsgen/site/site_files.h"

#include "statsgen/console.h"
#include "statsgen/site/page_file.h"
#include "statsgen/site/temporaries.h"

#include <unistd.h>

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

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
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
    if (Exists(path)) {
      Print("        Keeping... <%s>\n", path.c_str());
      continue;
    }
    // Written whole under a temporary name, then linked to its own name
    // only when that does not exist yet: a file is never half written, and
    // one that appeared meanwhile is kept.
    const std::string temp = TemporaryName(path);
    std::FILE* out = OpenTemporary(temp);
    if (out == nullptr) {
      const int error = errno;
      Print("Can't >>open<< write your site file...\n  <%s>\n", path.c_str());
      PrintReason(error);
      return 1;
    }
    int error = 0;
    if (std::fwrite(file.text.data(), 1, file.text.size(), out) != file.text.size() || std::fflush(out) != 0) {
      error = errno != 0 ? errno : EIO;
    }
    if (std::fclose(out) != 0 && error == 0) error = errno;
    const bool linked = error == 0 && ::link(temp.c_str(), path.c_str()) == 0;
    const int linkError = errno;
    std::remove(temp.c_str());
    ForgetTemporary(temp);
    if (error == 0 && !linked && linkError == EEXIST) {
      Print("        Keeping... <%s>\n", path.c_str());
      continue;
    }
    if (!linked) {
      Print("Error during site file write...\n  <%s>\n", path.c_str());
      PrintReason(error != 0 ? error : linkError);
      return 1;
    }
    Print("        Writing... <%s>\n", path.c_str());
  }
  return 0;
}

}  // namespace vortally
