// One run at a time on a site: a run holds an exclusive lock (flock) on the
// site directory while it writes, so two runs never mix their pages. The
// lock goes with the process, also when it is killed.
#pragma once

#include <string>

namespace vortally {

class SiteLock {
 public:
  // Locks the directory `path` ("" is the working directory). When another
  // process holds the lock, prints who must end first and ends the run
  // (RunAbort 1). A directory that does not exist is not locked: writing
  // into it fails with its own message.
  explicit SiteLock(const std::string& path);
  ~SiteLock();
  SiteLock(const SiteLock&) = delete;
  SiteLock& operator=(const SiteLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace vortally
