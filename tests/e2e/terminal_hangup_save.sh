#!/usr/bin/env bash
# Every signal that ends the program from outside keeps the work: the lines
# typed land in WORKFILE.POM, the terminal's modes are put back, the exit
# status is 128 + the signal and the shell takes over again. Ctrl-C and Ctrl-\ typed at the keyboard are keys,
# not signals: the program goes on.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"

e2e_start "$1"
e2e_wait_for '$' || e2e_fail "the shell did not start"
# The shell's terminal modes before the program, to compare with after.
e2e_type "stty -g > $E2E_DIR/.modes-before"
e2e_keys Enter

file="$E2E_DIR/WORKFILE.POM"
# Exactly the two lines, each stored at the box's width of 50 (the cursor
# visited both), each ended by CR LF.
expected=$(printf '%-50s\r\n%-50s\r\n' "roses are red" "violets are blue" | od -An -c)

# Each signal whose default would end the process.
for signal in HUP TERM INT QUIT PIPE USR1 USR2 ALRM VTALRM PROF XCPU IO PWR STKFLT; do
  rm -f "$file" "$E2E_DIR/.modes-after" "$E2E_DIR/.modes-status"
  e2e_type "clear; $E2E_BINARY"
  e2e_keys Enter
  e2e_wait_for "Press M for Monochrome." || e2e_fail "no start-up screen ($signal)"
  e2e_type "x"
  e2e_wait_for_row 22 "Alt-Menu, F1-Help" || e2e_fail "no writing screen ($signal)"
  pid=$(e2e_program_pid) || e2e_fail "program process not found ($signal)"

  e2e_type "roses are red"
  e2e_wait_for_row 5 "roses are red" || e2e_fail "first line not shown ($signal)"
  if [[ $signal == INT ]]; then
    # Typed, they are keys of the raw terminal: nothing ends.
    # The program has taken them once a key typed after them shows.
    e2e_keys C-c 'C-\'
    e2e_keys Left
    e2e_wait_for_row 1 "Row 1 Col 13" || e2e_fail "no key after Ctrl-C and Ctrl-\\ was taken"
    kill -0 "$pid" 2>/dev/null || e2e_fail "typed Ctrl-C or Ctrl-\\ ended the program"
  fi
  e2e_keys Enter
  e2e_type "violets are blue"
  e2e_wait_for_row 6 "violets are blue" || e2e_fail "second line not shown ($signal)"

  kill "-$signal" "$pid"
  e2e_wait_state "$pid" gone || e2e_fail "the program did not end on SIG$signal"

  [[ -f $file ]] || e2e_fail "no WORKFILE.POM after SIG$signal"
  actual=$(od -An -c "$file")
  [[ $actual == "$expected" ]] || e2e_fail "WORKFILE.POM after SIG$signal holds: $actual"
  others=$(ls -A "$E2E_DIR" | grep -v -e '^WORKFILE.POM$' -e '^\.modes-')
  [[ -z $others ]] || e2e_fail "other files in the poem folder after SIG$signal: $others"

  e2e_wait_for '$' || e2e_fail "no shell prompt after SIG$signal"
  e2e_type "echo \$? > $E2E_DIR/.modes-status; stty -g > $E2E_DIR/.modes-after"
  e2e_keys Enter
  deadline=$((SECONDS + 5))
  until [[ -s $E2E_DIR/.modes-after ]] || ((SECONDS > deadline)); do sleep 0.05; done
  cmp -s "$E2E_DIR/.modes-before" "$E2E_DIR/.modes-after" ||
    e2e_fail "terminal modes not restored after SIG$signal: $(cat "$E2E_DIR/.modes-after")"
  status=$(cat "$E2E_DIR/.modes-status")
  [[ $status == $((128 + $(kill -l "$signal"))) ]] || e2e_fail "exit status $status after SIG$signal"
done
echo "PASS"
