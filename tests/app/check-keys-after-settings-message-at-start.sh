#!/usr/bin/env bash
# The program on a desktop with a window manager, driven through the X server, when the first
# failed settings write of a run comes while the main window is being built: a first run declined
# at the disclaimer leaves only the disclaimer's placement in the settings file, which is then made
# read-only, so the main window's first reading of its settings writes their defaults. On the next start
# the message comes once the main window is on the screen, over it; once it is answered the keys
# reach the main window, and Escape ends the program with status 0.
# Usage: check-keys-after-settings-message-at-start.sh PROGRAM SCREENSHOT
# SCREENSHOT shows the message, or the screen where a step timed out.
set -euo pipefail

source "$(dirname "$(realpath "$0")")/desktop-session.sh"

if [[ ${1:-} == --inside ]]; then
  shift
  program=$1 scratch=$2 screenshot=$3
  prepare_user "$scratch"
  program_output=$scratch/program.out
  message_over_main_window() { active_window_named '^Velmar Tessaline$' && [[ -n $(main_window) ]]; }

  start_window_manager
  trap 'kill "${pid:-}" 2>/dev/null || true' EXIT

  "${as_user[@]}" "$program" --no-splash >>"$program_output" 2>&1 &
  pid=$!
  wait_for "disclaimer" active_window_named '^Velmar Tessaline$'
  xdotool key Escape
  wait_for "end of the first run, declined" ended "$pid"
  store=$(settings_file)
  grep -q 'VelmarTessalineLiabilityWindowPlacement' "$store" ||
    { echo "FAILED: the first run left no placement of the disclaimer"; exit 1; }

  chmod 0444 "$store"
  start_and_agree_only --no-splash
  wait_for "settings message over the main window" message_over_main_window
  box=$(xdotool getactivewindow)
  wait_for "readable message" readable "$box"
  xwd -id "$box" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"
  xdotool key Return
  wait_for "main window active after the message" active_window_named 'Velmar Tessaline v'
  xdotool key Escape
  wait_for "end of the program after Escape" ended "$pid"
  status=0
  wait "$pid" || status=$?
  ((status == 0)) || { echo "FAILED: the program ended with status $status"; exit 1; }
  (($(failed_settings_writes) > 0)) || { echo "FAILED: the log holds no failed settings write"; exit 1; }
  echo "the message came over the main window, and Escape then ended the program with status 0"
  exit 0
fi

program=$(realpath "$1") screenshot=$(realpath "$2")
script=$(realpath "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
in_virtual_desktop "$scratch" "$script" "$program" "$scratch" "$screenshot"
