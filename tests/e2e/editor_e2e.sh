#!/usr/bin/env bash
# End-to-end run of the editor's control-code menus: the real program under
# Xvfb on a temporary drive made by the installer. File > Create > Text
# Files opens the editor from the main screen; two lines are typed, the
# first is centred (Fonts > Alignment > Center) and the second written
# slowly (Effects > Display Line Slowly), all by the keyboard; Save As
# writes the file with the codes. The file then goes into the SPECIAL
# Category and its show puts the first line in the middle of the screen.
#
# usage: editor_e2e.sh <lumora> <lumora-setup> [screenshot directory]
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick are missing.
set -uo pipefail

lumora=$1
setup=$2
shots=${3:-}

source "$(dirname "$0")/harness.sh"
e2e_start lumora-editor-e2e Xvfb xdotool import convert

make_demo_drive

# Waits until a visible window's name matches the pattern (any case);
# prints its id.
wait_named() {  # pattern [tries]
  local id=
  for _ in $(seq 1 "${2:-100}"); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && break
    sleep 0.05
  done
  echo "$id"
}
# The one visible window of the program other than `except`.
other_window() {  # except
  local id
  for _ in $(seq 1 100); do
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
      [ "$id" != "$1" ] && echo "$id" && return
    done
    sleep 0.05
  done
}
keys_to() {  # window key...
  local window=$1
  shift
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key --delay 120 "$@"
  sleep 0.4
}

start_program
xdotool windowfocus --sync "$main" key --delay 150 alt+f c t
sleep 1
check "File > Create > Text Files leaves the main screen" \
  test -z "$(xdotool search --onlyvisible --name '^LUMORA$' 2>/dev/null)"
editor=$(other_window "$main")
[ -n "$editor" ] || fail_now "the editor did not come up"

# Two lines; then the first centred and the second written slowly.
xdotool windowfocus --sync "$editor" type --delay 40 'Amazing grace'
xdotool key Return
xdotool type --delay 40 'how sweet the sound'
keys_to "$editor" ctrl+Home alt+n a c
keys_to "$editor" ctrl+End alt+t i
delay=$(wait_named 'DELAY TIME')
[ -n "$delay" ] || fail_now "Display Line Slowly asked for no delay"
import -window root "$work/editor-delay.png"
keys_to "$delay" Return
import -window root "$work/editor-codes.png"

# Save As (its access key V is View Files' too: the first V goes to it, Enter
# runs it): no character check (No is the default answer), then the name.
keys_to "$editor" alt+f v Return
question=$(wait_named 'CURSOR SHOULD BE HERE')
[ -n "$question" ] || fail_now "Save As asked nothing"
keys_to "$question" Return
dialog=$(wait_named '^SAVE AS$')
[ -n "$dialog" ] || fail_now "the save dialog did not come up"
sleep 0.5
xdotool windowfocus --sync "$dialog" type --delay 40 'aaaaedit'
keys_to "$dialog" Return
saved=$root/songs/aaaaedit.txt
for _ in $(seq 1 40); do [ -f "$saved" ] && break; sleep 0.1; done
check "Save As wrote the file" test -f "$saved"
check "the saved file holds the codes ($(tr '\r\n' '|~' <"$saved" 2>/dev/null))" \
  test "$(cat "$saved" 2>/dev/null)" = "$(printf 'Amazing grace<C>\r\nhow sweet the sound<slow><.1>')"

# Back to the main screen, the file into SPECIAL, and its show.
keys_to "$editor" Escape
check "Escape after the save leaves the editor without a question" main_screen_back "$main"
face_of "$main"
click_at 789 594  # SPECIAL's category button
selection=$(wait_window SPECIAL 100)
[ -n "$selection" ] || fail_now "the category button did not open the file selection screen"
sleep 0.5
face_of "$selection"
click_at 40 90  # the first song: the one just saved
click_at 415 640  # COPY - ADD
import -window root "$work/selection.png"
click_at 495 927  # OK
main_screen_back "$main" || fail_now "OK did not bring the main screen back"
sleep 0.5
face_of "$main"
click_at 789 542  # SPECIAL's SHOW ALL
sleep 4  # the second line is written one character a tenth of a second
import -window root "$work/show.png"

# The 1024 x 768 canvas is painted at 1280 x 960 between two bars of 32 rows.
# The text's extent in a band of the canvas: "left width".
extent() {  # top height (rows of the canvas)
  convert "$work/show.png" -crop "1280x$2+0+$((32 + $1))" +repage -colorspace Gray \
    -threshold 50% -trim -format '%X %w' info: 2>/dev/null | tr -d '+'
}
read -r left1 width1 <<<"$(extent 20 80)"
read -r left2 width2 <<<"$(extent 100 80)"
echo "info: first line from ${left1:-?} over ${width1:-?}, second from ${left2:-?} over ${width2:-?}"
check "the first line stands in the middle of the show screen" \
  awk -v l="${left1:-0}" -v w="${width1:-0}" 'BEGIN { c = l + w / 2; exit !(w > 100 && c > 600 && c < 680) }'
check "the second line is written out whole below it" \
  awk -v w="${width2:-0}" -v w1="${width1:-0}" 'BEGIN { exit !(w > w1 * 1.2) }'

xdotool key Escape
sleep 0.7
xdotool key Escape
main_screen_back "$main"
end_program "$main"

e2e_finish "end-to-end editor run passed"
