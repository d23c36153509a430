#!/usr/bin/env bash
# The real terminal: the start-up screen, a key, the writing screen in its
# place, and a terminal put back in order once the program has ended.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

e2e_start "$1"
e2e_launch_from_shell

[[ $(e2e_cells 8 15 1) == "╔" && $(e2e_cells 19 65 1) == "╝" ]] || e2e_fail "start-up box not at rows 8..19, columns 15..65"
[[ $(e2e_cells 10 32 12) == "THE LYRAFORM" ]] || e2e_fail "title not at row 10, column 32"
[[ $(e2e_cells 21 13 23) == "Press M for Monochrome." ]] || e2e_fail "choice not at row 21, column 13"

e2e_type "x"
e2e_wait_for_row 22 "Alt-Menu, F1-Help, F2-Rhymes" || e2e_fail "no writing screen after a key"
[[ $(e2e_cells 4 13 1) == "╔" ]] || e2e_fail "box corner not at row 4, column 13"
[[ $(e2e_cells 20 68 1) == "╝" ]] || e2e_fail "box corner not at row 20, column 68"
[[ $(e2e_cells 1 65 12) == " Row 1 Col 1" ]] || e2e_fail "indicator not at row 1, column 65"
[[ $(e2e_row 2) == " File Name = WORKFILE"* ]] || e2e_fail "file name line wrong"

# Ending the process from outside puts the terminal back and leaves the
# last screen on the normal screen.
pid=$(e2e_program_pid) || e2e_fail "program process not found"
kill -TERM "$pid"
e2e_wait_state "$pid" gone || e2e_fail "the program did not end on SIGTERM"
e2e_wait_for "Alt-Menu, F1-Help" || e2e_fail "the last screen did not stay on the normal screen"
e2e_type "stty -a | tr ' ' '\\n' | grep -xE -- '-?(echo|icanon|icrnl|opost|isig)' | tr '\\n' ' '; echo END"
e2e_keys Enter
e2e_wait_for "END" || e2e_fail "the shell does not answer after the program"
modes=$(e2e_screen | grep -E 'icanon|echo ' | grep -v stty | tail -1)
for mode in echo icanon icrnl opost isig; do
  grep -qw -- "-$mode" <<<"$modes" && e2e_fail "terminal left with -$mode ($modes)"
done
echo "PASS"
