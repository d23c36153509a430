#!/usr/bin/env bash
# Under a file-size limit of zero the automatic save cannot write a byte:
# the program shows the disk-full screen and goes on, instead of being
# killed by the limit's signal. A termination then cannot save the poem
# anywhere: once the terminal is back, one line on standard error says so
# and why, and the exit status (3) is not a signal's.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

e2e_start "$1"
e2e_wait_for '$' || e2e_fail "the shell did not start"
# The home folder is the poem folder, tried once. Standard error goes through a pipe, which no file-size limit stops, to a
# file written from outside the limit.
mkdir "$E2E_DIR/tmp"
mkfifo "$E2E_DIR/.stderr"
cat "$E2E_DIR/.stderr" >"$E2E_DIR/tmp/stderr.txt" &
e2e_type "ulimit -f 0; TMPDIR=$E2E_DIR/tmp $E2E_BINARY 2>$E2E_DIR/.stderr; echo status=\$?"
e2e_keys Enter
e2e_wait_for "Press M for Monochrome." || e2e_fail "no start-up screen"
e2e_pass_start_screen
pid=$(e2e_program_pid) || e2e_fail "program process not found"

# 1200 typed characters, the default count, start the automatic save.
e2e_type "$(printf 'a%.0s' {1..1200})"
e2e_wait_for_row 1 "***** ERROR *****  Disk full" 20 || e2e_fail "no disk-full screen"
kill -0 "$pid" 2>/dev/null || e2e_fail "the program ended"
left=$(ls -A "$E2E_DIR" | grep -v -e '^tmp$' -e '^\.stderr$')
[[ -z $left ]] || e2e_fail "files left behind: $left"
# Keys of the screen's first half second were typed blind and do not
# dismiss it; a key is pressed until one does.
deadline=$((SECONDS + 5))
until e2e_row 22 | grep -qF "Alt-Menu, F1-Help"; do
  ((SECONDS <= deadline)) || e2e_fail "no writing screen after the error"
  e2e_type " "
  sleep 0.2
done
kill -TERM "$pid"
e2e_wait_state "$pid" gone || e2e_fail "the program did not end on SIGTERM"
e2e_wait_for "status=3" || e2e_fail "no exit status 3 after a termination that saved nothing"
wait
message=$(cat "$E2E_DIR/tmp/stderr.txt")
expected="lyraform: ended by signal 15 (Terminated); the poem could not be saved anywhere: $E2E_DIR/WORKFILE.POM: File too large; $E2E_DIR/tmp/WORKFILE.POM: File too large"
[[ $message == "$expected" ]] || e2e_fail "standard error held: $message"
left=$(ls -A "$E2E_DIR/tmp" | grep -v '^stderr.txt$')
[[ -z $left ]] || e2e_fail "files left in TMPDIR: $left"
echo "PASS"
