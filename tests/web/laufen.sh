#!/usr/bin/env bash
# The browser tests: builds the site (scripts/web.sh --build-only installs what is
# missing), installs the test driver from the lock file, and runs the tests in headless
# Chromium (firefox.test.mjs: in headless Firefox, firefox-esr) with node's test runner.
#
#   tests/web/laufen.sh RENDERER [FILE …]   builds, then runs the files (all without any)
#   tests/web/laufen.sh --nur-bauen          builds the site and installs the driver
#   tests/web/laufen.sh --gebaut RENDERER FILE …
#                                            runs the files on the site as it was built
# RENDERER: the native kivora2-render to compare with. ctest builds once and runs each file
# as a test of its own, so that the files share the machine's cores with the other tests.
set -euo pipefail
cd "$(dirname "$0")/../.."

bauen() {
    scripts/web.sh --build-only
    if [ ! -d tests/web/node_modules/puppeteer-core ]; then
        (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
    fi
}

if [ "${1:-}" = --nur-bauen ]; then
    bauen
    exit 0
fi
gebaut=false
if [ "${1:-}" = --gebaut ]; then
    gebaut=true
    shift
fi
if [ $# -lt 1 ] || [ ! -x "$1" ]; then
    echo "usage: $0 [--gebaut] PATH/TO/kivora2-render [FILE …] | $0 --nur-bauen" >&2
    exit 2
fi
renderer=$(realpath "$1")
shift
dateien=("$@")
[ ${#dateien[@]} -gt 0 ] || dateien=(tests/web/*.test.mjs)
"$gebaut" || bauen
export KIVORA_SITE=$PWD/build-web/site KIVORA_RENDER=$renderer
exec node --test "${dateien[@]}"
