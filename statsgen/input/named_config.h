// The configuration file named with -c. The implicit default may be missing
// (the run then uses the built-in settings), but a file the operator named
// must be there: running on defaults would write the site somewhere else.
#pragma once

#include <string>

namespace vortally {

// True when `file` can be opened for reading; otherwise prints why the run
// stops and returns false.
bool NamedConfigReadable(const std::string& file);

}  // namespace vortally
