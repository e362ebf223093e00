// The Half-Life parser family. Not built yet: ripLogline is left empty, so
// the parse frame ends a run that needs this family with a message.
#include "preparser/halflife_parser.h"

namespace vorprep {

const FamilyOps halfLifeFamily{.name = "Half-Life"};

}  // namespace vorprep
