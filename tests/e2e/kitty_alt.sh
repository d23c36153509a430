#!/usr/bin/env bash
# kitty tells of Alt going down and up through its keyboard protocol, which
# the program turns on when kitty answers its query: Alt with a key opens
# the bar there too, F10 as well, and Exit saves the poem.
set -uo pipefail
source "$(dirname "$0")/support/x_terminal.bash"

x_start "$1"
x_run_kitty
x_menu_flow alt+x
echo "PASS"
