#!/usr/bin/env bash
# The skew tool in the real window: four taps on the "skew width" knob without moving it
# slant the text four times (-8 1/3 degrees each), so the letters widen at every tap.
source "$(dirname "$0")/lib.sh"

e2e_start_x
e2e_home
e2e_set_lane '16,20'
pic="$E2E_TMP/picture.png"
convert -size 300x800 xc:'#e02020' -size 300x800 xc:'#2040e0' +append "$pic"

e2e_start_app
e2e_open_picture "$pic"

# A text: the text tool (slot 0), "＋", typed, "OK"; its panel closed.
e2e_tap 40 1000 1.0
e2e_tap 100 1080 1.0
xdotool type --delay 40 "HIIIIIIH"
sleep 0.3
e2e_tap 600 110 1.0
e2e_tap 40 940 1.0

# The width of the letters as shown (their dark pixels in the picture area).
letters_width() {
  e2e_shot "$E2E_TMP/shot.png"
  convert "$E2E_TMP/shot.png" -crop "${E2E_WW}x$(( 700 * E2E_WH / 1280 ))+0+$(( 170 * E2E_WH / 1280 ))" +repage \
    "$E2E_TMP/area.png"
  read -r w _ <<<"$(e2e_dark_box "$E2E_TMP/area.png")"
  echo "$w"
}

# Skew (slot 1), "skew width", then four taps on the knob where it stands (x 400).
e2e_tap 120 1000 1.0
e2e_tap 225 980 1.0
last=$(letters_width)
for i in 1 2 3 4; do
  e2e_tap 400 1230 0.6
  now=$(letters_width)
  (( now > last + 3 )) || e2e_fail "tap $i on the knob did not slant the text further (width $last, then $now)"
  last=$now
done
e2e_close_app
echo "e2e skew taps: ok"
