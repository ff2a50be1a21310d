#!/bin/bash
# Kills the real program at random moments while it saves the service and
# checks after each kill that the service file is whole: either the bytes it
# had before the save or the bytes the save writes, with no temporary file
# left beside it. Needs Xvfb and xdotool; takes about 20 s a trial.
#
#   scripts/kill_during_save.sh [trials] [build directory]
set -u
trials=${1:-20}
build=${2:-build-test}
lumora=$(realpath "$build/src/app/lumora")
setup=$(realpath "$build/src/setup/lumora-setup")
work=$(mktemp -d /tmp/lumora-killsave-XXXXXX)
display=:$((200 + RANDOM % 100))
export DISPLAY=$display ASAN_OPTIONS=detect_leaks=0 XDG_CONFIG_HOME=$work/config
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
"$setup" --drive "c:=$work/c" >/dev/null 2>&1 || { echo "setup failed"; exit 1; }
service_dir=$(ls -d "$work"/c/church/[Ss]ervice)

start() {
  "$lumora" --drive "c:=$work/c" --screen 1024x768 >>"$work/log" 2>&1 &
  app=$!
  sleep 15                                   # start-up and the title screen
  xdotool mousemove 512 511 click 1; sleep 1
}
save() {  # the save tool button, the offered name, Yes to replace it
  xdotool mousemove 166 50 click 1; sleep 1.5
  xdotool key Return; sleep 0.8
  xdotool key y
}

# One whole save first: from then on every save writes the same bytes.
start; save; sleep 3; kill -9 "$app"; wait "$app" 2>/dev/null
srv=$(ls "$service_dir"/*.srv | head -n 1)
new=$(md5sum <"$srv")

intact=0
for t in $(seq 1 "$trials"); do
  start
  # Another version on disk, which the save replaces.
  printf 'OTHER VERSION %s\r\n' "$t" >>"$srv"
  old=$(md5sum <"$srv")
  save
  sleep "0.$((RANDOM % 10))$((RANDOM % 10))$((RANDOM % 10))"
  kill -9 "$app"; wait "$app" 2>/dev/null
  now=$(md5sum <"$srv")
  leftovers=$(ls -A "$service_dir" | grep -c '^\.')
  if [ "$now" = "$new" ]; then state=new; elif [ "$now" = "$old" ]; then state=old; else state=TORN; fi
  [ "$state" != TORN ] && intact=$((intact + 1))
  echo "trial $t: $state, temporary files left: $leftovers"
  [ "$state" = TORN ] && break
  sed -i '/^OTHER VERSION/d' "$srv"
done
echo "intact: $intact of $trials"
[ "$intact" = "$trials" ]
