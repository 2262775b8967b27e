#!/usr/bin/env bash
# The program on a desktop with a window manager, driven through the X server, with a settings
# file the user may not write, and close requests sent by the window manager (wmctrl) while other
# windows close and their placement cannot be saved:
# - ten times: a plan of three dives, the main window moved, the settings file made read-only, the
#   current dive's table viewer opened and, at once, before it is on the screen, a close request
#   sent to the main window; the viewer is moved and closed. The request is not lost: the program
#   ends by itself, with status 0, having told of the failure in one readable message or none;
# - a close request sent to the main window as the Preferences window closes with a changed
#   preference, with the Details window open.
# Usage: check-closes-with-read-only-settings.sh PROGRAM PLAN_FILE SCREENSHOT
# SCREENSHOT shows the last message, or the screen where a step timed out. The program runs as the
# user "nobody" when the test runs as the administrator, whom file modes do not stop.
set -euo pipefail

readonly kTries=10

source "$(dirname "$(realpath "$0")")/desktop-session.sh"

if [[ ${1:-} == --inside ]]; then
  shift
  program=$1 plan=$2 scratch=$3 screenshot=$4
  prepare_user "$scratch"
  program_output=$scratch/program.out
  message_or_end() { active_window_named '^Velmar Tessaline$' || ended "$pid"; }
  close_window() { wmctrl -i -c "$1"; }
  window_gone() { ! xdotool getwindowname "$1" >/dev/null 2>&1; }
  viewer_shown() { xdotool search --onlyvisible --name 'Viewer$' >/dev/null; }
  viewer_message_or_end() { viewer_shown || message_or_end; }
  # This run of the program has logged a failed settings write (logged holds the count before it).
  write_failed() { (($(failed_settings_writes) > logged)); }
  write_failed_or_end() { write_failed || ended "$pid"; }

  start_window_manager
  # On a failure, what the program wrote and logged.
  trap '(($? == 0)) || cat "$program_output" "$user/.local/share/Velmar/Velmar Tessaline/"*.log >&2
        kill "${pid:-}" 2>/dev/null || true' EXIT
  # First runs make the settings file, until one leaves the remembered gas mixes as it found them:
  # the plan's mixes join them one run at a time, a while after the main window is on the screen.
  # (Their ageing is written on every start, before the main window is.)
  store=$(settings_file)
  gas_mixes() { grep '^"Gas Mixes"=' "$store" 2>/dev/null || true; }
  for run in $(seq 8); do
    before=$(gas_mixes)
    start_and_agree --no-splash "$plan"
    xdotool key Escape
    wait_for "end of first run $run" ended "$pid"
    [[ $(gas_mixes) == "$before" ]] && break
  done
  [[ $(gas_mixes) == "$before" ]] || { echo "FAILED: the remembered gas mixes change on every run"; exit 1; }

  # Once the step has sent its close requests: the failure is told in one readable message or
  # none, and the program ends with status 0, with the close request held for it (else one is
  # sent once the message is answered).
  messages=0
  ends_after() {
    local case=$1 held=$2
    # The first failed write of a run is told, once the window that could not save has gone: the
    # program holds what it tells while a window closes, and tells it after. Until then the main
    # window may be active again, with the message still to come.
    wait_for "failed settings write or end ($case)" write_failed_or_end
    wait_for "message or end ($case)" message_or_end
    if ! ended "$pid"; then
      local box
      box=$(xdotool getactivewindow)
      wait_for "readable message ($case)" readable "$box"
      xwd -id "$box" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"
      messages=$((messages + 1))
      xdotool key Return
      wait_for "message answered ($case)" no_window_named '^Velmar Tessaline$'
    fi
    # The script saw the viewer before the program did, which then held the request after all:
    # the main window may be going already, and a request to it fails without harm.
    if [[ $held == no ]] && ! ended "$pid"; then
      close_window "$main" || window_gone "$main"
    fi
    wait_for "end of the program; the close request was lost ($case)" ended "$pid"
    local status=0
    wait "$pid" || status=$?
    ((status == 0)) || { echo "FAILED: the program ended with status $status ($case)"; exit 1; }
    if ! write_failed; then
      echo "FAILED: the log holds no failed settings write ($case)"
      exit 1
    fi
  }
  start_with_read_only_store() {
    chmod 0644 "$store"
    start_and_agree --no-splash "$plan"
    main=$(xdotool getactivewindow)
    move_window "$main" $((100 + RANDOM % 200)) $((80 + RANDOM % 100))
    chmod 0444 "$store"
    logged=$(failed_settings_writes || true)
    messages=0
  }

  for try in $(seq "$kTries"); do
    start_with_read_only_store
    # The toolkit takes the keyboard for a menu a moment after the menu is on the screen: the
    # first menu of a run is opened and closed once, so that a key typed into it is not lost.
    view_menu_opens_and_closes "first menu, try $try"
    # V runs the current dive's table; the close request follows as soon as the menu has gone (the
    # toolkit drops a request that comes while a menu is open). Should the viewer be on the screen
    # already, the main window no longer takes requests, as under any modal window: one more is
    # sent once the viewer has gone.
    view_command "table of the current dive, try $try" v
    close_window "$main"
    held=held
    viewer_shown && held=no
    # On a slow machine the close request can overtake the command: the main window then closes
    # at once, telling of its placement that cannot be saved, and no viewer comes.
    wait_for "viewer, message or end (try $try)" viewer_message_or_end
    if ! viewer_shown; then
      ends_after "close request before the command, try $try" held
      echo "try $try: the close request came before the command: status 0, $messages message"
      continue
    fi
    wait_for "viewer (try $try)" active_window_named 'Viewer'
    viewer=$(xdotool getactivewindow)
    move_window "$viewer" $((200 + RANDOM % 200)) $((100 + RANDOM % 100))
    close_window "$viewer"
    ends_after "viewer, try $try" "$held"
    ((messages <= 1)) || { echo "FAILED: $messages messages (try $try)"; exit 1; }
    echo "try $try: the program ended with status 0 after the close request ($held), $messages message"
  done

  start_with_read_only_store
  view_menu_opens_and_closes "first menu"
  view_command "Details" d
  wait_for "Details window" active_window_named '^Details$'
  details=$(xdotool getactivewindow)
  xdotool windowactivate "$main"
  wait_for "main window active again" active_window_named 'Velmar Tessaline v'
  xdotool key alt+t
  wait_for "Tools menu opened" menu_open
  xdotool key p
  wait_for "Preferences window" active_window_named '^Preferences$'
  # Alt+G turns the chart grid off, a click on OK (middle at (222, 200) of the 325 x 215 units)
  # closes the window: the changed preference cannot be saved.
  preferences=$(xdotool getactivewindow)
  read -r width height < <(xdotool getwindowgeometry "$preferences" | sed -n 's/^ *Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  xdotool key alt+g
  xdotool mousemove --window "$preferences" $((width * 222 / 325)) $((height * 200 / 215)) click 1
  close_window "$main"
  close_window "$details"
  ends_after "Preferences and Details" no
  echo "the close request sent as the Preferences window closed: status 0, $messages message"
  exit 0
fi

run_on_desktop_with_scratch "$0" "$@"
