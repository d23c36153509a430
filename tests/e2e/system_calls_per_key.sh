#!/usr/bin/env bash
# The real terminal: a typed character costs three system calls, the wait
# (poll), one read that takes it and one write of the frame. Counted by
# strace attached to the program while 100 characters are typed one at a
# time, each waited for on the screen.
set -uo pipefail
source "$(dirname "$0")/support/tmux_session.bash"
command -v strace >/dev/null 2>&1 || e2e_skip "strace is not installed"

e2e_start "$1"
e2e_launch_from_shell
e2e_pass_start_screen
pid=$(e2e_program_pid) || e2e_fail "the program's process not found"

# A first character and its erasing, before counting: what the first text
# loads once (the verse margin maps the pronunciation data) is no key's.
e2e_type "w"
e2e_wait_for_row 1 "Row 1 Col 2" || e2e_fail "the first character not taken"
e2e_keys BSpace
e2e_wait_for_row 1 "Row 1 Col 1" || e2e_fail "Backspace not taken"

counts="$E2E_DIR/counts"
strace -f -c -p "$pid" -o "$counts" 2>"$E2E_DIR/strace.log" &
tracer=$!
e2e_wait_attached() {
  local deadline=$((SECONDS + 5))
  while ((SECONDS <= deadline)); do
    grep -q "attached" "$E2E_DIR/strace.log" 2>/dev/null && return 0
    kill -0 "$tracer" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
e2e_wait_attached || e2e_skip "strace cannot attach here: $(cat "$E2E_DIR/strace.log")"

# Four lines of 25 characters, an Enter between them. Each key is waited
# for, so that every one costs a frame of its own.
keys=0
for line in 1 2 3 4; do
  for ((col = 1; col <= 25; col++)); do
    e2e_type "$(printf '%x' $((col % 16)))"
    keys=$((keys + 1))
    e2e_wait_for_row 1 "Row $line Col $((col + 1))" || e2e_fail "character $col of line $line not taken"
  done
  if ((line < 4)); then
    e2e_keys Enter
    keys=$((keys + 1))
    e2e_wait_for_row 1 "Row $((line + 1)) Col 1" || e2e_fail "Enter not taken"
  fi
done
kill -INT "$tracer"
wait "$tracer"

# The summary's lines: % time, seconds, usecs/call, calls, [errors,] name.
calls_of() { awk -v name="$1" '$NF == name { print $4 }' "$counts"; }
total=$(awk '$NF == "total" { print $4 }' "$counts")
# Left out: the wait strace came in on, and the memory allocator's own
# calls, which come when it needs more room, not with each key (a
# sanitizer's allocator makes some).
for name in restart_syscall mmap munmap brk madvise mprotect; do
  n=$(calls_of "$name")
  total=$((total - ${n:-0}))
done
echo "system calls for $keys keys: $total"
cat "$counts"
((total <= 3 * keys)) || e2e_fail "$total system calls for $keys keys, more than three a key"
for name in poll read write; do
  n=$(calls_of "$name")
  ((${n:-0} <= keys)) || e2e_fail "$n ${name}s for $keys keys"
done
echo "PASS"
