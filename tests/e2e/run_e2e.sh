#!/usr/bin/env bash
# End-to-end run of the real program under Xvfb on a temporary drive made by
# the installer: start, title screen, main screen with today's demo service,
# a SHOW ALL click with a look at the show and the live output, the full
# exit, and the files the run leaves behind.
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

# SHOW ALL of OPENING: holy.txt with rays.jpg as its background picture.
# The show covers the display; the 1024 x 768 canvas is painted at 1280 x 960
# between two black bars of 32 rows.
live=$drive/live
canvas_top=32
canvas() {  # left top width height, in thousandths of the canvas -> geometry
  echo "$((1280 * $3 / 1000))x$((960 * $4 / 1000))+$((1280 * $1 / 1000))+$((canvas_top + 960 * $2 / 1000))"
}
bright_pixels() {  # image geometry: pixels lighter than 85 %
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 85% -format '%[fx:mean*w*h]' info:
}
mean_rgb() {  # image geometry: the mean red, green and blue, 0 to 1
  convert "$1" -crop "$2" +repage -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]' info:
}
near() {  # "r g b" "r g b": every channel within 0.06
  awk -v a="$1" -v b="$2" 'BEGIN { split(a, x, " "); split(b, y, " ")
    for (i = 1; i <= 3; i++) { d = x[i] - y[i]; if (d < -0.06 || d > 0.06) exit 1 } }'
}
live_status() { od -An -c "$live/session.dat" 2>/dev/null | tr -d ' \n'; }

xdotool mousemove $((X + WIDTH * 85 / 1000)) $((face_top + face_height * 542 / 1000)) click 1
shown=
for _ in $(seq 1 150); do
  if ! xdotool search --onlyvisible --name '^LUMORA$' 2>/dev/null | grep -qx "$window"; then
    shown=1
    break
  fi
  sleep 0.05
done
check "SHOW ALL brings up the OPENING show" test -n "$shown"
# The title page draws a circle ring by ring; then the next page.
sleep 2
import -window root "$work/show-title.png"
title_text=$(bright_pixels "$work/show-title.png" "$(canvas 150 0 700 250)")
check "the raised title is drawn ($title_text light pixels)" awk -v n="$title_text" 'BEGIN { exit !(n > 2000) }'
check "the show wrote the live status" test "$(live_status)" = '00\r\n'
check "the live page holds the item's text" grep -q 'Reginald Heber, 1826' "$live/live.htm"
check "the live date page is written" test -s "$live/livedate.htm"

xdotool key Right
sleep 1.5
import -window root "$work/show.png"
verse_text=$(bright_pixels "$work/show.png" "$(canvas 100 0 800 400)")
check "the first verse is drawn ($verse_text light pixels)" awk -v n="$verse_text" 'BEGIN { exit !(n > 3000) }'
bars=$(mean_rgb "$work/show.png" "1280x${canvas_top}+0+0")
check "the bar above the canvas is black ($bars)" near "$bars" "0 0 0"
# Below the verse the page shows the item's background picture, stretched
# to the canvas: compare the lower part with the same part of the picture.
shown_rgb=$(mean_rgb "$work/show.png" "$(canvas 0 600 1000 350)")
convert "$root/backgrnd/res1024/rays.jpg" -resize '1280x960!' "$work/rays-expected.png"
expected_rgb=$(mean_rgb "$work/rays-expected.png" "1280x$((960 * 350 / 1000))+0+$((960 * 600 / 1000))")
check "the background is the item's picture (shown $shown_rgb, picture $expected_rgb)" \
  near "$shown_rgb" "$expected_rgb"
check "the page is not the black screen" test "$(mean_rgb "$work/show.png" "$(canvas 0 600 1000 350)")" != "0 0 0"

xdotool key Escape
sleep 0.7
import -window root "$work/blank.png"
blank=$(mean_rgb "$work/blank.png" "1280x1024+0+0")
check "Escape ends the show on the black screen ($blank)" near "$blank" "0 0 0"
check "the live status says the show has ended" test "$(live_status)" = '0\r\n'
check "the live date page says OFF LIVE" grep -q 'OFF LIVE' "$live/livedate.htm"
xdotool key Escape
check "a second Escape brings the main screen back" main_screen_back "$window"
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

e2e_finish "end-to-end run passed"
