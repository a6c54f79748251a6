#!/usr/bin/env bash
# Measures the redraw: kivora2-bench (the window's redraw against a clear of the same
# surface, Google Benchmark; its options pass through), then the core's redraw alone
# natively and in WebAssembly under node, and prints
#
#     worst redraw wasm / native: R
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
build/kivora2-bench "$@"

source scripts/emscripten.sh
emscripten_konfigurieren build-wasm
cmake --build build-wasm --target kivora2-kern-bench --parallel
nativ=$(build/kivora2-kern-bench | tail -n 1 | awk '{print $3}')
wasm=$(node --no-experimental-fetch build-wasm/kivora2-kern-bench.js | tail -n 1 | awk '{print $3}')
echo "worst redraw native: $nativ ms, wasm: $wasm ms"
awk -v w="$wasm" -v n="$nativ" 'BEGIN { printf "worst redraw wasm / native: %.1f\n", w / n }'
