#!/usr/bin/env bash
# End-to-end run of the real program under Xvfb on a temporary drive made by
# the installer: start, title screen, main screen with today's demo service,
# a SHOW ALL click, the full exit, and the files the run leaves behind.
#
# usage: run_e2e.sh <lumora> <lumora-setup> [screenshot directory]
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick are missing.
set -uo pipefail

lumora=$1
setup=$2
shots=${3:-}

source "$(dirname "$0")/harness.sh"
e2e_start lumora-e2e Xvfb xdotool import convert md5sum

drive=$work/c
mkdir -p "$drive"
"$setup" --drive "c:=$drive" >"$work/setup.log" 2>&1 || {
  echo "FAIL: lumora-setup"
  cat "$work/setup.log"
  exit 1
}
root=$drive/church
service=$(ls "$root"/[Ss]ervice/*.srv | head -n 1)
notes=${service%.srv}.txt
# The live output goes to a directory of its own; the scratch file of the
# editor is left from an earlier run.
mkdir -p "$drive/live"
printf 'c:\\live\\\r\n' >"$root/livepath.txt"
printf 'scratch' >"$root/temp.wri"

started=$(date +%s%N)
"$lumora" --drive "c:=$drive" --screen 1024x768 >"$work/lumora.log" 2>&1 &
app_pid=$!

window=
for _ in $(seq 1 300); do
  window=$(xdotool search --onlyvisible --name '^LUMORA$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.02
done
shown=$(date +%s%N)
if [ -z "$window" ]; then
  echo "FAIL: the main screen did not come up"
  cat "$work/lumora.log"
  exit 1
fi
echo "measure: main screen up $(((shown - started) / 1000000)) ms after start"
sleep 0.5
rss=$(awk '/VmRSS/ {print $2}' "/proc/$app_pid/status")
echo "measure: resident memory after start $((rss / 1024)) MB"

import -window root "$work/title.png"
check "the title screen shows over the main screen" test -n "$(xdotool search --onlyvisible --name '^About Lumora$' 2>/dev/null)"
# The title screen goes by itself three seconds after start.
sleep 3.2
import -window root "$work/main.png"
check "the title screen went by itself" test -z "$(xdotool search --onlyvisible --name '^About Lumora$' 2>/dev/null)"
check "the main screen is captioned with the title" test "$(xdotool getwindowname "$window")" = "LUMORA"

# The main screen fills the real screen.
eval "$(xdotool getwindowgeometry --shell "$window")"
check "the main screen fills the 1280 x 1024 display ($WIDTH x $HEIGHT)" \
  test "$WIDTH" -ge 1270 -a "$HEIGHT" -ge 990

# Today's demo service fills the lists: the list of OPENING (lower row,
# first column) holds dark text on its white face, while the list of an
# empty Category holds only white.
# The screen's face (below the menu bar) is in the program colour; its top
# is the first row of that colour at the left edge.
face_top=$(convert "$work/main.png" -crop "1x200+$((X + 2))+$Y" +repage txt:- |
  awk -F'[,:]' '/#008080/ { print $2; exit }')
face_top=$((Y + ${face_top:-25}))
face_height=$((Y + HEIGHT - face_top))
list_box() {  # left, top and bottom of a list, in thousandths of the face
  local left=$((X + (WIDTH * $1) / 1000 + 4)) top=$((face_top + (face_height * $2) / 1000 + 4))
  local width=$(((WIDTH * 130) / 1000)) height=$(((face_height * ($3 - $2)) / 1000 - 8))
  echo "${width}x${height}+${left}+${top}"
}
dark_pixels() {  # image geometry
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 50% -negate -format '%[fx:mean*w*h]' info:
}
opening=$(dark_pixels "$work/main.png" "$(list_box 15 622 800)")
special=$(dark_pixels "$work/main.png" "$(list_box 719 622 800)")
check "the OPENING list shows its demo item ($opening dark pixels)" \
  awk -v n="$opening" 'BEGIN { exit !(n > 40) }'
check "the empty SPECIAL list shows nothing ($special dark pixels)" \
  awk -v n="$special" 'BEGIN { exit !(n < 5) }'
colors=$(convert "$work/main.png" -format '%k' info:)
check "the main screen is drawn ($colors colours)" test "$colors" -gt 20
check "loading today's service made its notes file" test -f "$notes"

# SHOW ALL of OPENING. Where the show screens are part of the program the
# show comes up over the main screen and two Escapes bring the main screen
# back; without them the operator is told in a box, which Enter closes.
xdotool mousemove $((X + WIDTH * 85 / 1000)) $((face_top + face_height * 542 / 1000)) click 1
outcome=
for _ in $(seq 1 150); do
  if [ -n "$(xdotool search --onlyvisible --name '^NOT AVAILABLE$' 2>/dev/null)" ]; then
    outcome=box
    break
  fi
  if ! xdotool search --onlyvisible --name '^LUMORA$' 2>/dev/null | grep -qx "$window"; then
    outcome=show
    break
  fi
  sleep 0.05
done
case $outcome in
  box)
    echo "ok:   SHOW ALL says that the show screen is not available yet"
    import -window root "$work/notavailable.png"
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^NOT AVAILABLE$' | head -n 1)" \
      key Return
    ;;
  show)
    sleep 1.5
    import -window root "$work/show.png"
    shown_colors=$(convert "$work/show.png" -format '%k' info:)
    check "SHOW ALL brings up the OPENING show ($shown_colors colours)" test "$shown_colors" -gt 2
    xdotool key Escape
    sleep 0.5
    xdotool key Escape
    back=
    for _ in $(seq 1 100); do
      xdotool search --onlyvisible --name '^LUMORA$' 2>/dev/null | grep -qx "$window" && back=1 && break
      sleep 0.05
    done
    check "two Escapes bring the main screen back" test -n "$back"
    ;;
  *)
    check "SHOW ALL starts the show or says it is not available" false
    ;;
esac
sleep 0.5

# The full exit: Alt+X is the menu bar's Exit. Nothing was changed, so it
# asks nothing and writes no settings file.
settings_before=$(cd "$root" && md5sum General.ch fonts.ch LineData.dt Justify.dt SetWindow)
xdotool windowfocus --sync "$window" key alt+x
for _ in $(seq 1 250); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.02
done
if kill -0 "$app_pid" 2>/dev/null; then
  import -window root "$work/stuck.png"
  echo "FAIL: the program did not end on Alt+X"
  failures=$((failures + 1))
else
  wait "$app_pid"
  status=$?
  app_pid=
  check "the program ended normally" test "$status" -eq 0
fi
settings_after=$(cd "$root" && md5sum General.ch fonts.ch LineData.dt Justify.dt SetWindow)
check "the exit wrote no settings file" test "$settings_before" = "$settings_after"
check "the live session file says the program is gone" \
  test "$(od -An -c "$drive/live/session.dat" | tr -d ' \n')" = '0000\r\n'
check "the editor's scratch file is gone" test ! -e "$root/temp.wri"

if [ -n "$shots" ]; then
  mkdir -p "$shots"
  cp "$work"/*.png "$shots"/
fi
if [ "$failures" -gt 0 ]; then
  echo "--- program output"
  cat "$work/lumora.log"
  exit 1
fi
echo "end-to-end run passed"
