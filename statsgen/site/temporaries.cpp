// The register of temporary files, their names, the removal of leftovers and
// the stop signals.
#include "statsgen/site/temporaries.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <thread>
#include <unordered_set>

namespace vortally {

namespace {

constexpr std::string_view kMark = ".vortally-";
constexpr std::string_view kTmp = ".tmp";

struct Register {
  std::recursive_mutex lock;
  std::unordered_set<std::string> files;
};

// Never destroyed: the stop signal thread may use it while the process ends.
Register& TheRegister() {
  static Register* const instance = new Register;
  return *instance;
}

}  // namespace

std::string TemporaryName(const std::string& file) {
  return file + std::string(kMark) + std::to_string(static_cast<long long>(::getpid())) + std::string(kTmp);
}

bool IsTemporaryName(std::string_view name) {
  if (!name.ends_with(kTmp)) return false;
  name.remove_suffix(kTmp.size());
  std::size_t digits = 0;
  while (digits < name.size() && name[name.size() - 1 - digits] >= '0' && name[name.size() - 1 - digits] <= '9') {
    ++digits;
  }
  if (digits == 0) return false;
  name.remove_suffix(digits);
  return name.size() > kMark.size() && name.ends_with(kMark);
}

std::recursive_mutex& TemporariesLock() { return TheRegister().lock; }

std::FILE* OpenTemporary(const std::string& temp) {
  Register& reg = TheRegister();
  // Listed and created under the lock: a stop signal that takes the lock
  // finds every temporary file that exists.
  const std::lock_guard<std::recursive_mutex> hold(reg.lock);
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  if (out != nullptr) reg.files.insert(temp);
  return out;
}

void ForgetTemporary(const std::string& temp) {
  Register& reg = TheRegister();
  const std::lock_guard<std::recursive_mutex> hold(reg.lock);
  reg.files.erase(temp);
}

std::size_t RemoveLeftoverTemporaries(
    const std::vector<std::string>& dirs,
    const std::function<bool(const std::string& dir, std::string_view name)>& isOutput) {
  namespace fs = std::filesystem;
  Register& reg = TheRegister();
  std::size_t removed = 0;
  std::vector<std::string> seen;
  for (const std::string& dir : dirs) {
    if (std::find(seen.begin(), seen.end(), dir) != seen.end()) continue;
    seen.push_back(dir);
    std::error_code error;
    fs::directory_iterator entries(dir.empty() ? std::string(".") : dir, error);
    if (error) continue;  // no such directory: nothing was ever written there
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : entries) {
      const std::string name = entry.path().filename().string();
      if (!name.ends_with(kTmp)) continue;
      const bool leftover =
          IsTemporaryName(name) || isOutput(dir, std::string_view(name).substr(0, name.size() - kTmp.size()));
      if (!leftover) continue;
      const std::string full = dir + name;
      const std::lock_guard<std::recursive_mutex> hold(reg.lock);
      if (!reg.files.contains(full)) leftovers.push_back(entry.path());
    }
    for (const fs::path& file : leftovers) {
      if (fs::remove(file, error)) ++removed;
    }
  }
  return removed;
}

void RemoveTemporariesOnStopSignals() {
  sigset_t stops;
  sigemptyset(&stops);
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction current {};
    // A signal ignored from the start (nohup, background jobs) stays ignored.
    if (sigaction(sig, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    sigaddset(&stops, sig);
  }
  // Blocked on this thread before any other starts, so on every thread of
  // the process: only the waiting thread below takes them.
  if (pthread_sigmask(SIG_BLOCK, &stops, nullptr) != 0) return;
  std::thread([stops] {
    int sig = 0;
    while (sigwait(&stops, &sig) != 0) {
    }
    // Taken for good: no temporary file is created or renamed after this.
    TheRegister().lock.lock();
    for (const std::string& file : TheRegister().files) ::unlink(file.c_str());
    // End as the signal ends a process that does not catch it.
    ::signal(sig, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    ::raise(sig);
    ::_exit(128 + sig);
  }).detach();
}

}  // namespace vortally
