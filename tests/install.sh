#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
for f in bin/kivora2 bin/kivora2-render share/applications/kivora2.desktop share/icons/hicolor/32x32/apps/kivora2.png; do
    [ -e "$prefix/$f" ] || { echo "FAIL: $f not installed" >&2; exit 1; }
done
[ -x "$prefix/bin/kivora2" ] || { echo "FAIL: kivora2 not executable" >&2; exit 1; }
desktop-file-validate "$prefix/share/applications/kivora2.desktop"
[ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/32x32/apps/kivora2.png")" = 32x32 ] || { echo "FAIL: icon size" >&2; exit 1; }
QT_QPA_PLATFORM=offscreen "$prefix/bin/kivora2-render" --output "$prefix/probe.png"
[ -s "$prefix/probe.png" ] || { echo "FAIL: installed renderer wrote nothing" >&2; exit 1; }
echo "1 passed, 0 failed"
