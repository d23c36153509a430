# Helpers for the end-to-end scripts that drive the program in a real
# terminal emulator: a virtual X display (Xvfb) of their own, the emulator
# on it, the keyboard through xdotool, and the emulator's log of what the
# program wrote, polled for the screens that must show. Every wait polls
# with a generous limit, so that a slow machine only makes them slower.
# A script that cannot run here exits with 77, which CTest reports as
# skipped.

E2E_SKIP=77
export LC_ALL=C.UTF-8 LANG=C.UTF-8

x_skip() {
  echo "SKIP: $*"
  exit "$E2E_SKIP"
}

x_fail() {
  echo "FAIL: $*"
  if [[ -n ${X_LOG:-} && -f $X_LOG ]]; then
    echo "--- the terminal's log, control characters shown ---"
    tail -c 3000 "$X_LOG" | cat -v
    echo
  fi
  exit 1
}

# x_start BINARY: checks the tools, makes a poem folder and starts a
# virtual display.
x_start() {
  X_BINARY=$(realpath "$1" 2>/dev/null || echo "$1")
  [[ -x $X_BINARY ]] || x_fail "no program at $X_BINARY"
  local tool
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || x_skip "$tool is not installed"
  done
  X_DIR=$(mktemp -d)
  X_POEMS=$X_DIR/poems
  mkdir -p "$X_POEMS"
  X_PIDS=()
  trap x_cleanup EXIT
  x_start_display
}

