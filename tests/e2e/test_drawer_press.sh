#!/usr/bin/env bash
# The drawer in the real window: a press that began beside the drawer's art and was let go
# on a cell a quarter second later puts nothing on the lane, however long the drawer has
# been open; a long press on the cell does.
source "$(dirname "$0")/lib.sh"

e2e_start_x
e2e_home
e2e_set_lane '1'
pic="$E2E_TMP/picture.png"
convert -size 300x400 xc:'#e02020' -size 300x400 xc:'#2040e0' +append "$pic"

e2e_start_app
e2e_open_picture "$pic"

# Open the drawer and leave it open a while.
e2e_tap 96 1230 2.5
# Pressed in the margin left of the art, slid onto the cell of tool 20, let go quickly.
xdotool mousemove "$(e2e_sx 20)" "$(e2e_sy 600)" mousedown 1
for x in 60 200 360 520; do
  xdotool mousemove "$(e2e_sx "$x")" "$(e2e_sy $(( 600 - (600 - 440) * x / 520 )))"
  sleep 0.05
done
sleep 0.1
xdotool mouseup 1
sleep 0.3
# A real long press on the cell of tool 22 (row 3, column 1).
e2e_long_press 120 540 1.6
e2e_tap 96 1230 1.0
e2e_close_app

lane=$(cat "$XDG_DATA_HOME/photodeco/2018_5_29.txt")
[ "$lane" = "1,22" ] || e2e_fail "lane file holds '$lane', not 1,22"
echo "e2e drawer press: ok"
