#!/usr/bin/env bash
# Text pasted in xterm (Shift-Insert, from the cut buffer) comes bracketed:
# a line too long for the box is split at a blank instead of losing its end
# as typed keys would, Exit saves it all, and bracketed paste is off again
# after the program.
set -uo pipefail
source "$(dirname "$0")/support/x_terminal.bash"

x_start "$1"
command -v xprop >/dev/null 2>&1 || x_skip "xprop is not installed"
x_run_xterm
x_wait_for "Monochrome" || x_fail "no start-up screen"
x_mark
x_type "c"
x_wait_for "Alt-Menu," || x_fail "no writing screen"

long="The quick brown fox jumps over the lazy dog and runs far away to the hills"
# With nobody owning the selection, xterm pastes the cut buffer.
xprop -root -format CUT_BUFFER0 8s -set CUT_BUFFER0 "$long"$'\nlast line'
x_mark
x_key shift+Insert
x_wait_for "last line" || x_fail "the paste did not arrive"
x_exit_saving_as pasted
poem=$(x_saved_poem PASTED.POM)
expected=$'The quick brown fox jumps over the lazy dog and\nruns far away to the hills\nlast line'
[[ $poem == "$expected" ]] || x_fail "PASTED.POM holds '$(cat -v "$X_POEMS/PASTED.POM")'"
x_expect_paste_mode_kept
echo "PASS"
