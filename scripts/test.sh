#!/usr/bin/env bash
# Installs what is missing, builds, and runs all tests: in the normal build, once more
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the core's suites compiled
# to WebAssembly under node.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# The core in WebAssembly first: its page module also serves the browser test of the
# native suite.
source scripts/emscripten.sh
emscripten_konfigurieren build-wasm
cmake --build build-wasm --parallel
export KIVORA_WEB_BUILD=$PWD/build-wasm

scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel 2

scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DKIVORA_SANITIZE=ON -DKIVORA_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure --parallel 2

# The core's suites in WebAssembly, under node.
ctest --test-dir build-wasm --output-on-failure --parallel 2
