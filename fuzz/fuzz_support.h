// Shared pieces of the fuzz targets: a scratch directory per fuzzing
// process, writing an input there as a file, and muting the programs'
// console output so that the fuzzer's own report stays readable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vorfuzz {

// This process's scratch directory (on tmpfs when there is one), created on
// first use and removed with its files when the process ends.
const std::string& ScratchDir();

// Writes `size` bytes to the file `name` in the scratch directory and
// returns the file's full name.
std::string WriteScratch(const std::string& name, const std::uint8_t* data, std::size_t size);
std::string WriteScratch(const std::string& name, const std::string& text);

// Sends standard output to /dev/null (libFuzzer reports on standard error).
void MuteStdout();

}  // namespace vorfuzz
