// The meta log header and the meta line write step.
#include "preparser/meta_writer.h"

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

void MetaFile::writeLine(const vor::MetaLine& line) {
  // One text per line, its storage kept from line to line.
  lineText_.clear();
  vor::appendMetaLine(line, lineText_);
  write(lineText_);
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
  std::string header;
  vor::appendMetaHeader(gameMode, header);
  metaFile.write(header);
}

void writeMetaLine(MetaFile& metaFile, vor::MetaLine& line, std::int32_t mapCount,
                   const std::string& mapName) {
  std::string& mapRun = line[vor::kColMapRun];
  mapRun.clear();
  vor::appendMapRun(mapCount, mapName, mapRun);
  metaFile.writeLine(line);
}

}  // namespace vorprep
