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
e2e_wm_pid=""
e2e_passed=0
e2e_failed=0

# The program's version and its desktop entry's name, from the one place
# that holds them (the top-level CMakeLists.txt), and the main window's
# title, which carries the version.
e2e_version=$(sed -n 's/^project(Trelvino VERSION \([0-9][0-9.]*\)[ )].*/\1/p' \
    "$e2e_dir/../../CMakeLists.txt")
e2e_app_id=$(sed -n 's/^set(TRELVINO_APP_ID \([^ )]*\))$/\1/p' "$e2e_dir/../../CMakeLists.txt")
# shellcheck disable=SC2034 # for the scripts that source this file
e2e_title="Trelvino v$e2e_version"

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

# TRELVINO_E2E_KEEP=1 keeps the scratch folder (logs, trees, PDFs).
e2e_cleanup() {
    e2e_stop_all
    if [[ ${TRELVINO_E2E_KEEP:-0} == 1 && -n "$e2e_tmp" ]]; then
        e2e_log "kept $e2e_tmp"
    elif [[ -n "$e2e_tmp" && -d "$e2e_tmp" ]]; then
        rm -rf "$e2e_tmp"
    fi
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
    [[ -n $e2e_version && -n $e2e_app_id ]] ||
        { e2e_log "no version or desktop entry name in CMakeLists.txt"; exit 1; }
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
    # German texts whatever a script's LANG says (LANGUAGE comes first in
    # the program's choice); a script that tests another language sets it.
    export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=de
    mkdir -p "$e2e_out"
}

# Starts Xvfb on a display it picks itself and exports DISPLAY. It must not
# reset when its last client leaves: during a reset it refuses connections,
# and between two short-lived clients (xdotool, the benchmark's starts)
# there is often nobody connected. The screen is 1280 x 1024 unless the
# script sets e2e_screen_size (WIDTHxHEIGHTxDEPTH) before.
e2e_start_xvfb() {
    local numfile="$e2e_tmp/display" i
    : >"$numfile"
    e2e_spawn Xvfb -displayfd 3 -screen 0 "${e2e_screen_size:-1280x1024x24}" -nolisten tcp -noreset \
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

# Starts the window manager openbox on the display (recorded by its PID like
# the X server, stopped before it) and waits until it manages the screen.
# Its own configuration: nothing of the caller's desktop.
e2e_start_openbox() {
    e2e_spawn_wm openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml
}

# Starts a window manager (its command and arguments), records its PID and
# waits until it manages the screen; its output goes to NAME.log.
e2e_spawn_wm() {
    local i log="$e2e_tmp/$1.log"
    e2e_spawn "$@" >>"$log" 2>&1
    e2e_wm_pid=${e2e_pids[-1]}
    for ((i = 0; i < 100; i++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    e2e_log "$1 did not start:"; cat "$log" >&2
    return 1
}

# Stops the window manager started by e2e_start_openbox (by its PID); the
# program's windows stay where they are, unframed.
e2e_stop_openbox() {
    [[ -n "${e2e_wm_pid:-}" ]] || return 0
    e2e_stop "$e2e_wm_pid"
    local kept=() pid
    for pid in "${e2e_pids[@]}"; do [[ "$pid" == "$e2e_wm_pid" ]] || kept+=("$pid"); done
    e2e_pids=("${kept[@]}")
    e2e_wm_pid=""
}

# Starts the window manager xfwm4 (which reports a window's moves while the
# user drags it), recorded by its PID. It keeps its settings behind the
# session bus, which it gets started if there is none yet.
e2e_start_xfwm4() {
    [[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] || e2e_start_buses || return 1
    e2e_spawn_wm xfwm4 --compositor=off --sm-client-disable
}

# Starts the window manager that TRELVINO_E2E_WM names (openbox, xfwm4), or
# none for a bare X server (empty or "none").
e2e_start_wm() {
    case "${TRELVINO_E2E_WM:-none}" in
    none | "") return 0 ;;
    openbox) e2e_start_openbox ;;
    xfwm4) e2e_start_xfwm4 ;;
    *) e2e_log "unknown window manager \"$TRELVINO_E2E_WM\""; return 1 ;;
    esac
}

# The frame a window manager put around a window: "left right top bottom"
# from _NET_FRAME_EXTENTS, "0 0 0 0" while there is none (bare X server, or
# not framed yet).
e2e_frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
    echo "${extents:-0 0 0 0}"
}

# Waits (up to 3 s) until the window manager has framed a window; at once
# when no window manager runs.
e2e_wait_framed() {
    local i
    [[ -n "${e2e_wm_pid:-}" ]] || return 0
    for ((i = 0; i < 60; i++)); do
        [[ "$(e2e_frame_extents "$1")" != "0 0 0 0" ]] && return 0
        sleep 0.05
    done
    e2e_log "  window $1 got no frame"
    return 1
}

