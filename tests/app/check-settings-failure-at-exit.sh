#!/usr/bin/env bash
# The program on a desktop with a window manager, driven through the X server, with a settings
# file the user may not write: after first runs have made it, the file is made read-only and
# Escape ends the program, once after the main window was moved (saving its placement fails) and
# once with a recent-file list that has to be written again (saving the list fails). Each time
# either one readable message tells of it while the main window still stands, or none does; the
# program ends with status 0 and its log holds the failure.
# Usage: check-settings-failure-at-exit.sh PROGRAM SCREENSHOT
# SCREENSHOT shows what the message box drew, or the screen where a step timed out. The program runs as
# the user "nobody" when the test runs as the administrator, whom file modes do not stop.
set -euo pipefail

source "$(dirname "$(realpath "$0")")/desktop-session.sh"

if [[ ${1:-} == --inside ]]; then
  shift
  program=$1 scratch=$2 screenshot=$3
  prepare_user "$scratch"
  program_output=$scratch/program.out
  message_or_end() { active_window_named '^Velmar Tessaline$' || ended "$1"; }
  start() { start_and_agree --no-splash; }

  trap 'kill "${pid:-}" 2>/dev/null || true' EXIT
  start_window_manager

  # Two runs make the settings file and let the placements settle.
  for run in 1 2; do
    start
    xdotool key Escape
    wait_for "end of run $run" ended "$pid"
  done
  store=$(settings_file)
  [[ -f $store ]] || { echo "FAILED: the first runs made no settings file"; exit 1; }

  # Runs the program with the settings file read-only and ends it with Escape after the step
  # given; the saving at the end fails.
  end_with_read_only_store() {
    local case=$1 step=$2
    chmod 0444 "$store"
    local before logged
    before=$(sha256sum <"$store")
    logged=$(failed_settings_writes || true)
    start
    "$step"
    xdotool key Escape
    wait_for "message or end after Escape ($case)" message_or_end "$pid"
    if ! ended "$pid"; then
      local box
      box=$(xdotool getactivewindow)
      [[ -n $(main_window) ]] || { echo "FAILED: the message showed after the main window had gone ($case)"; exit 1; }
      wait_for "readable message ($case)" readable "$box"
      xwd -id "$box" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"
      echo "one readable message while the main window stands ($case)"
      xdotool key Return
    fi
    wait_for "end of the program ($case)" ended "$pid"
    local status=0
    wait "$pid" || status=$?
    ((status == 0)) || { echo "FAILED: the program ended with status $status ($case)"; exit 1; }
    [[ $(sha256sum <"$store") == "$before" ]] || { echo "FAILED: the read-only settings file was changed ($case)"; exit 1; }
    (($(failed_settings_writes) > logged)) || { echo "FAILED: the log holds no failed settings write ($case)"; exit 1; }
    echo "the program ended with status 0 and logged the failure ($case)"
    chmod 0644 "$store"
  }
  move_main_window() { move_window "$(main_window)" 240 160; }
  end_with_read_only_store "the moved main window" move_main_window
  # A list with a gap is written again closed up as the program ends: the write fails.
  printf '[HKEY_CURRENT_USER\\Software\\Velmar\\VelmarTessaline\\Recent File List]\n"File2"="%s"\n' \
    "$user/Dive.ccp" >>"$store"
  end_with_read_only_store "the recent-file list" true
  exit 0
fi

program=$(realpath "$1") screenshot=$(realpath "$2")
script=$(realpath "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
in_virtual_desktop "$scratch" "$script" "$program" "$scratch" "$screenshot"
