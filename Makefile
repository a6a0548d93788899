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

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The golden and refused jobs through a job runner built with the undefined-behaviour sanitizer
# (its own build folder, build-ubsan; any report fails the job).
ubsan: deps
	@cmake --preset ubsan >/dev/null
	@cmake --build --preset ubsan -j $(JOBS)
	ctest --preset ubsan -j $(JOBS)

clean:
	rm -rf $(BUILD) build-ubsan
