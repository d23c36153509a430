#!/usr/bin/env bash
# The real terminal with the system's en-US books: F8 loads the word-books
# module, shows a misspelt word and takes its first suggestion; F9 offers
# synonyms of the word at the cursor and puts the chosen one in its place.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

[[ -f /usr/share/hunspell/en_US.dic ]] || e2e_skip "hunspell-en-us is not installed"
[[ -f /usr/share/mythes/th_en_US_v2.idx ]] || e2e_skip "mythes-en-us is not installed"

e2e_start "$1"
e2e_wait_for '$' || e2e_fail "the shell did not start"
# The writer's own word list goes to the test's folder, whatever the
# environment says.
e2e_type "XDG_DATA_HOME=$E2E_DIR/data $E2E_BINARY"
e2e_keys Enter
e2e_wait_for "Press M for Monochrome." || e2e_fail "no start-up screen"
e2e_pass_start_screen

e2e_type "Teh bright stars"
e2e_wait_for "Teh bright stars" || e2e_fail "the line was not typed"
e2e_keys Home
e2e_keys F8
e2e_wait_for_row 21 'Not in the dictionary: "Teh"' || e2e_fail "F8 did not show the word not found"
e2e_wait_for_row 22 "1 The" || e2e_fail "no suggestion The: '$(e2e_row 22)'"
e2e_type "1"
e2e_wait_for_row 21 "Spelling checked: 1 words not found, 1 changed." || e2e_fail "no note at the end"
e2e_wait_for "The bright stars" || e2e_fail "the word was not replaced"

# The key that ends the note moves on to the next word.
e2e_keys C-Right
e2e_wait_for_row 22 "Alt-Menu, F1-Help" || e2e_fail "the key line did not come back"
e2e_wait_for_row 1 "Col 5" || e2e_fail "Ctrl-Right did not reach the next word"
e2e_keys F9
e2e_wait_for 'Synonyms of "bright"' || e2e_fail "F9 did not open the synonyms"
e2e_wait_for "luminous" || e2e_fail "luminous is not among the synonyms of bright"
e2e_keys Enter
e2e_wait_for_row 22 "Alt-Menu, F1-Help" || e2e_fail "no writing screen after the synonyms"
e2e_screen | grep -q "The bright stars" && e2e_fail "the word was not replaced by its synonym"
echo "PASS"
