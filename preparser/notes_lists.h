// Notes mode: reads the run's meta log back and writes the five list files
// of players, weapons, maps, items and damage types.
#pragma once

#include "preparser/parse_run.h"

namespace vorprep {

void FindListOfPlayersMaps(ParseRun& path);
void DumpExtraNotesFiles(ParseRun& path);

}  // namespace vorprep
