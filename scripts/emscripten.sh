# Sourced (not run) by the scripts that build the core with emscripten: test.sh, web.sh
# and bench.sh configure their build folders here, one way.
#
# emcc's JavaScript optimizer needs Debian's acorn, which this machine's node does not
# find by itself; Node 20 refuses the emulator option that emcmake would set, so the
# tests' emulator is node without it.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# emscripten_konfigurieren DIR [CMAKE OPTIONS...]: makes DIR an emscripten build of this
# tree (Release) unless it is one already; a folder that exists keeps its options, so
# that the page's build can take its module from the test command's folder.
emscripten_konfigurieren() {
    local verzeichnis=$1
    shift
    if [ ! -f "$verzeichnis/CMakeCache.txt" ]; then
        emcmake cmake -S . -B "$verzeichnis" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_CROSSCOMPILING_EMULATOR="/usr/bin/node;--no-experimental-fetch" "$@" > /dev/null
    fi
}
