// Vortally's version line, shown by --version (the pages show the
// version text of common/version.h).
#pragma once

namespace vortally {
extern const char* const kVersion;
}  // namespace vortally
