#!/usr/bin/env bash
# Ctrl-Z, Ctrl-Y, Ctrl-C, Ctrl-V and Ctrl-X reach the program in xterm.
set -uo pipefail
source "$(dirname "$0")/support/x_terminal.bash"

x_start "$1"
x_run_xterm
x_control_keys_flow
echo "PASS"
