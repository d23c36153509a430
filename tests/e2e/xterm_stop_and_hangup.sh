#!/usr/bin/env bash
# xterm's meta modes through a stop from outside and a hang-up: a stop
# gives xterm its own modes back and a continue sets the program's again;
# a hang-up ends the program with xterm's mode 1036 and bracketed paste as
# they were before.
set -uo pipefail
source "$(dirname "$0")/support/x_terminal.bash"

readonly SAVE_MODES=$'\e[?1036;1034s\e[?1036h\e[?1034l'
readonly RESTORE_MODES=$'\e[?1036;1034r'

x_start "$1"
x_run_xterm
x_wait_for "Monochrome" || x_fail "no start-up screen"
x_mark
x_type "c"
x_wait_for "Alt-Menu," || x_fail "no writing screen"
pid=$(x_program_pid) || x_fail "program process not found"

x_mark
kill -TSTP "$pid"
x_wait_state "$pid" T || x_fail "SIGTSTP did not stop the program"
x_wait_for "$RESTORE_MODES" || x_fail "the stop did not give xterm its meta modes back"
x_mark
kill -CONT "$pid"
x_wait_for "$SAVE_MODES" || x_fail "the continue did not set the meta modes again"
x_wait_for "Alt-Menu," || x_fail "no redraw after the continue"

x_mark
kill -HUP "$pid"
x_wait_file "$X_DIR/status" 60 || x_fail "the program did not end on SIGHUP"
[[ $(cat "$X_DIR/status") == 129 ]] || x_fail "the program ended with status $(cat "$X_DIR/status") on SIGHUP"
x_since_mark | grep -aqF -- "$RESTORE_MODES" || x_fail "the hang-up did not restore the meta modes"
x_wait_file "$X_DIR/modes" 30 || x_fail "mode 1036 was not read back after the program"
read -r before after <"$X_DIR/modes"
[[ -n $before && $before == "$after" ]] || x_fail "mode 1036 was '$before' before the program and '$after' after it"
x_expect_paste_mode_kept
echo "PASS"