# The outer rectangle of a window, "x y width height": the client's place
# on the screen minus the frame's left and top, its size plus all four
# sides of the frame.
e2e_outer() {
    local x y w h l r t b
    read -r x y w h < <(xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }')
    read -r l r t b < <(e2e_frame_extents "$1")
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# Polls (up to 2 s) until a window's outer rectangle is the expected one;
# prints the last one seen. The window manager places in steps.
e2e_outer_is() {
    local wid=$1 expected=$2 got i
    for ((i = 0; i < 40; i++)); do
        got=$(e2e_outer "$wid")
        [[ "$got" == "$expected" ]] && break
        sleep 0.05
    done
    echo "$got"
}

# The shown windows of the program with a title, oldest first.
e2e_windows_named() {
    xdotool search --all --pid "$e2e_app_pid" --onlyvisible --name "^$1\$" 2>/dev/null
}

# Waits (up to 5 s) for a shown window of the program with the title other
# than the ones given; prints its id.
e2e_wait_window() {
    local title=$1 wid i; shift
    for ((i = 0; i < 100; i++)); do
        for wid in $(e2e_windows_named "$title"); do
            [[ " $* " == *" $wid "* ]] || { echo "$wid"; return 0; }
        done
        sleep 0.05
    done
    return 1
}

# Polls (up to TENTHS tenths of a second) until no shown window with the
# title is left but the program's main window (a box or progress window
# carrying the program's title has gone).
e2e_only_main_window() { # TITLE TENTHS
    local i others
    for ((i = 0; i < $2; i++)); do
        others=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$e2e_wid")
        [[ -z $others ]] && return 0
        sleep 0.1
    done
    return 1
}

# F1 on the main window; the help window, once framed, in $help and its
# outer size in $help_w and $help_h.
e2e_open_help() {
    e2e_focus "$e2e_wid" >/dev/null
    xdotool key F1
    help=$(e2e_wait_window "Hilfe zu Trelvino") || return 1
    e2e_wait_framed "$help"
    # shellcheck disable=SC2034 # for the caller
    read -r _ _ help_w help_h < <(e2e_outer "$help")
}

# The window a window is transient for (WM_TRANSIENT_FOR), as a decimal id;
# empty when none.
e2e_transient_for() {
    local id
    id=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # *//p')
    [[ -n "$id" ]] && echo $((id))
}

# The window manager's stacking order of its clients, bottom to top, as
# decimal ids.
e2e_stacking() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*# *//p' | tr -d ,); do
        echo $((id))
    done
}

# Whether window A stands above window B in the window manager's stacking.
e2e_stacked_above() {
    local id position=0 above=-1 below=-1
    for id in $(e2e_stacking); do
        [[ $id == "$1" ]] && above=$position
        [[ $id == "$2" ]] && below=$position
        position=$((position + 1))
    done
    ((above >= 0 && below >= 0 && above > below))
}

# The window's _NET_WM_STATE atoms, one line.
e2e_wm_state() {
    xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/.*= *//p'
}

