#!/usr/bin/env bash
# The installed package, for a user who is not root: a chosen device is still chosen after a
# restart. Jessom keeps its settings beside its executable, where this user can't write.
# shellcheck source=tests/desktop/desk.sh
source "$(dirname "$(realpath "$0")")/desk.sh"

open_desk vorn5-sim
((EUID != 0)) || fail "root can write anywhere"

start_program /usr/bin/jessom
operate b 'Blank*'
press "$main_window" alt+d
press 'Mfr./Type  Select' Tab Down Down Down Down Return
operate b 'Blank*'
exit_program
[[ -s $desk/home/.config/korvane/JESSOM.DAT ]] || fail "no settings in the configuration directory"

start_program /usr/bin/jessom
operate b 'Blank*'
exit_program

# The range of a blank check tells which device was chosen.
mapfile -t checks < <(grep '^blank check' "$desk/log")
[[ ${checks[1]} != "${checks[0]}" ]] || fail "the device did not change"
[[ ${checks[2]} == "${checks[1]}" ]] || fail "the device was not kept"
