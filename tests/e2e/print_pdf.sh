#!/usr/bin/env bash
# Print from the real program: --printer NAME.pdf writes a PDF of the poem
# and the screen says where it is; with --raw the same path gets the
# printer's own bytes instead.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"
command -v pdftotext >/dev/null 2>&1 || e2e_skip "pdftotext (poppler-utils) is not installed"

e2e_start "$1"

# launch ARGS...: starts the program from the pane's shell and types a line.
launch() {
  e2e_wait_for '$' || e2e_fail "the shell did not start"
  e2e_type "$E2E_BINARY $*"
  e2e_keys Enter
  e2e_wait_for "Press M for Monochrome." || e2e_fail "no start-up screen"
  e2e_type "x"
  e2e_wait_for_row 22 "Alt-Menu, F1-Help" || e2e_fail "no writing screen"
  e2e_type "Roses are red"
  e2e_wait_for_row 5 "Roses are red" || e2e_fail "typed text not in the box"
}

print_poem() {
  e2e_keys M-p
  e2e_wait_for "Press a HIGHLIGHTED key" || e2e_fail "the bar did not open"
  e2e_type "p"
  e2e_wait_for "Print poem? (Y/N)" || e2e_fail "no print question"
  e2e_type "y"
}

quit_without_saving() {
  e2e_keys M-x
  e2e_wait_for "Press a HIGHLIGHTED key" || e2e_fail "the bar did not open for Exit"
  e2e_type "x"
  e2e_wait_for "Exit the program? (Y/N)" || e2e_fail "no exit question"
  e2e_type "y"
  e2e_wait_for "Save your current file? (Y/N)" || e2e_fail "no save question"
  e2e_type "n"
  e2e_wait_for "Thank you for using the LYRAFORM program." || e2e_fail "no goodbye"
  e2e_keys C-l
}

launch --printer poem.pdf
print_poem
# The whole path, or its end when it is too long for the row.
e2e_wait_for_row 21 "Printed to " || e2e_fail "the screen does not say where the PDF went"
where=$(e2e_row 21 | sed 's/ *$//')
[[ $where == *"/poem.pdf" ]] || e2e_fail "row 21 says '$where'"
e2e_wait_for_row 5 "Roses are red" 5 || e2e_fail "writing screen not back after printing"
[[ $(head -c 5 "$E2E_DIR/poem.pdf") == "%PDF-" ]] || e2e_fail "poem.pdf is no PDF"
text=$(pdftotext -layout "$E2E_DIR/poem.pdf" - | tr -d '\f')
[[ $text == "Roses are red" ]] || e2e_fail "the PDF holds '$text'"
quit_without_saving

launch --raw --printer raw.pdf
print_poem
e2e_wait_for_row 5 "Roses are red" 5 || e2e_fail "writing screen not back after printing"
# The line as the box holds it: padded to the writing width of 50.
printf '\r\n     %-50s\r\n\f\r\n\033@\r\n' "Roses are red" >"$E2E_DIR/expected.prn"
deadline=$((SECONDS + 5))
until cmp -s "$E2E_DIR/raw.pdf" "$E2E_DIR/expected.prn"; do
  ((SECONDS <= deadline)) || e2e_fail "--raw did not write the job's bytes: $(od -An -c "$E2E_DIR/raw.pdf")"
  sleep 0.05
done
quit_without_saving
echo "PASS"
