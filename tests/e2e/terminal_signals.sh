#!/usr/bin/env bash
# The real terminal through a stop from outside and a continue from the
# shell's job control, and through resizes: larger, smaller than 80x24
# (where keys only ring the bell), and back. (The program runs under a
# shell: tmux itself would continue a stopped pane process at once.)
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

e2e_start "$1"
e2e_launch_from_shell
e2e_pass_start_screen
pid=$(e2e_program_pid) || e2e_fail "program process not found"

# writing_screen_whole [ROWS-DOWN COLUMNS-RIGHT]: the writing screen, moved
# by that much in a larger window.
writing_screen_whole() {
  local down=${1:-0} right=${2:-0}
  [[ $(e2e_cells $((4 + down)) $((13 + right)) 1) == "╔" && $(e2e_cells $((20 + down)) $((68 + right)) 1) == "╝" ]] &&
    [[ $(e2e_cells $((1 + down)) $((65 + right)) 12) == " Row 1 Col 1" ]] &&
    [[ $(e2e_cells $((22 + down)) $((1 + right)) 17) == "Alt-Menu, F1-Help" ]]
}

kill -TSTP "$pid"
e2e_wait_state "$pid" T || e2e_fail "SIGTSTP did not stop the program"
# Stopped, the program gives the shell its normal screen back.
e2e_wait_gone() {
  local deadline=$((SECONDS + 5))
  while ((SECONDS <= deadline)); do
    e2e_screen | grep -qF -- "$1" || return 0
    sleep 0.05
  done
  return 1
}
e2e_wait_gone "Alt-Menu" || e2e_fail "the program's screen stayed up while stopped"
e2e_type "fg"
e2e_keys Enter
e2e_wait_for_row 22 "Alt-Menu, F1-Help" || e2e_fail "no redraw after SIGCONT"
writing_screen_whole || e2e_fail "writing screen wrong after SIGCONT"

# Larger: the screen in the middle, 2 rows down and 10 columns right.
e2e_tmux resize-window -x 100 -y 30
e2e_wait_for_row 24 "Alt-Menu, F1-Help" || e2e_fail "no redraw in the middle after growing"
writing_screen_whole 2 10 || e2e_fail "writing screen not in the middle after growing"

e2e_tmux resize-window -x 60 -y 20
e2e_wait_for "80x25" || e2e_fail "no message in a window that is too small"
e2e_screen | grep -qF "60x20" || e2e_fail "the message does not tell the size it has"
e2e_screen | tr '\n' ' ' | tr -s ' ' | grep -qF "Until then keys only ring the bell." || e2e_fail "the message does not say what keys do"
# Text, Enter and F3 typed now change nothing; each read of keys rings.
e2e_tmux set-option -g monitor-bell on >/dev/null
e2e_keys a b c Enter F3
deadline=$((SECONDS + 5))
until [[ $(e2e_tmux display -p '#{window_bell_flag}') == 1 ]]; do
  ((SECONDS <= deadline)) || e2e_fail "keys in a window that is too small rang no bell"
  sleep 0.05
done

e2e_tmux resize-window -x 80 -y 25
e2e_wait_for_row 22 "Alt-Menu, F1-Help" || e2e_fail "no redraw after the size came back"
writing_screen_whole || e2e_fail "writing screen wrong after the size came back"
e2e_screen | grep -qF "80x25" && e2e_fail "the size message stayed on the screen"
[[ $(e2e_cells 5 14 10) == "          " ]] || e2e_fail "keys typed in the small window reached the poem"
kill -TERM "$pid"
e2e_wait_state "$pid" gone || e2e_fail "the program did not end on SIGTERM"
echo "PASS"
