// Dispatch from game mode to parser family, and the families' named entry
// points, each the shared parse frame run with that family's ops.
#include "preparser/parser_family.h"

namespace vorprep {

namespace {

// Indexed by vor::ParserFamily.
const FamilyOps* families[] = {
    &unrealFamily,    &halfLifeFamily,   &quake2Family, &quake3Family,
    &ngStatsFamily,   &quakeWorldFamily, &tribesFamily, &heretic2Family,
};

}  // namespace

const FamilyOps& familyOf(std::int32_t gameMode) {
  return *families[static_cast<int>(vor::gameFamily[gameMode])];
}

const FamilyOps& replaceFamily(vor::ParserFamily family, const FamilyOps& ops) {
  const FamilyOps*& slot = families[static_cast<int>(family)];
  const FamilyOps& previous = *slot;
  slot = &ops;
  return previous;
}

void parseLogFile(ParseRun& path) { readLOGparse(familyOf(path.gameMode), path); }

void u_readLOGparse(ParseRun& path) { readLOGparse(unrealFamily, path); }
void hl_readLOGparse(ParseRun& path) { readLOGparse(halfLifeFamily, path); }
void q2l_readLOGparse(ParseRun& path) { readLOGparse(quake2Family, path); }
void q3a_readLOGparse(ParseRun& path) { readLOGparse(quake3Family, path); }
void ut_readLOGparse(ParseRun& path) { readLOGparse(ngStatsFamily, path); }
void qw_readLOGparse(ParseRun& path) { readLOGparse(quakeWorldFamily, path); }
void t_readLOGparse(ParseRun& path) { readLOGparse(tribesFamily, path); }
void hr2_readLOGparse(ParseRun& path) { readLOGparse(heretic2Family, path); }

}  // namespace vorprep
