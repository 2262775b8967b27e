#!/usr/bin/env bash
# The help viewer on a desktop with a window manager, opened from the main window's Help menu: it opens
# wholly on the screen, centred on the main window, which leaves no room beside it on a
# 1600 x 1200 screen; moved, closed and opened again, it opens where it was left, and the
# placement saved is where the window manager had its frame, also when the program ends while the
# help is open.
# Usage: check-help-placement-under-window-manager.sh PROGRAM PLAN_FILE SCREENSHOT
# SCREENSHOT is written at the end, or where a step timed out.
set -euo pipefail

source "$(dirname "$(realpath "$0")")/desktop-session.sh"

if [[ ${1:-} == --inside ]]; then
  shift
  take_inside_arguments "$@"
  program_ended() { ! kill -0 "$pid"; }
  # The help viewer shows the title of its page, the main window the program's name and version.
  help_active() { active_window_named '^Velmar Tessaline$' && framed; }
  frame_is() { [[ $(active_frame) == "$1" ]]; }

  # Help Contents, from the Help menu opened by Alt+H.
  open_help() {
    xdotool key alt+h
    wait_for "Help menu ($1)" menu_open
    xdotool key h
    wait_for "help viewer ($1)" help_active
  }

  start_window_manager
  "$program" "$plan" >>"$log" 2>&1 &
  pid=$!
  wait_for "disclaimer" active_window_named '^Velmar Tessaline$'
  xdotool key Tab space
  wait_for "main window" main_active
  wait_for "main window framed" framed
  IFS=, read -r main_left main_top main_right main_bottom < <(active_frame)
  echo "the main window at $main_left,$main_top,$main_right,$main_bottom"

  open_help "first opening"
  # Wholly on the screen and centred on the main window, to within the rounding of odd sizes.
  centred_on_main_window() {
    local left top right bottom
    IFS=, read -r left top right bottom < <(active_frame)
    ((left >= 0 && top >= 0 && right <= 1600 && bottom <= 1200)) &&
      ((left + right - main_left - main_right >= -2 && left + right - main_left - main_right <= 2)) &&
      ((top + bottom - main_top - main_bottom >= -2 && top + bottom - main_top - main_bottom <= 2))
  }
  wait_for "help viewer wholly on the screen, centred on the main window" centred_on_main_window
  IFS=, read -r left top right bottom < <(active_frame)
  echo "the help viewer at $left,$top,$right,$bottom"

  xdotool windowmove "$(xdotool getactivewindow)" 300 200
  moved="300,200,$((300 + right - left)),$((200 + bottom - top))"
  wait_for "help viewer moved to $moved" frame_is "$moved"
  xdotool key alt+F4
  wait_for "main window after the help closed" main_active
  saved=$(saved_rect VelmarTessalineHelp)
  [[ $saved == "$moved" ]] || fail "the help viewer saved as $saved, its frame was $moved"

  open_help "second opening"
  wait_for "help viewer opened again where it was left, at $moved" frame_is "$moved"
  echo "the help viewer opened again where it was left, at $moved"
  # Moved again and left open while the main window ends the program: kept all the same.
  xdotool windowmove "$(xdotool getactivewindow)" 400 300
  moved_again="400,300,$((400 + right - left)),$((300 + bottom - top))"
  wait_for "help viewer moved to $moved_again" frame_is "$moved_again"
  # The viewer's own picture: the X server's picture of the whole screen may not hold its content.
  xwd -id "$(xdotool getactivewindow)" -frame -silent | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"
  wait_for "main window activated" activate_main_window
  wait_for "main window in front of the help" main_active
  xdotool key Escape
  wait_for "the end" program_ended
  wait "$pid" || fail "the program ended with status $?"
  pid=
  saved=$(saved_rect VelmarTessalineHelp)
  [[ $saved == "$moved_again" ]] || fail "the help viewer open at the end saved as $saved, its frame was $moved_again"
  exit $((failures > 0))
fi

run_on_desktop "$0" "$@"
