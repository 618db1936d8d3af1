#!/usr/bin/env bash
# usage: desktop_test.sh BIN_DIRECTORY PROGRAM TEST [WINDOW_MANAGER]
#
# One program as it was built, on a display and a pseudo-terminal, worked by keyboard.
here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/desktop/desk.sh
source "$here/desk.sh"

bin=$(realpath "$1")
program=$2
settings=${program^^}.DAT

# random_cells COUNT FORMAT LIMIT...: a value below each limit in turn, COUNT times over.
random_cells() {
  LC_ALL=C awk -v count="$1" -v format="$2" -v limits="${*:3}" 'BEGIN {
    srand(1)
    width = split(limits, limit)
    for (i = 0; i < count * width; ++i) printf format, int(rand() * limit[i % width + 1])
  }'
}

load_binary() {
  cp "$1" job.bin
  press "$main_window" alt+f l
  enter 'Load File' job.bin
  press 'File Format' Return
  wait_until has_focus '*--*job.bin'
}

# jedec_file FUSES: a JEDEC file that sets those fuses from the first, the others cleared.
jedec_file() {
  printf '\002*\nQF%d*\nF0*\nL0\n%s*\n\0030000' "$(wc -c <"$1")" "$(fold -w 64 "$1")"
}

load_jedec() {
  jedec_file "$1" >job.jed
  press "$main_window" alt+f l
  enter 'Load  JEDEC  File' job.jed
  wait_until has_focus '*--*job.jed'
}

expect_settings_file() {
  [[ -s $settings && $settings -nt $program ]] || fail "$settings was not written"
}

BurnsAFile() {
  local cells count manufacturer type
  read -r _ cells count manufacturer type < <(grep "^$program " "$here/jobs.txt") ||
    fail "jobs.txt has no row for $program"
  if [[ -n $type ]]; then
    printf '0\r\n%d\r\n%d\r\n' "$manufacturer" "$type" >"$settings"
    touch -r "$program" "$settings"
  fi

  start_program "./$program"
  case $cells in
    bytes) random_cells "$count" %c 256 >wanted && load_binary wanted ;;
    words) random_cells "$count" %c 256 16 >wanted && load_binary wanted ;;
    fuses) random_cells "$count" %d 2 >wanted && load_jedec wanted ;;
  esac
  operate p 'Program*'
  operate v 'Verify*'
  cmp wanted "$desk/chip" || fail "the chip differs from the file"

  exit_program
  expect_settings_file
}

SurvivesTheLossOfTheProgrammer() {
  start_program "./$program"
  press "$main_window" alt+f s
  enter 'Save File' dump.bin
  press 'Save buffer to file' Tab Tab
  # Each byte of a save is prompted, so the whole memory takes many seconds.
  local before
  before=$(bytes_heard)
  enter 'Save buffer to file' 7FFFF
  wait_until has_heard $((before + 1000))
  kill -KILL "$simulator"

  press DOWNLOAD Return
  press 'Save buffer to file' Escape
  exit_program
  [[ ! -e dump.bin ]] || fail "a partial file was left"
}

ExitsInOrderOnSigterm() {
  start_program "./$program"
  press "$main_window" p
  wait_until has_focus 'Program*'
  kill -TERM "$host"
  expect_clean_exit
  expect_settings_file
}

# type_fast TITLE TEXT: types at a key a millisecond, as soon as that window has the focus.
type_fast() {
  wait_until has_focus "$1"
  xdotool type --delay 1 "$2"
  xdotool key Return
}

has_a_file() { [[ -s $1 ]]; }

