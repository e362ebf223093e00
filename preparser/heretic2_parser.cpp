// The Heretic II parser family. Not built yet: ripLogline is left empty, so
// the parse frame ends a run that needs this family with a message.
#include "preparser/heretic2_parser.h"

namespace vorprep {

const FamilyOps heretic2Family{.name = "Heretic II"};

}  // namespace vorprep
