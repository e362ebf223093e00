// The one version of Vorstats. Vorprep's usage text and --version, Vortally's
// --version and the "Version" key word of the pages, the update command's
// --version (through Vortally) and the Debian package all show it;
// CMakeLists.txt reads VORSTATS_VERSION from this file.
#pragma once

#define VORSTATS_VERSION "5.21"
// The version with its build date, as the programs print it.
#define VORSTATS_VERSION_TEXT "v" VORSTATS_VERSION "  21.10.01 18:08"
