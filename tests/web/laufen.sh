#!/usr/bin/env bash
# The browser tests: builds the site (scripts/web.sh --build-only installs what is
# missing), installs the test driver from the lock file, and runs the tests in headless
# Chromium with node's test runner.
#
#   tests/web/laufen.sh RENDERER     RENDERER: the native kivora2-render to compare with
set -euo pipefail
if [ $# -ne 1 ] || [ ! -x "$1" ]; then
    echo "usage: $0 PATH/TO/kivora2-render" >&2
    exit 2
fi
renderer=$(realpath "$1")
cd "$(dirname "$0")/../.."

scripts/web.sh --build-only
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
export KIVORA_SITE=$PWD/build-web/site KIVORA_RENDER=$renderer
exec node --test tests/web/seite.test.mjs tests/web/site.test.mjs tests/web/adresse.test.mjs tests/web/beruehrung.test.mjs \
    tests/web/vorhersage.test.mjs
