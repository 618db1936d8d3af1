#!/usr/bin/env bash
# usage: desktop_test.sh BIN_DIRECTORY PROGRAM TEST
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

load_jedec() {
  printf '\002*\nQF%d*\nF0*\nL0\n%s*\n\0030000' "$(wc -c <"$1")" "$(fold -w 64 "$1")" >job.jed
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

bytes_heard() { awk '/^rchar/ { print $2 }' "/proc/$simulator/io"; }
has_heard() { (($(bytes_heard) >= $1)); }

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

open_desk "$bin/vorn5-sim"
# A copy, because most programs keep their settings beside their executable.
cp "$bin/$program" "$bin/MON.BIN" "$bin"/*.bin .
"$3"
