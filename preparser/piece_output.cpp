// Keeping a piece's meta lines and writing them with their map runs.
#include "preparser/piece_output.h"

#include "preparser/parser_family.h"

namespace vorprep {

std::int32_t PieceOutput::keep(FragLine* made, ParseRun& path) {
  if (made == nullptr || !passesBanFilter(*made, path)) return 0;
  vor::MetaLine& meta = made->meta;
  // The map run column is left empty, to be filled in by writeTo once the piece's start map count
  // and name are known; `at` counts each earlier field plus one byte after it.
  meta[vor::kColMapRun].clear();
  std::size_t at = text_.size();
  for (int c = 0; c < vor::kColMapRun; ++c) at += meta.field[static_cast<std::size_t>(c)].size() + 1;
  std::int32_t name = -1;
  // Lines before the piece names a map keep -1 and take the caller's name later; consecutive lines
  // on one map share one names_ entry.
  if (path.mapName != kInheritedMapName) {
    if (names_.empty() || names_.back() != path.mapName) names_.push_back(path.mapName);
    name = static_cast<std::int32_t>(names_.size()) - 1;
  }
  marks_.push_back(Mark{at, path.mapCount, name});
  vor::appendMetaLine(meta, text_);
  path.identities.note(meta, made->who.data());
  return 1;
}

void PieceOutput::writeTo(MetaFile& metaFile, std::int32_t mapCount, const std::string& mapName,
                          std::string& out) const {
  out.clear();
  out.reserve(text_.size() + marks_.size() * (mapName.size() + 8));
  std::size_t from = 0;
  for (const Mark& mark : marks_) {
    out.append(text_, from, mark.at - from);
    // Relative counts become absolute here: mapCount 3 and mark.mapCount 2 give map run 5.
    vor::appendMapRun(mapCount + mark.mapCount,
                      mark.name < 0 ? mapName : names_[static_cast<std::size_t>(mark.name)], out);
    from = mark.at;
  }
  out.append(text_, from, std::string::npos);
  metaFile.write(out);
}

}  // namespace vorprep
