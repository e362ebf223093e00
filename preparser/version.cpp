// Vorprep's version text, shown in its usage text and by --version.
#include "common/version.h"

namespace vorprep {
extern const char* const kVersion;
const char* const kVersion = VORSTATS_VERSION_TEXT;
}  // namespace vorprep
