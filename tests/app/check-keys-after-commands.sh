#!/usr/bin/env bash
# The program on a desktop with a window manager, driven by the keyboard alone through the X
# server. After File > New (Ctrl+N), and after File > Open (Ctrl+O) cancelled in the file dialog,
# the keys still reach the main window: Escape ends the program, with status 0. In Select
# Language, Down and Enter on the list press OK: the next language, Spanish, is the one stored. A
# button's mnemonic presses it on another window: Alt+O closes the About box. Each case runs the
# program in a home of its own.
# Usage: check-keys-after-commands.sh PROGRAM PLAN_FILE SCREENSHOT (New starts from the plan)
# SCREENSHOT is written at the end, or where a step timed out.
set -euo pipefail

source "$(dirname "$(realpath "$0")")/desktop-session.sh"

# The language of the Spanish library (Spanish, modern sort) as the settings store writes it.
readonly kSpanishLanguageSetting='"Language ID"=dword:0000040a'

if [[ ${1:-} == --inside ]]; then
  shift
  take_inside_arguments "$@"

  # A run of its own, in the home named, with the further arguments given, on the main window with
  # a first menu opened and closed.
  start_program() {
    home=$scratch/$1
    mkdir -p "$home"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache \
      "$program" --no-splash "${@:2}" >>"$log" 2>&1 &
    pid=$!
    wait_for "disclaimer ($1)" active_window_named '^Velmar Tessaline$'
    xdotool key Tab space
    wait_for "main window ($1)" active_window_named 'Velmar Tessaline v'
    # The toolkit takes the keyboard for a menu a moment after the menu is on the screen: the first
    # menu of a run is opened and closed once, so that a key typed into it is not lost.
    view_menu_opens_and_closes "first menu, $1"
  }

  start_window_manager

  # New rebuilds the pages of the plan's three dives.
  start_program new "$plan"
  xdotool key ctrl+n
  escape_ends_program "after File > New"

  start_program open
  xdotool key ctrl+o
  wait_for "file dialog" active_window_named '^Select dive plan file'
  xdotool key Escape
  wait_for "file dialog closed" no_window_named '^Select dive plan file'
  wait_for "main window active after the file dialog" active_window_named 'Velmar Tessaline v'
  escape_ends_program "after File > Open cancelled"

  start_program language
  xdotool key alt+t
  wait_for "Tools menu" menu_open
  xdotool key l
  wait_for "Select Language" active_window_named '^Select Language$'
  wait_for "Select Language drawn" readable "$(xdotool getactivewindow)"
  xdotool key --delay 150 Down Return
  wait_for "Select Language closed by Enter" no_window_named '^Select Language$'
  wait_for "main window active after Select Language" active_window_named 'Velmar Tessaline v'
  escape_ends_program "after Select Language"
  grep -qi -- "$kSpanishLanguageSetting" "$home/.config/Velmar/registry.reg" ||
    { echo "FAILED: Enter in Select Language did not choose the language selected"; exit 1; }
  echo "Enter on the language list pressed OK"

  start_program about
  xdotool key alt+h
  wait_for "Help menu" menu_open
  xdotool key a
  wait_for "About box" active_window_named '^About'
  wait_for "About box drawn" readable "$(xdotool getactivewindow)"
  save_screenshot "$screenshot"
  xdotool key alt+o
  wait_for "About box closed by Alt+O" no_window_named '^About'
  wait_for "main window active after the About box" active_window_named 'Velmar Tessaline v'
  escape_ends_program "after the About box"
  exit 0
fi

run_on_desktop "$0" "$@"
