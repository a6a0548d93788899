# The two commands: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test ubsan clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/ZQCNCGen && ./ZQCNCGen

# Every test, then the golden and refused jobs once more under the sanitizer (CI runs this).
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory ubsan

# The golden, refused and mutated jobs through a job runner built with the address and undefined-behaviour sanitizers
# (its own build folder, build-ubsan; any report fails the job). The preset names float-to-integer
# conversions besides "undefined", which leaves them out with GCC. A clean build of it takes a few
# minutes on eight cores, so `make test` runs it too.
ubsan: deps
	@cmake --preset ubsan >/dev/null
	@cmake --build --preset ubsan -j $(JOBS)
	ctest --preset ubsan -j $(JOBS)

clean:
	rm -rf $(BUILD) build-ubsan
