#!/usr/bin/env bash
# Configures and builds into build/ (or the directory given as $1, with further
# CMake arguments after it).
set -euo pipefail
cd "$(dirname "$0")/.."
verzeichnis=${1:-build}
shift || true
cmake -S . -B "$verzeichnis" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > /dev/null
cmake --build "$verzeichnis" --parallel
