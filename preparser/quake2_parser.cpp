// The Quake II parser family. Not built yet: ripLogline is left empty, so
// the parse frame ends a run that needs this family with a message.
#include "preparser/quake2_parser.h"

namespace vorprep {

const FamilyOps quake2Family{.name = "Quake II"};

}  // namespace vorprep
