#!/bin/bash
# Writes every output of one build for the benchmark inputs and the real logs
# into a directory, so that two builds can be compared byte for byte:
#
#   bench/snapshot.sh BUILD_DIR OUT_DIR        (then: diff -r OUT_A OUT_B)
#
# The clock is frozen with faketime and the zone is UTC, as the pages carry
# the time of the run and Vorprep dates meta lines from the log's file time.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "$1" && pwd)"
OUT=$2
DATA=${DATA:-$ROOT/build-bench/data}
LOGGEN=${LOGGEN:-$ROOT/build-bench/tools/loggen}
BIN="$BUILD/bin"
REAL=/work/shared/reallogs
export TZ=UTC

if ! command -v faketime >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq faketime >/dev/null
fi
FROZEN=(faketime -f "2014-01-02 03:04:05")

rm -rf "$OUT"
mkdir -p "$OUT" "$DATA"
OUT="$(cd "$OUT" && pwd)"

make_log() {  # KIND LINES PLAYERS MAPS NAME (same seed as run_bench.sh)
  if [ ! -s "$DATA/$5" ]; then
    "$LOGGEN" "$1" --lines "$2" --players "$3" --maps "$4" --seed 7 -o "$DATA/$5.tmp"
    mv "$DATA/$5.tmp" "$DATA/$5"
  fi
}
make_log cs 1000000 200 500 p1_cs.log
make_log q3a 1000000 200 500 p2_q3a.log
make_log ngstats 500000 200 250 p3_ut.log
make_log meta 1000000 5000 2000 t1_meta.mlg

# prep NAME SWITCH FILE...: Vorprep (plain and -notes) on copies of the logs.
prep() {
  local name=$1 switch=$2
  shift 2
  for mode in plain notes; do
    local dir="$OUT/prep-$name-$mode"
    mkdir -p "$dir"
    for f in "$@"; do
      cp "$f" "$dir/"
      touch -d '2013-08-05 20:50:00' "$dir/$(basename "$f")"
    done
    local files=()
    for f in "$@"; do files+=("$(basename "$f")"); done
    if [ $mode = notes ]; then
      (cd "$dir" && "${FROZEN[@]}" "$BIN/Vorprep" -notes "$switch" "${files[@]}" >stdout.txt) || true
    else
      (cd "$dir" && "${FROZEN[@]}" "$BIN/Vorprep" "$switch" "${files[@]}" >stdout.txt) || true
    fi
    for f in "${files[@]}"; do rm -f "$dir/$f"; done
  done
}

# tally NAME META [CONFIG_LINES] [-- OPTIONS]: Vortally into a fresh site.
tally() {
  local name=$1 meta=$2
  shift 2
  local dir="$OUT/tally-$name" cfg=() opts=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do cfg+=("$1"); shift; done
  [ $# -gt 0 ] && shift && opts=("$@")
  mkdir -p "$dir"
  printf '%s\n' "Path=./stats/" "${cfg[@]}" >"$dir/Vortally.cfg"
  (cd "$dir" && "$BIN/Vortally" --init-site >/dev/null)
  (cd "$dir" && "${FROZEN[@]}" "$BIN/Vortally" "${opts[@]}" "$meta" >stdout.txt) || true
}

prep p1 -cs "$DATA/p1_cs.log"
prep p2 -q3a "$DATA/p2_q3a.log"
prep p3 -ut "$DATA/p3_ut.log"
prep real-cs -cs "$REAL"/cstrike/*.log
prep real-cse -cse "$REAL"/cstrike/*.log
prep real-q3a -q3a "$REAL"/q3a/*.log
prep real-ut -ut "$REAL"/ut99/*.log
prep real-ns -hl "$REAL"/ns/*.log
prep real-oa -q3a "$REAL"/openarena/*.log
prep real-urt -urb "$REAL"/urt/*.log
for log in "$REAL"/q3a/*.log; do  # each Quake III log on its own as well
  prep "real-q3a-$(basename "$log" .log)" -q3a "$log"
done

# The bundled samples (one run per game directory) and the test fixtures.
for dir in "$ROOT"/samples/*/; do
  stem=$(basename "$dir")
  ls "$dir"*.log >/dev/null 2>&1 || continue
  prep "sample-$stem" "-$stem" "$dir"*.log
done
prep fixture-hl -cs "$ROOT"/tests/fixtures/halflife/*.log
prep fixture-hl-cse -cse "$ROOT"/tests/fixtures/halflife/*.log
prep fixture-ut -ut "$ROOT"/tests/fixtures/ngstats/*.log
prep fixture-q2 -q2 "$ROOT"/tests/fixtures/quake2/*.log
prep fixture-q3 -q3a "$ROOT"/tests/fixtures/quake3/*.log

tally t1 "$DATA/t1_meta.mlg"
tally t2 "$DATA/t1_meta.mlg" "RankedPlayers=1000"
tally t1-ladder "$DATA/t1_meta.mlg" -- -l -u
tally p1 "$OUT/prep-p1-plain/p1_cs.mlg"
tally p2 "$OUT/prep-p2-plain/p2_q3a.mlg"
tally p3 "$OUT/prep-p3-plain/p3_ut.mlg"
tally real-cse "$(ls "$OUT"/prep-real-cse-plain/*.mlg)"
tally real-q3a "$(ls "$OUT"/prep-real-q3a-plain/*.mlg)"
tally real-urt "$(ls "$OUT"/prep-real-urt-plain/*.mlg)"
for dir in "$OUT"/prep-sample-*-plain/; do
  name=$(basename "$dir" -plain)
  for mlg in "$dir"*.mlg; do
    [ -f "$mlg" ] && tally "${name#prep-}" "$mlg"
  done
done
echo "Snapshot of $BUILD in $OUT: $(find "$OUT" -type f | wc -l) files"
