// The meta log header and the meta line write step.
#include "preparser/meta_writer.h"

#include <charconv>

#include "common/game_catalogue.h"

namespace vorprep {

namespace {
constexpr std::size_t kWriteBuffer = 1 << 16;
}  // namespace

MetaFile::~MetaFile() { close(); }

bool MetaFile::open(const std::string& name, bool append) {
  close();
  file_ = std::fopen(name.c_str(), append ? "ab" : "wb");
  if (file_ != nullptr) std::setvbuf(file_, nullptr, _IOFBF, kWriteBuffer);
  return file_ != nullptr;
}

void MetaFile::write(std::string_view text) {
  // One writer per file and no threads: the unlocked stdio calls are safe
  // and spare a lock per field.
  if (file_ != nullptr && !text.empty()) fwrite_unlocked(text.data(), 1, text.size(), file_);
}

void MetaFile::put(char c) {
  if (file_ != nullptr) putc_unlocked(static_cast<unsigned char>(c), file_);
}

bool MetaFile::close() {
  if (file_ == nullptr) return true;
  bool ok = std::ferror(file_) == 0;
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  return ok;
}

void writeMetaHeader(MetaFile& metaFile, std::int32_t gameMode) {
  metaFile.write(vor::game[gameMode]);
  metaFile.put('\n');
  for (int k = 0; k < vor::kMetaFlags; ++k) {
    metaFile.write(std::to_string(vor::metadata[gameMode][k]));
    metaFile.put('\t');
  }
  metaFile.put('\n');
}

std::int32_t writeMetaLine(MetaFile& metaFile, ParseRun& path) {
  std::int32_t written = 0;
  if (path.lineReady == 1) {
    std::string& mapRun = path.metaField[1];
    char number[16];
    const auto end = std::to_chars(number, number + sizeof number, path.mapCount).ptr;
    mapRun.assign(number, end);
    mapRun += '@';
    mapRun += path.mapName;
    for (const std::string& field : path.metaField) {
      metaFile.write(field);
      metaFile.put('\t');
    }
    metaFile.put('\n');
    path.lineReady = 0;
    written = 1;
  }
  for (std::string& field : path.metaField) field.clear();
  return written;
}

}  // namespace vorprep
