// Vorprep's run: command line, game mode selection, the per-file loop and
// the run summaries.
#pragma once

#include "preparser/parse_run.h"

namespace vorprep {

// Runs Vorprep on argv with the initialised record `path`; returns the exit
// code (fatal errors end the program from where they occur).
int run(int argc, char** argv, ParseRun& path);

// The usage text, with `program` as the name invoked.
void printUsage(const char* program);

// The game mode whose switch equals `arg` exactly, or -1.
int selectGameMode(const char* arg);

}  // namespace vorprep
