#!/usr/bin/env bash
# st: with keypad-transmit mode on, Delete, Insert, Home and End do their
# work (without it st sends CSI P and CSI 4 h for the first two); F10 opens
# the bar.
set -uo pipefail
source "$(dirname "$0")/support/x_terminal.bash"

x_start "$1"
x_run_st
x_edit_keys_flow
echo "PASS"
