/*
 * Implements the shared test helpers. TempDir makes its directory with mkdtemp and removes it
 * recursively on destruction. ReadFile and WriteFile move whole files as raw bytes. RunProgram
 * forks, points the child's stdout and stderr at temporary files, changes directory and execs the
 * program, then waits, reads both files back and unlinks them. RunSite writes a configuration and
 * meta log, then runs the program twice through RunProgram.
 */
#include "support/test_support.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vortest {

namespace fs = std::filesystem;

TempDir::TempDir() {
  // mkdtemp overwrites the trailing XXXXXX in place, so the pattern string becomes the created
  // path.
  std::string pattern = (fs::temp_directory_path() / "vortest-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& file, const std::string& bytes) {
  // Missing parent directories are created first; trunc drops any earlier content.
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

static std::string Slurp(int fd) {
  std::string data;
  char buf[65536];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) data.append(buf, static_cast<size_t>(n));
  return data;
}

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const fs::path& cwd, const std::string& argv0) {
  // Output goes through files rather than pipes so a chatty program cannot
  // dead-lock against a reader that waits for it.
  static std::atomic<int> counter{0};
  // The pid plus a per-process counter keep the output files of separate runs from colliding.
  fs::path base = fs::temp_directory_path() /
                  ("vortest-run-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::string outName = base.string() + ".out", errName = base.string() + ".err";
  RunResult result;
  pid_t pid = fork();
  if (pid == 0) {
    int o = open(outName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int e = open(errName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(o, 1);
    dup2(e, 2);
    // A failed chdir or execv ends the child with 127, which the parent reports as exitCode 127.
    if (chdir(cwd.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    std::string a0 = argv0.empty() ? program : argv0;
    argv.push_back(a0.data());
    // execv needs mutable char pointers, so they point into this copy.
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by a signal leaves exitCode at -1.
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  int o = open(outName.c_str(), O_RDONLY), e = open(errName.c_str(), O_RDONLY);
  if (o >= 0) { result.out = Slurp(o); close(o); }
  if (e >= 0) { result.err = Slurp(e); close(e); }
  unlink(outName.c_str());
  unlink(errName.c_str());
  return result;
}

SiteRun RunSite(const fs::path& dir, const std::string& metaLog, const std::string& settings) {
  SiteRun site;
  site.site = dir / "site";
  WriteFile(dir / "run.mlg", metaLog);
  WriteFile(dir / "run.cfg", "Path=" + site.site.string() + "/\n" + settings);
  site.init = RunProgram(VORTALLY_BIN, {"-c", "run.cfg", "--init-site"}, dir);
  site.run = RunProgram(VORTALLY_BIN, {"-c", "run.cfg", "run.mlg"}, dir);
  return site;
}

// A final newline adds no empty line: "a\n\nb" gives "a", "", "b", and empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace vortest
