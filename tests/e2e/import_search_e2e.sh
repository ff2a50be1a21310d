#!/usr/bin/env bash
# End-to-end run of the import and the file search: the real program under
# Xvfb on a temporary drive made by the installer, with a second drive d:
# that stands for a USB stick outside the data root. The import screen,
# opened from the main screen's File menu, copies a song file and a picture
# from d: into the songs directory by the heading of the OPENING box; the
# OPENING selection screen then finds the picture by its name and the song
# by a phrase of its text, each with its "Found it!!" question.
#
# usage: import_search_e2e.sh <lumora> <lumora-setup> [screenshot directory]
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick are missing.
set -uo pipefail

lumora=$1
setup=$2
shots=${3:-}

source "$(dirname "$0")/harness.sh"
e2e_start lumora-import-e2e Xvfb xdotool import convert

drive=$work/c
stick=$work/usb
mkdir -p "$drive" "$stick"
"$setup" --drive "c:=$drive" >"$work/setup.log" 2>&1 || fail_now "lumora-setup"
root=$drive/church
songs=$(ls -d "$root"/[Ss]ongs)
printf 'Riverside hymn\r\nWe gather by the water\r\nwhere flows the river\r\nof mercy evermore\r\n' \
  >"$stick/riverside.txt"
convert -size 64x48 xc:navy "BMP3:$stick/dove.bmp"

answer() {  # window title, key: waits for the box and answers it
  local box
  box=$(wait_window "$1" 200)
  [ -n "$box" ] || fail_now "no \"$1\" box came up"
  sleep 0.3
  import -window root "$work/$3.png"
  xdotool windowfocus --sync "$box" key "$2"
  sleep 0.5
}

"$lumora" --drive "c:=$drive" --drive "d:=$stick" --screen 1024x768 >"$work/lumora.log" 2>&1 &
app_pid=$!
main=$(wait_window LUMORA)
[ -n "$main" ] || fail_now "the main screen did not come up"
sleep 3.5  # the title screen goes by itself

# ---- File, Import.
xdotool windowfocus --sync "$main" key alt+f i
importer=$(wait_window IMPORT 100)
[ -n "$importer" ] || fail_now "File, Import did not open the import screen"
sleep 0.5
face_of "$importer"
import -window root "$work/import-open.png"

# The source drive d: (the stick), then its first file (dove.bmp) onto the
# OPENING box's heading, then the next one (riverside.txt).
click_at 80 125
xdotool key d Return
sleep 0.5
click_at 80 580
click_at 245 645
xdotool key Down
sleep 0.3
click_at 245 645
import -window root "$work/import-copied.png"
check "the picture is in the songs directory" cmp -s "$stick/dove.bmp" "$songs/dove.bmp"
check "the song is in the songs directory" cmp -s "$stick/riverside.txt" "$songs/riverside.txt"
check "the stick keeps its files" test -f "$stick/riverside.txt" -a -f "$stick/dove.bmp"
check "no temporary file is left in the songs directory" \
  test -z "$(ls -A "$songs" | grep '^\.' || true)"

xdotool key Escape
check "Escape brings the main screen back" main_screen_back "$main"

# ---- The OPENING selection screen finds both.
face_of "$main"
click_at 85 594
selection=$(wait_window OPENING 100)
[ -n "$selection" ] || fail_now "the category button did not open the file selection screen"
sleep 0.5
import -window root "$work/selection-open.png"

xdotool windowfocus --sync "$selection" key alt+s
phrase=$(wait_window 'SEARCH FOREGROUND FILES' 100)
[ -n "$phrase" ] || fail_now "Search did not ask for a phrase"
sleep 0.3
xdotool windowfocus --sync "$phrase" key ctrl+a type dove
xdotool key Return
answer 'Found it!!' n found-picture

xdotool windowfocus --sync "$selection" key alt+s
phrase=$(wait_window 'SEARCH FOREGROUND FILES' 100)
[ -n "$phrase" ] || fail_now "the second search did not ask for a phrase"
sleep 0.3
xdotool windowfocus --sync "$phrase" key ctrl+a type 'river of mercy'
xdotool key Return
answer 'Found it!!' n found-song
face_of "$selection"
import -window root "$work/selection-hit.png"
# The preview labels show the lines from the hit on: dark letters on white.
preview=$(convert "$work/selection-hit.png" \
  -crop "$((FW * 320 / 1000))x$((FH * 130 / 1000))+$((FX + FW * 10 / 1000))+$((FY + FH * 690 / 1000))" \
  +repage -colorspace Gray -threshold 50% -negate -format '%[fx:mean*w*h]' info:)
check "the preview shows the lines of the hit ($preview dark pixels)" \
  awk -v n="$preview" 'BEGIN { exit !(n > 40) }'

e2e_finish "end-to-end import and search run passed"
