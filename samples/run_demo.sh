#!/bin/sh
# Runs the programs on the bundled sample logs. Argument: the build directory.
BUILD=${1:-build}
BIN="$(cd "$BUILD/bin" && pwd)"
"$BIN/Vorprep"
exit 0
