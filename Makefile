# Everything a fresh Debian 12 machine needs, in two commands: `make run` and `make test`.
# Each target first installs what it needs and is missing (scripts/install-deps.sh).
BUILD_DIR ?= build
ASAN_DIR  ?= build-asan
FUZZ_DIR  ?= build-fuzz
BENCH_DIR ?= build-bench
JOBS      ?= $(shell nproc)
CMAKE_GEN := -G Ninja
DEPS      := ./scripts/install-deps.sh

.PHONY: all deps build run test asan-test fuzz bench bench-build clean

all: build

# Everything every target needs.
deps:
	@$(DEPS) all

define configure
	cmake -S . -B $(BUILD_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo
endef

# Everything: the program, its files and the tests.
define build_all
	$(configure)
	cmake --build $(BUILD_DIR) -j $(JOBS)
endef

build:
	@$(DEPS) build
	$(build_all)

# Only the program and the files it reads at run time (the CMake target `program`).
run:
	@$(DEPS) run
	$(configure)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target program
	cd $(BUILD_DIR) && ./cardwright

test:
	@$(DEPS) test
	$(build_all)
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
asan-test:
	@$(DEPS) asan-test
	CC=clang CXX=clang++ cmake -S . -B $(ASAN_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCARDWRIGHT_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS each.
FUZZ_SECONDS ?= 60
fuzz:
	@$(DEPS) fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARDWRIGHT_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	./fuzz/run-all.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The benchmarks, built; `make bench` also runs them.
bench-build:
	@$(DEPS) bench
	cmake -S . -B $(BENCH_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DCARDWRIGHT_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)

bench: bench-build
	./bench/run-all.sh $(BENCH_DIR)

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(BENCH_DIR)
