#!/usr/bin/env bash
# kitty tells of Alt going down and up through its keyboard protocol, which
# the program turns on when kitty answers its query: Alt pressed and let go
# alone opens the bar there, Alt with a key types nothing, and Exit saves
# the poem.
set -uo pipefail
source "$(dirname "$0")/support/x_terminal.bash"

x_start "$1"
x_run_kitty
x_menu_flow alt
# The protocol went on when kitty answered, and off again at the end.
grep -aqF $'\e[>27u' "$X_LOG" || x_fail "the kitty keyboard protocol was never turned on"
grep -aqF $'\e[<u' "$X_LOG" || x_fail "the kitty keyboard protocol was not turned off at the end"
echo "PASS"
