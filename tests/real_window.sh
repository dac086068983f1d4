#!/usr/bin/env bash
# Installs the game and runs it as a player would: first with no display, then in a square window, where real
# mouse clicks take it from the headphones notice into the first attack.
# Usage: xvfb-run -a -s '-screen 0 1280x1024x24' real_window.sh BUILD_FOLDER
set -euo pipefail

readonly side=900     # of the window, in pixels
readonly patience=100 # seconds; the attack would take longer than this to start by itself

scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill -KILL; rm -rf "$scratch"' EXIT
readonly game=$scratch/installed/bin/stand-to documents=$scratch/data/stand-to console=$scratch/console

fail() {
    echo "FAILED: $1. The game said:"
    cat "$console"
    exit 1
}

# click X Y, in content-area units. The content fills the window's width, between two bars.
click() {
    xdotool mousemove --window "$window" $(($1 * side / 1136)) $((side / 2 + ($2 - 320) * side / 1136)) click 1
}

# keep_trying WHAT COMMAND... runs the command until it succeeds, however slow the machine is today.
keep_trying() {
    local what=$1 deadline=$((SECONDS + patience))
    shift
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || fail "the game ended before $what"
        ((SECONDS < deadline)) || fail "no sign of $what"
        sleep 0.2
    done
}

# SDL may replace its first window as it sets up drawing, so the window is looked for each time.
square_the_window() {
    window=$(xdotool search --onlyvisible --name '^Stand To$') &&
        xdotool windowmove "$window" 0 0 windowsize "$window" $side $side
}

# The menu writes the leaderboard on its first visit, and has no button in its middle.
click_towards_menu() {
    square_the_window && click 568 320 && [[ -e $documents/bestScores.score ]]
}

# The button answers once it has faded in, and an attack begins with an auto-save.
click_start_attack() {
    click 1056 560 && [[ -e $documents/autoSaveGameData.json ]]
}

cmake --install "$1" --prefix "$scratch/installed" >/dev/null
cd /
unset WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0 # the graphics drivers keep what they allocate

status=0
env -u DISPLAY timeout $patience "$game" &>"$console" || status=$?
((status == 1)) || fail "with no display the exit status was $status"
(($(wc -l <"$console") == 1)) || fail "with no display there should be exactly one line"

"$game" &>"$console" &
pid=$!
keep_trying "the start menu" click_towards_menu
click 568 568                           # Start
click 308 240                           # Yes, a new game
for _ in {1..8}; do click 568 320; done # the intro's text and its seven panels
click 668 400                           # No tutorial
keep_trying "the first attack" click_start_attack

kill -TERM "$pid" # SDL takes this as closing the window
wait "$pid" || fail "closing the window gave exit status $?"
if grep -q 'Missing or unreadable asset' "$console"; then fail "the installed game lacks assets"; fi
