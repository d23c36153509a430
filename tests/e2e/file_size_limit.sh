#!/usr/bin/env bash
# Under a file-size limit of zero the automatic save cannot write a byte:
# the program shows the disk-full screen and goes on, instead of being
# killed by the limit's signal.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

e2e_start "$1"
e2e_wait_for '$' || e2e_fail "the shell did not start"
e2e_type "ulimit -f 0; $E2E_BINARY"
e2e_keys Enter
e2e_wait_for "Press M for Monochrome." || e2e_fail "no start-up screen"
e2e_pass_start_screen
pid=$(e2e_program_pid) || e2e_fail "program process not found"

# 1200 typed characters, the default count, start the automatic save.
e2e_type "$(printf 'a%.0s' {1..1200})"
e2e_wait_for_row 1 "***** ERROR *****  Disk full" 20 || e2e_fail "no disk-full screen"
kill -0 "$pid" 2>/dev/null || e2e_fail "the program ended"
[[ -z $(ls -A "$E2E_DIR") ]] || e2e_fail "files left behind: $(ls -A "$E2E_DIR")"
# Keys of the screen's first half second were typed blind and do not
# dismiss it; a key is pressed until one does.
deadline=$((SECONDS + 5))
until e2e_row 22 | grep -qF "Alt-Menu, F1-Help"; do
  ((SECONDS <= deadline)) || e2e_fail "no writing screen after the error"
  e2e_type " "
  sleep 0.2
done
# Ended here, so that its last attempt at saving is over before the poem
# folder is removed.
kill -TERM "$pid"
e2e_wait_state "$pid" gone || e2e_fail "the program did not end on SIGTERM"
echo "PASS"
