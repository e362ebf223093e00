# Front door for operators and developers.
#   make demo     build the programs, run them on the bundled samples, write a site
#   make test     build and run every test (plain and sanitized builds),
#                 the browser test of the demo site included
#   make install  install the programs, the update command and the default
#                 site (PREFIX=/usr/local; DESTDIR= stages a package)
#   make deb      build the Debian package (vorstats_<version>_<arch>.deb)
# JOBS= sets the parallel build jobs (default: all processors).
BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
TSAN_TESTS ?= Parallel
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
E2E        := tests/e2e
# apt-get waits up to ten minutes for another apt or dpkg run to let go of
# its lock instead of failing at once.
APT_GET    := DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600

# cmake --build runs make below this one: no "Entering directory" lines.
MAKEFLAGS += --no-print-directory

.PHONY: all build-deps deps configure build programs demo test test-plain test-asan test-tsan test-fuzz test-package bench fuzz install deb clean

all: build

# Build tools (Debian, as root): installed when one is missing, silent otherwise.
build-deps:
	@missing=""; \
	command -v cmake >/dev/null 2>&1 || missing="$$missing cmake"; \
	command -v g++ >/dev/null 2>&1 || missing="$$missing g++"; \
	[ -f /usr/include/gtest/gtest.h ] || missing="$$missing libgtest-dev"; \
	if [ -n "$$missing" ]; then \
	  echo "Installing build dependencies:$$missing"; \
	  $(APT_GET) update -qq && $(APT_GET) install -y -qq $$missing; \
	fi

# Everything the tests need: the build tools, Chromium, Node.js and npm for
# the browser test, and playwright-core (pinned by tests/e2e/package-lock.json
# to a version that runs on Debian 12's Node.js 18); valgrind for the memcheck
# test; the Debian packaging tools for the package test.
deps: build-deps
	@missing=""; \
	[ -x /usr/bin/chromium ] || missing="$$missing chromium"; \
	command -v valgrind >/dev/null 2>&1 || missing="$$missing valgrind"; \
	command -v node >/dev/null 2>&1 || missing="$$missing nodejs"; \
	command -v npm >/dev/null 2>&1 || missing="$$missing npm"; \
	command -v dpkg-deb >/dev/null 2>&1 || missing="$$missing dpkg"; \
	command -v dpkg-shlibdeps >/dev/null 2>&1 || missing="$$missing dpkg-dev"; \
	command -v fakeroot >/dev/null 2>&1 || missing="$$missing fakeroot"; \
	command -v lintian >/dev/null 2>&1 || missing="$$missing lintian"; \
	command -v systemd-analyze >/dev/null 2>&1 || missing="$$missing systemd"; \
	command -v file >/dev/null 2>&1 || missing="$$missing file"; \
	if [ -n "$$missing" ]; then \
	  echo "Installing test dependencies:$$missing"; \
	  $(APT_GET) update -qq && $(APT_GET) install -y -qq $$missing; \
	fi
	@sh $(E2E)/check_node.sh
	@if [ ! -f $(E2E)/node_modules/playwright-core/package.json ]; then \
	  echo "Installing playwright-core for the browser test..."; \
	  cd $(E2E) && npm ci --no-audit --no-fund --engine-strict --loglevel=error; \
	fi

configure: build-deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Everything, the test suite included.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only what an operator runs: Vorprep, Vortally and vorstats-update.
programs: configure
	@cmake --build $(BUILD) -j $(JOBS) --target Vorprep Vortally vorstats-update

# The whole chain on samples/: a meta log per game, then a site from the
# Counter-Strike one in $(BUILD)/demo/site/.
demo: programs
	@./samples/run_demo.sh $(BUILD)

test-plain: deps build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVOR_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

test: test-plain test-asan test-tsan test-fuzz test-package

# The tests of the parallel paths (names matching TSAN_TESTS) under
# ThreadSanitizer; only the test programs (one per area, <area>_tests) that
# hold such tests are built, each from only the test files that name them.
TSAN_TARGETS = $(sort $(foreach f,$(shell grep -lE '$(TSAN_TESTS)' tests/*/*_test.cpp),$(word 2,$(subst /, ,$(f)))_tests))
test-tsan: build-deps
	@cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOR_TSAN=ON \
	  -DVOR_TEST_FILES='$(TSAN_TESTS)' >/dev/null
	@cmake --build $(TSAN_BUILD) -j $(JOBS) --target Vorprep Vortally $(TSAN_TARGETS)
	@cd $(TSAN_BUILD) && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
	  ctest --output-on-failure -j $(JOBS) -R '$(TSAN_TESTS)'

# Whole-run benchmarks on generated logs (not part of `make test`); see
# bench/RESULTS.md. REPS and WORKLOADS narrow a run: make bench WORKLOADS="P1 T1".
BENCH_BUILD ?= build-bench

bench: deps
	@./bench/run_bench.sh -b $(BENCH_BUILD) $(if $(REPS),-r $(REPS)) $(if $(WORKLOADS),-w "$(WORKLOADS)")

# libFuzzer targets (clang, ASan + UBSan) for every parser family and every
# Vortally input; see bench/FUZZING.md. `make test` runs each for a few seconds.
FUZZ_SECONDS ?= 60

fuzz:
	@FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) ./fuzz/run_fuzz.sh

test-fuzz:
	@FUZZ_SECONDS=5 JOBS=$(JOBS) ./fuzz/run_fuzz.sh

install: programs
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, built in $(DEB_BUILD) with PREFIX /usr; its path is the
# last line printed. DEB_PROGRAMS= names a bin/ whose Vorprep and Vortally
# are packed instead of building them again (the package test packs those of
# $(BUILD), which has the same build type).
DEB_BUILD ?= build-deb
DEB_PROGRAMS ?=
deb: build-deps
	@missing=""; \
	command -v dpkg-shlibdeps >/dev/null 2>&1 || missing="$$missing dpkg-dev"; \
	command -v file >/dev/null 2>&1 || missing="$$missing file"; \
	if [ -n "$$missing" ]; then \
	  echo "Installing package build dependencies:$$missing"; \
	  $(APT_GET) update -qq && $(APT_GET) install -y -qq $$missing; \
	fi
	@cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOR_TESTS=OFF -DVOR_DEB=ON \
	  -DCMAKE_INSTALL_PREFIX=/usr -DVOR_PREBUILT_PROGRAMS='$(DEB_PROGRAMS)' >/dev/null
	@cmake --build $(DEB_BUILD) -j $(JOBS)
	@cd $(DEB_BUILD) && rm -f vorstats_*.deb && cpack -G DEB > cpack.log 2>&1 || { cat cpack.log; exit 1; }
	@ls $(CURDIR)/$(DEB_BUILD)/vorstats_*.deb

# The package built from the programs of $(BUILD) in $(BUILD)/package,
# inspected (contents, lintian, systemd-analyze verify), unpacked into a
# scratch root and its service command run once there.
test-package: deps programs
	@$(MAKE) deb DEB_BUILD=$(BUILD)/package DEB_PROGRAMS=$(abspath $(BUILD))/bin
	@DEB_BUILD=$(BUILD)/package JOBS=$(JOBS) sh tests/operator/package_test.sh

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(DEB_BUILD) build-fuzz
