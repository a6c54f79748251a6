#!/usr/bin/env bash
# Installs what building, running and testing KIVORA_2 needs on Debian 12, and only
# what is missing; given package names, only those (and Node.js with npm). Needs root
# (or sudo) when something has to be installed.
set -euo pipefail

pakete=(
    g++ cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-svg-dev qt6-translations-l10n libxcb1-dev libgif-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 fonts-dejavu-core fonttools python3-brotli
    xvfb xauth xdotool x11-utils imagemagick
    dbus at-spi2-core python3-pyatspi
    desktop-file-utils
    emscripten node-acorn googletest
    chromium chromium-l10n firefox-esr
    orca dbus-x11 locales
    webkit2gtk-driver libwebkit2gtk-4.1-0
)
[ $# -gt 0 ] && pakete=("$@")

fehlend=()
for p in "${pakete[@]}"; do
    if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
        fehlend+=("$p")
    fi
done
# Node.js and npm may come from elsewhere than Debian; only when missing, take Debian's.
command -v node > /dev/null || fehlend+=(nodejs)
command -v npm > /dev/null || fehlend+=(npm)
[ ${#fehlend[@]} -eq 0 ] && exit 0

als_root=()
if [ "$(id -u)" -ne 0 ]; then
    als_root=(sudo)
fi
echo "Installing: ${fehlend[*]}"
"${als_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
