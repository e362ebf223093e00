#!/bin/sh
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each of them for a while.
#
#   fuzz/run_fuzz.sh [target ...]     all targets when none is named
#
# Environment:
#   FUZZ_SECONDS   seconds per target (default 60)
#   FUZZ_PARALLEL  targets run at the same time (default 4)
#   FUZZ_BUILD     build directory (default build-fuzz below the source tree)
#   JOBS           parallel compile jobs of the build (default FUZZ_PARALLEL)
#   FUZZ_TIMEOUT   seconds after which one input counts as a hang (default 5;
#                  the sanitizers make the code several times slower)
#
# Seeds come from the test fixtures, the samples, the real server logs, the
# default site and fuzz/seeds; the growing corpus stays in
# $FUZZ_BUILD/corpus/<target>. Every input in fuzz/regressions/<target> is run
# first. Crashes are written to $FUZZ_BUILD/artifacts/<target>/ and make the
# script end with status 1.
set -u

ROOT=$(cd "$(dirname "$0")/.." && pwd)
SECONDS_EACH=${FUZZ_SECONDS:-60}
PARALLEL=${FUZZ_PARALLEL:-4}
BUILD=${FUZZ_BUILD:-$ROOT/build-fuzz}
TIMEOUT=${FUZZ_TIMEOUT:-5}
MAX_LEN=65536

FAMILIES="unreal halflife quake2 quake3 ngstats quakeworld tribes heretic2"
ALL_TARGETS="pieces player_lists meta_log config score_file template site"
for f in $FAMILIES; do ALL_TARGETS="family_$f $ALL_TARGETS"; done
TARGETS=${*:-$ALL_TARGETS}

