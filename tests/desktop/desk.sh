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

# Where a program that should have ended or answered is stuck, if a debugger can tell.
tell_where_the_program_is() {
  if [[ -n ${host-} ]] && ! has_ended "$host" && command -v gdb >/dev/null; then
    echo "The program still runs, at:"
    gdb -q -batch -p "$host" -ex 'thread apply all bt 25' 2>/dev/null | grep '^#' | head -n 80
  fi
}

fail() {
  echo "FAILED: $*"
  echo "The focus is in \"$(focused_title)\"."
  tell_where_the_program_is
  if has_a_window_manager; then
    echo "The windows stack, bottom up, as: $(stacking)"
    echo "The screen shows $(blue_pixels | wc -l) pure blue pixels."
  fi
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

# open_desk SIMULATOR [WINDOW_MANAGER]: openbox by default. Leaves the test in an empty directory.
open_desk() {
  desk=$(mktemp -d)
  trap close_desk EXIT
  mkdir "$desk/home" "$desk/work"
  touch "$desk/display"
  cd "$desk/work"
  # The simulator's console: what is written to descriptor 4 is typed there.
  mkfifo "$desk/console"
  exec 4<>"$desk/console"

  # No key repeats, however late its release comes. The screen's picture is kept in a file, for a
  # test to look at what is in sight.
  Xvfb -displayfd 3 -noreset -nolisten tcp -ardelay 60000 -screen 0 1024x768x24 -fbdir "$desk" \
    3>"$desk/display" 2>"$desk/display.log" &
  xvfb=$!
  simulator_program=$1
  window_manager=${2-openbox}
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

# What the programs burn is read from the driver file's head; the rest only makes its download last
# some seconds, long enough to type during it or to stop it half way.
# pad_drivers PROGRAM, in the directory that holds its drivers.
pad_drivers() {
  local driver
  for driver in "$1".bin "$1"-*.bin; do
    if [[ -e $driver ]]; then truncate -s 60000 "$driver"; fi
  done
}

# start_without_its_first_driver PROGRAM: starts it with the driver of its first type missing, so
# that the start-up download fails and the next one sends the driver again, and answers the box that
# tells so.
start_without_its_first_driver() {
  local first
  case $1 in
    alvern) first=alvern-amd-87c51.bin ;;
    calmet) first=calmet-pa7024.bin ;;
    *) fail "no first driver is known for $1" ;;
  esac
  mv "$first" hidden
  start_program "./$1" 'Programmer Status'
  press 'Programmer Status' Return
  mv hidden "$first"
}

# A new simulator, with the same chip, on a port of its own.
restart_simulator() {
  kill -KILL "$simulator"
  wait "$simulator" 2>/dev/null || true
  start_simulator
}

has_a_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# A window manager of the kind that users have: it decides how the windows stack. It draws the
# windows straight on the screen, and reaches no session of the tester's but a bus of its own.
open_window_manager() {
  local command
  case $window_manager in
    openbox) command=(openbox --sm-disable) ;;
    xfwm4) command=(xfwm4 --compositor=off) ;;
    metacity) command=(metacity --sm-disable --no-composite) ;;
    *) fail "no such window manager: $window_manager" ;;
  esac
  dbus-daemon --session --nofork --address="unix:path=$desk/bus" >>"$desk/display.log" 2>&1 &
  wait_until [ -S "$desk/bus" ]
  env -i DISPLAY="$DISPLAY" HOME="$desk/home" XDG_RUNTIME_DIR="$desk" PATH="$PATH" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$desk/bus" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 \
    "${command[@]}" </dev/null >>"$desk/display.log" 2>&1 &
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

# The screen, as it is in sight

# window_area TITLE: the left, top, right and bottom edges of the inside of the window that shows
# with that title, which is matched whole as a regular expression.
window_area() {
  local window
  window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [[ -n $window ]] && xwininfo -id "$window" 2>/dev/null | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { width = $NF } /^ *Height:/ { height = $NF }
    END { print x, y, x + width, y + height }'
}

# The places of the screen's pure blue pixels, each as "x y". Xvfb keeps the screen in a file: a
# header, a colour map and then each pixel in 32 bits, the least significant byte first.
blue_pixels() {
  local screen=$desk/Xvfb_screen0 header
  read -r -a header < <(od -An -v -t u4 --endian=big -N 80 "$screen" | tr '\n' ' ')
  od -An -v -t x4 --endian=little -w4 -j $((header[0] + header[19] * 12)) "$screen" |
    awk -v width="${header[4]}" '/ ..0000ff$/ { print (NR - 1) % width, int((NR - 1) / width) }'
}

# shows_blue_between BELOW ABOVE: some blue is in sight over window BELOW, and none over ABOVE.
shows_blue_between() {
  local below above
  below=$(window_area "$1") && above=$(window_area "$2") || return 1
  blue_pixels | awk -v below="$below" -v above="$above" '
    function within(area) { return $1 >= area[1] && $1 < area[3] && $2 >= area[2] && $2 < area[4] }
    BEGIN { split(below, under); split(above, over) }
    within(over) { covered = 1; exit }
    within(under) { seen = 1 }
    END { exit covered || !seen }'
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
