# Zelora-Q: build, run and test. Each target first installs what is missing.
SHELL := /bin/bash
BUILD := build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60

.PHONY: all deps build build-asan build-clang run run-ext run-gross test bench fuzz clean

all: build

# Build tools and test libraries, installed with apt-get when missing.
deps:
	@bash tools/install-deps.sh

$(BUILD)/release/build.ninja:
	cmake -S . -B $(BUILD)/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZQ_WERROR=ON

$(BUILD)/asan/build.ninja:
	cmake -S . -B $(BUILD)/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZQ_SANITIZE=ON -DZQ_WERROR=ON

build: deps $(BUILD)/release/build.ninja
	cmake --build $(BUILD)/release -j $(JOBS)

build-asan: deps $(BUILD)/asan/build.ninja
	cmake --build $(BUILD)/asan -j $(JOBS)

# The programs once more with clang++, optimised, so that a clang break shows.
$(BUILD)/clang/build.ninja:
	CXX=clang++ cmake -S . -B $(BUILD)/clang -G Ninja -DCMAKE_BUILD_TYPE=Release -DZQ_TESTS=OFF -DZQ_WERROR=ON

build-clang: deps $(BUILD)/clang/build.ninja
	cmake --build $(BUILD)/clang -j $(JOBS)

# The sample data in build/demo, then the program on it.
run: build
	@bash tools/demo.sh $(BUILD)/release/zelora-q std

run-ext: build
	@bash tools/demo.sh $(BUILD)/release/zelora-q-ext ext

run-gross: build
	@bash tools/demo.sh $(BUILD)/release/zelora-q-gross gross

test: build build-asan build-clang
	cd $(BUILD)/release && ctest --output-on-failure -j $(JOBS)
	cd $(BUILD)/asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Side by side with PSPP (installed by the script when missing) and cat/awk.
bench: build
	bash tools/bench-vs-pspp.sh $(BUILD)/release

# Every fuzz target for FUZZ_SECONDS each (default 60), with clang in build/fuzz;
# what they find goes into tests/fuzz/corpus.
fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash tools/fuzz.sh

clean:
	rm -rf $(BUILD)
