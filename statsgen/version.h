// Vortally's version text, shown by --version and on the pages.
#pragma once

namespace vortally {
extern const char* const kVersion;
}  // namespace vortally