# --- tools --------------------------------------------------------------------
have_fuzzer() {
  command -v clang++ >/dev/null 2>&1 &&
    ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1
}
if ! have_fuzzer && [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "Installing clang and libFuzzer (clang, libclang-rt-14-dev)..."
  apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"; }
  apt_get update -qq && apt_get install -y -qq clang libclang-rt-14-dev >/dev/null ||
    apt_get install -y -qq clang >/dev/null || true
fi
if ! have_fuzzer; then
  echo "fuzz: clang++ with libFuzzer is not available; fuzzing skipped"
  exit 0
fi

mkdir -p "$BUILD"
cmake -S "$ROOT/fuzz" -B "$BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build "$BUILD" -j "${JOBS:-$PARALLEL}" >"$BUILD/build.log" 2>&1 || { cat "$BUILD/build.log"; exit 1; }

# --- seeds --------------------------------------------------------------------
# seed_logs <dir> <files...>: the first 64 KB of each log (and its next 64 KB
# when there is more), behind mode bytes 0 to 3 and the notes-mode byte 128.
seed_logs() {
  sdir=$1; shift
  for src in "$@"; do
    [ -f "$src" ] || continue
    name=$(basename "$src")
    for part in 0 1; do
      size=$(wc -c <"$src")
      [ "$part" = 1 ] && [ "$size" -le 65000 ] && continue
      for mode in 0 1 2 3 128; do
        out="$sdir/$name.$part.$mode"
        printf "\\$(printf %o "$mode")" >"$out"
        dd if="$src" bs=65000 skip="$part" count=1 2>/dev/null >>"$out"
      done
    done
  done
}

# seed_pieces <dir> <mode> <files...>: the first 16 KB of each log behind the
# three option bytes of the pieces target (game mode <mode>, plain and
# notes; pieces of 48 and 1040 bytes, one of them over two files; 2 to 4
# threads, the standard line cap or one of 40 bytes).
seed_pieces() {
  sdir=$1; mode=$2; shift 2
  for src in "$@"; do
    [ -f "$src" ] || continue
    name=$(basename "$src")
    for opts in "$mode 1 0" "$((mode + 128)) 160 13" "$mode 32 2"; do
      set -- $opts
      out="$sdir/$name.$1.$2.$3"
      printf "\\$(printf %o "$1")\\$(printf %o "$2")\\$(printf %o "$3")" >"$out"
      head -c 16384 "$src" >>"$out"
    done
  done
}

make_seeds() {
  target=$1
  dir="$BUILD/seeds/$target"
  rm -rf "$dir"; mkdir -p "$dir"
  case $target in
    family_halflife) seed_logs "$dir" "$ROOT"/samples/hl/*.log "$ROOT"/samples/cs/*.log \
                       "$ROOT"/tests/fixtures/halflife/*.log /work/shared/reallogs/cstrike/*.log \
                       /work/shared/reallogs/ns/*.log ;;
    family_quake2) seed_logs "$dir" "$ROOT"/samples/q2/*.log "$ROOT"/tests/fixtures/quake2/*.log ;;
    family_quake3) seed_logs "$dir" "$ROOT"/samples/q3a/*.log "$ROOT"/tests/fixtures/quake3/*.log \
                     /work/shared/reallogs/q3a/*.log /work/shared/reallogs/urt/*.log \
                     /work/shared/reallogs/openarena/*.log ;;
    family_ngstats) seed_logs "$dir" "$ROOT"/samples/ut/*.log "$ROOT"/tests/fixtures/ngstats/*.log \
                      /work/shared/reallogs/ut99/*.log ;;
    family_unreal) seed_logs "$dir" "$ROOT"/samples/u/*.log ;;
    family_tribes) seed_logs "$dir" "$ROOT"/samples/t/*.log ;;
    family_quakeworld) seed_logs "$dir" "$ROOT"/samples/qw/*.log ;;
    family_heretic2) seed_logs "$dir" "$ROOT"/samples/hr2/*.log ;;
    pieces) seed_pieces "$dir" 1 "$ROOT"/samples/hl/*.log
            seed_pieces "$dir" 47 "$ROOT"/samples/cs/*.log "$ROOT"/tests/fixtures/halflife/*.log
            seed_pieces "$dir" 45 "$ROOT"/samples/hl/*.log
            seed_pieces "$dir" 2 "$ROOT"/samples/q2/*.log "$ROOT"/tests/fixtures/quake2/*.log
            seed_pieces "$dir" 16 "$ROOT"/samples/q3a/*.log "$ROOT"/tests/fixtures/quake3/*.log
            seed_pieces "$dir" 14 "$ROOT"/samples/ut/*.log "$ROOT"/tests/fixtures/ngstats/*.log
            seed_pieces "$dir" 23 "$ROOT"/samples/qw/*.log
            seed_pieces "$dir" 24 "$ROOT"/samples/t/*.log
            seed_pieces "$dir" 0 "$ROOT"/samples/u/*.log
            seed_pieces "$dir" 5 "$ROOT"/samples/hr2/*.log ;;
    meta_log) cp "$ROOT"/fuzz/seeds/meta_log/* "$dir"/ ;;
    site) cp "$ROOT"/fuzz/seeds/meta_log/* "$ROOT"/tests/fixtures/*/old_meta/*.mlg \
            "$ROOT"/tests/e2e/fixtures/names.meta "$dir"/ ;;
    config) cp "$ROOT"/site/*.cfg "$dir"/ ;;
    score_file) cp "$ROOT"/fuzz/seeds/score_file/* "$dir"/ ;;
    player_lists) cp "$ROOT"/fuzz/seeds/player_lists/* "$dir"/ ;;
    template) cp "$ROOT"/site/*Head.html "$dir"/ ;;
  esac
}

# --- runs ---------------------------------------------------------------------
run_target() {
  target=$1
  bin="$BUILD/fuzz_$target"
  corpus="$BUILD/corpus/$target"
  artifacts="$BUILD/artifacts/$target"
  log="$BUILD/logs/$target.log"
  mkdir -p "$corpus" "$artifacts" "$BUILD/logs"
  make_seeds "$target"
  status=0
  regressions="$ROOT/fuzz/regressions/$target"
  if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
    "$bin" -timeout="$TIMEOUT" -rss_limit_mb=2048 "$regressions"/* >"$log.regressions" 2>&1 || status=1
  fi
  max_len=$MAX_LEN
  [ "$target" = pieces ] && max_len=16384  # two whole runs an input, many pieces each
  "$bin" -max_len=$max_len -timeout="$TIMEOUT" -rss_limit_mb=2048 -max_total_time="$SECONDS_EACH" \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "$BUILD/seeds/$target" \
    >"$log" 2>&1 || status=1
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ "$status" = 0 ]; then
    printf '  %-20s ok      %s executions\n' "$target" "${execs:-?}"
  else
    printf '  %-20s FAILED  see %s\n' "$target" "$log"
    touch "$BUILD/failed.$target"
  fi
}

rm -f "$BUILD"/failed.*
echo "fuzz: $SECONDS_EACH s per target, $PARALLEL at a time"
running=0
for target in $TARGETS; do
  if [ ! -x "$BUILD/fuzz_$target" ]; then
    echo "fuzz: no target $target" && touch "$BUILD/failed.$target" && continue
  fi
  run_target "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$PARALLEL" ]; then
    wait
    running=0
  fi
done
wait
if ls "$BUILD"/failed.* >/dev/null 2>&1; then exit 1; fi
exit 0
