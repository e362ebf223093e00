// The meta lines a copy of a family made of one piece, kept until the piece
// is known to be right and then written in order. The map run column of a
// line ("<map run>@<map name>") is only known then: the map count is kept
// relative to the piece start, and a line before the piece's first map
// change takes the map name in force at the piece start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "preparser/meta_writer.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

// The map name of a piece's run record until the piece names a map: no log
// line holds a line feed, so no map is named so.
inline const std::string kInheritedMapName = "\n";

class PieceOutput {
 public:
  // Empties the output; its storage stays for the next piece.
  void clear() {
    text_.clear();
    marks_.clear();
    names_.clear();
  }

  // The frame's step for a line of the piece: the ban filter (counted in
  // the piece's counters), then the line is kept with the piece's map run.
  // Returns 1 when the line was kept.
  std::int32_t keep(FragLine* made, ParseRun& path);

  // Writes the kept lines, map runs counted on from `mapCount` and named
  // `mapName` until the piece's first map name.
  // `out` is the caller's reused buffer.
  void writeTo(MetaFile& metaFile, std::int32_t mapCount, const std::string& mapName, std::string& out) const;

 private:
  struct Mark {
    std::size_t at;         // where the line's map run column goes in text_
    std::int32_t mapCount;  // relative to the piece start
    std::int32_t name;      // index into names_, -1: the name at the piece start
  };
  std::string text_;  // the lines, their map run columns left empty
  std::vector<Mark> marks_;
  std::vector<std::string> names_;
};

}  // namespace vorprep
