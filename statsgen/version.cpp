// Vortally's version text.
#include "statsgen/version.h"

namespace vortally {
const char* const kVersion = "Vortally 1.0";
}  // namespace vortally
