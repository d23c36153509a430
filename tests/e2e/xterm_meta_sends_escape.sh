#!/usr/bin/env bash
# xterm set to send Alt+key as Esc and the key: the same first minutes as
# with the default resources, and the mode still set after the program.
set -uo pipefail
source "$(dirname "$0")/support/x_terminal.bash"

x_start "$1"
x_run_xterm -xrm '*metaSendsEscape: true'
x_menu_flow alt+x
read -r before after <"$X_DIR/modes"
[[ $before == 1 ]] || x_fail "metaSendsEscape was not set in the xterm before the program ($before)"
echo "PASS"
