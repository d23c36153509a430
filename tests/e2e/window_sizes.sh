#!/usr/bin/env bash
# The real program in windows of other sizes: a fresh 80x24 one shows 24
# rows and says so once, a larger one has the screen in its middle, a
# smaller one is asked to grow in words that are never broken.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

E2E_COLS=80 E2E_ROWS=24 e2e_start "$1"
e2e_tmux set-option -g window-size manual >/dev/null
e2e_launch_from_shell
[[ $(e2e_cells 10 32 12) == "THE LYRAFORM" ]] || e2e_fail "the title is not at row 10 of 24"
e2e_wait_for_row 13 "This window has 24 rows: one is out of sight." || e2e_fail "no word of the row out of sight"
e2e_pass_start_screen
# Row 25 of the writing screen is blank: it is the one left out.
[[ $(e2e_cells 1 65 12) == " Row 1 Col 1" ]] || e2e_fail "the indicator is not on row 1"
e2e_wait_for "This window has 24 rows" 0 && e2e_fail "the notice stayed after the first key"

# Larger: the 80x25 screen in the middle of 100x31.
e2e_tmux resize-window -x 100 -y 31
e2e_wait_for_row 4 "Row 1 Col 1" || e2e_fail "the screen is not centred in 100x31"
[[ $(e2e_cells 7 23 1) == "╔" ]] || e2e_fail "the box corner is not at row 4 + 3, column 13 + 10"

# Too small: the message, broken between words only.
e2e_tmux resize-window -x 30 -y 10
e2e_wait_for "Please make it" || e2e_fail "no too-small message"
for word in LYRAFORM 80x24 30x10. larger.; do
  e2e_screen | grep -qw -- "$word" || e2e_fail "'$word' is broken or missing"
done

e2e_tmux resize-window -x 80 -y 25
e2e_wait_for_row 22 "Alt-Menu, F1-Help" || e2e_fail "no writing screen at 80x25"
[[ $(e2e_cells 4 13 1) == "╔" ]] || e2e_fail "the box is not back at row 4, column 13"
echo "PASS"