# Paths typed whole into each file dialog, as fast as a machine types, land where they say. The
# directories exist, so that the dialog's list of completions opens and closes on the way.
KeepsEveryKeyOfATypedPath() {
  local typed=$PWD/typed/deeper round files=0
  mkdir -p "$typed"
  start_program "./$program"
  for round in 1 2 3; do
    if [[ $program == alvern ]]; then
      random_cells 4096 %c 256 >"$typed/loaded-$round.bin"
      press "$main_window" alt+f l
      type_fast 'Load File' "$typed/loaded-$round.bin"
      press 'File Format' Return
      wait_until has_focus "*--*loaded-$round.bin"

      press "$main_window" alt+f s
      type_fast 'Save File' "$typed/saved-$round.out"
      press 'Save buffer to file' Tab Tab
      type_fast 'Save buffer to file' 7FE
      wait_until has_a_file "$typed/saved-$round.out"
      cmp <(head -c 2047 "$typed/loaded-$round.bin") "$typed/saved-$round.out" ||
        fail "the saved range is not the one typed"

      press "$main_window" alt+n
      press Encryption alt+l
      type_fast 'Load File' "$typed/loaded-$round.bin"
      press Encryption alt+s
      type_fast 'Save File' "$typed/table-$round.out"
      wait_until has_a_file "$typed/table-$round.out"
      cmp -n "$(stat -c %s "$typed/table-$round.out")" "$typed/loaded-$round.bin" \
        "$typed/table-$round.out" || fail "the saved table is not the one loaded"
      press Encryption Escape
      files=$((files + 3))
    else
      random_cells 64 %d 2 >wanted
      jedec_file wanted >"$typed/loaded-$round.jed"
      press "$main_window" alt+f l
      type_fast 'Load  JEDEC  File' "$typed/loaded-$round.jed"
      wait_until has_focus "*--*loaded-$round.jed"

      press "$main_window" alt+f s
      type_fast 'Save  JEDEC  File' "$typed/saved-$round.jed"
      wait_until has_a_file "$typed/saved-$round.jed"
      files=$((files + 2))
    fi
  done
  # Nothing was written under a name that lost a key on the way.
  (($(find typed -type f | wc -l) == files)) || fail "files under other names: $(ls "$typed")"
  exit_program
}

# A key that closes a drop-down list closes the list alone: Escape leaves the dialog open, Return
# and Enter press none of its buttons, and Alt+Down and F4 do not open the list again. Alt+Up, which
# Qt's lists leave open, reaches nothing else either.
ClosesAListAloneWithItsKey() {
  # Hidden files in the dialog's own folder, named without a path: the name field offers no
  # completions for them, and a list of completions that opened would take the Tab that leaves it.
  local loading='Load  JEDEC  File' first=.first.jed second=.second.jed heard
  if [[ $program == alvern ]]; then
    loading='Load File' first=.first.bin second=.second.bin
    random_cells 16 %c 256 >"$first"
  else
    random_cells 64 %d 2 >wanted
    jedec_file wanted >"$first"
  fi
  cp "$first" "$second"
  start_program "./$program"

  # With the first file's name typed, a key passed on to the dialog would load that file.
  press "$main_window" alt+f l
  wait_until has_focus "$loading"
  xdotool type --delay 1 "$first"
  # Files of type.
  xdotool key Tab alt+Down Escape alt+Down Down Return alt+Down Up KP_Enter alt+Down alt+Down \
    alt+Down alt+Up Escape
  press "$loading" alt+n ctrl+a
  xdotool type --delay 1 "$second"
  xdotool key Return
  [[ $program == alvern ]] && press 'File Format' Return
  wait_until has_focus "*--*second*"

  # The I/O set-up's rates: nothing is sent until OK, and each key that closes the list leaves it
  # closed, so that Down picks the next rate and Return then presses OK.
  press "$main_window" alt+s i
  press 'I/O Address' Tab
  heard=$(bytes_heard)
  xdotool key alt+Down Down Return alt+Down Down KP_Enter Escape
  wait_until has_focus "$main_window"
  (($(bytes_heard) == heard)) || fail "a key that closed the list pressed OK"
  press "$main_window" alt+s i
  press 'I/O Address' Tab alt+Down Escape alt+Down alt+Down F4 F4 alt+Down alt+Up Escape \
    Down Down Down Return Escape
  exit_program
  [[ $(sed -n '4s/\r$//p' "$settings") == 3 ]] || fail "the rate chosen was not the one applied"
}

# A press of the start key that no dialog waited for is not taken by the next one to open.
RunsOnlyOnAStartKeyPressedForIt() {
  local passes before
  start_program "./$program"
  press_start_key
  passes=$(count_passes)
  before=$(bytes_heard)
  press "$main_window" p
  wait_until has_focus 'Program*'
  # Its opening, and then polls of the key ('A' 'T' 'J' each, every 300 ms), some ten of them.
  wait_until has_heard $((before + 30))
  (($(count_passes) == passes)) || fail "the dialog ran on a press made before it opened"
  press_start_key
  wait_until has_passed $((passes + 1))
  press 'Program*' Escape
  exit_program
}

# The keyboard is with the window OWNER, or with the main window, to which some window managers hand
# it for a moment when a dialog of another window closes.
is_with_either() { has_focus "$1" || has_focus "$main_window"; }

