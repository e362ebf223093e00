// Vorprep's run: command line, game mode selection, the per-file loop and
// the run summaries.
#pragma once

#include "preparser/console.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace vorprep {

// Makes the family object of a run for its game mode.
using FamilyMaker = std::unique_ptr<LogFamily> (*)(std::int32_t gameMode);

// Runs Vorprep on argv with the initialised record `path`, every message
// going to `console` and the logs parsed by the family `make` gives (the
// family table, unless a test brings a family of its own); returns the exit
// code. A fatal error anywhere in the run (EndRun) ends up here as its exit
// code.
int run(int argc, char** argv, ParseRun& path, Console& console, FamilyMaker make = makeFamily);

// The usage text, with `program` as the name invoked.
void printUsage(const char* program);

// The game mode whose switch equals `arg` exactly, or -1.
int selectGameMode(const char* arg);

}  // namespace vorprep
