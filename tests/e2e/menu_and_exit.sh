#!/usr/bin/env bash
# The real terminal: Alt with a letter opens the menu bar (tmux sends the
# letter ESC-prefixed), a second letter runs its command, and Exit saves the
# poem, ends the process and leaves the goodbye box on the pane with the
# shell's terminal modes as they were.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

e2e_start "$1"
e2e_launch_from_shell
e2e_pass_start_screen

e2e_type "Roses are red"
e2e_wait_for_row 5 "Roses are red" || e2e_fail "typed text not in the box"

# Alt-h: the bar opens and the h is lost with the Alt.
e2e_keys M-h
e2e_wait_for "Press a HIGHLIGHTED key" || e2e_fail "Alt with a letter did not open the bar"
[[ $(e2e_cells 23 2 22) == "(H)elp (I)nstruction (" ]] || e2e_fail "bar text not on row 23"
e2e_wait_for_row 22 "╔" 3 || e2e_fail "bar box not over row 22"
# A second letter runs the command: the menu help.
e2e_type "h"
e2e_wait_for "PROGRAM MENU INSTRUCTIONS SUMMARY" || e2e_fail "h at the bar did not show the menu help"
e2e_type " "
e2e_wait_for_row 5 "Roses are red" || e2e_fail "writing screen not back after the help"

# Exit: X, Y, then Enter at the save question (any key but N saves), then a
# name for the WORKFILE poem.
e2e_keys M-x
e2e_wait_for "Press a HIGHLIGHTED key" || e2e_fail "bar did not open for Exit"
e2e_type "x"
e2e_wait_for "Exit the program? (Y/N)" || e2e_fail "no exit question"
e2e_type "y"
e2e_wait_for "Save your current file? (Y/N)" || e2e_fail "no save question"
e2e_type "y"
e2e_wait_for "enter a new file name - " || e2e_fail "no name field for WORKFILE"
e2e_type "song"
e2e_keys Enter
e2e_wait_for "Thank you for using the LYRAFORM program." || e2e_fail "no goodbye"
pid=$(pgrep -n -f -x "$E2E_BINARY" || true)
[[ -n $pid ]] && { e2e_wait_state "$pid" gone || e2e_fail "the program did not end after Exit"; }
deadline=$((SECONDS + 5))
until [[ $(e2e_screen | grep -v '^$' | tail -1) == '$' ]]; do
  ((SECONDS <= deadline)) || e2e_fail "no shell prompt after the program ended"
  sleep 0.05
done
e2e_screen | grep -qF "Thank you for using the LYRAFORM program." || e2e_fail "goodbye box not left on the pane"

[[ -f $E2E_DIR/SONG.POM ]] || e2e_fail "SONG.POM was not written"
first=$(head -c 13 "$E2E_DIR/SONG.POM")
[[ $first == "Roses are red" ]] || e2e_fail "SONG.POM holds '$first'"

e2e_type "stty -a | tr ' ' '\\n' | grep -xE -- '-?(echo|icanon|isig)' | tr '\\n' ' '; echo END"
e2e_keys Enter
e2e_wait_for "END" || e2e_fail "the shell does not answer after the program"
modes=$(e2e_screen | grep -E 'icanon' | grep -v stty | tail -1)
for mode in echo icanon isig; do
  grep -qw -- "-$mode" <<<"$modes" && e2e_fail "terminal left with -$mode ($modes)"
done
echo "PASS"
