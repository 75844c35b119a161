#!/usr/bin/env bash
# A new user's first minutes in the real window: the start screen, the camera-roll button,
# the file dialog, the picture on the editing screen, a text typed, dragged, pasted and the
# picture saved, a tool put on the lane from the drawer, the lane written on close and shown
# again after a restart.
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
e2e_open_picture "$pic"

e2e_shot "$E2E_TMP/editing.png"
# 600 x 800 is scaled to 720 x 960 and centred on (360, 475): the picture spans y -5..955.
left=$(e2e_pixel "$E2E_TMP/editing.png" 180 475)
right=$(e2e_pixel "$E2E_TMP/editing.png" 540 475)
e2e_near "$left" "224,32,32" 40 || e2e_fail "left half of the picture not shown: $left"
e2e_near "$right" "32,64,224" 40 || e2e_fail "right half of the picture not shown: $right"

# The text tool (lane slot 7), its "＋", "Hello 世界" typed on the input sheet, "OK".
e2e_tap 600 1010 1.0
e2e_tap 100 1080 1.0
xdotool type --delay 40 "Hello 世界"
sleep 0.3
e2e_tap 600 110 1.0
# The new text stands centred at y 475; drag it 120 to the left and 180 down.
e2e_drag 360 515 240 695
e2e_shot "$E2E_TMP/text.png"

# Where the letters show: the dark pixels of the picture area between the mode panel and the
# text panel (the picture's halves and the red selection frame are never this dark).
top=140
convert "$E2E_TMP/text.png" -crop "${E2E_WW}x$(( 740 * E2E_WH / 1280 ))+0+$(( top * E2E_WH / 1280 ))" +repage \
  "$E2E_TMP/shown.png"
read -r sw sh sx sy <<<"$(e2e_dark_box "$E2E_TMP/shown.png")"
shown_box=$(awk -v w="$sw" -v h="$sh" -v x="$sx" -v y="$sy" -v W="$E2E_WW" -v H="$E2E_WH" -v t="$top" \
  'BEGIN { printf "%.1f %.1f %.1f %.1f", x * 720 / W, y * 1280 / H + t, w * 720 / W, h * 1280 / H }')
read -r tx ty tw th <<<"$shown_box"
awk -v x="$tx" -v y="$ty" -v w="$tw" -v h="$th" \
  'BEGIN { exit !(w > 150 && w < 500 && h > 25 && h < 120 && x + w / 2 > 180 && x + w / 2 < 300 && y > 600 && y < 760) }' ||
  e2e_fail "the dragged text is not where it was dragged to: $shown_box"

# "paste" on the base tab burns it in and closes the panel; then save (lane slot 3).
e2e_tap 450 1175 1.0
e2e_tap 280 1010 1.0
saved=$(e2e_saved_picture)
read -r pw ph <<<"$(identify -format '%w %h' "$saved")"
read -r qw qh qx qy <<<"$(e2e_dark_box "$saved")"
# The picture spans the design's x 0..720 and y -5..955: the saved letters in design units.
saved_box=$(awk -v w="$qw" -v h="$qh" -v x="$qx" -v y="$qy" -v W="$pw" -v H="$ph" \
  'BEGIN { printf "%.1f %.1f %.1f %.1f", x * 720 / W, y * 960 / H - 5, w * 720 / W, h * 960 / H }')
awk -v a="$shown_box" -v b="$saved_box" 'BEGIN {
  split(a, s, " "); split(b, q, " ")
  for (i = 1; i <= 4; i++) { d = s[i] - q[i]; if (d < 0) d = -d; if (d > 6) exit 1 }
}' || e2e_fail "the saved text is not where it was shown: shown $shown_box, saved $saved_box"
# Facing as shown: the saved letters match the shown ones far better than their mirror image.
convert "$E2E_TMP/shown.png" -crop "${sw}x${sh}+${sx}+${sy}" +repage -separate -evaluate-sequence max \
  -threshold 27% -resize "${qw}x${qh}!" "$E2E_TMP/shown_letters.png"
convert "$saved" -crop "${qw}x${qh}+${qx}+${qy}" +repage -separate -evaluate-sequence max \
  -threshold 27% "$E2E_TMP/saved_letters.png"
convert "$E2E_TMP/saved_letters.png" -flop "$E2E_TMP/saved_mirrored.png"
# (compare exits 1 when the images differ at all)
same=$({ compare -metric RMSE "$E2E_TMP/shown_letters.png" "$E2E_TMP/saved_letters.png" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/')
mirrored=$({ compare -metric RMSE "$E2E_TMP/shown_letters.png" "$E2E_TMP/saved_mirrored.png" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/')
awk -v a="$same" -v b="$mirrored" 'BEGIN { exit !(a < 0.25 && a < b / 2) }' ||
  e2e_fail "the saved text does not face as shown (difference $same, mirrored $mirrored)"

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
