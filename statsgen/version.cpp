// Vortally's version line, shown by --version.
#include "statsgen/version.h"

#include "common/version.h"

namespace vortally {
const char* const kVersion = "Vortally " VORSTATS_VERSION_TEXT;
}  // namespace vortally
