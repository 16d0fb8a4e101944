# The README's commands. Each one installs what is missing (Debian), configures, builds and runs.
#   make demo   - the whole pipeline on the project's own example data
#   make test   - every test, in the normal and in the sanitizer build
#   make bench  - the benchmarks (figures in bench/README.md)
#   make evaluate - accuracy on the real BMRB entries: classification (docs/accuracy.md) and
#                   sequential assignment (docs/assignment.md); EVALUATE_PARTS picks one
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build build-asan test test-normal test-asan demo bench evaluate clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON
	cmake --build build-asan -j $(JOBS)

test-normal: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

test-asan: build-asan
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

test: test-normal test-asan

demo: build
	scripts/demo.sh build/bin

# The benchmark scripts time whole runs with GNU time (/usr/bin/time, Debian package time).
bench: build
	@scripts/install-deps.sh time
	cmake --build build -j $(JOBS) --target benchmarks
	scripts/run-benchmarks.sh build

# Debian's matplotlib belongs to the system's Python, so the scripts run with /usr/bin/python3.
# EVALUATE_PARTS=classification or EVALUATE_PARTS=assignment runs one part only; EVALUATE_ARGS
# and ASSIGNMENT_ARGS pass options to the two scripts.
EVALUATE_PARTS ?= classification assignment
EVALUATE_ARGS ?=
ASSIGNMENT_ARGS ?=
evaluate: build
	@scripts/install-deps.sh python3 python3-matplotlib
	$(if $(filter classification,$(EVALUATE_PARTS)),/usr/bin/python3 scripts/evaluate.py $(EVALUATE_ARGS))
	$(if $(filter assignment,$(EVALUATE_PARTS)),/usr/bin/python3 scripts/evaluate_assignment.py $(ASSIGNMENT_ARGS))

clean:
	rm -rf build build-asan
