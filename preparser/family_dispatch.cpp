// The table of parser families: from a game mode's vor::ParserFamily to
// the factory of its family object.
#include <iterator>

#include "preparser/halflife_parser.h"
#include "preparser/heretic2_parser.h"
#include "preparser/ngstats_parser.h"
#include "preparser/parser_family.h"
#include "preparser/quake2_parser.h"
#include "preparser/quake3_parser.h"
#include "preparser/quakeworld_parser.h"
#include "preparser/tribes_parser.h"
#include "preparser/unreal_parser.h"

namespace vorprep {

namespace {

// Instantiated once per family class, so each table row holds a plain function pointer; each call
// builds a new default-constructed family object that the caller owns.
template <class Family>
std::unique_ptr<LogFamily> make() {
  return std::make_unique<Family>();
}

struct FamilyFactory {
  vor::ParserFamily family;
  std::unique_ptr<LogFamily> (*make)();
};

// One row per parser family; makeFamily returns the first row whose family matches, so a second
// row for the same family would never be used.
constexpr FamilyFactory kFamilies[] = {
    {vor::ParserFamily::kUnreal, make<UnrealFamily>},
    {vor::ParserFamily::kHalfLife, make<HalfLifeFamily>},
    {vor::ParserFamily::kQuake2, make<Quake2Family>},
    {vor::ParserFamily::kQuake3, make<Quake3Family>},
    {vor::ParserFamily::kNgStats, make<NgStatsFamily>},
    {vor::ParserFamily::kQuakeWorld, make<QuakeWorldFamily>},
    {vor::ParserFamily::kTribes, make<TribesFamily>},
    {vor::ParserFamily::kHeretic2, make<Heretic2Family>},
};

}  // namespace

// The mode's family comes from the catalogue and the rows are scanned in order; a family without a
// row yields nullptr, which callers must check.
std::unique_ptr<LogFamily> makeFamily(std::int32_t gameMode) {
  const vor::ParserFamily family = vor::parserFamilyOf(gameMode);
  for (const FamilyFactory& entry : kFamilies)
    if (entry.family == family) return entry.make();
  return nullptr;
}

}  // namespace vorprep
