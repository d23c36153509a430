#!/usr/bin/env bash
# xterm with its default resources sends Alt+key as an 8-bit meta
# character unless told otherwise: the program must still read Alt+M as
# Alt (never as a letter), open the bar with Alt+X, and leave xterm's meta
# mode as it found it.
set -uo pipefail
source "$(dirname "$0")/support/x_terminal.bash"

x_start "$1"
x_run_xterm
x_menu_flow alt+x
echo "PASS"
