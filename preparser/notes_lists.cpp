// Notes mode lists. Not built yet: the stage ends the run with a message.
#include "preparser/notes_lists.h"

#include "preparser/console.h"

namespace vorprep {

void FindListOfPlayersMaps(ParseRun&) {
  Print("Vorprep: the notes lists are not built yet.\n");
  EndRun(1);
}

void DumpExtraNotesFiles(ParseRun&) {
  Print("Vorprep: the notes lists are not built yet.\n");
  EndRun(1);
}

}  // namespace vorprep
