#!/bin/bash
# Builds a 5,000-player site and measures its pages in Chromium with the CPU
# slowed down four times (bench/browser_bench.mjs; see bench/RESULTS.md).
#
#   bench/browser_bench.sh [SITE_DIR] [REPS]
#
# Without SITE_DIR: Release programs in build-bench/, a meta log of
# 1,000,000 lines, 5,000 players and 2,000 map runs (loggen meta, seed 7) and
# a site with RankedPlayers=3000 in build-bench/run/browser/stats. Needs node,
# Chromium and playwright-core in tests/e2e/node_modules ("make deps").
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SITE="${1:-}"
REPS="${2:-3}"
if [ -z "$SITE" ]; then
  BUILD="$ROOT/build-bench"
  mkdir -p "$BUILD"
  {
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVOR_TESTS=OFF &&
      cmake --build "$BUILD" -j 3 --target Vortally &&
      cmake -S "$ROOT/bench" -B "$BUILD/tools" -DCMAKE_BUILD_TYPE=Release &&
      cmake --build "$BUILD/tools"
  } >"$BUILD/bench-build.txt" 2>&1 || { cat "$BUILD/bench-build.txt"; exit 1; }
  mkdir -p "$BUILD/data"
  META="$BUILD/data/meta-5000p.mlg"
  if [ ! -s "$META" ]; then
    "$BUILD/tools/loggen" meta --lines 1000000 --players 5000 --maps 2000 --seed 7 -o "$META.tmp"
    mv "$META.tmp" "$META"
  fi
  RUN="$BUILD/run/browser"
  rm -rf "$RUN" && mkdir -p "$RUN"
  printf '%s\n' "Path=./stats/" "RankedPlayers=3000" >"$RUN/Vortally.cfg"
  (cd "$RUN" && TZ=UTC "$BUILD/bin/Vortally" --init-site >/dev/null && TZ=UTC "$BUILD/bin/Vortally" "$META" >/dev/null)
  SITE="$RUN/stats"
fi
nice -n 10 node "$ROOT/bench/browser_bench.mjs" "$SITE" "$REPS"
