#!/usr/bin/env bash
# A fresh xterm is 80x24 and keeps to it (it takes no resize request from a
# program): the program runs there, says once that one row is out of sight,
# and the writer's first minutes go as in any window.
set -uo pipefail
source "$(dirname "$0")/support/x_terminal.bash"

x_start "$1"
X_GEOMETRY=80x24 x_run_xterm
x_wait_for "This window has 24 rows: one is out of sight." || x_fail "no word of the row out of sight"
x_menu_flow F10
echo "PASS"
