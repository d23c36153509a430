#!/usr/bin/env bash
# Text pasted into the real terminal: tmux pastes it bracketed (only when
# the program asked for bracketed paste), every character of it lands in
# the box, a line too long for the box is split at a blank, Ctrl-Z takes
# the whole paste back and Ctrl-Y brings it again, Ctrl-C hands a line to
# the clipboard (tmux keeps it as a buffer), and Exit saves it exactly.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

e2e_start "$1"
e2e_launch_from_shell
e2e_pass_start_screen

long="The quick brown fox jumps over the lazy dog and runs far away to the hills"
e2e_tmux set-buffer -b poem -- $'First pasted line\n'"$long"$'\n\tcafé, été'
e2e_tmux paste-buffer -p -b poem
e2e_wait_for_row 8 "     café, été" || e2e_fail "the paste did not arrive whole"
[[ $(e2e_cells 5 16 17) == "First pasted line" ]] || e2e_fail "first line not at column 16"
[[ $(e2e_cells 6 16 50) == "The quick brown fox jumps over the lazy dog and   " ]] ||
  e2e_fail "the long line was not split at the last blank that fits"
[[ $(e2e_cells 7 16 26) == "runs far away to the hills" ]] || e2e_fail "the rest of the long line is not below it"
e2e_wait_for_row 1 "Row 4 Col 15" || e2e_fail "the cursor is not just after the pasted text: $(e2e_row 1)"

e2e_keys C-z
e2e_wait_for_row 1 "Row 1 Col 1" || e2e_fail "Ctrl-Z did not take the paste back"
[[ -z $(e2e_cells 5 16 50 | tr -d ' ') ]] || e2e_fail "line 1 not empty after the undo"
e2e_keys C-y
e2e_wait_for_row 8 "     café, été" || e2e_fail "Ctrl-Y did not bring the paste back"

# Ctrl-C copies the cursor's line; tmux takes the copy (OSC 52) as a buffer.
e2e_tmux set-option -g set-clipboard on
e2e_tmux delete-buffer -b poem
e2e_keys C-c
deadline=$((SECONDS + 5))
until [[ $(e2e_tmux show-buffer 2>/dev/null) == "     café, été" ]]; do
  ((SECONDS <= deadline)) || e2e_fail "tmux holds no copy of the line: '$(e2e_tmux show-buffer 2>&1)'"
  sleep 0.05
done

e2e_keys F10
e2e_wait_for "Press a HIGHLIGHTED key" || e2e_fail "F10 did not open the bar"
e2e_type "x"
e2e_wait_for "Exit the program? (Y/N)" || e2e_fail "no exit question"
e2e_type "y"
e2e_wait_for "Save your current file? (Y/N)" || e2e_fail "no save question"
e2e_type "y"
e2e_wait_for "enter a new file name - " || e2e_fail "no name field for WORKFILE"
e2e_type "pasted"
e2e_keys Enter
e2e_wait_for "Thank you for using the LYRAFORM program." || e2e_fail "no goodbye"

file="$E2E_DIR/PASTED.POM"
deadline=$((SECONDS + 5))
until [[ -s $file ]]; do
  ((SECONDS <= deadline)) || e2e_fail "no PASTED.POM: $(ls -A "$E2E_DIR")"
  sleep 0.05
done
expected=$(printf '%s\n' "First pasted line" "The quick brown fox jumps over the lazy dog and" \
  "runs far away to the hills" "     café, été")
actual=$(tr -d '\r' <"$file" | sed 's/ *$//')
[[ $actual == "$expected" ]] || e2e_fail "PASTED.POM holds: $(cat -A "$file")"
echo "PASS"
