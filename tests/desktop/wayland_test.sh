#!/usr/bin/env bash
# usage: wayland_test.sh BIN_DIRECTORY PROGRAM TEST
#
# One program as it was built, on a Wayland compositor of its own, worked by keyboard. Qt runs there
# natively, as it does in a user's Wayland session. The compositor refuses to run as root, so root
# hands the test to a user made for it.
#
# The machine may be busy, so a test waits for a condition and never for a length of time.
set -euo pipefail
self=$(realpath "$0")

# Two tests that add or remove a user at once would find the user list locked, so they take turns.
# A program that crashed leaves its port's lock file behind, which the next test's user could not
# remove.
remove_user() {
  find /run/lock/ /var/lock/ -maxdepth 1 -user "$user" -delete 2>/dev/null || true
  flock "$self" userdel --force "$user" 2>/dev/null || true
  rm -rf "$scratch"
}

if ((EUID == 0)); then
  user=korvane-wayland-$$
  scratch=$(mktemp -d)
  trap remove_user EXIT
  # The user may not be able to read the build tree.
  mkdir "$scratch/bin"
  cp "$self" "$(dirname "$self")/desk.sh" "${self%_test.sh}_leaks.supp" "$scratch"
  cp "$1/$2" "$1/vorn5-sim" "$1/MON.BIN" "$1"/*.bin "$scratch/bin"
  flock "$self" useradd --no-create-home --no-user-group --home-dir "$scratch" "$user"
  chown -R "$user" "$scratch"
  status=0
  runuser -u "$user" -- env -i PATH=/usr/bin:/bin "$scratch/wayland_test.sh" "$scratch/bin" "$2" \
    "$3" || status=$?
  exit "$status"
fi

# shellcheck source=tests/desktop/desk.sh
source "$(dirname "$self")/desk.sh"
bin=$(realpath "$1")
program=$2

# What differs from the desk of X11: the compositor stands for the display and its window manager.

fail() {
  echo "FAILED: $*"
  echo "The focus is in \"$(focused_title)\"."
  tell_where_the_program_is
  echo "The compositor's and the simulator's logs:"
  cat "$desk/compositor.log" "$desk/log"
  exit 1
} >&2

# The compositor's own view: the window that has the keyboard, and the keyboards that it has. Qt
# names a window without a title of its own, such as a progress box, after the program.
focused_title() {
  swaymsg -t get_tree 2>/dev/null | jq -r '.. | objects | select(.focused? == true) | .name'
}
has_a_keyboard() {
  swaymsg -t get_inputs 2>/dev/null | jq -e 'any(.[]; .type == "keyboard")' >/dev/null
}

has_sockets() {
  compgen -G "$XDG_RUNTIME_DIR/wayland-*.lock" && compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*"
} >/dev/null

# The desk

# open_desk SIMULATOR. Leaves the test in an empty directory.
open_desk() {
  desk=$(mktemp -d)
  trap close_desk EXIT
  mkdir "$desk/home" "$desk/work"
  mkdir -m 700 "$desk/run"
  cd "$desk/work"
  export XDG_RUNTIME_DIR=$desk/run

  # A screen with no devices, drawn without a graphics card.
  printf 'xwayland disable\n' >"$desk/compositor.config"
  env -i PATH="$PATH" HOME="$desk/home" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway --config "$desk/compositor.config" \
    </dev/null >"$desk/compositor.log" 2>&1 &
  "$1" --chip "$desk/chip" </dev/null >"$desk/log" &
  wait_until has_sockets
  local sockets=("$XDG_RUNTIME_DIR"/wayland-*.lock)
  WAYLAND_DISPLAY=$(basename "${sockets[0]}" .lock)
  SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*")
  export WAYLAND_DISPLAY SWAYSOCK
  # A keyboard that stays. Each run of wtype brings a keyboard of its own, and were it the only one,
  # its first key would come before the program has taken the keyboard that it brings.
  wtype -s 86400000 &
  wait_until has_a_keyboard
  wait_until has_a_line "$desk/log"
}

# start_program EXECUTABLE [TITLE], TITLE being the window that takes the keyboard first: by
# default, the main window. It sees nothing of the tester's own desktop or settings. A build with
# the leak checker leaves out the leaks of Qt's Wayland client, which need whole call stacks to be
# told apart.
start_program() {
  env -i WAYLAND_DISPLAY="$WAYLAND_DISPLAY" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
    XDG_SESSION_TYPE=wayland HOME="$desk/home" LANG=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled: \
    LSAN_OPTIONS="suppressions=${self%_test.sh}_leaks.supp:fast_unwind_on_malloc=0" \
    KORVANE_PORTS="$(head -n 1 "$desk/log")" "$1" &
  host=$!
  wait_until has_focus "${2-$main_window}"
}

# The keyboard

# press TITLE KEY..., named as wtype's -k names them, as soon as that window has the focus.
press() {
  wait_until has_focus "$1"
  local key
  for key in "${@:2}"; do wtype -k "$key"; done
}

exit_program() {
  wait_until has_focus "$main_window"
  wtype -M alt f -m alt e
  wait_until has_ended "$host"
  wait "$host" || fail "the program ended with code $?"
}

# The compositor gives the start-up download's progress box the keyboard, though the box takes no
# keys: the test waits for that. A command key typed meanwhile works as soon as the download is
# over, as it does on X11.
TypesAheadOfTheStartUpDownload() {
  pad_drivers "$program"
  start_program "./$program" "$program"
  wtype p
  # The box had the keyboard before and after the key, so the key went to it.
  has_focus "$program" || fail "the download was over before the key was typed"
  wait_until has_focus 'Program*'
  press 'Program*' Escape
  exit_program
}

# The start-up download fails for want of a driver, so that the I/O set-up's link test sends it
# again. The compositor gives that download's progress box the keyboard too, over the dialog: an
# Escape typed meanwhile closes the dialog as soon as the download is over, as it does on X11.
TypesAheadOfADownloadOverADialog() {
  pad_drivers "$program"
  start_without_its_first_driver "$program"
  wait_until has_focus "$main_window"
  wtype -M alt s -m alt i
  press 'I/O Address' Return
  wait_until has_focus "$program"
  wtype -k Escape
  has_focus "$program" || fail "the download was over before the key was typed"
  wait_until has_focus "$main_window"
  exit_program
}

open_desk "$bin/vorn5-sim"
# A copy, because most programs keep their settings beside their executable.
cp "$bin/$program" "$bin/MON.BIN" "$bin"/*.bin .
"$3"
