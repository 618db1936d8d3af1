# shellcheck shell=bash
# A user's desk, for the tests that run the real executables: a scratch directory, a display of its
# own with a window manager, vorn5-sim with a chip in a file, and a keyboard. Source it, then call
# open_desk.
#
# The machine may be busy, so a test waits for a condition and never for a length of time.
set -euo pipefail

readonly patience=60 # seconds that a condition may take
readonly main_window='*.EXE--*'

focused_title() { xdotool getwindowfocus -f getwindowname 2>/dev/null; }

fail() {
  echo "FAILED: $*"
  echo "The focus is in \"$(focused_title)\"."
  if has_a_window_manager; then echo "The windows stack, bottom up, as: $(stacking)"; fi
  echo "The display's and the simulator's logs:"
  cat "$desk/display.log" "$desk/log"
  exit 1
} >&2

wait_until() {
  local deadline=$((SECONDS + patience))
  until "$@"; do
    ((SECONDS < deadline)) || fail "waited in vain for: $*"
    sleep 0.02
  done
}

# Conditions. A title is a glob pattern.

# shellcheck disable=SC2053
has_focus() { [[ $(focused_title) == $1 ]]; }
has_a_line() { [[ -e $1 ]] && read -r _ <"$1"; }
count_passes() { grep -cx pass "$desk/log" || true; }
has_passed() { (($(count_passes) >= $1)); }
has_ended() { ! kill -0 "$1" 2>/dev/null; }
# What the simulator has read, from the port and its console.
bytes_heard() { awk '/^rchar/ { print $2 }' "/proc/$simulator/io"; }
has_heard() { (($(bytes_heard) >= $1)); }

# The desk

close_desk() {
  local child deadline=$((SECONDS + 5))
  # A program that is killed leaves its port's lock file behind, which another user cannot remove,
  # so one that a failed test left running is asked to end first.
  if [[ -n ${host-} ]] && kill -TERM "$host" 2>/dev/null; then
    while ! has_ended "$host" && ((SECONDS < deadline)); do sleep 0.05; done
  fi
  # The display is asked, so that it removes its socket; the others may be stuck.
  for child in $(jobs -p); do
    if [[ $child == "${xvfb-}" ]]; then kill "$child"; else kill -KILL "$child"; fi || true
  done 2>/dev/null
  wait 2>/dev/null
  rm -rf "$desk"
}

# open_desk SIMULATOR. Leaves the test in an empty directory.
open_desk() {
  desk=$(mktemp -d)
  trap close_desk EXIT
  mkdir "$desk/home" "$desk/work"
  touch "$desk/display"
  cd "$desk/work"
  # The simulator's console: what is written to descriptor 4 is typed there.
  mkfifo "$desk/console"
  exec 4<>"$desk/console"

  # No key repeats, however late its release comes.
  Xvfb -displayfd 3 -noreset -nolisten tcp -ardelay 60000 -screen 0 1024x768x24 \
    3>"$desk/display" 2>"$desk/display.log" &
  xvfb=$!
  simulator_program=$1
  start_simulator
  wait_until has_a_line "$desk/display"
  DISPLAY=:$(<"$desk/display")
  export DISPLAY
  open_window_manager
}

start_simulator() {
  rm -f "$desk/log" # so that a new line is waited for
  "$simulator_program" --chip "$desk/chip" <"$desk/console" >"$desk/log" &
  simulator=$!
  wait_until has_a_line "$desk/log"
}

# Presses the programmer's start key, and returns once the simulator has read that.
press_start_key() {
  local before
  before=$(bytes_heard)
  echo start >&4
  wait_until has_heard $((before + 6))
}

# A new simulator, with the same chip, on a port of its own.
restart_simulator() {
  kill -KILL "$simulator"
  wait "$simulator" 2>/dev/null || true
  start_simulator
}

has_a_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# A window manager of the kind that users have: it decides how the windows stack.
open_window_manager() {
  HOME="$desk/home" openbox --sm-disable </dev/null >>"$desk/display.log" 2>&1 &
  wait_until has_a_window_manager
}

# The titles of the windows, bottom up, as the window manager stacks them, each followed by '|'.
# Qt names a window without a title of its own, such as a progress box, after the program.
stacking() {
  local window
  for window in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*#//; s/,/ /g'); do
    printf '%s|' "$(xdotool getwindowname "$window" 2>/dev/null)" # it may have gone meanwhile
  done
}

# start_program EXECUTABLE [TITLE], TITLE being the window that comes up first: by default, the main
# window. It sees nothing of the tester's own desktop or settings.
start_program() {
  env -i DISPLAY="$DISPLAY" HOME="$desk/home" XDG_RUNTIME_DIR="$desk" LANG=C.UTF-8 \
    DBUS_SESSION_BUS_ADDRESS=disabled: KORVANE_PORTS="$(head -n 1 "$desk/log")" "$1" &
  host=$!
  wait_until has_focus "${2-$main_window}"
}

# The keyboard

# press TITLE KEY..., as soon as that window has the focus.
press() {
  wait_until has_focus "$1"
  xdotool key "${@:2}"
}

# enter TITLE TEXT
enter() {
  wait_until has_focus "$1"
  xdotool type "$2"
  xdotool key Return
}

# operate KEY TITLE: opens an operation's dialog, runs it to its pass signal, and closes it.
operate() {
  local passes
  passes=$(count_passes)
  press "$main_window" "$1"
  press "$2" y
  wait_until has_passed $((passes + 1))
  press "$2" Escape
}

expect_clean_exit() {
  wait_until has_ended "$host"
  wait "$host" || fail "the program ended with code $?"
}

exit_program() {
  press "$main_window" alt+f e
  expect_clean_exit
}
