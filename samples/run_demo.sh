#!/bin/sh
# Runs the whole chain on the bundled samples: Vorprep on every sample
# directory (samples/<switch>/*.log, one meta log per game), then Vortally on
# the Counter-Strike meta log (or the first other one when there is none),
# which writes a complete site to <demo>/site/.
# Arguments: the build directory (default: build) and the directory of the
# demo, which is emptied first (default: <build>/demo).
set -e
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-build}" && pwd)"
BIN="$BUILD/bin"
DEMO="${2:-$BUILD/demo}"
rm -rf "$DEMO"
mkdir -p "$DEMO"
DEMO="$(cd "$DEMO" && pwd)"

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
  exit 1
fi

# The site: the sample configuration with a demo server name, weapon top
# lists from 3 uses on (the samples are short) and the output directory, all
# appended (a later line wins).
mlg=""
for candidate in "$DEMO"/cs/*.mlg "$DEMO"/*/*.mlg; do
  if [ -f "$candidate" ] && [ "$(wc -l < "$candidate")" -gt 2 ]; then
    mlg=$candidate
    break
  fi
done
if [ -z "$mlg" ]; then
  echo "No meta log with meta lines to build a site from."
  exit 1
fi
cp "$ROOT/site/vortally-sample.cfg" "$DEMO/demo.cfg"
{
  echo "ServerName=Vorstats demo server"
  echo "TopWeaponMinUse=3"
  # Most players of the sample server are bots: rank them, or the demo's
  # ranking would hold only its few humans.
  echo "RankBots=1"
  echo "Path=$DEMO/site/"
} >> "$DEMO/demo.cfg"
(cd "$DEMO" && "$BIN/Vortally" -c demo.cfg --init-site > vortally-init.txt) || {
  echo "Vortally --init-site failed, see $DEMO/vortally-init.txt"; exit 1; }
(cd "$DEMO" && "$BIN/Vortally" -c demo.cfg "$mlg" > vortally.txt) || {
  echo "Vortally failed on $mlg, see $DEMO/vortally.txt"; exit 1; }
pages=$(ls "$DEMO/site/players" | wc -l)
echo "Site from $mlg: $pages player pages (console output in $DEMO/vortally.txt)"
echo "Front page: $DEMO/site/VortallyMain.html"
