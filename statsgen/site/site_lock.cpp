// The lock on the site directory.
#include "statsgen/site/site_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "statsgen/console.h"
#include "statsgen/run_abort.h"

namespace vortally {

SiteLock::SiteLock(const std::string& path) {
  const std::string dir = path.empty() ? std::string(".") : path;
  fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  ::close(fd_);
  fd_ = -1;
  // A file system without locks leaves the site unlocked, as before.
  if (error != EWOULDBLOCK) return;
  Print("Can't >>lock<< your site directory...\n  <%s>\n", dir.c_str());
  Print("  Another Vortally run is writing this site; run again when it has ended.\n");
  AbortRun(1);
}

SiteLock::~SiteLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace vortally
