#!/bin/bash
# Times Vorprep and Vortally on synthetic logs of benchmark size and prints,
# per workload, the median of several runs beside the time `wc -l` needs to
# read the same file (the floor no log reader can beat).
#
#   bench/run_bench.sh [-r REPS] [-w "P1 P2 ..."] [-b BUILD_DIR] [-d DATA_DIR] [-p]
#
# -p pins every run to core 0. Rates are from the median wall time; cpu_s is
# the median user + system time, steadier on a machine shared with others.
#
# Workloads: P1 Vorprep -cs, P2 Vorprep -q3a, P3 Vorprep -ut, P4 Vorprep -cs
# on 100 log files of 10,000 lines, T1 Vortally (whole site, default
# settings), T2 Vortally with 1000 ranked players, C1 the whole chain
# (Vorprep -q3a, then Vortally, whole site) on the real telekinesis Quake III
# log copied 10 times, S P1 and T1 at a quarter, half and double size,
# M1 Vortally (whole site, default settings) on a meta log of a million
# players (4,000,000 lines, 40,000 map runs), M2 the same with
# RankedPlayers=3000. Default: all but M1 and M2, which run once each, take
# minutes and write a site of about 20 GB (removed after the run). The
# programs use every core unless VORSTATS_THREADS limits them (it is passed
# through; VORSTATS_THREADS=1 for one core).
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
REPS=5
WORKLOADS="P1 P2 P3 P4 T1 T2 C1 S"
BUILD="$ROOT/build-bench"
DATA=""
PIN=()
while getopts "r:w:b:d:ph" opt; do
  case $opt in
    r) REPS=$OPTARG ;;
    w) WORKLOADS=$OPTARG ;;
    b) BUILD=$OPTARG ;;
    d) DATA=$OPTARG ;;
    p) PIN=(taskset -c 0) ;;
    *) sed -n '2,21p' "$0"; exit 2 ;;
  esac
done
BUILD=$(realpath -m "$BUILD")
DATA=$(realpath -m "${DATA:-$BUILD/data}")
BIN="$BUILD/bin"
LOGGEN="$BUILD/tools/loggen"
RUNTIME="$BUILD/tools/runtime"

echo "Building Release programs in $BUILD ..."
mkdir -p "$BUILD"
{
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVOR_TESTS=OFF &&
    cmake --build "$BUILD" -j "$(nproc)" --target Vorprep Vortally &&
    cmake -S "$ROOT/bench" -B "$BUILD/tools" -DCMAKE_BUILD_TYPE=Release &&
    cmake --build "$BUILD/tools"
} >"$BUILD/bench-build.txt" 2>&1 || { cat "$BUILD/bench-build.txt"; exit 1; }
mkdir -p "$DATA"

export TZ=UTC

# make_log KIND LINES PLAYERS MAPS NAME: generates DATA/NAME once. Logs get a
# fixed modification time, as Vorprep dates some meta lines from it.
make_log() {
  local file="$DATA/$5"
  if [ ! -s "$file" ]; then
    echo "Generating $5 ($2 lines, $3 players, $4 map runs) ..."
    "$LOGGEN" "$1" --lines "$2" --players "$3" --maps "$4" --seed 7 -o "$file.tmp"
    mv "$file.tmp" "$file"
  fi
  touch -d '2013-08-05 20:50:00' "$file"
}

# calc, median, now
source "$ROOT/bench/bench_lib.sh"

# time_runs DIR COMMAND...: runs the command REPS times inside DIR, its output
# to DIR/out.txt; sets RUN_MEDIAN (wall seconds), RUN_CPU (user + system
# seconds) and RUN_PEAK (MB). The runs are timed by tools/runtime, which
# starts the command itself, so that no shell start-up is timed with it.
time_runs() {
  local dir=$1
  shift
  local times=() cpus=() peak=0 wall cpu kb
  for ((i = 0; i < REPS; i++)); do
    "$RUNTIME" "$dir" "$dir/out.txt" "${PIN[@]}" "$@" >"$dir/time.txt" || {
      echo "FAILED: $* (see $dir/out.txt)"; exit 1; }
    read -r wall cpu kb <"$dir/time.txt"
    times+=("$wall")
    cpus+=("$cpu")
    [ "$kb" -gt "$peak" ] && peak=$kb
  done
  RUN_MEDIAN=$(printf '%s\n' "${times[@]}" | median)
  RUN_CPU=$(printf '%s\n' "${cpus[@]}" | median)
  RUN_PEAK=$(calc "$peak / 1024")
}

