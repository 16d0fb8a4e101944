# The README's commands. Each one installs what is missing (Debian), configures, builds and runs.
#   make demo   - the whole pipeline on the project's own example data (builds the programs only)
#   make test   - every test, in the normal and in the sanitizer build
#   make install PREFIX=/usr/local - the programs, their man pages and the example data
#   make bench  - the benchmarks (figures in bench/README.md)
#   make evaluate - accuracy on the real BMRB entries: classification (docs/accuracy.md),
#                   sequential assignment (docs/assignment.md) and peak lists to assigned
#                   residues (docs/peaks.md); EVALUATE_PARTS picks some
#   make fuzz     - every libFuzzer harness of tests/fuzz for FUZZ_SECONDS each (clang build)
#   make format   - formats every C++ file as .clang-format says; make check-format only checks
#   make statistics - rebuilds the shipped statistics of data/statistics/ from ../shared/bmrb
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
# Seconds per harness: a long run with make fuzz, a smoke run within make test.
FUZZ_SECONDS ?= 300
FUZZ_SMOKE_SECONDS ?= 3

.PHONY: all deps browser-deps configure build build-asan build-fuzz test test-normal test-asan test-fuzz fuzz \
	demo install bench evaluate statistics format check-format clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON
	cmake --build build-asan -j $(JOBS)

# The report's browser test needs Chromium (Debian package chromium); it is skipped without it.
browser-deps:
	@scripts/install-deps.sh chromium || echo "Chromium is not installed: the report's browser test is skipped."

test-normal: build browser-deps
	ctest --test-dir build --output-on-failure -j $(JOBS)

test-asan: build-asan browser-deps
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# The harnesses need clang and its libFuzzer runtime (Debian: clang, libclang-rt-14-dev), in a
# build tree of their own.
build-fuzz: deps
	@scripts/install-deps.sh clang libclang-rt-14-dev
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target fuzzers

test-fuzz: build-fuzz
	scripts/fuzz.sh build-fuzz $(FUZZ_SMOKE_SECONDS)

fuzz: build-fuzz
	scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS)

test: test-normal test-asan test-fuzz

# The demo needs the programs only (target programs), not the tests and benchmarks.
demo: configure
	cmake --build build -j $(JOBS) --target programs
	scripts/demo.sh build/bin

install: configure
	cmake --build build -j $(JOBS) --target programs man_pages
	cmake --install build --prefix $(PREFIX)

# The benchmark scripts time whole runs with GNU time (/usr/bin/time, Debian package time).
bench: build
	@scripts/install-deps.sh time
	cmake --build build -j $(JOBS) --target benchmarks
	scripts/run-benchmarks.sh build

# Debian's matplotlib belongs to the system's Python, so the scripts run with /usr/bin/python3.
# EVALUATE_PARTS=classification, assignment or peaks (or several) runs those parts only;
# EVALUATE_ARGS, ASSIGNMENT_ARGS and PEAKS_ARGS pass options to the three scripts.
EVALUATE_PARTS ?= classification assignment peaks
EVALUATE_ARGS ?=
ASSIGNMENT_ARGS ?=
PEAKS_ARGS ?=
evaluate: build
	@scripts/install-deps.sh python3 python3-matplotlib
	$(if $(filter classification,$(EVALUATE_PARTS)),/usr/bin/python3 scripts/evaluate.py $(EVALUATE_ARGS))
	$(if $(filter assignment,$(EVALUATE_PARTS)),/usr/bin/python3 scripts/evaluate_assignment.py $(ASSIGNMENT_ARGS))
	$(if $(filter peaks,$(EVALUATE_PARTS)),/usr/bin/python3 scripts/evaluate_peaks.py $(PEAKS_ARGS))

# The shipped statistics (data/statistics/README.md); fails when ../shared/bmrb is absent.
statistics: configure
	cmake --build build -j $(JOBS) --target shifttally
	scripts/make-statistics.sh build/bin

format:
	@scripts/install-deps.sh clang-format
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

check-format:
	@scripts/install-deps.sh clang-format
	scripts/check-format.sh

clean:
	rm -rf build build-asan build-fuzz
