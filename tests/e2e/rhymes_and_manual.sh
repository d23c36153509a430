#!/usr/bin/env bash
# The real terminal with the shipped data: F2 finds a group of the rhyme
# list A.1 and keeps chosen words under the box; the menu's Instruction
# opens the manual and Esc brings the writing screen back.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

e2e_start "$1"
e2e_launch_from_shell
e2e_pass_start_screen

e2e_keys F2
e2e_wait_for "for rhyme type" || e2e_fail "F2 did not ask for the rhyme type"
e2e_type "1"
e2e_wait_for "VOWEL / SOUND" || e2e_fail "no vowel-sound screen"
e2e_type "a"
e2e_keys Enter
e2e_wait_for "Enter search letter group" || e2e_fail "the group list of A.1 did not show"
e2e_type "d"
e2e_keys Enter
e2e_wait_for "-D  as in made" || e2e_fail "the D group of A.1 was not found"
e2e_type "s"
e2e_wait_for "Type selected rhyme words" || e2e_fail "no field for the words to keep"
e2e_type "aid made paid"
e2e_keys Enter
e2e_wait_for_row 22 "Alt-Menu, F1-Help" || e2e_fail "no writing screen after keeping words"
[[ $(e2e_row 23) == *"aid made paid"* ]] || e2e_fail "kept words not on row 23: '$(e2e_row 23)'"

e2e_keys M-i
e2e_wait_for "Press a HIGHLIGHTED key" || e2e_fail "the bar did not open"
e2e_type "i"
e2e_wait_for "INSTRUCTIONS AND POEM TUTOR" || e2e_fail "the manual did not open"
e2e_keys Escape
e2e_wait_for_row 22 "Alt-Menu, F1-Help" || e2e_fail "Esc did not bring the writing screen back"
[[ $(e2e_row 23) == *"aid made paid"* ]] || e2e_fail "kept words lost after the manual"
echo "PASS"
