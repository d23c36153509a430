#!/usr/bin/env bash
# A poem named on the real program's command line: opened from its own
# folder, shown by its own name, saved back to its own file.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

e2e_start "$1"
mkdir -p "$E2E_DIR/drafts"
printf 'first line\nsecond line\n' >"$E2E_DIR/drafts/notes.txt"
e2e_launch_from_shell drafts/notes.txt
e2e_pass_start_screen
[[ $(e2e_row 2) == " File Name = notes.txt"* ]] || e2e_fail "the header does not name notes.txt"
[[ $(e2e_row 1) == *"/drafts/"* ]] || e2e_fail "the poem folder is not the file's"
[[ $(e2e_cells 6 16 11) == "second line" ]] || e2e_fail "the poem is not in the box"

e2e_keys End
e2e_type "!"
e2e_keys F10
e2e_wait_for "Press a HIGHLIGHTED key" || e2e_fail "no menu bar"
e2e_type "sy"
e2e_wait_for "Continue and save" || e2e_fail "no save warning"
e2e_type "y"
e2e_wait_for "File Name =" || e2e_fail "no name prompt"
e2e_keys Enter
e2e_wait_for_row 22 "Alt-Menu, F1-Help" 8 || e2e_fail "no writing screen after saving"
[[ $(head -n1 "$E2E_DIR/drafts/notes.txt") == "first line!"* ]] || e2e_fail "notes.txt was not saved back: $(head -n1 "$E2E_DIR/drafts/notes.txt")"
[[ -e $E2E_DIR/drafts/NOTES.POM ]] && e2e_fail "a NOTES.POM was written"
echo "PASS"
