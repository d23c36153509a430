#!/usr/bin/env bash
# The real terminal with the shipped data: F7 on a word just typed shows
# its rhymes, commonest first; Right and Enter keep the second one on the
# rhyme-words line, Esc leaves the page with nothing kept.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

e2e_start "$1"
e2e_launch_from_shell
e2e_pass_start_screen

e2e_type "The stars are bright in the skies"
e2e_wait_for "the skies" || e2e_fail "the line was not typed"
e2e_keys F7
e2e_wait_for "SKIES  SKYZ, 1 syllable, stressed" || e2e_fail "F7 did not show the word's rhymes"
e2e_wait_for "Single rhymes, 1 syllable" || e2e_fail "no single rhymes on the page"
[[ $(e2e_row 5) == *"eyes"* ]] || e2e_fail "eyes is not among the first rhymes: '$(e2e_row 5)'"
e2e_keys Escape
e2e_wait_for_row 22 "Alt-Menu, F1-Help" || e2e_fail "Esc did not bring the writing screen back"
[[ $(e2e_row 23) != *eyes* ]] || e2e_fail "Esc kept a word: '$(e2e_row 23)'"

e2e_keys F7
e2e_wait_for "SKIES  SKYZ" || e2e_fail "F7 did not show the page again"
e2e_keys Right
e2e_keys Enter
e2e_wait_for_row 22 "Alt-Menu, F1-Help" || e2e_fail "Enter did not bring the writing screen back"
e2e_wait_for_row 23 "eyes" || e2e_fail "the second rhyme, eyes, was not kept on row 23"
echo "PASS"
