# Helpers the terminal's end-to-end scripts source: a tmux server of their
# own on a private socket, an 80x25 pane, and polling of the pane's text.
# A script that cannot run here exits with 77, which CTest reports as
# skipped.

E2E_SKIP=77
# Cells are counted in characters, not bytes.
export LC_ALL=C.UTF-8

e2e_skip() {
  echo "SKIP: $*"
  exit "$E2E_SKIP"
}

e2e_fail() {
  echo "FAIL: $*"
  echo "--- pane ---"
  e2e_screen || true
  exit 1
}

# e2e_start BINARY [pane-command]: a fresh server, a temporary poem folder
# as the pane's current directory and home, and the pane command (a plain
# shell by default).
e2e_start() {
  E2E_BINARY=$(realpath "$1" 2>/dev/null || echo "$1")
  command -v tmux >/dev/null 2>&1 || e2e_skip "tmux is not installed"
  [[ -x $E2E_BINARY ]] || e2e_fail "no program at $E2E_BINARY"
  E2E_DIR=$(mktemp -d)
  E2E_SOCKET="lyra-e2e-$$-$RANDOM"
  trap e2e_cleanup EXIT
  local command=${2:-"bash --norc --noprofile"}
  # HOME is the poem folder, and no XDG_CONFIG_HOME leads elsewhere: the
  # program reads no settings file but one a script puts there.
  # E2E_COLS and E2E_ROWS give the pane another size than 80x25.
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -x "${E2E_COLS:-80}" -y "${E2E_ROWS:-25}" -c "$E2E_DIR" \
    "env -u XDG_CONFIG_HOME PS1='$ ' TERM=xterm-256color HOME=$E2E_DIR $command"
  tmux -L "$E2E_SOCKET" set-option -g remain-on-exit on >/dev/null
}

# The program may still be saving its work when the server goes (a hang-up
# keeps the poem): the folder goes once the program has ended.
e2e_cleanup() {
  local pids
  pids=$(e2e_programs_in_folder)
  tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
  for pid in $pids; do e2e_wait_state "$pid" gone || true; done
  rm -rf "$E2E_DIR"
}

# The program's processes running in the poem folder (or below it), now.
e2e_programs_in_folder() {
  local pid
  for pid in $(pgrep -f -x "$E2E_BINARY.*" 2>/dev/null); do
    [[ $(readlink "/proc/$pid/cwd") == "$E2E_DIR"* ]] && echo "$pid"
  done
}

e2e_tmux() { tmux -L "$E2E_SOCKET" "$@"; }
e2e_screen() { tmux -L "$E2E_SOCKET" capture-pane -p; }
e2e_row() { e2e_screen | sed -n "${1}p"; }
# The characters of row R from column C on, N of them.
e2e_cells() {
  local line
  line=$(e2e_row "$1")
  echo "${line:$(($2 - 1)):$3}"
}
e2e_keys() { tmux -L "$E2E_SOCKET" send-keys "$@"; }
e2e_type() { tmux -L "$E2E_SOCKET" send-keys -l "$1"; }

# e2e_wait_for TEXT [seconds]: polls the pane until TEXT shows.
e2e_wait_for() {
  local text=$1 limit=${2:-5}
  local deadline=$((SECONDS + limit))
  while ((SECONDS <= deadline)); do
    e2e_screen | grep -qF -- "$text" && return 0
    sleep 0.05
  done
  return 1
}

# e2e_wait_for_row ROW TEXT [seconds]: polls until row ROW holds TEXT.
e2e_wait_for_row() {
  local row=$1 text=$2 limit=${3:-5}
  local deadline=$((SECONDS + limit))
  while ((SECONDS <= deadline)); do
    e2e_row "$row" | grep -qF -- "$text" && return 0
    sleep 0.05
  done
  return 1
}

# The process id of the running program, once it runs.
e2e_program_pid() {
  local deadline=$((SECONDS + 5)) pid
  while ((SECONDS <= deadline)); do
    pid=$(pgrep -n -f -x "$E2E_BINARY" 2>/dev/null | head -1)
    if [[ -n $pid ]] && grep -qs "$E2E_DIR" <(readlink "/proc/$pid/cwd"); then
      echo "$pid"
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# e2e_wait_state PID LETTER: waits until the process is in that state
# (T stopped, S sleeping); "gone" waits for it to end.
e2e_wait_state() {
  local pid=$1 want=$2 deadline=$((SECONDS + 5)) state
  while ((SECONDS <= deadline)); do
    state=$(ps -o stat= -p "$pid" 2>/dev/null | cut -c1)
    if [[ $want == gone ]]; then
      [[ -z $state || $state == Z ]] && return 0
    elif [[ $state == "$want" ]]; then
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# Starts the program from the pane's shell, with the arguments given, and
# waits for the start-up screen.
e2e_launch_from_shell() {
  e2e_wait_for '$' || e2e_fail "the shell did not start"
  e2e_type "$E2E_BINARY${*:+ $*}"
  e2e_keys Enter
  e2e_wait_for "Press M for Monochrome." || e2e_fail "no start-up screen"
}

# Answers the start-up screen with a key and waits for the writing screen.
e2e_pass_start_screen() {
  e2e_type "x"
  e2e_wait_for_row 22 "Alt-Menu, F1-Help" || e2e_fail "no writing screen"
}
