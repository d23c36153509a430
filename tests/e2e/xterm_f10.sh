#!/usr/bin/env bash
# F10 opens the menu bar in xterm, where Alt alone sends nothing.
set -uo pipefail
source "$(dirname "$0")/support/x_terminal.bash"

x_start "$1"
x_run_xterm
x_menu_flow F10
echo "PASS"
