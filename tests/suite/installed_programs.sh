#!/usr/bin/env bash
# Installs the suite into a temporary folder, starts each program from there on an X server of its
# own, and closes its window as a user would.
# usage: installed_programs.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail

scratch=$(mktemp -d)
installed=$scratch/installed

clean_up() {
    jobs -p | xargs -r kill 2>/dev/null || true # some have ended by themselves
    wait
    rm -rf "$scratch"
}
trap clean_up EXIT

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

# Presses the keys unless the process has ended, which is success. It is tried again and again,
# because a key is lost when the focus is just moving, or is on the splash picture.
ended_or_press() {
    kill -0 "$1" || return 0
    xdotool key --delay 400 "${@:2}"
    return 1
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

# open_and_close TITLE_PATTERN CLOSING_KEYS PROGRAM [FILE]
open_and_close() {
    local program=$3 process keys
    read -ra keys <<<"$2"
    "$installed/$program" "${@:4}" &
    process=$!
    eventually "$program shows its window" in_front "$1"
    eventually "$program has ended" ended_or_press "$process" "${keys[@]}"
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

open_and_close "FieldCalc5.0.*" "alt+F4 alt+y" FieldCalc # which asks whether to exit
open_and_close Terrabook alt+F4 Terrabook "$scratch/site.tgs"
open_and_close UsbFerry alt+F4 UsbFerry