# A virtual display of this script's own. Its number is drawn at random
# from 100 to 999 rather than taken as the lowest free one: a display that
# another script's server has just left is not reused while that server may
# still be removing its socket, which clients such as urxvt need.
x_start_display() {
  local deadline=$((SECONDS + 60)) number pid
  while ((SECONDS <= deadline)); do
    number=$((100 + RANDOM % 900))
    [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
    : >"$X_DIR/display"
    Xvfb ":$number" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$X_DIR/display" >"$X_DIR/xvfb.log" 2>&1 &
    pid=$!
    # The number is written once the server listens; a server that lost
    # the number to another ends instead.
    until [[ -s $X_DIR/display ]] || ! kill -0 "$pid" 2>/dev/null || ((SECONDS > deadline)); do sleep 0.1; done
    if [[ -s $X_DIR/display ]]; then
      X_PIDS+=("$pid")
      export DISPLAY=":$number"
      # A loaded machine may keep the server from answering for a while
      # yet, and an emulator started then cannot open the display.
      until [[ -S /tmp/.X11-unix/X$number ]] && xdotool getdisplaygeometry >/dev/null 2>&1; do
        ((SECONDS <= deadline)) || x_skip "the virtual display does not answer: $(tail -3 "$X_DIR/xvfb.log")"
        sleep 0.1
      done
      return 0
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  x_skip "Xvfb did not start: $(tail -3 "$X_DIR/xvfb.log")"
}

x_cleanup() {
  local pid
  for pid in "${X_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${X_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  [[ -n ${X_KEEP:-} ]] || rm -rf "$X_DIR"; [[ -n ${X_KEEP:-} ]] && echo "kept $X_DIR"
}

# The script the emulator runs: the program's mode 1036 and bracketed
# paste (2004) are read back (DECRQM) before the program starts and after
# it ends, and the program's exit status is kept; then the emulator closes.
x_write_inner_script() {
  cat >"$X_DIR/inner.sh" <<INNER
query_mode() {
  local answer=""
  stty raw -echo </dev/tty
  printf '\033[?%s\$p' "\$1" >/dev/tty
  IFS= read -r -s -d y -t 5 answer </dev/tty
  stty sane </dev/tty
  answer=\${answer##*;}
  echo "\${answer%\\\$}"
}
cd "$X_POEMS" || exit 1
before=\$(query_mode 1036)
paste_before=\$(query_mode 2004)
# No settings file of the person running the tests reaches the program.
XDG_CONFIG_HOME= HOME="$X_POEMS" "$X_BINARY"
echo \$? >"$X_DIR/status"
after=\$(query_mode 1036)
paste_after=\$(query_mode 2004)
echo "\$paste_before \$paste_after" >"$X_DIR/paste_modes"
echo "\$before \$after" >"$X_DIR/modes"
INNER
}

# x_prepare EMULATOR: skips without it; the script it runs, its log and
# its window's title.
x_prepare() {
  command -v "$1" >/dev/null 2>&1 || x_skip "$1 is not installed"
  x_write_inner_script
  X_LOG=$X_DIR/terminal.log
  X_TITLE="lyra-e2e-$$-$RANDOM"
}

# x_run_xterm [xterm options...]: the program in an 80x25 xterm (X_GEOMETRY
# gives another size), logged.
x_run_xterm() {
  x_prepare xterm
  xterm -T "$X_TITLE" -geometry "${X_GEOMETRY:-80x25}+0+0" -l -lf "$X_LOG" "$@" -e bash "$X_DIR/inner.sh" \
    >"$X_DIR/xterm.out" 2>&1 &
  X_PIDS+=($!)
  x_focus_window
}

# x_run_st: the program in an 80x25 st, which logs its input and output.
x_run_st() {
  x_prepare st
  st -t "$X_TITLE" -g 80x25+0+0 -o "$X_LOG" -e bash "$X_DIR/inner.sh" >"$X_DIR/st.out" 2>&1 &
  X_PIDS+=($!)
  x_focus_window
}

# x_run_urxvt: the program in an 80x25 urxvt with its default resources;
# urxvt keeps no log, so script(1) between it and the program does.
x_run_urxvt() {
  x_prepare urxvt
  command -v script >/dev/null 2>&1 || x_skip "script is not installed"
  urxvt -T "$X_TITLE" -geometry 80x25+0+0 -e script -q -f -c "bash $X_DIR/inner.sh" "$X_LOG" \
    >"$X_DIR/urxvt.out" 2>&1 &
  X_PIDS+=($!)
  x_focus_window
}

# x_edit_keys_flow: past the start-up screen, Home, Delete, Insert and End
# each do their work on "Roses" (Delete takes the R, Insert turns on
# strikeover, n replaces the o, End then ! ends the line), F10 opens the
# bar and Exit saves the poem as SONG, which must hold "nses!".
x_edit_keys_flow() {
  x_wait_for "Monochrome" || x_fail "no start-up screen"
  x_mark
  x_type "c"
  x_wait_for "Alt-Menu," || x_fail "no writing screen"
  x_type "Roses"
  x_key Home Delete Insert
  x_type "n"
  x_key End
  x_type "!"
  x_mark
  x_exit_saving_as song
  local poem
  poem=$(x_saved_poem SONG.POM)
  [[ $poem == "nses!" ]] || x_fail "SONG.POM holds '$(cat -v "$X_POEMS/SONG.POM")', not 'nses!'"
}

# x_run_kitty: the program in an 80x25 kitty with its default settings,
# drawing with software OpenGL; the bytes it receives are its log.
x_run_kitty() {
  x_prepare kitty
  LIBGL_ALWAYS_SOFTWARE=1 kitty --config NONE --dump-bytes "$X_LOG" -T "$X_TITLE" \
    -o remember_window_size=no -o initial_window_width=80c -o initial_window_height=25c \
    bash "$X_DIR/inner.sh" >"$X_DIR/kitty.out" 2>&1 &
  X_PIDS+=($!)
  x_focus_window
}

# Waits for the emulator's window to be mapped and gives it the keyboard
# (there is no window manager to do it), until the display says it has it.
# The windows of that title are looked up afresh each time: a window found
# before it was mapped, or one of the emulator's inner windows, cannot take
# the focus, and a slow start only makes the wait longer.
x_focus_window() {
  local deadline=$((SECONDS + 60)) windows focus window
  X_WINDOW=""
  local emulator=${X_PIDS[-1]}
  while ((SECONDS <= deadline)); do
    kill -0 "$emulator" 2>/dev/null || x_fail "the emulator ended before its window took the keyboard: $(cat "$X_DIR"/*.out 2>/dev/null | tail -3)"
    windows=$(xdotool search --onlyvisible --name "$X_TITLE" 2>/dev/null)
    for window in $windows; do
      xdotool windowfocus "$window" 2>/dev/null
      focus=$(xdotool getwindowfocus 2>/dev/null)
      if grep -qx -- "$focus" <<<"$windows"; then
        X_WINDOW=$focus
        return 0
      fi
    done
    sleep 0.1
  done
  echo "windows of that name: $(xdotool search --name "$X_TITLE" 2>&1 | tr '\n' ' ')"
  echo "mapped: $(xdotool search --onlyvisible --name "$X_TITLE" 2>&1 | tr '\n' ' ')"
  echo "focus: $(xdotool getwindowfocus -f 2>&1)"
  echo "the emulator said: $(cat "$X_DIR"/*.out 2>/dev/null | tail -5)"
  echo "running: $(ps -o pid=,stat=,args= -p "${X_PIDS[*]}" 2>&1 | tr '\n' ';')"
  x_fail "no window called $X_TITLE took the keyboard"
}

# The keyboard: xdotool key names (alt+m, F10, Escape) and plain text.
x_key() { xdotool key --delay 80 "$@"; }
x_type() { xdotool type --delay 60 "$1"; }

# x_mark: later waits look only at what the program writes from now on.
x_mark() { X_MARK=$(wc -c <"$X_LOG" 2>/dev/null || echo 0); }

# What the program wrote after the mark, control sequences and all. The
# texts waited for are written in one piece.
x_since_mark() { tail -c +"$((${X_MARK:-0} + 1))" "$X_LOG" 2>/dev/null | tr -d '\000'; }

# x_wait_for TEXT [seconds]: polls the log until TEXT comes after the mark.
x_wait_for() {
  local text=$1 limit=${2:-30}
  local deadline=$((SECONDS + limit))
  while ((SECONDS <= deadline)); do
    x_since_mark | grep -aqF -- "$text" && return 0
    sleep 0.1
  done
  return 1
}

# x_wait_for_last FIRST THEN: polls until THEN has come after the last
# FIRST written since the mark.
x_wait_for_last() {
  local deadline=$((SECONDS + 30)) first then
  while ((SECONDS <= deadline)); do
    first=$(x_since_mark | grep -aboF -- "$1" | tail -1 | cut -d: -f1)
    then=$(x_since_mark | grep -aboF -- "$2" | tail -1 | cut -d: -f1)
    [[ -n $then ]] && { [[ -z $first ]] || ((then > first)); } && return 0
    sleep 0.1
  done
  return 1
}

# The process id of the running program, once it runs in the poem folder.
x_program_pid() {
  local deadline=$((SECONDS + 30)) pid
  while ((SECONDS <= deadline)); do
    for pid in $(pgrep -f -x "$X_BINARY" 2>/dev/null); do
      [[ $(readlink "/proc/$pid/cwd") == "$X_POEMS" ]] && { echo "$pid"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# x_wait_state PID LETTER: waits until the process is in that state (T
# stopped, S sleeping).
x_wait_state() {
  local deadline=$((SECONDS + 30))
  until [[ $(ps -o stat= -p "$1" 2>/dev/null | cut -c1) == "$2" ]]; do
    ((SECONDS <= deadline)) || return 1
    sleep 0.1
  done
}

# x_wait_file FILE [seconds]: polls until FILE exists.
x_wait_file() {
  local deadline=$((SECONDS + ${2:-30}))
  until [[ -s $1 ]]; do
    ((SECONDS <= deadline)) || return 1
    sleep 0.1
  done
}

# x_menu_flow OPEN-KEY: the writer's first minutes. Past the start-up
# screen, Alt+M then Escape must type nothing (the bar opens and closes);
# "Roses" is typed; OPEN-KEY (alt+x, F10, or alt alone where the terminal
# shows it) opens the bar and Exit saves the poem as SONG; the program ends
# with status 0, and the terminal's mode 1036 is as it was before the start.
# Exits through the menu bar (opened with OPEN_KEY, F10 unless given),
# saving the poem as NAME at the new-name field, and waits for the program
# to end with status 0.
x_exit_saving_as() {
  local name=$1 open_key=${2:-F10}
  x_key "$open_key"
  x_wait_for "HIGHLIGHTED" || x_fail "$open_key did not open the menu bar"
  x_type "x"
  x_wait_for "Exit the program?" || x_fail "no exit question"
  x_type "y"
  x_wait_for "Save your current file?" || x_fail "no save question"
  x_type "y"
  x_wait_for "new file name" || x_fail "no name field for WORKFILE"
  x_type "$name"
  x_key Return
  x_wait_file "$X_DIR/status" 60 || x_fail "the program did not end after Exit"
  [[ $(cat "$X_DIR/status") == 0 ]] || x_fail "the program ended with status $(cat "$X_DIR/status")"
}

# The text of the saved poem FILE (in the poem folder): LF line ends, no
# padding blanks.
x_saved_poem() {
  [[ -f $X_POEMS/$1 ]] || x_fail "$1 was not written"
  tr -d '\r' <"$X_POEMS/$1" | sed 's/ *$//'
}

x_menu_flow() {
  local open_key=$1
  x_wait_for "Monochrome" || x_fail "no start-up screen"
  x_wait_for "Menu: F10, or Alt with any key" || x_fail "the start-up screen does not say how the menu opens"
  x_mark
  x_type "c"
  x_wait_for "Alt-Menu," || x_fail "no writing screen"

  x_mark
  x_key alt+m
  x_wait_for "HIGHLIGHTED" || x_fail "Alt+M did not open the menu bar"
  # Escape closes the bar. Where Alt alone is seen, the M came with Alt
  # held and may have closed the bar already (Alt wins), or the bar opened
  # again while Alt was still down: either way the writing screen is back
  # once its key line comes after the last bar. (There Escape is a key
  # sequence of its own, so the next key cannot join it.)
  x_key Escape
  x_wait_for_last "HIGHLIGHTED" "Alt-Menu," || x_fail "Escape did not close the bar"

  # Keys reach the program in order; only the file at the end tells
  # whether they were typed (the screen shows them between indicator moves).
  x_type "Roses"

  x_mark
  x_exit_saving_as song "$open_key"
  local poem
  poem=$(x_saved_poem SONG.POM)
  [[ $poem == "Roses" ]] || x_fail "SONG.POM holds '$(cat -v "$X_POEMS/SONG.POM")', not 'Roses'"
  x_wait_file "$X_DIR/modes" 30 || x_fail "mode 1036 was not read back after the program"
  local before after
  read -r before after <"$X_DIR/modes"
  [[ -n $before ]] || x_fail "the terminal did not answer the mode query before the start"
  [[ $before == "$after" ]] || x_fail "mode 1036 was $before before the program and $after after it"
  x_expect_paste_mode_kept
}

# Bracketed paste (mode 2004) is as it was before the program, after any
# way out; the program turned it on while it ran.
x_expect_paste_mode_kept() {
  # The emulator's log may reach the disk a moment after the program ended.
  local deadline=$((SECONDS + 10))
  until grep -aqF -- $'\e[?2004h' "$X_LOG" 2>/dev/null; do
    ((SECONDS <= deadline)) || x_fail "the program did not turn bracketed paste on"
    sleep 0.1
  done
  x_wait_file "$X_DIR/paste_modes" 30 || x_fail "mode 2004 was not read back after the program"
  local before after
  read -r before after <"$X_DIR/paste_modes"
  [[ -n $before && $before == "$after" ]] || x_fail "mode 2004 was '$before' before the program and '$after' after it"
}

# x_control_keys_flow: the keys raw mode must hand to the program (no
# signal keys, no flow control) do their work: Ctrl-Z undoes a typed word,
# Ctrl-C copies the line and Ctrl-V pastes it, Ctrl-X cuts a line, Ctrl-Z
# and Ctrl-Y take changes back and bring them again; Exit then saves the
# poem as KEYS.
x_control_keys_flow() {
  x_wait_for "Monochrome" || x_fail "no start-up screen"
  x_mark
  x_type "c"
  x_wait_for "Alt-Menu," || x_fail "no writing screen"
  x_type "one two"
  x_key ctrl+z
  x_type "three"
  x_key ctrl+c ctrl+v ctrl+x ctrl+z ctrl+z ctrl+y
  x_exit_saving_as keys
  local poem
  poem=$(x_saved_poem KEYS.POM)
  [[ $poem == $'one three\none three' ]] || x_fail "KEYS.POM holds '$(cat -v "$X_POEMS/KEYS.POM")'"
  x_expect_paste_mode_kept
}
