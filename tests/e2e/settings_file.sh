#!/usr/bin/env bash
# The settings file on the real program: a bad one stops it before it takes
# the terminal, with every bad line and exit status 2; a good one in the
# usual place widens the writing box.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"
lyraform=$(realpath "$1")

home=$(mktemp -d)
mkdir -p "$home/.config/lyraform"
rc="$home/.config/lyraform/lyraformrc"
printf '%s\n' 'set tab-spaces 8' 'set screen-width 99' '# fine' 'set colour 3' $'set left-margin \e]0;x\a\e[2J' >"$rc"
# Without a controlling terminal: a program that went on to the terminal
# would end with status 1 instead.
err=$(cd "$home" && env -u XDG_CONFIG_HOME HOME="$home" setsid -w "$lyraform" </dev/null 2>&1 >/dev/null)
status=$?
[[ $status -eq 2 ]] || { rm -rf "$home"; echo "FAIL: a bad settings file gave status $status: $err"; exit 1; }
expected="$rc:2: screen-width: 99 is out of bounds (2 to 74)
$rc:4: unknown setting 'colour'
$rc:5: left-margin: '\\e]0;x\\a\\e[2J' is not a whole number"
rm -rf "$home"
[[ $err == "$expected" ]] || { echo "FAIL: messages were:"; echo "$err"; exit 1; }

e2e_start "$lyraform"
mkdir -p "$E2E_DIR/.config/lyraform"
printf 'set screen-width 60\n' >"$E2E_DIR/.config/lyraform/lyraformrc"
e2e_launch_from_shell
e2e_pass_start_screen
# Width 60 puts the frame at columns 8 and 73 (50 would put it at 13 and 68).
[[ $(e2e_cells 4 8 1) == "╔" && $(e2e_cells 4 73 1) == "╗" ]] || e2e_fail "the box is not 60 wide: '$(e2e_row 4)'"
echo "PASS"
