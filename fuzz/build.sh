#!/usr/bin/env bash
# Builds a fuzz target with clang into fuzz-build/ and runs it for a while:
#   fuzz/build.sh [seconds] [target]     (targets: fuzz_number_text, fuzz_transform)
set -euo pipefail
cd "$(dirname "$0")/.."
target="${2:-fuzz_number_text}"
cmake -S . -B fuzz-build -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DZQ_BUILD_FUZZ=ON \
  -DZQ_BUILD_TESTS=OFF -DZQ_BUILD_BENCH=OFF >/dev/null
cmake --build fuzz-build --target "$target"
fuzz-build/bin/"$target" -max_total_time="${1:-60}" -timeout=5