# floor FILE: median time of `wc -l` over the same file.
floor() {
  local times=() t0 t1
  for ((i = 0; i < REPS; i++)); do
    t0=$(now)
    "${PIN[@]}" wc -l <"$1" >/dev/null
    t1=$(now)
    times+=("$(calc "$t1 - $t0")")
  done
  printf '%s\n' "${times[@]}" | median
}

header_printed=0
report() {  # NAME FILE LINES
  local name=$1 file=$2 lines=$3 mb wc
  mb=$(calc "$(stat -c %s "$file") / 1048576")
  wc=$(floor "$file")
  if [ $header_printed = 0 ]; then
    printf '\n%-10s %10s %8s %9s %8s %12s %8s %9s %9s %8s\n' workload lines MB median_s cpu_s \
      lines/s MB/s peak_MB wc_l_s run/wc
    header_printed=1
  fi
  printf '%-10s %10d %8.2f %9.3f %8.2f %12.0f %8.1f %9.1f %9.4f %8.1f\n' "$name" "$lines" "$mb" \
    "$RUN_MEDIAN" "$RUN_CPU" "$(calc "$lines / $RUN_MEDIAN")" \
    "$(calc "$mb / $RUN_MEDIAN")" "$RUN_PEAK" "$wc" "$(calc "$RUN_MEDIAN / $wc")"
  RESULT_TIME[$name]=$RUN_CPU
}
declare -A RESULT_TIME

# vorprep NAME SWITCH LOGFILE: Vorprep on a link to the log in a fresh
# directory, so that the meta log is written there.
vorprep() {
  local dir="$BUILD/run/$1"
  rm -rf "$dir" && mkdir -p "$dir"
  ln -s "$DATA/$3" "$dir/$3"
  time_runs "$dir" "$BIN/Vorprep" "$2" "$3"
  report "$1" "$DATA/$3" "$(wc -l <"$DATA/$3")"
}

# vortally NAME META [CONFIG_LINES]: Vortally over a meta log into a site
# made with --init-site, with the given configuration lines.
vortally() {
  local dir="$BUILD/run/$1"
  rm -rf "$dir" && mkdir -p "$dir"
  printf '%s\n' "Path=./stats/" "${@:3}" >"$dir/Vortally.cfg"
  (cd "$dir" && "$BIN/Vortally" --init-site >/dev/null)
  time_runs "$dir" "$BIN/Vortally" "$DATA/$2"
  report "$1" "$DATA/$2" "$(($(wc -l <"$DATA/$2") - 2))"
}

want() { [[ " $WORKLOADS " == *" $1 "* ]]; }

echo "Machine: $(nproc) cores (threads: ${VORSTATS_THREADS:-all}), $(grep -m1 "model name" /proc/cpuinfo | cut -d: -f2 | sed "s/^ //"); load average $(cut -d" " -f1-3 /proc/loadavg); $REPS runs per workload"

if want P1 || want S; then make_log cs 1000000 200 500 p1_cs.log; fi
if want P2; then make_log q3a 1000000 200 500 p2_q3a.log; fi
if want P3; then make_log ngstats 500000 200 250 p3_ut.log; fi
if want T1 || want T2 || want S; then make_log meta 1000000 5000 2000 t1_meta.mlg; fi
if { want M1 || want M2; } && [ ! -s "$DATA/m1_meta.mlg" ]; then
  echo "Generating m1_meta.mlg (4000000 lines, 1000000 players, 40000 map runs) ..."
  "$LOGGEN" meta --lines 4000000 --players 1000000 --maps 40000 --seed 7 --every-player \
    -o "$DATA/m1_meta.mlg.tmp"
  mv "$DATA/m1_meta.mlg.tmp" "$DATA/m1_meta.mlg"
fi
if want P4 && [ ! -s "$DATA/p4_cs/f100.log" ]; then
  echo "Generating p4_cs/ (100 files of 10000 lines) ..."
  mkdir -p "$DATA/p4_cs"
  for ((n = 1; n <= 100; n++)); do
    f=$(printf '%s/p4_cs/f%03d.log' "$DATA" "$n")
    "$LOGGEN" cs --lines 10000 --players 50 --maps 5 --seed "$n" -o "$f.tmp" && mv "$f.tmp" "$f"
  done
