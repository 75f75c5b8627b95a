# Sourced by the scripts that need an X display of their own: starts Xvfb on a free display
# number (Xvfb picks it itself with -displayfd, so several runs on one machine never race for
# the same one), exports DISPLAY and stops the server when the calling script exits.
virtual_display_pid=""

start_virtual_display() {
    local displayfile
    displayfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
    virtual_display_pid=$!
    for _ in $(seq 100); do
        [[ -s "$displayfile" ]] && break
        kill -0 "$virtual_display_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; return 1; }
        sleep 0.1
    done
    [[ -s "$displayfile" ]] || { echo "Xvfb gave no display" >&2; return 1; }
    export DISPLAY=":$(head -n 1 "$displayfile")"
    rm -f "$displayfile"
}

stop_virtual_display() {
    [[ -n "$virtual_display_pid" ]] || return 0
    kill "$virtual_display_pid" 2>/dev/null
    wait "$virtual_display_pid" 2>/dev/null || true
}
