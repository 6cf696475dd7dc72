# Environment shared by scripts/run and scripts/test (sourced, not run).
# ccache finds the objects of another checkout of the same sources.
CCACHE_BASEDIR=$(pwd)
export CCACHE_BASEDIR
# Debug info names the build folder; without this every checkout misses the cache.
export CCACHE_NOHASHDIR=1
# Qt WebEngine refuses to start as root without its sandbox switched off.
if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -w "${XDG_RUNTIME_DIR:-/nonexistent}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d /tmp/zindor-runtime-XXXXXX)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
fi

# Starts Xvfb on a free display and exports DISPLAY; the server ends with the script.
start_xvfb() {
    local n=99
    while [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ]; do n=$((n + 1)); done
    Xvfb ":${n}" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    trap 'kill ${XVFB_PID} 2>/dev/null || true' EXIT
    export DISPLAY=":${n}"
    for _ in $(seq 50); do
        xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb did not start on $DISPLAY" >&2
    return 1
}
