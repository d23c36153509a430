#!/usr/bin/env bash
# A hang-up keeps the work: the lines typed land in WORKFILE.POM.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

e2e_start "$1"
e2e_launch_from_shell
e2e_type "x"
e2e_wait_for_row 22 "Alt-Menu, F1-Help" || e2e_fail "no writing screen"

e2e_type "roses are red"
e2e_wait_for_row 5 "roses are red" || e2e_fail "first line not shown"
e2e_keys Enter
e2e_type "violets are blue"
e2e_wait_for_row 6 "violets are blue" || e2e_fail "second line not shown"

pid=$(e2e_program_pid) || e2e_fail "program process not found"
kill -HUP "$pid"
e2e_wait_state "$pid" gone || e2e_fail "the program did not end on SIGHUP"

file="$E2E_DIR/WORKFILE.POM"
[[ -f $file ]] || e2e_fail "no WORKFILE.POM after the hang-up"
# Exactly the two lines, each stored at the box's width of 50 (the cursor
# visited both), each ended by CR LF, and nothing else in the folder.
expected=$(printf '%-50s\r\n%-50s\r\n' "roses are red" "violets are blue" | od -An -c)
actual=$(od -An -c "$file")
[[ $actual == "$expected" ]] || e2e_fail "WORKFILE.POM holds: $actual"
[[ $(ls -A "$E2E_DIR") == WORKFILE.POM ]] || e2e_fail "other files in the poem folder: $(ls -A "$E2E_DIR")"
echo "PASS"
