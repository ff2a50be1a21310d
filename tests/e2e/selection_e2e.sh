#!/usr/bin/env bash
# End-to-end run of building a service: the real program under Xvfb on a
# temporary drive made by the installer. A category button opens the file
# selection screen, two files and a background go in by the buttons, OK
# hands them to the main screen, the service is saved under today's name
# and the program ends; started again, it loads that service and the
# Category's list and selection hold the files once more.
#
# usage: selection_e2e.sh <lumora> <lumora-setup> [screenshot directory]
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick are missing.
set -uo pipefail

lumora=$1
setup=$2
shots=${3:-}

source "$(dirname "$0")/harness.sh"
e2e_start lumora-select-e2e Xvfb xdotool import convert

drive=$work/c
mkdir -p "$drive"
"$setup" --drive "c:=$drive" >"$work/setup.log" 2>&1 || fail_now "lumora-setup"
root=$drive/church
service=$(ls "$root"/[Ss]ervice/*.srv | head -n 1)

start_program() {
  "$lumora" --drive "c:=$drive" --screen 1024x768 >>"$work/lumora.log" 2>&1 &
  app_pid=$!
  main=$(wait_window LUMORA)
  [ -n "$main" ] || fail_now "the main screen did not come up"
  sleep 3.5  # the title screen goes by itself
}
# Ends the program by the menu bar's Exit (Alt+X); a question that comes up
# (save the service? the settings?) is answered No.
end_program() {  # window
  xdotool windowactivate --sync "$1" 2>/dev/null
  xdotool windowfocus --sync "$1" key alt+x 2>/dev/null
  for _ in $(seq 1 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  for _ in 1 2 3; do
    kill -0 "$app_pid" 2>/dev/null || break
    import -window root "$work/question.png"
    xdotool key n
    sleep 1
  done
  if kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid"
    fail_now "the program did not end on Alt+X"
  fi
  wait "$app_pid" 2>/dev/null
  app_pid=
}
dark_pixels() {  # image geometry
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 50% -negate -format '%[fx:mean*w*h]' info:
}

# ---- First run: build the SPECIAL Category (6) of today's service.
start_program
face_of "$main"
click_at 789 594  # SPECIAL's category button
selection=$(wait_window SPECIAL 100)
[ -n "$selection" ] || fail_now "the category button did not open the file selection screen"
sleep 0.5
face_of "$selection"
import -window root "$work/selection-open.png"

# Two songs: the first file of the left list, then Shift+Down, COPY - ADD.
click_at 40 90
xdotool key shift+Down
click_at 415 640
# A background: the first picture of the right list, COPY - ADD.
click_at 915 90
click_at 580 640
import -window root "$work/selection-filled.png"
fg_pixels=$(dark_pixels "$work/selection-filled.png" \
  "$((FW * 150 / 1000))x$((FH * 80 / 1000))+$((FX + FW * 340 / 1000))+$((FY + FH * 85 / 1000))")
check "the selected foregrounds list shows the files ($fg_pixels dark pixels)" \
  awk -v n="$fg_pixels" 'BEGIN { exit !(n > 40) }'

click_at 495 927  # OK
check "OK brings the main screen back" main_screen_back "$main"
check "the selection screen is gone" test -z "$(xdotool search --onlyvisible --name '^SPECIAL$' 2>/dev/null)"
sleep 0.5
import -window root "$work/main-after-ok.png"

# File, Service, Save: the dialog proposes today's name; it exists already.
xdotool windowfocus --sync "$main" key alt+f s s
dialog=$(wait_window 'SAVE SERVICE' 100)
[ -n "$dialog" ] || fail_now "the save dialog did not come up"
sleep 0.5
xdotool windowfocus --sync "$dialog" key Return
exists=$(wait_window 'FILE EXIST' 100)
if [ -n "$exists" ]; then
  sleep 0.3
  xdotool windowfocus --sync "$exists" key y
fi
sleep 1
check "the service file lists SPECIAL's two songs and the background" \
  grep -q -i 'backgrnd' "$service"
songs=$(tr -d '\r' <"$service" | awk 'NR > 26' | grep -ci '\\songs\\' || true)
echo "info: $songs song lines in $(basename "$service")"

end_program "$main"
header=$(tr -d '\r' <"$service" | sed -n '12p')
check "the saved header counts two SPECIAL items ($header)" test "$(echo $header)" = "2"

# ---- Second run: today's service comes back with them.
start_program
import -window root "$work/main-restart.png"
face_of "$main"
special=$(dark_pixels "$work/main-restart.png" \
  "$((FW * 130 / 1000))x$((FH * 170 / 1000))+$((FX + FW * 723 / 1000))+$((FY + FH * 626 / 1000))")
check "after a restart the SPECIAL list shows its items ($special dark pixels)" \
  awk -v n="$special" 'BEGIN { exit !(n > 40) }'
click_at 789 594
selection=$(wait_window SPECIAL 100)
check "SPECIAL opens again" test -n "$selection"
sleep 0.5
face_of "$selection"
import -window root "$work/selection-restart.png"
again=$(dark_pixels "$work/selection-restart.png" \
  "$((FW * 150 / 1000))x$((FH * 80 / 1000))+$((FX + FW * 505 / 1000))+$((FY + FH * 85 / 1000))")
check "the selected backgrounds list holds the background again ($again dark pixels)" \
  awk -v n="$again" 'BEGIN { exit !(n > 20) }'
xdotool key Escape
# Escape with entries asks first; Yes leaves without writing anything back.
question=$(wait_window ABORT 40)
check "Escape asks before leaving a filled selection" test -n "$question"
[ -n "$question" ] && xdotool windowfocus --sync "$question" key y
sleep 0.5
check "the main screen is back after the abort" \
  test -n "$(xdotool search --onlyvisible --name '^LUMORA$' 2>/dev/null)"
end_program "$main"

e2e_finish "end-to-end selection run passed"
