// Class names of the colour scales; the default style sheet (site/) gives
// each one its colour.
#include "statsgen/site/colour_classes.h"

namespace vortally {

const char* const cspectrum[kColourSteps] = {
    "s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9",
};

const char* const cINVintensity[kColourSteps] = {
    "heat0", "heat1", "heat2", "heat3", "heat4", "heat5", "heat6", "heat7", "heat8", "heat9",
};

}  // namespace vortally
