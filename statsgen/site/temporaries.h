// The temporary files of a run. Every file of the site is written under a
// temporary name beside it and renamed into place when the run succeeded.
// A temporary name holds the process id ("<file>.vortally-<pid>.tmp"), so
// two processes never share one, and every temporary is listed in one
// process-wide register: a stop signal removes them all before the process
// ends, and the next run removes what a run killed outright left behind.
#pragma once

#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vortally {

// "<file>.vortally-<pid>.tmp" for this process.
std::string TemporaryName(const std::string& file);
// Whether a file name (without directory) has the shape of a temporary name
// of any process.
bool IsTemporaryName(std::string_view name);

// Creates the temporary file `temp` for writing ("wb") and lists it in the
// register; nullptr when it cannot be created (errno tells why).
std::FILE* OpenTemporary(const std::string& temp);
// Takes `temp` off the register (it was renamed or removed).
void ForgetTemporary(const std::string& temp);

// The register's lock. Whoever holds it may rename temporaries into place
// without a stop signal removing them half way: a stop waits for it.
std::recursive_mutex& TemporariesLock();

// Removes from each directory of `dirs` ("" is the working directory) the
// temporary files that earlier runs left: names of the shape above, and
// "<name>.tmp" where isOutput(dir, <name>) holds (the temporary names of
// earlier versions, "<page>.tmp"). Temporaries this process has listed stay.
// Returns the number of files removed.
std::size_t RemoveLeftoverTemporaries(
    const std::vector<std::string>& dirs,
    const std::function<bool(const std::string& dir, std::string_view name)>& isOutput);

// For the program only: SIGTERM, SIGINT and SIGHUP (those not ignored when
// the program started) are taken by a thread of their own, which removes
// every listed temporary file and then ends the process by the same signal.
// Call first thing in main, before any other thread starts.
void RemoveTemporariesOnStopSignals();

}  // namespace vortally
