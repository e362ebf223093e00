#!/bin/sh
# The setup behind "make demo" and "make test", run against stand-ins:
#  - the browser driver pinned in tests/e2e/package-lock.json runs on the
#    Node.js of Debian 12 (18.20.4), and a too old or missing node is named
#    with what to do;
#  - every apt-get call of the setup waits for another apt run's lock;
#  - the builds below make print no "Entering directory" lines, and the fuzz
#    build takes its parallel jobs from JOBS.
# apt-get, cmake, node and clang++ are small scripts on a PATH that holds
# nothing else, so nothing is installed or built here.
#   setup_test.sh SOURCE_DIR
set -u
SOURCE=$(cd "$1" && pwd)
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/setup.XXXXXX")
trap 'rm -rf "$SCRATCH"' EXIT
MAKE_BIN=$(command -v make)
failures=0
fail() {
  echo "setup_test: $*" >&2
  failures=$((failures + 1))
}

FAKE=$SCRATCH/bin
mkdir -p "$FAKE"
# The few real tools the Makefile and the scripts use.
for tool in sh make echo dirname basename id ls cat mkdir rm grep sed awk tr wc sort touch printf; do
  real=$(command -v "$tool") && [ "${real#/}" != "$real" ] && ln -s "$real" "$FAKE/$tool"
done
cat > "$FAKE/apt-get" <<'END'
#!/bin/sh
echo "$*" >> "$FAKE_LOG/apt-get"
END
cat > "$FAKE/cmake" <<'END'
#!/bin/sh
echo "$*" >> "$FAKE_LOG/cmake"
case " $* " in
  *" --build "*) exec make -f "$FAKE_LOG/inner.mk" ;;
esac
END
printf 'all:\n\t@echo inner build ran; true\n' > "$SCRATCH/inner.mk"
fake_node() {
  printf '#!/bin/sh\necho %s\n' "$1" > "$FAKE/node"
  chmod +x "$FAKE/node"
}
chmod +x "$FAKE/apt-get" "$FAKE/cmake"
export FAKE_LOG=$SCRATCH

# ---- Node.js ------------------------------------------------------------------
check() { PATH=$FAKE sh "$SOURCE/tests/e2e/check_node.sh" > "$SCRATCH/out" 2>&1; }
for version in v18.20.4 v18.19.0 v20.20.2 v22.1.0; do
  fake_node "$version"
  check || fail "node $version was refused: $(cat "$SCRATCH/out")"
  [ -s "$SCRATCH/out" ] && fail "node $version: check printed <$(cat "$SCRATCH/out")>"
done
fake_node v16.20.2
if check; then fail "node v16.20.2 was accepted"; fi
grep -q 'Node.js v16.20.2 .* is too old; playwright-core [0-9.]* needs Node.js 18 or newer' "$SCRATCH/out" ||
  fail "node v16.20.2: unexpected message <$(cat "$SCRATCH/out")>"
rm -f "$FAKE/node"
if check; then fail "a missing node was accepted"; fi
grep -q 'Node.js is missing' "$SCRATCH/out" || fail "missing node: unexpected message <$(cat "$SCRATCH/out")>"
# npm refuses the lock file's driver on a node its engines exclude.
grep -q '"engine-strict\|--engine-strict' "$SOURCE/Makefile" || fail "make deps installs the driver without --engine-strict"

# ---- apt-get ------------------------------------------------------------------
# build-deps finds no cmake and no g++ on this PATH; deps also no chromium
# (when the machine has none), node or npm; it stops at the node check.
fake_node v16.0.0
rm -f "$SCRATCH/apt-get"
(cd "$SOURCE" && PATH=$FAKE "$MAKE_BIN" deps BUILD="$SCRATCH/build" JOBS=2) > "$SCRATCH/make-deps.out" 2>&1 &&
  fail "make deps went on with node v16"
grep -q 'is too old' "$SCRATCH/make-deps.out" || fail "make deps did not name the old node: $(cat "$SCRATCH/make-deps.out")"
rm -f "$FAKE/node"
if [ "$(id -u)" = 0 ] && ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  # As root without clang the fuzz script installs it.
  PATH=$FAKE FUZZ_BUILD="$SCRATCH/fuzz" sh "$SOURCE/fuzz/run_fuzz.sh" config > /dev/null 2>&1
fi
[ -s "$SCRATCH/apt-get" ] || fail "no apt-get call was made"
while IFS= read -r call; do
  case " $call " in
    *" -o DPkg::Lock::Timeout="[1-9]*) ;;
    *) fail "apt-get called without waiting for the lock: apt-get $call" ;;
  esac
done < "$SCRATCH/apt-get"

# ---- make's directory lines, JOBS -------------------------------------------------
rm -f "$SCRATCH/cmake"
(cd "$SOURCE" && PATH=$FAKE "$MAKE_BIN" programs BUILD="$SCRATCH/build" JOBS=2) > "$SCRATCH/make.out" 2>&1 ||
  fail "make programs failed: $(cat "$SCRATCH/make.out")"
grep -q 'inner build ran' "$SCRATCH/make.out" || fail "make programs did not build: $(cat "$SCRATCH/make.out")"
if grep -q 'Entering directory\|Leaving directory' "$SCRATCH/make.out"; then
  fail "make programs printed directory lines: $(cat "$SCRATCH/make.out")"
fi
grep -q -- '--build .* -j 2' "$SCRATCH/cmake" || fail "make programs JOBS=2 built with: $(cat "$SCRATCH/cmake")"

rm -f "$SCRATCH/cmake"
printf '#!/bin/sh\nexit 0\n' > "$FAKE/clang++"
chmod +x "$FAKE/clang++"
if ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  PATH=$FAKE FUZZ_BUILD="$SCRATCH/fuzz" JOBS=2 FUZZ_PARALLEL=4 sh "$SOURCE/fuzz/run_fuzz.sh" config \
    > "$SCRATCH/fuzz.out" 2>&1
  grep -q -- '--build .* -j 2$' "$SCRATCH/cmake" || fail "the fuzz build with JOBS=2 ran: $(cat "$SCRATCH/cmake" 2>&1)"
else
  echo "setup_test: no libFuzzer on this machine, the fuzz build's JOBS is not checked"
fi

if [ "$failures" -gt 0 ]; then
  echo "setup_test: $failures failures"
  exit 1
fi
echo "setup_test: passed"
