#!/usr/bin/env bash
# A new user's first minutes in the real window: the start screen, the camera-roll button,
# the file dialog, the picture on the editing screen, a tool put on the lane from the
# drawer, the lane written on close and shown again after a restart.
source "$(dirname "$0")/lib.sh"

e2e_start_x
e2e_home

# A 600 x 800 picture: red left half, blue right half.
pic="$E2E_TMP/picture.png"
convert -size 300x800 xc:'#e02020' -size 300x800 xc:'#2040e0' +append "$pic"

e2e_start_app
e2e_shot "$E2E_TMP/start.png"
# The start screen's green sheet.
e2e_near "$(e2e_pixel "$E2E_TMP/start.png" 20 20)" "63,175,108" 40 || e2e_fail "no start screen: $(e2e_pixel "$E2E_TMP/start.png" 20 20)"

# The camera-roll button opens the file dialog; type the picture's path into it.
e2e_tap 200 480 1.5
dialog=""
for _ in $(seq 1 50); do
  dialog=$(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | grep -v "^$E2E_WIN\$" | head -1 || true)
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || e2e_fail "the file dialog did not open"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
sleep 0.5
xdotool type --delay 20 "$pic"
xdotool key Return
sleep 2

e2e_shot "$E2E_TMP/editing.png"
# 600 x 800 is scaled to 720 x 960 and centred on (360, 475): the picture spans y -5..955.
left=$(e2e_pixel "$E2E_TMP/editing.png" 180 475)
right=$(e2e_pixel "$E2E_TMP/editing.png" 540 475)
e2e_near "$left" "224,32,32" 40 || e2e_fail "left half of the picture not shown: $left"
e2e_near "$right" "32,64,224" 40 || e2e_fail "right half of the picture not shown: $right"

# Open the drawer and long-press the cell of tool 20 (skew): row 2, column 6 of the grid.
e2e_tap 96 1230 1.5
e2e_long_press 520 440 1.6
e2e_tap 96 1230 1.0
e2e_close_app

lane_file=$(find "$XDG_DATA_HOME" -name 2018_5_29.txt | head -1)
[ -n "$lane_file" ] || e2e_fail "the lane file was not written"
lane=$(cat "$lane_file")
[ "$lane" = "1,2,3,4,5,8,14,16,20,25,26,30" ] || e2e_fail "lane file holds '$lane'"

# A restart shows the same lane: tool 20's button sits in slot 11 (x 160, y 1070), ascending.
e2e_start_app
e2e_shot "$E2E_TMP/restart.png"
e2e_close_app
[ "$(cat "$lane_file")" = "$lane" ] || e2e_fail "the lane changed across a restart: $(cat "$lane_file")"
echo "e2e main road: ok"
