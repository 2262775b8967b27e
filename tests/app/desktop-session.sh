# Shared by the tests that drive the program on a desktop with a window manager, by keys and
# clicks sent through the X server as a user sends them. Sourced, not run.
#
# A test script calls run_on_desktop "$0" PROGRAM PLAN_FILE SCREENSHOT when started plainly: the
# script then runs again with --inside PROGRAM PLAN_FILE LOG SCREENSHOT in a virtual X server with a
# scratch home, and fails when the program's log (LOG) holds a critical of the toolkit.

readonly kTimeoutSec=60

# The whole screen as a PNG file.
save_screenshot() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$1"; }

# What the screen held when a wait failed: the active window and the windows the window manager
# framed, with their titles.
describe_screen() {
  echo "The active window: $(xdotool getactivewindow getwindowname 2>&1 || true)"
  echo "The windows framed:"
  wmctrl -l 2>&1 || true
}

# Waits until the command succeeds, or fails the test after the time-out, telling what the screen
# held and leaving a screenshot in $screenshot.
wait_for() {
  local what=$1
  shift
  if ! succeeds_within "$kTimeoutSec" "$@"; then
    echo "FAILED: no $what within ${kTimeoutSec} s"
    describe_screen
    save_screenshot "$screenshot"
    exit 1
  fi
}
# Whether the command succeeds within the seconds given, tried every fifth of a second.
succeeds_within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}

# The picture of a window, which stays the same across two looks once drawn (in picture).
look() { xwd -id "$1" -silent | md5sum; }
drawn_and_still() {
  local first
  readable "$1" || return 1
  first=$(look "$1")
  sleep 0.3
  picture=$(look "$1")
  [[ $first == "$picture" ]]
}

# The Open dialog's location field holds exactly the text given. Selected whole, the field offers
# its text as the primary selection.
location_field_holds() {
  xdotool key ctrl+a
  [[ $(timeout 5 xclip -o -selection primary 2>/dev/null) == "$1" ]]
}
open_dialog_gone() { ! active_window_named '^Select dive plan file'; }

# Names the file in the active Open dialog through its location field and opens it by Return.
# Keys typed while the dialog still sets itself up can go to its file list, so the name is typed
# again, over what the field holds, until the field holds it. The dialog takes Return only once
# it has read the folders the name passes through, which it shows as it goes: Return waits until
# the dialog is drawn and still, and is pressed again while the dialog stays.
open_in_file_dialog() {
  local path=$1 dialog attempt
  dialog=$(xdotool getactivewindow)
  for attempt in 1 2 3; do
    # A Return the dialog took late has opened the file: no key may reach the window under it.
    ! open_dialog_gone || return 0
    if ! location_field_holds "$path"; then
      xdotool key ctrl+l ctrl+a
      xdotool type --delay 20 "$path"
      succeeds_within $((kTimeoutSec / 3)) location_field_holds "$path" || continue
    fi
    # End lifts the selection the check made, leaving the name as typed.
    xdotool key End
    wait_for "Open dialog still after $path was typed" drawn_and_still "$dialog"
    xdotool key Return
    succeeds_within $((kTimeoutSec / 3)) open_dialog_gone && return 0
  done
  echo "FAILED: the Open dialog did not open $path in $attempt tries"
  describe_screen
  save_screenshot "$screenshot"
  exit 1
}

# The arguments of a script's run inside its desktop (PROGRAM PLAN_FILE LOG SCREENSHOT); the
# program it starts into pid is ended however the script ends.
take_inside_arguments() {
  program=$1 plan=$2 log=$3 screenshot=$4
  scratch=$(mktemp -d)
  pid=
  trap 'rm -rf "$scratch"; [[ -z $pid ]] || kill "$pid" 2>/dev/null || true' EXIT
}

# A check that failed: told, and counted in failures, while the script goes on.
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

no_window_named() { ! xdotool search --onlyvisible --name "$1"; }
active_window_named() { xdotool getactivewindow getwindowname | grep -q -- "$1"; }

# A menu is open: one of the toolkit's pop-up menu windows is on the screen.
menu_open() {
  local window
  for window in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q POPUP_MENU || continue
    xwininfo -id "$window" | grep -q 'Map State: IsViewable' && return 0
  done
  return 1
}
no_menu_open() { ! menu_open; }

