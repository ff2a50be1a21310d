#!/usr/bin/env bash
# End-to-end run of the web page builder: the real program under Xvfb on a
# temporary drive made by the installer. From the main screen's File,
# Create, Web Page a page is built of a text, a picture of the demo
# backgrounds and a line break, saved into the songs directory of SPECIAL
# (empty in the demo service), put into the Service with the file selection
# screen and shown: the show screen holds the text and the picture.
#
# usage: webpage_e2e.sh <lumora> <lumora-setup> [screenshot directory]
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick are missing.
set -uo pipefail

lumora=$1
setup=$2
shots=${3:-}

source "$(dirname "$0")/harness.sh"
e2e_start lumora-webpage-e2e Xvfb xdotool import convert

make_demo_drive
picture=$(ls "$root"/backgrnd/res1024/*.jpg | head -n 1)
[ -n "$picture" ] || fail_now "the demo data has no background picture"

# Polls a condition: true once it holds (20 s at most).
wait_until() {  # command...
  for _ in $(seq 1 200); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
elements() {  # count: true when the data root holds that many element files
  test "$(ls "$root"/*.tmp 2>/dev/null | wc -l)" -eq "$1"
}
# A file dialog: the path typed into its name field, then Enter.
answer_dialog() {  # title path
  local dialog
  dialog=$(wait_window "$1" 300)
  [ -n "$dialog" ] || fail_now "the dialog $1 did not come up"
  sleep 0.5
  xdotool windowfocus --sync "$dialog" key ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
}

"$lumora" --drive "c:=$drive" --screen 1024x768 >"$work/lumora.log" 2>&1 &
app_pid=$!
main=$(wait_window LUMORA 900)
[ -n "$main" ] || fail_now "the main screen did not come up"
sleep 3.5  # the title screen goes by itself

# File, Create, Web Page: the builder writes its empty page and its frame
# covers the editor, which fills the display as the main screen does.
xdotool windowfocus --sync "$main" key alt+f c w
wait_until test -f "$root/test.htm" || fail_now "Create, Web Page did not open the builder"
sleep 2
check "the main screen stepped aside" \
  test -z "$(xdotool search --onlyvisible --name '^LUMORA$' 2>/dev/null | grep -x "$main")"
eval "$(xdotool getdisplaygeometry --shell)"
FX=0 FY=0 FW=$WIDTH FH=$HEIGHT
import -window root "$work/builder-open.png"

# Into the text box, then ADD TEXT, ADD IMAGE (a demo background) and ADD
# LINE BREAK, the first three buttons of the first row.
click_at 225 130
xdotool type --delay 20 "WELCOME TO OUR CHURCH"
click_at 51 222
wait_until elements 1 || fail_now "ADD TEXT made no element"
click_at 223 222
answer_dialog "CHOOSE IMAGE" "$picture"
wait_until elements 2 || fail_now "ADD IMAGE made no element"
click_at 137 222
wait_until elements 3 || fail_now "ADD LINE BREAK made no element"
sleep 1.5
import -window root "$work/builder-page.png"
check "the work page holds the text" grep -q "WELCOME TO OUR CHURCH" "$root/test.htm"
check "the work page names the picture by its Windows path" \
  grep -q -i "IMG SRC=\"c:\\\\church\\\\backgrnd\\\\res1024\\\\" "$root/test.htm"
check "the work page holds the line break" grep -q "<BR>" "$root/test.htm"

# SAVE AS into the songs directory; ".htm" is added.
click_at 279 860
answer_dialog "SAVE AS" "$root/songs/aaweb"
wait_until test -f "$root/songs/aaweb.htm"
check "the page was saved as aaweb.htm" cmp -s "$root/test.htm" "$root/songs/aaweb.htm"

# EXIT asks, since the page is on the list, and goes back to the main screen.
click_at 386 860
question=$(wait_window "EXIT WEB PAGE" 300)
[ -n "$question" ] && xdotool windowfocus --sync "$question" key y
check "EXIT goes back to the main screen" main_screen_back "$main"
check "EXIT removed the element files" wait_until elements 0
sleep 0.5

# SPECIAL's file selection: the page is the first file of the songs
# directory; COPY - ADD, OK.
face_of "$main"
click_at 789 594
selection=$(wait_window SPECIAL 300)
[ -n "$selection" ] || fail_now "the category button did not open the file selection screen"
sleep 0.5
face_of "$selection"
click_at 40 90
click_at 415 640
import -window root "$work/selection-page.png"
click_at 495 927
check "OK brings the main screen back" main_screen_back "$main"
sleep 0.5

# SHOW ALL of SPECIAL: the page fills the show screen.
face_of "$main"
click_at 789 542
# The page is black with white text and the colourful picture: the bright
# pixels and the coloured ones in the upper part of the screen.
bright=0 colour=0
for _ in $(seq 1 20); do
  sleep 1
  import -window root "$work/show-page.png"
  bright=$(convert "$work/show-page.png" -crop 1280x700+0+0 +repage -colorspace Gray \
    -threshold 90% -format '%[fx:mean*w*h]' info:)
  colour=$(convert "$work/show-page.png" -crop 1280x700+0+0 +repage -colorspace HSL \
    -channel G -separate +channel -threshold 30% -format '%[fx:mean*w*h]' info:)
  # The page's black body beside the centred picture: the show is up.
  left=$(convert "$work/show-page.png" -crop 1x1+5+300 +repage -format '%[fx:int(255*maxima)]' info:)
  [ "$left" = 0 ] && awk -v n="$colour" 'BEGIN { exit !(n > 5000) }' && break
done
check "the show screen shows the text ($bright bright pixels)" awk -v n="$bright" 'BEGIN { exit !(n > 200) }'
check "the show screen shows the picture ($colour coloured pixels)" awk -v n="$colour" 'BEGIN { exit !(n > 5000) }'

e2e_finish "end-to-end web page run passed"
