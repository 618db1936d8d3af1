#!/usr/bin/env bash
# The installed package, for a user who is not root: a chosen device is still chosen after a
# restart. Jessom keeps its settings beside its executable, where this user can't write.
# shellcheck source=tests/desktop/desk.sh
source "$(dirname "$(realpath "$0")")/desk.sh"

has_passed() { (($(grep -cx pass "$desk/log") >= $1)); }

# Runs the Nth blank check of the test. The simulator logs its range, which tells the device.
blank_check() {
  press "$main_window" b
  press 'Blank*' y
  wait_until has_passed "$1"
  press 'Blank*' Escape
}

open_desk vorn5-sim
((EUID != 0)) || fail "root can write anywhere"

start_program /usr/bin/jessom
blank_check 1
press "$main_window" alt+d
press 'Mfr./Type  Select' Tab Down Down Down Down Return
blank_check 2
exit_program
[[ -s $desk/home/.config/korvane/JESSOM.DAT ]] || fail "no settings in the configuration directory"

start_program /usr/bin/jessom
blank_check 3
exit_program

mapfile -t checks < <(grep '^blank check' "$desk/log")
[[ ${checks[1]} != "${checks[0]}" ]] || fail "the device did not change"
[[ ${checks[2]} == "${checks[1]}" ]] || fail "the device was not kept"
