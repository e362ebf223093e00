// The two colour scales of the pages: CSS class names that the tables put on
// cells and bars, and that the style sheet of the site defines.
#pragma once

namespace vortally {

inline constexpr int kColourSteps = 10;

// Ten distinct colours for running rows and columns (index: number mod 10).
// The fixed class "s10" continues the scale for the suicide bars.
extern const char* const cspectrum[kColourSteps];

// Ten grades from strongest (0: best place, largest value) to weakest (9).
extern const char* const cINVintensity[kColourSteps];

}  // namespace vortally
