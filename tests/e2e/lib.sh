# shellcheck shell=bash
# Shared helpers of the end-to-end tests, sourced by each test script: a
# private X server, an optional session bus with the accessibility bus, a
# scratch folder holding a copy of the program (its Trelvino.ini lands
# beside it), pass/fail bookkeeping, and a cleanup that stops everything
# these helpers started, and nothing else.

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
e2e_out="$e2e_dir/out"
e2e_tmp=""
e2e_pids=()
e2e_passed=0
e2e_failed=0

e2e_log() { printf '[%s] %s\n' "${e2e_name:-e2e}" "$*" >&2; }

# Whether a process still runs. An ended daemon whose parent is gone may
# stay a zombie here (nothing reaps orphans), so a zombie counts as ended.
e2e_alive() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [[ -n "$state" && "$state" != Z* ]]
}

# The process and all its descendants, parents first.
e2e_tree() {
    local pid=$1 child
    echo "$pid"
    for child in $(ps -o pid= --ppid "$pid" 2>/dev/null); do
        e2e_tree "$child"
    done
}

# Stops one recorded process together with what it started in turn (the
# accessibility bus launcher starts its own bus): TERM, KILL after 2 s.
e2e_stop() {
    local all pid i running
    mapfile -t all < <(e2e_tree "$1")
    kill -TERM "${all[@]}" 2>/dev/null
    for ((i = 0; i < 40; i++)); do
        running=0
        for pid in "${all[@]}"; do e2e_alive "$pid" && running=1; done
        ((running)) || break
        sleep 0.05
    done
    for pid in "${all[@]}"; do
        e2e_alive "$pid" && kill -KILL "$pid" 2>/dev/null
    done
    return 0
}

# Stops everything these helpers started, the last started first, so that
# the X server goes last and nobody complains of a lost display.
e2e_stop_all() {
    local i
    for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
        e2e_stop "${e2e_pids[i]}"
    done
    # Reap our own children; the daemons are not ours to wait for.
    wait 2>/dev/null
    e2e_pids=()
}

e2e_cleanup() {
    e2e_stop_all
    [[ -n "$e2e_tmp" && -d "$e2e_tmp" ]] && rm -rf "$e2e_tmp"
    e2e_tmp=""
}

# Starts a background command and records it for the cleanup. Each runs in
# its own session so that a terminal's Ctrl+C reaches only this script.
e2e_spawn() {
    setsid "$@" &
    e2e_pids+=("$!")
}

# Sets up the scratch folder and a clean environment: nothing of the
# caller's desktop, printer choice or Qt settings leaks in.
e2e_init() {
    e2e_name=$1
    e2e_tmp=$(mktemp -d "${TMPDIR:-/tmp}/trelvino-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
    export XDG_RUNTIME_DIR="$e2e_tmp/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    export HOME="$e2e_tmp/home"
    mkdir -p "$HOME"
    export XDG_CONFIG_HOME="$HOME/.config"
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    unset LPDEST PRINTER QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
    export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
    mkdir -p "$e2e_out"
}

# Starts Xvfb on a display it picks itself and exports DISPLAY. It must not
# reset when its last client leaves: during a reset it refuses connections,
# and between two short-lived clients (xdotool, the benchmark's starts)
# there is often nobody connected.
e2e_start_xvfb() {
    local numfile="$e2e_tmp/display" i
    : >"$numfile"
    e2e_spawn Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$numfile" 2>"$e2e_tmp/xvfb.log"
    for ((i = 0; i < 200; i++)); do
        [[ -s "$numfile" ]] && break
        sleep 0.025
    done
    if [[ ! -s "$numfile" ]]; then
        e2e_log "Xvfb did not start:"; cat "$e2e_tmp/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(tr -d '[:space:]' <"$numfile")"
    export DISPLAY
    xdpyinfo >/dev/null 2>&1 || { e2e_log "display $DISPLAY does not answer"; return 1; }
}

# Starts a session bus and the accessibility bus launcher, and makes Qt
# export its accessibility tree to it.
e2e_start_buses() {
    local out
    out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 \
        2>>"$e2e_tmp/buses.log") || return 1
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$out")
    export DBUS_SESSION_BUS_ADDRESS
    e2e_pids+=("$(sed -n 2p <<<"$out")")
    e2e_spawn /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 \
        >>"$e2e_tmp/buses.log" 2>&1
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    # Ready once the launcher answers with the accessibility bus address.
    local i
    for ((i = 0; i < 100; i++)); do
        if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.05
    done
    e2e_log "the accessibility bus did not start"
    return 1
}

