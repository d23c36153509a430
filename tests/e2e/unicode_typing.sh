#!/usr/bin/env bash
# The real terminal: letters of any script typed as UTF-8 stand one to a
# column in the box, the indicator counts them, and Save writes the poem as
# UTF-8 under a name of any script.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

e2e_start "$1"
e2e_launch_from_shell
e2e_pass_start_screen

first="Noël — à la fenêtre, “ici”"
second="Zażółć"
e2e_type "$first"
e2e_wait_for_row 5 "$first" || e2e_fail "first line not shown"
[[ $(e2e_cells 5 16 26) == "$first" ]] || e2e_fail "first line not at columns 16 to 41"
e2e_wait_for_row 1 "Row 1 Col 27" || e2e_fail "indicator does not count characters: $(e2e_row 1)"
e2e_keys Enter
e2e_type "$second"
e2e_wait_for_row 6 "$second" || e2e_fail "second line not shown"
[[ $(e2e_cells 6 16 7) == "$second " ]] || e2e_fail "second line not at columns 16 to 21"
e2e_wait_for_row 1 "Row 2 Col 7" || e2e_fail "indicator wrong on the second line: $(e2e_row 1)"

# Save under a Polish name, typed in lower case.
e2e_keys M-s
e2e_wait_for "Press a HIGHLIGHTED key" || e2e_fail "the bar did not open"
e2e_type "s"
e2e_wait_for "Save current poem? (Y/N)" || e2e_fail "no save question"
e2e_type "y"
e2e_wait_for "Continue and save the current screen" || e2e_fail "no warning screen"
e2e_type "y"
e2e_wait_for "File Name = " || e2e_fail "no name field"
e2e_type "żółw"
e2e_keys Enter
e2e_wait_for "ŻÓŁW.POM" || e2e_fail "no saving message with the upper-cased name"
e2e_wait_for_row 2 " File Name = ŻÓŁW" 5 || e2e_fail "header does not show the new name"

file="$E2E_DIR/ŻÓŁW.POM"
[[ -f $file ]] || e2e_fail "no ŻÓŁW.POM: $(ls -A "$E2E_DIR")"
# Line 1 was visited, so it is stored at the box's width of 50 characters;
# the cursor still stands on line 2, stored as wide.
expected=$(printf '%s%24s\r\n%s%44s\r\n' "$first" "" "$second" "" | od -An -tx1)
actual=$(od -An -tx1 "$file")
[[ $actual == "$expected" ]] || e2e_fail "ŻÓŁW.POM holds: $actual"
echo "PASS"