# Alt+V opens the View menu, which Escape closes again.
view_menu_opens_and_closes() {
  local step=$1
  xdotool key alt+v
  wait_for "View menu opened by Alt+V ($step)" menu_open
  xdotool key Escape
  wait_for "View menu closed by Escape ($step)" no_menu_open
}

# Alt with the menu's key, then the keys that choose a command once the menu is open. A menu
# opened just after the program starts may show the command unavailable, as it is until the plan
# the program opened with has been calculated, and it stays so while the menu is open: the keys
# leave the menu open. The menu is then closed and opened again, as a user would.
menu_command() {
  local step=$1 menu=$2 try escape gone
  shift 2
  for try in 1 2 3 4 5; do
    xdotool key "alt+$menu"
    wait_for "menu opened by Alt+$menu ($step)" menu_open
    xdotool key --delay 150 "$@"
    gone=$((SECONDS + 5))
    while menu_open && ((SECONDS < gone)); do sleep 0.2; done
    no_menu_open && return 0
    for escape in 1 2 3; do
      xdotool key Escape
      sleep 0.5
      no_menu_open && break
    done
    wait_for "menu closed by Escape ($step)" no_menu_open
  done
  echo "FAILED: the menu opened by Alt+$menu took no command from the keys $* ($step)"
  save_screenshot "$screenshot"
  exit 1
}
# Alt+V, then the keys that choose a View menu command once the menu is open.
view_command() {
  local step=$1
  shift
  menu_command "$step" v "$@"
}