# Copies the program into a fresh folder (its settings file is kept beside
# the executable) and prints that copy's path.
e2e_scratch_copy() {
    local binary=$1 folder="$e2e_tmp/app"
    mkdir -p "$folder"
    cp "$binary" "$folder/"
    echo "$folder/$(basename "$binary")"
}

# Starts the program (from its own folder) and waits for its main window;
# sets e2e_app_pid and e2e_wid.
e2e_start_app() {
    local program=$1 title=$2
    (cd "$(dirname "$program")" && exec "$program") \
        >"$e2e_tmp/app.out" 2>"$e2e_tmp/app.err" &
    e2e_app_pid=$!
    e2e_pids+=("$e2e_app_pid")
    e2e_wid=""
    e2e_wid=$(timeout 10 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n1)
    if [[ -z "$e2e_wid" ]]; then
        e2e_log "no window \"$title\" within 10 s; program output:"
        cat "$e2e_tmp/app.out" "$e2e_tmp/app.err" >&2
        return 1
    fi
}

# Gives the window the keyboard focus (there is no window manager to do it).
e2e_focus() {
    timeout 5 xdotool windowfocus --sync "$1"
}

# Saves a picture of a window under tests/e2e/out/ and prints its path.
e2e_screenshot() {
    local wid=$1 name=$2 file="$e2e_out/$2.png"
    import -window "$wid" "$file" 2>"$e2e_tmp/import.err" || {
        e2e_log "screenshot $name failed:"; cat "$e2e_tmp/import.err" >&2; return 1; }
    echo "$file"
}

# Records one check: e2e_check "what" command...
e2e_check() {
    local what=$1; shift
    if "$@"; then
        e2e_passed=$((e2e_passed + 1))
        e2e_log "PASS $what"
    else
        e2e_failed=$((e2e_failed + 1))
        e2e_log "FAIL $what"
    fi
}

# Prints the summary and returns the exit status of the test.
e2e_finish() {
    echo "$e2e_name: $e2e_passed passed, $e2e_failed failed"
    ((e2e_failed == 0 && e2e_passed > 0))
}

# The accessibility tree of the program (see a11y_dump.py) into a file.
e2e_a11y_dump() {
    /usr/bin/python3 "$e2e_dir/a11y_dump.py" "$1" 5 >"$2" 2>"$e2e_tmp/a11y.err" || {
        e2e_log "accessibility tree unavailable:"; cat "$e2e_tmp/a11y.err" >&2; return 1; }
}

# From a tree dump: the shown text of the label that follows the label
# with the given caption (a result label sits right after its caption).
e2e_label_after() {
    awk -F'\t' -v caption="$1" '
        found && $2 == "label" { print $3; exit }
        $2 == "label" && $3 == caption { found = 1 }' "$2"
}

# From a tree dump: the text of the edit field with the given description.
e2e_field_text() {
    awk -F'\t' -v description="$1" '$2 == "text" && $4 == description { print $5; exit }' "$2"
}

# Polls until a command prints the expected text (up to 3 s); prints what
# it printed last.
e2e_poll() {
    local expected=$1 got i; shift
    for ((i = 0; i < 30; i++)); do
        got=$("$@")
        [[ "$got" == "$expected" ]] && break
        sleep 0.1
    done
    echo "$got"
}

# Compares and explains a mismatch: e2e_equal expected actual
e2e_equal() {
    [[ "$1" == "$2" ]] && return 0
    e2e_log "  expected \"$1\", got \"$2\""
    return 1
}
