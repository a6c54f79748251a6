#!/usr/bin/env bash
# The browser version: installs what is missing, builds the core with emscripten into
# build-web/, assembles the static site in build-web/site/ and serves it at
# http://127.0.0.1:8080/.
#
#   scripts/web.sh               build, then serve until Ctrl+C
#   scripts/web.sh --build-only  only build the site
#   scripts/web.sh --bench       build, then measure the page in headless Chromium
#   scripts/web.sh --bench --steps  … only the track-bar steps (unthrottled and throttled)
set -euo pipefail
cd "$(dirname "$0")/.."

modus=dienen
case "${1:-}" in
    "") ;;
    --build-only) modus=bauen ;;
    --bench) modus=messen ;;
    -h|--help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "unknown option: $1 (use --build-only or --bench)" >&2; exit 2 ;;
esac

scripts/install-deps.sh emscripten node-acorn cmake ninja-build fonts-liberation2 chromium \
    fonttools python3-brotli imagemagick

# KIVORA_WEB_BUILD names another emscripten build folder to take the module from (the
# test command's build-wasm/, so that the core is compiled once); the site always goes
# to build-web/site/.
source scripts/emscripten.sh
bau=${KIVORA_WEB_BUILD:-build-web}
emscripten_konfigurieren "$bau" -DKIVORA_TESTS=OFF -DKIVORA_BENCH=OFF
nice cmake --build "$bau" --target kivora2-web --parallel 2

# The site: nothing but files (the page, the core, the font subsets, the manifest and
# its icons, the service worker with the build's content hash).
site=build-web/site
# Debian's python, which has Debian's fonttools (not one a version manager put first).
/usr/bin/python3 scripts/site.py bauen "$bau/web" "$site"

tests_web=tests/web
npm_pakete() {
    if [ ! -d "$tests_web/node_modules/puppeteer-core" ]; then
        (cd "$tests_web" && npm ci --no-audit --no-fund --loglevel=error)
    fi
}

case "$modus" in
    bauen) ;;
    messen)
        npm_pakete
        node "$tests_web/bench.mjs" "$site" "${@:2}"
        ;;
    dienen)
        exec node "$tests_web/server.mjs" "$site" 8080
        ;;
esac
