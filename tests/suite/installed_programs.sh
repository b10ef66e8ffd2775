#!/usr/bin/env bash
# Installs the suite into a temporary folder, starts each program from there on an X server of its
# own, and closes its window as a user would.
# usage: installed_programs.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail

scratch=$(mktemp -d)
installed=$scratch/installed
trap 'jobs -p | xargs -r kill 2>/dev/null; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# eventually DESCRIPTION COMMAND...
eventually() {
    local deadline=$((SECONDS + 60))
    until "${@:2}" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "gave up waiting until $1"
        sleep 0.1
    done
}

# The title of the window that has the keyboard matches the pattern.
in_front() {
    [[ $(xdotool getactivewindow getwindowname) == $1 ]]
}

has_ended() {
    ! kill -0 "$1"
}

start_desktop() {
    export HOME=$scratch XDG_CONFIG_HOME=$scratch XDG_CACHE_HOME=$scratch XDG_RUNTIME_DIR=$scratch
    export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
    eventually "the X server runs" test -s "$scratch/display"
    export DISPLAY=:$(<"$scratch/display")
    openbox --sm-disable --startup "touch $scratch/managed" >/dev/null 2>&1 &
    eventually "the window manager runs" test -e "$scratch/managed"
}

# start TITLE_PATTERN PROGRAM [FILE]
start() {
    program=$2
    "$installed/$program" "${@:3}" &
    process=$!
    eventually "$program shows its window" in_front "$1"
}

expect_clean_end() {
    eventually "$program has ended" has_ended "$process"
    wait "$process" || fail "$program ended with status $?"
    echo "$program came up and closed cleanly"
}

cmake --install "$1" --prefix "$installed" >/dev/null
for file in {fieldcalc,terrabook,usbferry}.desktop terrabook-mime.xml 70-usbferry.rules PROP_EN.tgd; do
    [[ -f $installed/$file ]] || fail "$file was not installed"
done
[[ $(ldd "$installed/Terrabook") == *"$installed/libCartoview.so"* ]] || fail "Terrabook uses another Cartoview"
cp "$2/examples/site.tgs" "$scratch"
start_desktop

start "FieldCalc5.0.*" FieldCalc
xdotool key alt+F4
eventually "FieldCalc asks whether to exit" in_front FieldCalc
xdotool key alt+y
expect_clean_end

start Terrabook Terrabook "$scratch/site.tgs"
xdotool key alt+F4
expect_clean_end

start UsbFerry UsbFerry
xdotool key alt+F4
expect_clean_end
