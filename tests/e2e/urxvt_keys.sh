#!/usr/bin/env bash
# urxvt with its default resources: Delete, Insert, Home and End do their
# work and F10 opens the bar (urxvt keeps Alt+s for its own search).
set -uo pipefail
source "$(dirname "$0")/support/x_terminal.bash"

x_start "$1"
x_run_urxvt
x_edit_keys_flow
echo "PASS"
