#!/usr/bin/env bash
# Builds the fuzz targets with clang into fuzz-build/ and runs one for a minute:
#   fuzz/build.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B fuzz-build -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DZQ_BUILD_FUZZ=ON \
  -DZQ_BUILD_TESTS=OFF -DZQ_BUILD_BENCH=OFF >/dev/null
cmake --build fuzz-build --target fuzz_number_text
fuzz-build/bin/fuzz_number_text -max_total_time="${1:-60}"
