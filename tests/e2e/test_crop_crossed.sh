#!/usr/bin/env bash
# Crop with crossed handles in the real window: the bottom handle dragged above the top
# edge, the top handle down past it, "OK", then save: the saved picture has exactly the
# size of the rectangle the frame showed (395 high between the handles, with its outline),
# not the frame's bounds with the handles' circles pointing out of it.
source "$(dirname "$0")/lib.sh"

e2e_start_x
e2e_home
e2e_set_lane '2,35'
pic="$E2E_TMP/picture.png"
convert -size 300x800 xc:'#e02020' -size 300x800 xc:'#2040e0' +append "$pic"

e2e_start_app
e2e_open_picture "$pic"

# Crop (slot 1): the frame's origin lies under the screen point (240, 250), 250 x 250.
e2e_tap 120 1000 1.0
e2e_drag 365 470 365 170   # the bottom handle 50 above the top edge
e2e_drag 365 280 365 625   # the top handle 345 down, past it
e2e_shot "$E2E_TMP/frame.png"
e2e_tap 653 1087 1.0       # "OK"
e2e_tap 40 1000 1.0        # save (slot 0)
saved=$(e2e_saved_picture)
size=$(identify -format '%w %h' "$saved")
e2e_close_app
# (the window is not 720 wide: a drag lands within a pixel or two of its design point)
read -r cw ch <<<"$size"
(( cw >= 253 && cw <= 257 && ch >= 396 && ch <= 404 )) || e2e_fail "the crop is $size, not the 255 x 400 the frame showed"
echo "e2e crop crossed: ok"