# open_and_close OWNER KEY TITLE: opens a dialog of the window OWNER, with a key typed as soon as the
# last dialog has gone, and closes it with Escape.
open_and_close() {
  wait_until is_with_either "$1"
  xdotool key "$2"
  wait_until has_focus "$3"
  xdotool key Escape
}

# A window that the main window owns, such as the editor, has the keyboard back from each dialog of
# its own that closes, even under a window manager that hands the keyboard of a closed dialog to the
# main window; and a key typed at once is its own, where it would work the main window's commands.
GivesTheKeyboardBackToTheOwnerOfADialog() {
  local round
  start_program "./$program"
  press "$main_window" alt+e e
  wait_until has_focus Editor
  for round in 1 2 3 4; do
    open_and_close Editor alt+f FILL
    if [[ $program == alvern ]]; then
      open_and_close Editor alt+j 'JUMP ADDRESS'
      open_and_close Editor alt+c 'CHCEK SUM'
    else
      open_and_close Editor alt+c 'Check Sum'
    fi
  done
  press Editor Escape
  if [[ $program == alvern ]]; then
    press "$main_window" alt+n
    wait_until has_focus Encryption
    for round in 1 2 3 4; do open_and_close Encryption alt+l 'Load File'; done
    press Encryption Escape
  fi
  exit_program
}

# stop_after COUNT: stops the simulator once it has heard COUNT more bytes.
stop_after() {
  local before
  before=$(bytes_heard)
  "${@:2}"
  wait_until has_heard $((before + $1))
  kill -STOP "$simulator"
}

# Until the error box comes up, what is typed goes to the dialog that asked for the driver; the
# progress box, named after the program, never takes the keyboard.
has_the_error_box() {
  [[ $(focused_title) != "$program" ]] || fail "the progress box took the keyboard"
  has_focus 'LOAD DRIVER'
}

# expect_download_to_fail DIALOG: the simulator has been stopped half way through a driver. The
# download's progress box stays in sight behind the error box, above the dialog that asked for the
# driver, and goes with the error box. Its bar's blue is drawn by no other window.
expect_download_to_fail() {
  wait_until has_the_error_box
  wait_until shows_blue_between "$1" 'LOAD DRIVER'
  kill -CONT "$simulator"
  press 'LOAD DRIVER' Return
}

has_a_progress_box() { [[ $(stacking) == *"|$program|"* ]]; }
has_no_progress_box() { ! has_a_progress_box; }

# After the I/O set-up's link test and after a change of type, as the screen shows them under a
# window manager; and in between, a start-up download, during which the main window can still take
# the keyboard.
KeepsAFailedDownloadsProgressBoxInSight() {
  local device=(alt+d) type=(Tab Up Up Return)
  if [[ $program != alvern ]]; then device=(alt+d d) type=(Tab Down Return); fi
  pad_drivers "$program"

  # A type whose driver is missing at the start leaves it to the I/O set-up.
  start_without_its_first_driver "$program"
  press "$main_window" alt+s i
  wait_until has_focus 'I/O Address'
  stop_after 20000 xdotool key Return
  expect_download_to_fail 'I/O Address'
  wait_until has_focus 'I/O Address'
  wait_until has_no_progress_box
  press 'I/O Address' Escape
  wait_until has_focus "$main_window"
  kill "$host"
  expect_clean_exit

  # That simulator still waits for the rest of the driver.
  restart_simulator
  start_program "./$program"
  # With no dialog up, the main window takes the keyboard back from another program during the
  # download.
  wait_until has_a_progress_box
  xmessage -name other other 2>/dev/null &
  wait_until has_focus other
  xdotool search --name '\.EXE--' windowactivate
  wait_until has_focus "$main_window"
  has_a_progress_box || echo "The download was over before the main window was activated." >&2
  kill %xmessage
  wait_until has_no_progress_box
  press "$main_window" "${device[@]}"
  wait_until has_focus 'Mfr./Type*'
  # Calmet reads the fuse map first.
  stop_after 30000 xdotool key "${type[@]}"
  expect_download_to_fail 'Mfr./Type  Select'
  wait_until has_focus "$main_window"
  wait_until has_no_progress_box
  # A program that is killed leaves its port's lock file behind, which another user cannot remove.
  exit_program
}

open_desk "$bin/vorn5-sim" "${4-openbox}"
# A copy, because most programs keep their settings beside their executable.
cp "$bin/$program" "$bin/MON.BIN" "$bin"/*.bin .
"$3"
