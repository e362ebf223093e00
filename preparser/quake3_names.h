// The Quake III family's clean-up of the Quake 1 colour bytes in kill lines,
// which must not destroy the names that today's servers write in UTF-8.
#pragma once

#include <string>

namespace vorprep {

// removeq1ColorNames for a Quake III family line. Old Quake III clients
// typed names in the engine's console character set, whose bytes 128..255
// are the coloured Quake 1 glyphs; today's engines pass UTF-8 names through
// untouched. A line that is well-formed UTF-8 with non-ASCII characters
// therefore keeps its bytes 128..255; its bytes 0..127 are mapped as in any
// other line. Every other line is mapped as a whole.
std::string& removeq1ColorNamesKeepUtf8(std::string& text);

}  // namespace vorprep
