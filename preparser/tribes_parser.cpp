// The Tribes parser family. Not built yet: ripLogline is left empty, so
// the parse frame ends a run that needs this family with a message.
#include "preparser/tribes_parser.h"

namespace vorprep {

const FamilyOps tribesFamily{.name = "Tribes"};

}  // namespace vorprep