# A click (or the xdotool click options given) at the point X, Y of a window laid out W x H
# units in its template, at that size.
click_in() {
  local window=$1 x=$2 y=$3 units_wide=$4 units_high=$5 click=${6:-1} width height
  read -r width height < <(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  # shellcheck disable=SC2086 # the click's options are words
  xdotool mousemove --window "$window" $((width * x / units_wide)) $((height * y / units_high)) click $click
}

# Whether the window manager has framed the active window.
framed() { xprop -id "$(xdotool getactivewindow)" _NET_FRAME_EXTENTS | grep -q '='; }

# The active window with the window manager's frame, as the X server has them:
# "left,top,right,bottom".
active_frame() {
  local window info left right top bottom x y width height
  window=$(xdotool getactivewindow)
  info=$(xwininfo -id "$window")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  width=$(sed -n 's/.*Width: *//p' <<<"$info")
  height=$(sed -n 's/.*Height: *//p' <<<"$info")
  IFS=', ' read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= *//')
  echo "$((x - left)),$((y - top)),$((x + width + right)),$((y + height + bottom))"
}

# The rectangle of the placement the program saved under the name in the settings store of the
# home: "left,top,right,bottom".
saved_rect() {
  sed -n "s/^\"$1WindowPlacement\"=\"\([-0-9]*,[-0-9]*,[-0-9]*,[-0-9]*\),.*/\1/p" "$HOME/.config/Velmar/registry.reg"
}

# The tests that need a user whom file modes stop: the program runs as the user "nobody" when the
# test runs as the administrator.
# Makes the user's home in the folder SCRATCH/user; sets user (that home) and as_user (the command
# that runs a program as that user, in that home).
prepare_user() {
  local scratch=$1
  user=$scratch/user
  mkdir -p "$user"
  as_user=(env HOME="$user" XDG_CONFIG_HOME="$user/.config" XDG_DATA_HOME="$user/.local/share"
    XDG_CACHE_HOME="$user/.cache")
  if (($(id -u) == 0)); then
    cp "$XAUTHORITY" "$user/Xauthority"
    chmod o+x "$scratch"
    chown -R nobody:nogroup "$user"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${as_user[@]}" XAUTHORITY="$user/Xauthority")
  fi
}
# The user's settings file and the number of failed settings writes in the program's logs.
settings_file() { echo "$user/.config/Velmar/registry.reg"; }
failed_settings_writes() { cat "$user/.local/share/Velmar/Velmar Tessaline/"*.log | grep -c "Unable to write settings file"; }

main_window() { xdotool search --onlyvisible --name 'Velmar Tessaline v' | head -n 1; }
main_active() { active_window_named 'Velmar Tessaline v'; }
# Brings the main window to the front; for wait_for, since a search of the windows can fail on a
# window that goes while it runs.
activate_main_window() { xdotool search --name 'Velmar Tessaline v' windowactivate; }
position_of() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Position: \([0-9]*,[0-9]*\).*/\1/p'; }
moved_from() { [[ $(position_of "$1") != "$2" ]]; }
ended() { ! kill -0 "$1"; }
# Escape on the main window ends the program started into pid, with status 0: the keys reach the
# main window.
escape_ends_program() {
  xdotool key Escape
  wait_for "end of the program after Escape ($1)" ended "$pid"
  local status=0
  wait "$pid" || status=$?
  pid=
  ((status == 0)) || { echo "FAILED: the program ended with status $status ($1)"; exit 1; }
  echo "$1: Escape ended the program"
}
ended_window() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# Moves the window to X, Y and waits until the display has it there.
move_window() {
  local window=$1 x=$2 y=$3 place
  place=$(position_of "$window")
  xdotool windowmove "$window" "$x" "$y"
  wait_for "window moved" moved_from "$window" "$place"
}

# A box drawn with its text, icon and button holds many colours; an undrawn one holds one or two.
# The box's own contents are read: on this desktop the screen shows the client area of every modal
# dialog over another window black, whatever the dialog drew.
readonly kReadableColours=8
readable() { (($(xwd -id "$1" -silent | xwdtopnm 2>/dev/null | ppmhist -noheader | wc -l) >= kReadableColours)); }

# Starts the program as the user with the arguments given, appending its output to the file
# $program_output, and agrees to the disclaimer by a click on I Agree; sets pid.
start_and_agree_only() {
  "${as_user[@]}" "$program" "$@" >>"$program_output" 2>&1 &
  pid=$!
  wait_for "disclaimer" active_window_named '^Velmar Tessaline$'
  # A click on I Agree, whose middle lies at (133, 233) of the disclaimer's 358 x 254 units.
  local disclaimer width height
  disclaimer=$(xdotool getactivewindow)
  read -r width height < <(xdotool getwindowgeometry "$disclaimer" | sed -n 's/^ *Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  xdotool mousemove --window "$disclaimer" $((width * 133 / 358)) $((height * 233 / 254)) click 1
}
# The same, then waits for the main window.
start_and_agree() {
  start_and_agree_only "$@"
  wait_for "main window" active_window_named 'Velmar Tessaline v'
}

# The window manager has announced itself on the root window (xprop succeeds without the property).
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
start_window_manager() {
  openbox >/dev/null 2>&1 &
  wait_for "window manager" window_manager_running
}

# Runs SCRIPT --inside ARGUMENTS... in a virtual X server (a screen of DESKTOP_SCREEN, 1600x1200
# unless set), with the home and the XDG folders (the window manager's and the tools' own) in the
# folder SCRATCH, but for the cache, which the X server's run keeps.
in_virtual_desktop() {
  local scratch=$1 script=$2
  shift 2
  export HOME=$scratch XDG_CONFIG_HOME=$scratch/.config XDG_DATA_HOME=$scratch/.local/share
  timeout 300 "$(dirname "${BASH_SOURCE[0]}")/../support/run-on-own-display.sh" "${DESKTOP_SCREEN:-1600x1200}x24" \
    env NO_AT_BRIDGE=1 GDK_BACKEND=x11 \
    WEBKIT_DISABLE_COMPOSITING_MODE=1 WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS=1 \
    "$script" --inside "$@"
}

# Runs SCRIPT --inside PROGRAM PLAN SCRATCH SCREENSHOT on the desktop, for a script that keeps the
# logs of several runs of the program in the scratch folder.
run_on_desktop_with_scratch() {
  local script program plan screenshot scratch
  script=$(realpath "$1") program=$(realpath "$2") plan=$(realpath "$3") screenshot=$(realpath "$4")
  scratch=$(mktemp -d)
  # shellcheck disable=SC2064 # the folder is known now
  trap "rm -rf '$scratch'" EXIT
  in_virtual_desktop "$scratch" "$script" "$program" "$plan" "$scratch" "$screenshot"
}

run_on_desktop() {
  local script program plan screenshot scratch status=0
  script=$(realpath "$1") program=$(realpath "$2") plan=$(realpath "$3") screenshot=$(realpath "$4")
  scratch=$(mktemp -d)
  # shellcheck disable=SC2064 # the folder is known now
  trap "rm -rf '$scratch'" EXIT
  in_virtual_desktop "$scratch" "$script" "$program" "$plan" "$scratch/program.log" "$screenshot" ||
    status=$?
  if grep -q CRITICAL "$scratch/program.log"; then
    echo "FAILED: the toolkit logged a critical:"
    grep -m 5 CRITICAL "$scratch/program.log"
    status=1
  fi
  return "$status"
}
