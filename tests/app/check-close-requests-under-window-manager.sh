#!/usr/bin/env bash
# Every window of the program on a desktop with a window manager, opened by keys and clicks sent
# through the X server and closed by a close request of the window manager (wmctrl -c, as a click
# on its close box): each closes as its Cancel, Close or Exit does, and the keys are the main
# window's again. Among them the windows opened over a modal one: the print preview over the
# table viewer and the help opened from the Preferences. The disclaimer and the main window end
# the program.
# Usage: check-close-requests-under-window-manager.sh PROGRAM PLAN_FILE SCREENSHOT
# SCREENSHOT is written at the end, or where a step timed out.
set -euo pipefail

source "$(dirname "$(realpath "$0")")/desktop-session.sh"

if [[ ${1:-} == --inside ]]; then
  shift
  take_inside_arguments "$@"
  # Waits for a window named NAME on the screen, framed by the window manager; sets window to it.
  # (The window manager need not make a window opened over a modal one active.)
  opened() {
    wait_for "$2" found_named "$1"
    wait_for "$2 framed" framed_window "$window"
  }
  # A search of the windows while another goes can fail on the one that has just gone: the window
  # is taken from a search that succeeded.
  found_named() {
    local id
    id=$(xdotool search --onlyvisible --name "$1" | tail -n 1) && [[ -n $id ]] && window=$id
  }
  framed_window() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }
  # Sends the window a close request and waits until it has gone and the window named NEXT has
  # the keys.
  close_by_request() {
    local gone=$1 next=$2 what=$3
    wmctrl -i -c "$gone"
    wait_for "$what closed by a close request" ended_window "$gone"
    wait_for "$next active after $what" active_window_named "$next"
    echo "$what: closed by a close request"
  }

  start_window_manager
  "$program" "$plan" >>"$log" 2>&1 &
  pid=$!
  wait_for "disclaimer" active_window_named '^Velmar Tessaline$'
  xdotool key Tab space
  wait_for "main window" main_active
  wait_for "main window framed" framed
  main=$(xdotool getactivewindow)
  view_menu_opens_and_closes "first menu of the run"

  # The dialogs of the main window: each its menu command, its title.
  while IFS='|' read -r menu keys title; do
    # shellcheck disable=SC2086 # the keys are words
    menu_command "$title" "$menu" $keys
    opened "$title" "$title"
    close_by_request "$window" 'Velmar Tessaline v' "$title"
  done <<'EOF'
d|r|^Rename Dive$
d|s|^Sort Dive Plans$
d|p|^Dive Plan Settings$
t|p|^Preferences$
t|l|^Select Language$
h|a|^About Velmar Tessaline$
v|d|^Details$
v|v|Viewer$
t|d|^Table Generation$
h|h|^Velmar Tessaline$
EOF

  # Over the table viewer: its notes and its print preview (Edit Notes in the middle of (102, 314)
  # of the viewer's 480 x 330 units, Print Preview of (167, 314)).
  menu_command "viewer" v v
  opened 'Viewer$' "viewer"
  viewer=$window
  click_in "$viewer" 102 314 480 330
  opened '^Table Notes$' "notes over the viewer"
  close_by_request "$window" 'Viewer$' "the notes over the viewer"
  click_in "$viewer" 167 314 480 330
  opened 'Preview$' "print preview over the viewer"
  # The preview's own picture: the X server's picture of the whole screen shows the windows over a
  # modal one black.
  wait_for "print preview drawn" readable "$window"
  xwd -id "$window" -frame -silent | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"
  close_by_request "$window" 'Viewer$' "the print preview over the viewer"
  close_by_request "$viewer" 'Velmar Tessaline v' "the viewer after its print preview"

  # Over the table generator: its Import Settings (middle of (243, 161) of its 586 x 340 units) and
  # the gas-switch editor, opened by a double click on the empty descent list (at (454, 90)).
  menu_command "generator" t d
  opened '^Table Generation$' "table generator"
  generator=$window
  click_in "$generator" 243 161 586 340
  opened '^Import Settings$' "import settings over the generator"
  close_by_request "$window" '^Table Generation$' "the import settings over the generator"
  click_in "$generator" 454 90 586 340 "--repeat 2 1"
  opened '^Gas Switch$' "gas-switch editor over the generator"
  close_by_request "$window" '^Table Generation$' "the gas-switch editor over the generator"
  close_by_request "$generator" 'Velmar Tessaline v' "the generator after its dialogs"

  # The help opened by F1 from the Preferences, a modal window.
  menu_command "help over the preferences" t p
  opened '^Preferences$' "preferences"
  preferences=$window
  xdotool key F1
  opened '^Velmar Tessaline$' "help over the preferences"
  close_by_request "$window" '^Preferences$' "the help over the preferences"
  close_by_request "$preferences" 'Velmar Tessaline v' "the preferences after the help"

  # The main window runs Exit: the program ends.
  wmctrl -i -c "$main"
  wait_for "the end after a close request to the main window" ended "$pid"
  wait "$pid" || { echo "FAILED: the program ended with status $?"; exit 1; }
  pid=
  echo "the main window: the program ended by a close request"

  # The disclaimer runs its Exit: the program ends.
  "$program" "$plan" >>"$log" 2>&1 &
  pid=$!
  opened '^Velmar Tessaline$' "disclaimer"
  wmctrl -i -c "$window"
  wait_for "the end after a close request to the disclaimer" ended "$pid"
  pid=
  echo "the disclaimer: the program ended by a close request"
  exit 0
fi

run_on_desktop "$0" "$@"
