// The end of a Vorprep run.
#include "preparser/console.h"

namespace vorprep {

void EndRun(int code) { throw RunEnded{code}; }

}  // namespace vorprep
