// The QuakeWorld parser family. Not built yet: ripLogline is left empty, so
// the parse frame ends a run that needs this family with a message.
#include "preparser/quakeworld_parser.h"

namespace vorprep {

const FamilyOps quakeWorldFamily{.name = "QuakeWorld"};

}  // namespace vorprep
