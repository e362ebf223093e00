// Vorprep's console: every message goes through Print to standard output,
// which is buffered; EndRun flushes everything and ends the program.
#pragma once

namespace vorprep {

// printf-style output to standard output.
void Print(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Flushes standard output and every open file stream and ends the program
// with `code`.
[[noreturn]] void EndRun(int code);

}  // namespace vorprep
