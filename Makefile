# Every target first installs the Debian packages that it lacks.

BUILD_PACKAGES := g++ cmake ninja-build openjdk-17-jdk libx11-dev
TEST_PACKAGES  := libgtest-dev junit5 xvfb clang libclang-rt-dev
LINT_PACKAGES  := clang-format clang-tidy
CROSS_PACKAGES := g++-mingw-w64-i686-win32 cmake ninja-build openjdk-17-jdk
BENCH_PACKAGES := pkgconf libpixman-1-dev libsdl2-dev libosmesa6-dev fonts-dejavu-core

# $(call build,<preset>,<its directory>,<targets>)
build = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build $(2) --target $(3)

FUZZ_SECONDS := 1200
FUZZ_JOBS    := $(shell nproc)
FUZZ_CORPUS  := build/corpus

.PHONY: all windows test test-windows fuzz fuzz-coverage demo bench bench-build docs lint format clean

all:
	@scripts/need $(BUILD_PACKAGES)
	@$(call build,default,build,nuvo)

windows:
	@scripts/need $(CROSS_PACKAGES)
	@$(call build,windows,build/windows,nuvo)

test:
	@scripts/need $(BUILD_PACKAGES) $(TEST_PACKAGES)
	@$(call build,default,build,tests)
	@$(call build,sanitize,build/sanitize,tests)
	@ctest --test-dir build --output-on-failure --parallel 4
	@ctest --test-dir build/sanitize --output-on-failure --parallel 4

test-windows:
	@scripts/need $(BUILD_PACKAGES) $(CROSS_PACKAGES) wine32:i386
	@$(call build,default,build,host)
	@$(call build,windows,build/windows,host)
	@tests/windows/run

# Stops at the first failure and leaves its input in build/fuzz. To see the calls in it:
#     NUVO_TRACE=1 build/fuzz/tests/fuzz/fuzzer build/fuzz/crash-...
fuzz:
	@scripts/need $(BUILD_PACKAGES) $(TEST_PACKAGES) llvm
	@$(call build,fuzz,build/fuzz,fuzzer)
	@mkdir -p $(FUZZ_CORPUS)
	@build/fuzz/tests/fuzz/fuzzer -fork=$(FUZZ_JOBS) -max_total_time=$(FUZZ_SECONDS) -max_len=512 \
	    -len_control=0 -timeout=30 -ignore_timeouts=0 -ignore_ooms=0 -print_funcs=0 \
	    -artifact_prefix=build/fuzz/ $(FUZZ_CORPUS)

# Which lines of the library the fuzzer's corpus reaches.
COVERED := build/coverage/tests/fuzz/fuzzer -instr-profile=build/coverage/corpus.profdata \
           -compilation-dir=. -ignore-filename-regex=^/
fuzz-coverage:
	@scripts/need $(BUILD_PACKAGES) $(TEST_PACKAGES) llvm
	@$(call build,coverage,build/coverage,fuzzer)
	@LLVM_PROFILE_FILE=build/coverage/corpus.profraw build/coverage/tests/fuzz/fuzzer -runs=0 \
	    -verbosity=0 $(FUZZ_CORPUS)
	@llvm-profdata merge -o build/coverage/corpus.profdata build/coverage/corpus.profraw
	@llvm-cov report $(COVERED)
	@llvm-cov show -format=html -output-dir=build/coverage/html $(COVERED)
	@echo "Line by line: build/coverage/html/index.html"

demo:
	@scripts/need $(BUILD_PACKAGES)
	@$(call build,default,build,nuvo example)
	@java -Djava.library.path=build -cp build/nuvo.jar:build/example.jar Demo build/demo.png

# ROWS=<regular expression> runs only the rows whose names it matches.
bench: bench-build
	@scripts/bench '$(ROWS)'

bench-build:
	@scripts/need $(BUILD_PACKAGES) $(BENCH_PACKAGES)
	@$(call build,default,build,bench)

docs:
	@scripts/need openjdk-17-jdk
	@javadoc -quiet -Xdoclint:all -Xwerror -package -windowtitle nuvo -d build/docs java/*.java
	@echo "The Javadoc is in build/docs/index.html."

lint:
	@scripts/need $(BUILD_PACKAGES) $(TEST_PACKAGES) $(LINT_PACKAGES) $(CROSS_PACKAGES)
	@$(call build,sanitize,build/sanitize,nuvo_classes)
	@scripts/lint

format:
	@scripts/need $(LINT_PACKAGES)
	@scripts/format -i

clean:
	rm -rf build