fi
if want P4; then touch -d '2013-08-05 20:50:00' "$DATA"/p4_cs/*.log; fi
TELEKINESIS=/work/shared/reallogs/q3a/telekinesis_xq3e_osp_games.log
if want C1 && [ ! -s "$DATA/c1_telekinesis_x10.log" ]; then
  [ -r "$TELEKINESIS" ] || { echo "C1 needs $TELEKINESIS"; exit 1; }
  for ((n = 0; n < 10; n++)); do cat "$TELEKINESIS"; done >"$DATA/c1_telekinesis_x10.log"
fi
if want C1; then touch -d '2013-08-05 20:50:00' "$DATA/c1_telekinesis_x10.log"; fi
if want S; then
  make_log cs 250000 200 125 s_cs_q.log
  make_log cs 500000 200 250 s_cs_h.log
  make_log cs 2000000 200 1000 s_cs_d.log
  make_log meta 250000 5000 500 s_meta_q.mlg
  make_log meta 500000 5000 1000 s_meta_h.mlg
  make_log meta 2000000 5000 4000 s_meta_d.mlg
fi

if want P1; then vorprep P1 -cs p1_cs.log; fi
if want P2; then vorprep P2 -q3a p2_q3a.log; fi
if want P3; then vorprep P3 -ut p3_ut.log; fi
if want P4; then
  dir="$BUILD/run/P4"
  rm -rf "$dir" && mkdir -p "$dir"
  ln -s "$DATA"/p4_cs/*.log "$dir/"
  time_runs "$dir" "$BIN/Vorprep" -cs $(cd "$dir" && ls f*.log)
  cat "$DATA"/p4_cs/*.log >"$BUILD/run/p4_all.log"
  report P4 "$BUILD/run/p4_all.log" "$(wc -l <"$BUILD/run/p4_all.log")"
  rm -f "$BUILD/run/p4_all.log"
fi
# million NAME [CONFIG_LINES]: Vortally once on the million-player meta log,
# then the size of the site it wrote (files, bytes, disk blocks).
million() {
  local name=$1 keep=$REPS
  REPS=1
  vortally "$@"
  REPS=$keep
  local site="$BUILD/run/$name/stats"
  printf '%-10s site: %d files, %.0f MB, %.0f MB on disk\n' "$name" "$(find "$site" -type f | wc -l)" \
    "$(calc "$(du -s --apparent-size -B1 "$site" | cut -f1) / 1048576")" \
    "$(calc "$(du -s -B1 "$site" | cut -f1) / 1048576")"
  rm -rf "$site"
}
if want T1; then vortally T1 t1_meta.mlg; fi
if want T2; then vortally T2 t1_meta.mlg "RankedPlayers=1000"; fi
if want C1; then
  # The whole chain, as the nightly update runs it: a fresh meta log, then
  # the site from it.
  dir="$BUILD/run/C1"
  rm -rf "$dir" && mkdir -p "$dir"
  ln -s "$DATA/c1_telekinesis_x10.log" "$dir/games.log"
  printf '%s\n' "Path=./stats/" >"$dir/Vortally.cfg"
  (cd "$dir" && "$BIN/Vortally" --init-site >/dev/null)
  time_runs "$dir" sh -c "rm -f games.mlg && '$BIN/Vorprep' -q3a games.log && '$BIN/Vortally' games.mlg"
  report C1 "$DATA/c1_telekinesis_x10.log" "$(wc -l <"$DATA/c1_telekinesis_x10.log")"
fi
if want S; then
  vorprep P1/4 -cs s_cs_q.log
  vorprep P1/2 -cs s_cs_h.log
  [ -n "${RESULT_TIME[P1]:-}" ] || vorprep P1 -cs p1_cs.log
  vorprep P1x2 -cs s_cs_d.log
  vortally T1/4 s_meta_q.mlg
  vortally T1/2 s_meta_h.mlg
  [ -n "${RESULT_TIME[T1]:-}" ] || vortally T1 t1_meta.mlg
  vortally T1x2 s_meta_d.mlg
  echo
  echo "Growth of the median user + system time per doubling of the input (target <= 2.2):"
  for w in P1 T1; do
    printf '  %-3s' "$w"
    prev=""
    for s in "$w/4" "$w/2" "$w" "${w}x2"; do
      t=${RESULT_TIME[$s]}
      [ -n "$prev" ] && printf '  %s: %.2f' "$s" "$(calc "$t / $prev")"
      prev=$t
    done
    echo
  done
fi
if want M1; then million M1 m1_meta.mlg; fi
if want M2; then million M2 m1_meta.mlg "RankedPlayers=3000"; fi
