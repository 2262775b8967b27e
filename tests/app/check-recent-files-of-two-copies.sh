#!/usr/bin/env bash
# Two copies of the program on one desktop with one settings file, driven through the X server:
# each opens a plan of its own through File > Open (the menu's keys and the file dialog), which
# lists it in its recent files, and a close request from the window manager ends each. Whichever
# ends first, the settings file then lists both plans, the one of the copy that ended last first,
# and keeps the plans listed before.
# Usage: check-recent-files-of-two-copies.sh PROGRAM PLAN_FILE SCREENSHOT
# SCREENSHOT shows the screen where a step timed out.
set -euo pipefail

source "$(dirname "$(realpath "$0")")/desktop-session.sh"

if [[ ${1:-} == --inside ]]; then
  shift
  program=$1 plan=$2 scratch=$3 screenshot=$4
  mkdir -p "$scratch/user/plans"
  for name in x1 y1 x2 y2; do cp "$plan" "$scratch/user/plans/$name.ccp"; done
  prepare_user "$scratch"
  program_output=$scratch/program.out
  plans=$user/plans

  start_window_manager
  trap 'kill "${first:-}" "${second:-}" 2>/dev/null || true' EXIT

  # The main window of each copy, by process id, found once: a search of the windows while
  # another copy's windows go can fail on a window that has just gone.
  declare -A main_window
  find_main_window() {
    local id
    id=$(xdotool search --all --onlyvisible --pid "$1" --name 'Velmar Tessaline v' | head -n 1) && [[ -n $id ]] &&
      main_window[$1]=$id
  }
  window_of() { echo "${main_window[$1]}"; }
  # Starts a copy and waits for its main window; sets pid.
  start_copy() {
    start_and_agree --no-splash
    wait_for "main window of the copy $pid" find_main_window "$pid"
  }
  # Opens the plan in the copy's main window through File > Open and the file dialog's location field.
  open_plan() {
    local copy=$1 path=$2
    xdotool windowactivate --sync "$(window_of "$copy")"
    wait_for "main window of $copy active" active_window_named 'Velmar Tessaline v'
    # File > Open through the menu's keys, which the menu bar takes from the window's start on.
    xdotool key alt+f
    wait_for "File menu in $copy" menu_open
    xdotool key o
    wait_for "Open dialog in $copy" active_window_named 'Select dive plan file to open'
    open_in_file_dialog "$path"
    wait_for "$(basename "$path") open in $copy" active_window_named " - $(basename "$path")\$"
  }
  # Ends the copy by a close request from the window manager, as a click on its close box does.
  end_copy() {
    local copy=$1
    wmctrl -i -c "$(window_of "$copy")"
    wait_for "end of $copy" ended "$copy"
    local status=0
    wait "$copy" || status=$?
    ((status == 0)) || { echo "FAILED: the copy $copy ended with status $status"; exit 1; }
  }
  # The recent-file list in the settings file, one entry a line from File1 on.
  recent_files() {
    local name
    for name in File1 File2 File3 File4; do
      sed -n '/^\[.*\\Recent File List\]/,/^\[/p' "$(settings_file)" | tr -d '\r' |
        sed -n "s/^\"$name\"=\"\\(.*\\)\"\$/\\1/p"
    done
  }
  expect_recent_files() {
    local case=$1 expected
    shift
    expected=$(printf '%s\n' "$@")
    if [[ $(recent_files) != "$expected" ]]; then
      echo "FAILED: after $case the settings list"
      recent_files
      echo "instead of"
      echo "$expected"
      exit 1
    fi
    echo "after $case the settings list: $(recent_files | tr '\n' ' ')"
  }

  # A runs both before B and to the end of its run; the copy that ends first is named.
  run_pair() {
    local case=$1 a_plan=$2 b_plan=$3 ends_first=$4
    start_copy
    first=$pid
    start_copy
    second=$pid
    open_plan "$first" "$a_plan"
    open_plan "$second" "$b_plan"
    if [[ $ends_first == A ]]; then
      end_copy "$first"
      end_copy "$second"
    else
      end_copy "$second"
      end_copy "$first"
    fi
  }
  run_pair "A ending first" "$plans/x1.ccp" "$plans/y1.ccp" A
  expect_recent_files "A ending first" "$plans/y1.ccp" "$plans/x1.ccp"
  run_pair "B ending first" "$plans/x2.ccp" "$plans/y2.ccp" B
  expect_recent_files "B ending first" "$plans/x2.ccp" "$plans/y2.ccp" "$plans/y1.ccp" "$plans/x1.ccp"
  exit 0
fi

run_on_desktop_with_scratch "$0" "$@"
