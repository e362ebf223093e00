// Helpers shared by the tests: temporary directories, whole-file reads and
// writes, and running a built program with its output captured.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vortest {

// A fresh directory under the system temp dir, removed with everything in it
// when the object goes out of scope.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

struct RunResult {
  int exitCode = -1;   // exit status, or -1 when the program did not exit normally
  std::string out;     // everything written to standard output
  std::string err;     // everything written to standard error
};

// Runs `program` with `args` in working directory `cwd`; argv[0] is `program`
// unless `argv0` is given.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::filesystem::path& cwd, const std::string& argv0 = "");

// A site made by the built Vortally in `dir`: `metaLog` goes to run.mlg and
// the settings to run.cfg after the line "Path=<dir>/site/", then
// `Vortally -c run.cfg --init-site` and `Vortally -c run.cfg run.mlg` run in
// `dir`. The caller checks both results.
struct SiteRun {
  RunResult init;
  RunResult run;
  std::filesystem::path site;  // <dir>/site
};
SiteRun RunSite(const std::filesystem::path& dir, const std::string& metaLog, const std::string& settings);

// Splits text into lines at "\n" (the line ends are dropped).
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace vortest
