// The stems of the 13 site pages. Each page's file, link and header template
// name are built from its stem; page 3 is the template of every player page.
#include "statsgen/stats_info.h"

namespace vortally {

const char* const pagelist[kPageCount] = {
    "Main",    "Ranking", "Weapons", "Player",  "Maps",    "TopLists", "Suicides",
    "Events",  "Roles",   "Buddies", "Matrix",  "Players", "Ladder",
};

}  // namespace vortally
