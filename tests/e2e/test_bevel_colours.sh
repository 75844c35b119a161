#!/usr/bin/env bash
# The bevel's colour buttons in the real window: with no text selected they open no
# palette (no green cover over the screen).
source "$(dirname "$0")/lib.sh"

e2e_start_x
e2e_home
e2e_set_lane '1,25'
pic="$E2E_TMP/picture.png"
convert -size 300x400 xc:'#e02020' -size 300x400 xc:'#2040e0' +append "$pic"

e2e_start_app
e2e_open_picture "$pic"

# The bevel (slot 1) with nothing selected, then "color of light" and "color of shadow".
e2e_tap 120 1000 1.0
e2e_shot "$E2E_TMP/panel.png"
before=$(e2e_pixel "$E2E_TMP/panel.png" 180 475)
for y in 1120 1166; do
  e2e_tap 450 "$y" 0.8
  e2e_shot "$E2E_TMP/radio_$y.png"
  now=$(e2e_pixel "$E2E_TMP/radio_$y.png" 180 475)
  e2e_near "$now" "$before" 8 || e2e_fail "a colour button opened the palette without a text: $before became $now"
done
e2e_close_app
echo "e2e bevel colours: ok"
