// The Unreal parser family. Not built yet: ripLogline is left empty, so
// the parse frame ends a run that needs this family with a message.
#include "preparser/unreal_parser.h"

namespace vorprep {

const FamilyOps unrealFamily{.name = "Unreal"};

}  // namespace vorprep
