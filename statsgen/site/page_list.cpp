// The stems of the 13 site pages. Each page's file, link and header template
// name are built from its stem; page 3 is the template of every player page.
#include "statsgen/stats_info.h"

#include <algorithm>

namespace vortally {

constexpr const char* pagelist[kPageCount] = {
    "Main",    "Ranking", "Weapons", "Player",  "Maps",    "TopLists", "Suicides",
    "Events",  "Roles",   "Buddies", "Matrix",  "Players", "Ladder",
};
// A list shorter than kPageCount would leave pages without a stem.
static_assert(std::ranges::none_of(pagelist, [](const char* stem) { return stem == nullptr; }),
              "every page has a stem");

}  // namespace vortally