# The active window as the window manager reports it, decimal.
e2e_active_window() {
    local id
    id=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# *//p')
    [[ -n "$id" ]] && echo $((id))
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

# Copies the program, with the printer module that lies beside it, into a
# fresh folder (its settings file is kept beside the executable) and prints
# that copy's path.
e2e_scratch_copy() {
    local binary=$1 folder="$e2e_tmp/app" module
    module="$(dirname "$binary")/trelvino-printer.so"
    mkdir -p "$folder"
    cp "$binary" "$folder/"
    [[ ! -e "$module" ]] || cp "$module" "$folder/"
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

# Waits up to 5 s for the program started by e2e_start_app to end; fails
# when it is still running or ended with a status other than 0.
e2e_app_ended() {
    local i status
    for ((i = 0; i < 50; i++)); do
        e2e_alive "$e2e_app_pid" || break
        sleep 0.1
    done
    e2e_alive "$e2e_app_pid" && { e2e_log "  still running 5 s later"; return 1; }
    wait "$e2e_app_pid"
    status=$?
    ((status == 0)) || { e2e_log "  exit status $status"; cat "$e2e_tmp/app.err" >&2; return 1; }
}

# Gives the window the keyboard focus: through the window manager when one
# runs, else directly (with no window manager nobody else would).
e2e_focus() {
    if [[ -n "${e2e_wm_pid:-}" ]]; then
        timeout 5 xdotool windowactivate --sync "$1"
    else
        timeout 5 xdotool windowfocus --sync "$1"
    fi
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

# Ends the test early when what the rest needs could not be set up: counts
# a failure, prints the summary and exits (the cleanup stops the rest).
e2e_abort() {
    e2e_log "FAIL $*"
    e2e_failed=$((e2e_failed + 1))
    e2e_finish
    exit 1
}

# The accessibility tree of the program (see a11y_dump.py) into a file:
# through the running reader when e2e_start_reader started one, else by a
# reader of its own.
e2e_a11y_dump() {
    if [[ -n "${e2e_reader_pid:-}" ]]; then
        local answer=""
        # Writing to a reader that has ended would end this script.
        e2e_alive "$e2e_reader_pid" || {
            e2e_log "the accessibility reader has ended:"; cat "$e2e_tmp/a11y.err" >&2; return 1; }
        echo "dump $2" >&"$e2e_reader_in"
        IFS= read -r -t 15 answer <&"$e2e_reader_out"
        [[ "$answer" == ok ]] && return 0
        e2e_log "accessibility tree unavailable: ${answer:-no answer in 15 s}"
        return 1
    fi
    /usr/bin/python3 "$e2e_dir/a11y_dump.py" "$1" 5 >"$2" 2>"$e2e_tmp/a11y.err" || {
        e2e_log "accessibility tree unavailable:"; cat "$e2e_tmp/a11y.err" >&2; return 1; }
}

# Starts one reader of the accessibility tree that answers every later
# e2e_a11y_dump: a new reader for each dump would spend most of its time
# starting up.
e2e_start_reader() {
    coproc e2e_reader { exec /usr/bin/python3 "$e2e_dir/a11y_dump.py" --serve "$1" 10 \
        2>>"$e2e_tmp/a11y.err"; }
    # The coprocess's descriptors vanish with it; keep copies.
    exec {e2e_reader_in}>&"${e2e_reader[1]}" {e2e_reader_out}<&"${e2e_reader[0]}"
    # shellcheck disable=SC2154 # coproc sets e2e_reader_PID
    e2e_reader_pid=$e2e_reader_PID
    e2e_pids+=("$e2e_reader_pid")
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
    awk -F'\t' -v description="$1" '$2 == "text" && $4 == description { print $6; exit }' "$2"
}

# From a tree dump: the text of the shown edit field with the given name.
e2e_field() {
    awk -F'\t' -v name="$1" '
        $2 == "text" && $3 == name && $5 ~ /(^|,)showing(,|$)/ { print $6; exit }' "$2"
}

# From a tree dump: the shown text (the name) of the label with the given
# description.
e2e_result() {
    awk -F'\t' -v description="$1" '$2 == "label" && $4 == description { print $3; exit }' "$2"
}

# From a tree dump: "role<TAB>name" of the control holding the keyboard
# focus (the current page tab always reports the focus too).
e2e_focused() {
    awk -F'\t' '$5 ~ /(^|,)focused(,|$)/ && $2 != "page tab" { print $2 "\t" $3; exit }' "$1"
}

# From a tree dump: the states of the first object with the given role and
# name within the object named GROUP (anywhere when GROUP is empty).
e2e_states() {
    awk -F'\t' -v role="$1" -v name="$2" -v group="$3" '
        inside && $1 <= depth { inside = 0 }
        group != "" && !inside && $3 == group { inside = 1; depth = $1; next }
        (group == "" || inside) && $2 == role && $3 == name { print $5; exit }' "$4"
}

# Whether a comma-separated state list holds a state.
e2e_has_state() {
    [[ ",$2," == *",$1,"* ]]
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

# Polls until a command prints the same twice in a row, 0.1 s apart, and
# other than UNLIKE when that is given (up to 3 s); prints what it printed
# last and fails when it did not settle.
e2e_settled() { # UNLIKE COMMAND...
    local unlike=$1 last="" got i; shift
    for ((i = 0; i < 30; i++)); do
        got=$("$@")
        ((i > 0)) && [[ $got == "$last" && ( -z $unlike || $got != "$unlike" ) ]] &&
            { echo "$got"; return 0; }
        last=$got
        sleep 0.1
    done
    echo "$got"
    return 1
}

# A checksum of a window's pixels (no time stamp in it, unlike a PNG's).
e2e_picture_sum() {
    import -window "$1" ppm:- 2>/dev/null | md5sum
}

# Waits (up to 3 s) until a window's picture holds still, and differs from
# the checksum BEFORE when that is given: the program has drawn what the
# last keys or clicks changed.
e2e_drawn_anew() { # WID [BEFORE]
    e2e_settled "${2:-}" e2e_picture_sum "$1" >/dev/null && return 0
    e2e_log "  window $1 was not drawn anew and still within 3 s"
    return 1
}

# Compares and explains a mismatch: e2e_equal expected actual
e2e_equal() {
    [[ "$1" == "$2" ]] && return 0
    e2e_log "  expected \"$1\", got \"$2\""
    return 1
}

# Keyboard work on the program's window: e2e_tree_file must name the file
# the helpers below dump the accessibility tree into.
e2e_tree_file=""

e2e_dump() {
    e2e_a11y_dump trelvino "$e2e_tree_file"
}

# Presses Tab until the shown object with this role and name holds the
# keyboard focus (at most 25 presses).
e2e_tab_to() {
    local role=$1 name=$2 i
    for ((i = 0; i <= 25; i++)); do
        e2e_dump || return 1
        [[ "$(e2e_focused "$e2e_tree_file")" == "$role"$'\t'"$name" ]] && return 0
        xdotool key Tab
    done
    e2e_log "  no $role \"$name\" reached by Tab; focus on: $(e2e_focused "$e2e_tree_file")"
    return 1
}

# Tabs to an edit field, replaces its text by typing and leaves it with the
# given key (Return, which the program's fields take as "next field", when
# none is given): e2e_type NAME TEXT [KEY]. The text is selected with
# Shift+Home: the number fields swallow control characters such as Ctrl+A.
e2e_type() {
    e2e_tab_to text "$1" || return 1
    xdotool key End shift+Home BackSpace
    xdotool type --delay 25 -- "$2"
    xdotool key "${3:-Return}"
}

# Dumps the tree until the label with the description shows the text (up
# to 3 s); the tree file then holds that moment for further reading.
e2e_wait_result() {
    local description=$1 expected=$2 got="" i
    for ((i = 0; i < 30; i++)); do
        e2e_dump || return 1
        got=$(e2e_result "$description" "$e2e_tree_file")
        [[ "$got" == "$expected" ]] && return 0
        sleep 0.1
    done
    e2e_log "  \"$description\" shows \"$got\", expected \"$expected\""
    return 1
}

# Checks shown field texts against a table of "NAME=TEXT" rows, one check
# each, read from the last dump.
e2e_fields_show() {
    local row
    for row in "$@"; do
        e2e_check "field \"${row%%=*}\" shows \"${row#*=}\"" \
            e2e_equal "${row#*=}" "$(e2e_field "${row%%=*}" "$e2e_tree_file")"
    done
}

# The X id of the root window, which takes the focus for a moment after a
# modal box so that the main window can be focused afresh.
e2e_root_window() {
    xwininfo -root | awk '/Window id:/ { print $4; exit }'
}

# From a tree dump: one line per shown object, "role<TAB>name<TAB>
# description<TAB>groups", groups being the names of the group boxes (role
# panel) around it, outermost first, trimmed and joined by "/".
e2e_index() {
    awk -F'\t' '
        function trim(s) { gsub(/^ +| +$/, "", s); return s }
        {
            depth = $1 + 0
            groups = ""
            for (d = 0; d < depth; d++)
                if (d in group && group[d] != "")
                    groups = groups (groups == "" ? "" : "/") group[d]
            print $2 "\t" $3 "\t" $4 "\t" groups
            group[depth] = ($2 == "panel") ? trim($3) : ""
            for (d in group) if (d + 0 > depth) delete group[d]
        }' "$1"
}

# Checks a table of controls against a tree dump, one check a row: each row
# "role|name|description|groups" must match exactly one shown object (a
# name of * matches any: a result label is named by the result it shows).
e2e_controls_present() {
    local tree=$1 row index count role name description groups; shift
    index=$(e2e_index "$tree")
    for row in "$@"; do
        IFS='|' read -r role name description groups <<<"$row"
        count=$(awk -F'\t' -v role="$role" -v name="$name" -v description="$description" \
            -v groups="$groups" '$1 == role && (name == "*" || $2 == name) &&
                $3 == description && $4 == groups { n++ } END { print n + 0 }' <<<"$index")
        e2e_check "a $role \"$name\" (\"$description\"${groups:+ in $groups}) is shown" \
            e2e_equal 1 "$count"
    done
}

# Starts the X server and the buses, copies the program into a scratch
# folder, starts it and gives its main window the keyboard focus, reading
# the accessibility tree from then on; aborts when any of it fails.
e2e_launch_program() { # BINARY TITLE
    e2e_start_xvfb || e2e_abort "no X server"
    e2e_start_wm || e2e_abort "no window manager"
    e2e_start_buses || e2e_abort "no accessibility bus"
    e2e_tree_file="$e2e_tmp/tree.txt"
    program=$(e2e_scratch_copy "$1")
    e2e_check "the main window appears" e2e_start_app "$program" "$2"
    [[ -n "$e2e_wid" ]] || e2e_abort "no main window"
    e2e_start_reader trelvino
    e2e_check "the window takes the keyboard focus" e2e_focus "$e2e_wid"
}
