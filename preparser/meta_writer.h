// The meta log file: its header and its meta lines.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "common/meta_line.h"

namespace vorprep {

// An open meta log, written through a large stdio buffer. Closing (or
// destroying) the object closes the file.
class MetaFile {
 public:
  MetaFile() = default;
  ~MetaFile();
  MetaFile(const MetaFile&) = delete;
  MetaFile& operator=(const MetaFile&) = delete;

  // Creates (truncating) or appends to `name`; false when it cannot be opened.
  bool open(const std::string& name, bool append);
  bool isOpen() const { return file_ != nullptr; }
  void write(std::string_view text);
  void put(char c);
  // Writes one meta line (each field followed by a tab, then "\n").
  void writeLine(const vor::MetaLine& line);
  // Closes the file; false when any write or the close failed.
  bool close();

 private:
  std::FILE* file_ = nullptr;
  std::string lineText_;
};

// Writes the two header lines of game mode `gameMode`: its display name and
// its availability flags, each followed by a tab.
void writeMetaHeader(MetaFile& metaFile, std::int32_t gameMode);

// Writes `line` with its map run column set to "<mapCount>@<mapName>".
void writeMetaLine(MetaFile& metaFile, vor::MetaLine& line, std::int32_t mapCount,
                   const std::string& mapName);

}  // namespace vorprep
