#!/usr/bin/env bash
# The help viewer on a desktop with a window manager has a minimum size that holds its list of
# pages and a page beside it. Shrunk to 1 x 1 pixel and closed, it opens again at that minimum
# size; a placement saved 1 x 1 in the bottom right corner of the screen (as a program without the
# minimum left it) opens at the minimum size wholly on the screen, as does the table viewer's.
# Usage: check-help-minimum-size-under-window-manager.sh PROGRAM PLAN_FILE SCREENSHOT
# SCREENSHOT is written at the end, or where a step timed out.
set -euo pipefail

source "$(dirname "$(realpath "$0")")/desktop-session.sh"

if [[ ${1:-} == --inside ]]; then
  shift
  take_inside_arguments "$@"
  help_active() { active_window_named '^Velmar Tessaline$' && framed; }
  program_ended() { ! kill -0 "$pid"; }
  # "width height" of the active window's inside, and of the smallest the program asks the window
  # manager to keep it at.
  inside_size() { xwininfo -id "$(xdotool getactivewindow)" | sed -n 's/^ *Width: //p; s/^ *Height: //p' | paste -sd' '; }
  minimum_size() {
    xprop -id "$(xdotool getactivewindow)" WM_NORMAL_HINTS | sed -n 's/.*program specified minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p'
  }
  inside_is_minimum() { [[ -n $minimum && $(inside_size) == "$minimum" ]]; }

  start() {
    "$program" "$plan" >>"$log" 2>&1 &
    pid=$!
    wait_for "disclaimer ($1)" active_window_named '^Velmar Tessaline$'
    xdotool key Tab space
    wait_for "main window ($1)" main_active
  }
  open_help() {
    xdotool key alt+h
    wait_for "Help menu ($1)" menu_open
    xdotool key h
    wait_for "help viewer ($1)" help_active
  }
  end_program() {
    wait_for "main window activated ($1)" activate_main_window
    wait_for "main window in front ($1)" main_active
    xdotool key Escape
    wait_for "the end ($1)" program_ended
    wait "$pid" || fail "the program ended with status $? ($1)"
    pid=
  }

  start_window_manager
  start "first start"
  open_help "first opening"
  has_minimum() { [[ -n $(minimum_size) && $(minimum_size) != "0 0" ]]; }
  wait_for "help viewer's minimum size" has_minimum
  minimum=$(minimum_size)
  echo "the help viewer's minimum inside size: ${minimum:-none}"
  # The list of pages alone is 340 px wide: the page beside it needs some 200 px more, and the tool
  # bar, the tabs and a few lines some 300 px down.
  read -r min_width min_height <<<"${minimum:-0 0}"
  ((min_width >= 540 && min_height >= 300)) || fail "the help viewer's minimum size is ${minimum:-none}"

  xdotool windowsize "$(xdotool getactivewindow)" 1 1
  wait_for "help viewer at its minimum size after the shrinking" inside_is_minimum
  xdotool key alt+F4
  wait_for "main window after the help closed" main_active
  open_help "after the shrinking"
  wait_for "help viewer opened again at its minimum size $minimum" inside_is_minimum
  echo "shrunk to 1 x 1 and closed, the help viewer opened again at $(inside_size)"
  xdotool key alt+F4
  wait_for "main window after the help closed again" main_active
  end_program "first start"

  # The placement saved 1 x 1 in the bottom right corner of the 1600 x 1200 screen.
  store=$HOME/.config/Velmar/registry.reg
  sed -i 's/^"VelmarTessalineHelpWindowPlacement"=.*/"VelmarTessalineHelpWindowPlacement"="1599,1199,1600,1200,1,0,0,0"/' "$store"
  grep -q '^"VelmarTessalineHelpWindowPlacement"="1599,1199,1600,1200,' "$store" || fail "no help placement to change"
  start "second start"
  open_help "from the corner"
  wait_for "help viewer opened at its minimum size $minimum from the corner" inside_is_minimum
  wholly_on_screen() {
    local left top right bottom
    IFS=, read -r left top right bottom < <(active_frame)
    ((left >= 0 && top >= 0 && right <= 1600 && bottom <= 1200))
  }
  wait_for "help viewer wholly on the screen" wholly_on_screen
  echo "saved 1 x 1 in the corner, the help viewer opened at $(active_frame)"
  xwd -id "$(xdotool getactivewindow)" -frame -silent | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"
  end_program "second start"

  # The same for the table viewer, whose smallest size is its layout's.
  start "third start"
  view_menu_opens_and_closes "first menu of the third start"
  view_command "viewer" v
  wait_for "viewer" active_window_named 'Viewer$'
  wait_for "viewer framed" framed
  minimum=$(minimum_size)
  xdotool key alt+F4
  wait_for "main window after the viewer" main_active
  end_program "third start"
  sed -i 's/^"VelmarTessalineViewerWindowPlacement"=.*/"VelmarTessalineViewerWindowPlacement"="1599,1199,1600,1200,1,0,0,0"/' "$store"
  start "fourth start"
  view_menu_opens_and_closes "first menu of the fourth start"
  view_command "viewer from the corner" v
  wait_for "viewer from the corner" active_window_named 'Viewer$'
  wait_for "viewer opened at its minimum size $minimum from the corner" inside_is_minimum
  wait_for "viewer wholly on the screen" wholly_on_screen
  echo "saved 1 x 1 in the corner, the viewer opened at $(active_frame)"
  xdotool key alt+F4
  wait_for "main window after the viewer from the corner" main_active
  end_program "fourth start"
  exit $((failures > 0))
fi

run_on_desktop "$0" "$@"
