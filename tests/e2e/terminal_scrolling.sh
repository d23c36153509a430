#!/usr/bin/env bash
# The writing window scrolled on a real terminal: the rows the terminal
# moved itself must show the same poem lines and box rules as rows drawn
# afresh, scrolling up (Enter on the last row) and down (Up on the first).
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

e2e_start "$1"
e2e_launch_from_shell
e2e_type "x"
e2e_wait_for_row 22 "Alt-Menu, F1-Help, F2-Rhymes" || e2e_fail "no writing screen after a key"

for k in $(seq 1 20); do
  e2e_type "verse number $k"
  e2e_keys Enter
done
e2e_wait_for_row 1 "Row 21 Col 1" || e2e_fail "the indicator does not show line 21"
# Lines 7..21 are in the window: line 7 on its first row, line 20 on row 18.
[[ $(e2e_cells 5 16 16) == "verse number 7  " ]] || e2e_fail "row 5 does not show line 7 after scrolling up"
[[ $(e2e_cells 18 16 16) == "verse number 20 " ]] || e2e_fail "row 18 does not show line 20"
[[ $(e2e_cells 19 16 16) == "                " ]] || e2e_fail "row 19 is not the new empty line"
for row in $(seq 5 19); do
  [[ $(e2e_cells "$row" 13 1) == "║" && $(e2e_cells "$row" 68 1) == "║" ]] || e2e_fail "box rules broken on row $row"
done

for k in $(seq 1 16); do e2e_keys Up; done
e2e_wait_for_row 1 "Row 5 Col 1" || e2e_fail "the indicator does not show line 5"
[[ $(e2e_cells 5 16 16) == "verse number 5  " ]] || e2e_fail "row 5 does not show line 5 after scrolling down"
[[ $(e2e_cells 19 16 16) == "verse number 19 " ]] || e2e_fail "row 19 does not show line 19"
for row in $(seq 5 19); do
  [[ $(e2e_cells "$row" 13 1) == "║" && $(e2e_cells "$row" 68 1) == "║" ]] || e2e_fail "box rules broken on row $row"
done
[[ $(e2e_cells 20 13 1) == "╚" && $(e2e_cells 4 13 1) == "╔" ]] || e2e_fail "box corners moved"
echo "PASS"
