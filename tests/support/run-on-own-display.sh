#!/usr/bin/env bash
# run-on-own-display.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT]...
#
# Runs COMMAND on a virtual X server of its own, with a cache folder of its own, and ends the
# server after it. The server picks a free display number itself (-displayfd), so that any number
# of window tests may start side by side, which xvfb-run -a cannot promise: two of its runs
# starting together can choose the same number. The cache folder keeps the browser engines of runs
# side by side apart. Only clients given the server's cookie (XAUTHORITY) may connect. The exit
# status is the command's.
set -u

screen=$1
shift
scratch=$(mktemp -d)
server=
cleanup() {
  if [[ -n $server ]]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# The server takes every cookie of its file, whatever display an entry names; clients look theirs
# up by the display's number, known only once the server runs.
cookie=$(mcookie)
touch "$scratch/authority"
xauth -q -f "$scratch/authority" add :0 . "$cookie"
touch "$scratch/display"
# Without -noreset the server resets as its first client goes, and a client connecting then (a
# window manager started by a test, say) can be refused.
Xvfb -displayfd 3 -noreset -auth "$scratch/authority" -screen 0 "$screen" -nolisten tcp 3>"$scratch/display" \
  2>"$scratch/server.log" &
server=$!

# The server writes its number once it takes connections; a busy machine may take seconds.
number=
for ((tries = 0; tries < 1200; tries++)); do
  read -r number <"$scratch/display"
  [[ -n $number ]] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "run-on-own-display: the X server did not start:" >&2
    cat "$scratch/server.log" >&2
    exit 1
  fi
  sleep 0.05
done
if [[ -z $number ]]; then
  echo "run-on-own-display: the X server gave no display within 60 s" >&2
  exit 1
fi

xauth -q -f "$scratch/authority" add ":$number" . "$cookie"
mkdir -p "$scratch/cache"
DISPLAY=:$number XAUTHORITY=$scratch/authority XDG_CACHE_HOME=$scratch/cache "$@" &
command=$!
# A time-out of the test ends the command too, not only this script.
trap 'kill "$command" 2>/dev/null; exit 143' TERM INT HUP
wait "$command"
