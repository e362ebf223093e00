// The ngStats parser family. Not built yet: ripLogline is left empty, so
// the parse frame ends a run that needs this family with a message.
#include "preparser/ngstats_parser.h"

namespace vorprep {

const FamilyOps ngStatsFamily{.name = "ngStats"};

}  // namespace vorprep
