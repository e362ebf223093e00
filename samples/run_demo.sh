#!/bin/sh
# Runs Vorprep on every bundled sample directory (samples/<switch>/*.log), then
# Vortally on the Counter-Strike meta log, writing a complete site.
# Argument: the build directory (default: build).
set -e
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-build}" && pwd)"
BIN="$BUILD/bin"
DEMO="$BUILD/demo"
rm -rf "$DEMO"
mkdir -p "$DEMO"

found=0
for dir in "$ROOT"/samples/*/; do
  stem=$(basename "$dir")
  ls "$dir"*.log >/dev/null 2>&1 || continue
  found=1
  mkdir -p "$DEMO/$stem"
  cp "$dir"*.log "$DEMO/$stem/"
  (cd "$DEMO/$stem" && "$BIN/Vorprep" "-$stem" *.log > vorprep.txt) || {
    echo "Vorprep -$stem failed, see $DEMO/$stem/vorprep.txt"; exit 1; }
  for mlg in "$DEMO/$stem"/*.mlg; do
    echo "Meta log for -$stem: $mlg ($(($(wc -l < "$mlg") - 2)) meta lines)"
  done
done
if [ "$found" = 0 ]; then
  "$BIN/Vorprep"
fi
