#!/usr/bin/env bash
# The program on a desktop with a window manager, driven by keys sent through the X server: every
# window a command opens is the active window, over its owner, and takes the keys at once; when it
# closes, the keys act in the window under it again.
# - What's This (Shift+F1, then a click on a field), on the main window and on a dialog: the
#   pop-up comes, Escape closes it and does nothing more, and the window's keys act again.
# - The print preview opened from the table viewer by Alt+V, twice: active and inside the viewer
#   each time; PageDown moves its page, Escape (then its close box) closes it, and the viewer's
#   Alt+V and Alt+X act after it. Opened a third time by a click on Print Preview and closed,
#   Space opens it again: the keys went back to the button that had them.
# - File > Open reading a plan, File > Open reading a damaged file (its message answered) and a
#   recent file that has gone (its message answered), each in a run of its own: Escape then ends
#   the program with status 0.
# Usage: check-keys-on-active-windows.sh PROGRAM PLAN_FILE SCREENSHOT
# SCREENSHOT shows the second print preview, or the screen where a step timed out.
set -euo pipefail

source "$(dirname "$(realpath "$0")")/desktop-session.sh"

if [[ ${1:-} == --inside ]]; then
  shift
  take_inside_arguments "$@"
  message_active() { active_window_named '^Velmar Tessaline$'; }
  running() { kill -0 "$pid"; }

  # A help pop-up is on the screen: a window of the program that the window manager does not frame
  # and that is no menu, list or tooltip.
  help_popup_open() {
    local window
    for window in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
      xprop -id "$window" WM_CLASS 2>/dev/null | grep -q VelmarTessaline || continue
      xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_NORMAL || continue
      xwininfo -id "$window" | grep -q 'Override Redirect State: yes' || continue
      xwininfo -id "$window" | grep -q 'Map State: IsViewable' && return 0
    done
    return 1
  }
  no_help_popup_open() { ! help_popup_open; }
  # Shift+F1 and a click at X, Y of the active window laid out W x H: the field's pop-up comes;
  # Escape closes it, and the window stays active.
  whats_this() {
    local what=$1 window
    shift
    window=$(xdotool getactivewindow)
    xdotool key shift+F1
    click_in "$window" "$@"
    wait_for "help pop-up of $what" help_popup_open
    xdotool key Escape
    wait_for "help pop-up of $what closed by Escape" no_help_popup_open
    running || { echo "FAILED: Escape on the pop-up of $what reached the window under it"; exit 1; }
    [[ $(xdotool getactivewindow) == "$window" ]] ||
      { echo "FAILED: the window of $what was left by Escape on its pop-up"; exit 1; }
    echo "$what: the pop-up came, and Escape closed it alone"
  }

  changed_from() { [[ $(look "$1") != "$2" ]]; }
  # The active window's frame lies inside the frame given ("left,top,right,bottom").
  inside() {
    local l t r b L T R B
    IFS=, read -r l t r b <<<"$(active_frame)"
    IFS=, read -r L T R B <<<"$1"
    ((l >= L && t >= T && r <= R && b <= B))
  }
  # Alt+V on the viewer: the preview is the active window, inside the viewer, and the keys are on
  # its pages; sets preview.
  preview_from_viewer() {
    local step=$1
    xdotool key alt+v
    wait_for "print preview active ($step)" active_window_named 'Preview$'
    wait_for "print preview framed ($step)" framed
    preview=$(xdotool getactivewindow)
    wait_for "print preview inside the viewer at $viewer_frame ($step)" inside "$viewer_frame"
    echo "$step: the print preview is active, inside the viewer"
  }
  # File > Open by Ctrl+O, with the file named in the Open dialog.
  open_file() {
    xdotool key ctrl+o
    wait_for "Open dialog ($1)" active_window_named '^Select dive plan file'
    open_in_file_dialog "$1"
    wait_for "Open dialog closed ($1)" no_window_named '^Select dive plan file'
  }
  # A run of the program with the arguments given, in the home of the test, on the main window.
  start_program() {
    "$program" --no-splash "$@" >>"$log" 2>&1 &
    pid=$!
    wait_for "disclaimer" active_window_named '^Velmar Tessaline$'
    xdotool key Tab space
    wait_for "main window" main_active
    wait_for "main window framed" framed
    # The toolkit takes the keyboard for a menu a moment after the menu is on the screen: the first
    # menu of a run is opened and closed once, so that a key typed into it is not lost.
    view_menu_opens_and_closes "first menu of the run"
  }
  # The message on a file that could not be read, answered by Return.
  answer_message() {
    wait_for "message on $1" message_active
    xdotool key Return
    wait_for "main window after the message on $1" main_active
  }

  start_window_manager
  cp "$plan" "$scratch/gone.ccp"  # opened, then removed: its recent-file entry names nothing
  printf 'not a plan\0\1\2\n' >"$scratch/damaged.ccp"
  start_program "$plan"

  # The Surface Pressure field of the dive page, at (916, 174) of the main window's 1334 x 888
  # pixels; the Cylinder Working Pressure field of Dive Plan Settings at (163, 116) of 210 x 180.
  whats_this "a field of the main window" 916 174 1334 888
  view_command "viewer" v
  wait_for "viewer" active_window_named 'Viewer$'
  wait_for "viewer framed" framed
  viewer_frame=$(active_frame)

  preview_from_viewer "first print preview"
  wait_for "print preview drawn" drawn_and_still "$preview"
  xdotool key Next
  wait_for "print preview page moved by PageDown" changed_from "$preview" "$picture"
  xdotool key Escape
  wait_for "print preview closed by Escape" ended_window "$preview"
  wait_for "viewer active after its print preview" active_window_named 'Viewer$'

  preview_from_viewer "second print preview"
  wait_for "second print preview drawn" readable "$preview"
  xwd -id "$preview" -frame -silent | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"
  wmctrl -i -c "$preview"
  wait_for "print preview closed by its close box" ended_window "$preview"
  wait_for "viewer active after its second print preview" active_window_named 'Viewer$'

  # A click on Print Preview, at (167, 314) of the viewer's 480 x 330 units, puts the keys on the
  # button as it opens the preview. Once the preview has closed, Space opens it again only if the
  # viewer gave the keys back to that button, and not to its first control, the document.
  click_in "$(xdotool getactivewindow)" 167 314 480 330
  wait_for "print preview opened by a click on Print Preview" active_window_named 'Preview$'
  preview=$(xdotool getactivewindow)
  xdotool key Escape
  wait_for "print preview opened by a click closed by Escape" ended_window "$preview"
  wait_for "viewer active after the print preview opened by a click" active_window_named 'Viewer$'
  xdotool key space
  wait_for "print preview opened by Space on the button that had the keys" active_window_named 'Preview$'
  preview=$(xdotool getactivewindow)
  xdotool key Escape
  wait_for "print preview opened by Space closed by Escape" ended_window "$preview"
  wait_for "viewer active after the print preview opened by Space" active_window_named 'Viewer$'
  xdotool key alt+x
  wait_for "viewer closed by Alt+X" no_window_named 'Viewer$'
  wait_for "main window after the viewer" main_active
  echo "the viewer's keys acted after each print preview"

  menu_command "plan settings" d p
  wait_for "Dive Plan Settings" active_window_named '^Dive Plan Settings$'
  whats_this "a field of Dive Plan Settings" 163 116 210 180
  xdotool key Escape
  wait_for "Dive Plan Settings closed by Escape" main_active

  open_file "$scratch/gone.ccp"
  wait_for "main window with the plan read" active_window_named 'gone.ccp$'
  escape_ends_program "after File > Open read a plan"

  start_program
  open_file "$scratch/damaged.ccp"
  answer_message "the damaged file"
  escape_ends_program "after File > Open read a damaged file"

  # The only recent file is the plan that has gone: the damaged file was refused, so not listed.
  rm "$scratch/gone.ccp"
  start_program
  menu_command "recent file that has gone" f 1
  answer_message "the recent file that has gone"
  escape_ends_program "after a recent file that had gone"
  exit 0
fi

run_on_desktop "$0" "$@"
