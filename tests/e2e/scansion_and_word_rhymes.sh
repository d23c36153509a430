#!/usr/bin/env bash
# The real terminal with the shipped data: F6 scans the stanza and Enter
# keeps its feet above the box; F7 shows the rhymes of the word just typed
# and G there opens the rhyme finder on the word's group.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

e2e_start "$1"
e2e_launch_from_shell
e2e_pass_start_screen

e2e_type "Tyger Tyger, burning bright,"
e2e_keys Enter
e2e_type "In the forests of the night;"
e2e_wait_for_row 6 "In the forests of the night" || e2e_fail "the second line is not shown"
e2e_keys F6
e2e_wait_for "SCANSION  -  trochaic tetrameter" || e2e_fail "F6 did not scan the stanza"
e2e_wait_for "7 trochaic tetrameter" || e2e_fail "no metre beside the lines"
e2e_keys Enter
e2e_wait_for_row 22 "Alt-Menu, F1-Help" || e2e_fail "Enter did not bring the writing screen back"
[[ $(e2e_row 1) == *"Metric feet / line"* ]] || e2e_fail "no feet title on row 1: '$(e2e_row 1)'"
[[ $(e2e_row 2) == *"4,4"* ]] || e2e_fail "the feet found are not on row 2: '$(e2e_row 2)'"

e2e_keys Up
e2e_keys End
e2e_wait_for_row 1 "Row 1 Col 29" || e2e_fail "End did not reach the end of line 1: $(e2e_row 1)"
e2e_keys F7
e2e_wait_for "BRIGHT  BRYT, 1 syllable, stressed" || e2e_fail "F7 did not show the word's rhymes"
e2e_type "g"
e2e_wait_for "Search for another group?" || e2e_fail "G did not open the finder's result"
e2e_wait_for "bright" || e2e_fail "the group shown does not hold the word"
e2e_type "n"
e2e_wait_for_row 22 "Alt-Menu, F1-Help" || e2e_fail "no writing screen after the finder"
echo "PASS"
