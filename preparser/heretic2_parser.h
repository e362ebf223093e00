// The Heretic II parser family (hr2_ripLogline and its helpers).
// Not built yet: its ops leave ripLogline empty, so a run that needs it ends
// with a message instead of writing an empty meta log.
#pragma once

#include "preparser/parser_family.h"
