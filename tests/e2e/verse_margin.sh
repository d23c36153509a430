#!/usr/bin/env bash
# The real terminal with the shipped data: a quatrain typed line by line
# shows each line's syllables and its rhyme letter right of the box, the
# count following the keys as they are typed; F4 hides the margin.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

e2e_start "$1"
e2e_launch_from_shell
e2e_pass_start_screen

# Columns 70..75 at the default width: count, "!", blank, letter, "~"
# (the pane's rows come without their trailing blanks).
trimmed() { local text=$1; echo "${text%"${text##*[! ]}"}"; }
margin_is() { [[ $(trimmed "$(e2e_cells "$1" 70 6)") == "$(trimmed "$2")" ]]; }
wait_margin() {
  local deadline=$((SECONDS + 5))
  while ((SECONDS <= deadline)); do
    margin_is "$1" "$2" && return 0
    sleep 0.05
  done
  return 1
}

e2e_type "The wind was loud"
wait_margin 5 " 4  x " || e2e_fail "no count beside the first line: '$(e2e_row 5)'"
e2e_type " upon the hill,"
e2e_keys Enter
e2e_type "And cold the falling rain;"
e2e_keys Enter
e2e_type "The shepherd kept his vigil still"
e2e_keys Enter
e2e_type "Until the day was plain."
wait_margin 8 " 6  b " || e2e_fail "the fourth line: '$(e2e_row 8)'"
wait_margin 5 " 8  a " || e2e_fail "the first line: '$(e2e_row 5)'"
margin_is 6 " 6  b " || e2e_fail "the second line: '$(e2e_row 6)'"
margin_is 7 " 8  a " || e2e_fail "the third line: '$(e2e_row 7)'"

e2e_keys F4
wait_margin 5 "      " || e2e_fail "F4 did not hide the margin: '$(e2e_row 5)'"
e2e_keys F4
wait_margin 5 " 8  a " || e2e_fail "F4 did not bring the margin back"
echo "PASS"
