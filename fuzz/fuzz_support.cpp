// Scratch directory, scratch files and muted console of the fuzz targets.
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vorfuzz {

namespace {

// Prefers /dev/shm when it is a directory, else /tmp; mkdtemp overwrites the XXXXXX in `pattern`
// in place, so the returned string is the name of the created directory.
std::string MakeScratchDir() {
  std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  std::string pattern = base + "/vorfuzz.XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  // The handler runs at process exit, after the static in ScratchDir has been set, so calling it
  // there returns the same directory.
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(ScratchDir(), ignored);
  });
  return pattern;
}

}  // namespace

const std::string& ScratchDir() {
  // Never destroyed: the exit handler that removes the directory needs it.
  static const std::string* dir = new std::string(MakeScratchDir());
  return *dir;
}

std::string WriteScratch(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string file = ScratchDir() + "/" + name;
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) std::abort();
  // A zero size skips fwrite, so an empty input still leaves an empty file and a null `data` is
  // never read.
  if (size > 0 && std::fwrite(data, 1, size, out) != size) std::abort();
  std::fclose(out);
  return file;
}

std::string WriteScratch(const std::string& name, const std::string& text) {
  return WriteScratch(name, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void MuteStdout() {
  if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
}

}  // namespace vorfuzz
