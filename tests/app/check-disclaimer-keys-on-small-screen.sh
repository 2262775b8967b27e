#!/usr/bin/env bash
# The disclaimer on a 640 x 480 screen with a window manager, driven through the X server by keys
# alone: the keyboard starts on the disclaimer's text, as on a larger screen, so Tab and Space
# press "I Agree"; Tab then goes round the text and the two buttons only, never to the size grip.
# Each start has a home of its own; the second opens the disclaimer where the first left it. After
# the first, Details, laid out larger than the screen, opens on it whole with its frame.
# Usage: check-disclaimer-keys-on-small-screen.sh PROGRAM PLAN_FILE SCREENSHOT
# SCREENSHOT is written at the end, or where a step timed out.
set -euo pipefail

source "$(dirname "$(realpath "$0")")/desktop-session.sh"

if [[ ${1:-} == --inside ]]; then
  shift
  take_inside_arguments "$@"
  program_ended() { ! kill -0 "$pid"; }

  # The screen's picture, once the centre of the screen, under the disclaimer, has been drawn again.
  screenshot_drawn_at_centre() {
    save_screenshot "$screenshot"
    [[ $(pngtopnm "$screenshot" | pnmcut -left 320 -top 240 -width 1 -height 1 | pnmtoplainpnm | tail -n 1 | xargs) != "0 0 0" ]]
  }

  # The active window, with the window manager's frame, lies on the screen.
  active_window_on_screen() {
    local left top right bottom
    IFS=, read -r left top right bottom < <(active_frame)
    ((left >= 0 && top >= 0 && right <= 640 && bottom <= 480))
  }

  details_on_screen() {
    view_command "Details" Return
    wait_for "Details" active_window_named '^Details$'
    wait_for "Details on the screen" active_window_on_screen
    echo "Details on the screen: $(active_frame)"
    xdotool key Escape
    wait_for "the main window again" active_window_named 'Velmar Tessaline v'
  }

  # Starts the program, presses the keys on its disclaimer and waits for the main window, which
  # Alt+F4 then closes.
  agree_by_keys() {
    local start=$1
    shift
    "$program" "$plan" >>"$log" 2>&1 &
    pid=$!
    wait_for "disclaimer ($start)" active_window_named '^Velmar Tessaline$'
    xdotool key --delay 150 "$@"
    wait_for "main window after $* on the disclaimer ($start)" active_window_named 'Velmar Tessaline v'
    echo "$start: $* on the disclaimer agreed"
    wait_for "main window drawn where the disclaimer was ($start)" screenshot_drawn_at_centre
    [[ $start != "first start" ]] || details_on_screen
    xdotool key alt+F4
    wait_for "the end ($start)" program_ended
    wait "$pid"
    pid=
  }

  start_window_manager
  agree_by_keys "first start" Tab space
  # Text, I Agree, Exit, and round to the text: the fourth Tab is on I Agree again.
  agree_by_keys "second start" Tab Tab Tab Tab space
  exit 0
fi

DESKTOP_SCREEN=640x480 run_on_desktop "$0" "$@"
