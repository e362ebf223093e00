#!/bin/bash
# How far the cores of this machine go for Vorprep: per workload, in turns,
# one one-thread run alone, N one-thread runs started together (separate
# processes that share nothing), and one run on every core. N one-thread
# runs doing N times the work of one in the time of T_N give the machine's
# ceiling, N x T_1 / T_N; a parallel run can at best reach it.
#
#   bench/ceiling.sh [-r REPS] [-w "P1 P2 P4"] [-b BUILD_DIR] [-d DATA_DIR]
#
# Uses the programs, the timer and the logs that bench/run_bench.sh built
# and generated (run it first with the same -b and -d).
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
REPS=5
WORKLOADS="P1 P2 P4"
BUILD="$ROOT/build-bench"
DATA=""
while getopts "r:w:b:d:" opt; do
  case $opt in
    r) REPS=$OPTARG ;;
    w) WORKLOADS=$OPTARG ;;
    b) BUILD=$OPTARG ;;
    d) DATA=$OPTARG ;;
    *) sed -n '2,12p' "$0"; exit 2 ;;
  esac
done
DATA=${DATA:-$BUILD/data}
BIN="$BUILD/bin/Vorprep"
RUNTIME="$BUILD/tools/runtime"
[ -x "$BIN" ] && [ -x "$RUNTIME" ] || { echo "Run bench/run_bench.sh -b $BUILD first."; exit 1; }
CORES=$(nproc)
export TZ=UTC

# median, now
source "$ROOT/bench/bench_lib.sh"

# One directory per process, each with links to the workload's logs.
WORK="$BUILD/ceiling"
setup() {
  rm -rf "$WORK" && mkdir -p "$WORK"
  for ((k = 0; k < CORES; k++)); do
    mkdir -p "$WORK/$k"
    for f in "$@"; do ln -s "$DATA/$f" "$WORK/$k/$(basename "$f")"; done
  done
}

echo "Machine: $CORES cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'); $REPS rounds"
printf '%-8s %10s %12s %9s %12s %9s %9s\n' workload one_s "${CORES}_procs_s" ceiling all_cores_s speed_up of_ceil
for w in $WORKLOADS; do
  case $w in
    P1) logs=(p1_cs.log); args=(-cs p1_cs.log) ;;
    P2) logs=(p2_q3a.log); args=(-q3a p2_q3a.log) ;;
    P4) mapfile -t logs < <(cd "$DATA" && ls p4_cs/*.log)
        args=(-cs); for f in "${logs[@]}"; do args+=("$(basename "$f")"); done ;;
    *) echo "unknown workload $w"; exit 2 ;;
  esac
  setup "${logs[@]}"
  ones=() groups=() alls=()
  for ((i = 0; i < REPS; i++)); do
    ones+=("$(VORSTATS_THREADS=1 "$RUNTIME" "$WORK/0" "$WORK/0/out.txt" "$BIN" "${args[@]}" | cut -d' ' -f1)")
    t0=$(now)
    for ((k = 0; k < CORES; k++)); do
      (cd "$WORK/$k" && VORSTATS_THREADS=1 "$BIN" "${args[@]}" >out.txt) &
    done
    wait
    t1=$(now)
    groups+=("$(awk "BEGIN { print $t1 - $t0 }")")
    alls+=("$("$RUNTIME" "$WORK/0" "$WORK/0/out.txt" "$BIN" "${args[@]}" | cut -d' ' -f1)")
  done
  one=$(printf '%s\n' "${ones[@]}" | median)
  group=$(printf '%s\n' "${groups[@]}" | median)
  all=$(printf '%s\n' "${alls[@]}" | median)
  awk -v w="$w" -v n="$CORES" -v a="$one" -v g="$group" -v p="$all" 'BEGIN {
    c = n * a / g; s = a / p
    printf "%-8s %10.3f %12.3f %8.2fx %12.3f %8.2fx %8.0f%%\n", w, a, g, c, p, s, 100 * s / c }'
done
