# Sourced by the end-to-end runs. e2e_start NAME TOOL... checks the tools
# (exit 77, skipped, when one is missing), makes the work directory $work
# (removed at the end together with the program $app_pid and the X server),
# starts an X display of its own, larger than the screen class the program
# is given (1280 x 1024), and keeps the program's own places (drive map,
# default drive) inside $work; the font caches are the user's as always.
# `check WHAT COMMAND...` reports a check and counts $failures; fail_now,
# wait_window, face_of and click_at are shared steps of the runs.

failures=0
xvfb_pid=
app_pid=
work=

check() {  # check "what" command...
  local what=$1
  shift
  if "$@"; then
    echo "ok:   $what"
  else
    echo "FAIL: $what"
    failures=$((failures + 1))
  fi
}

e2e_cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  [ -n "$work" ] && rm -rf "$work"
}

e2e_start() {  # name tool...
  local name=$1 tool n display=
  shift
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed (the end-to-end test needs xvfb, xdotool and imagemagick)"
      exit 77
    fi
  done
  work=$(mktemp -d "/tmp/$name-XXXXXX")
  trap e2e_cleanup EXIT

  for n in $(seq 90 190); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
      Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
      xvfb_pid=$!
      sleep 0.5
      if kill -0 "$xvfb_pid" 2>/dev/null; then
        display=":$n"
        break
      fi
      xvfb_pid=
    fi
  done
  if [ -z "$display" ]; then
    echo "FAIL: no X display could be started"
    exit 1
  fi
  export DISPLAY=$display
  for _ in $(seq 1 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

  export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
  export ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
}

main_screen_back() {  # window: true once the main screen is visible again (5 s at most)
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name '^LUMORA$' 2>/dev/null | grep -qx "$1" && return 0
    sleep 0.05
  done
  return 1
}

# Ends the run at once: a screenshot, the screenshots copied when asked
# ($shots), the program's and the X server's output.
fail_now() {  # message
  echo "FAIL: $1"
  import -window root "$work/failed.png" 2>/dev/null
  [ -n "${shots:-}" ] && mkdir -p "$shots" && cp "$work"/*.png "$shots"/ 2>/dev/null
  echo "--- program output"
  cat "$work/lumora.log" 2>/dev/null
  echo "--- X server output"
  cat "$work/xvfb.log" 2>/dev/null
  exit 1
}

# Waits until a window of that exact name is visible; prints its id.
wait_window() {  # name [tries]
  local id=
  for _ in $(seq 1 "${2:-300}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "$id"
}
# The face of a window (below its menu bar) is in the program colour; sets
# FX, FY, FW and FH to it.
face_of() {  # window
  import -window root "$work/face.png"
  eval "$(xdotool getwindowgeometry --shell "$1")"
  local top
  top=$(convert "$work/face.png" -crop "1x200+$((X + 2))+$Y" +repage txt:- |
    awk -F'[,:]' '/#008080/ { print $2; exit }')
  FX=$X
  FY=$((Y + ${top:-25}))
  FW=$WIDTH
  FH=$((Y + HEIGHT - FY))
}
click_at() {  # x and y in thousandths of the face
  xdotool mousemove $((FX + FW * $1 / 1000)) $((FY + FH * $2 / 1000)) click 1
  sleep 0.3
}

e2e_finish() {  # message: copies the screenshots when asked, reports and exits
  if [ -n "${shots:-}" ]; then
    mkdir -p "$shots"
    cp "$work"/*.png "$shots"/
  fi
  if [ "$failures" -gt 0 ]; then
    echo "--- program output"
    cat "$work/lumora.log"
    exit 1
  fi
  echo "$1"
  exit 0
}
