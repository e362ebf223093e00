// The Quake III parser family. Not built yet: ripLogline is left empty, so
// the parse frame ends a run that needs this family with a message.
#include "preparser/quake3_parser.h"

namespace vorprep {

const FamilyOps quake3Family{.name = "Quake III"};

}  // namespace vorprep
