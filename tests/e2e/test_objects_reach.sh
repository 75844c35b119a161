#!/usr/bin/env bash
# Objects within reach in the real window, at another window size and device scale: two
# speech balloons, the one selected deleted from the lane; the other is then picked,
# dragged, deleted, and its tool makes a new one. Then the picture-scale panel left open
# on the return to the start screen must not lie over the next picture's lane. Between the
# two, a drawing made before a tap on the scale button reacts again after the move button.
source "$(dirname "$0")/lib.sh"

e2e_start_x
e2e_home

# The lane: back to the first picture, paste, delete, the round and the rectangular balloon,
# the drawing pen.
e2e_set_lane '1,3,14,34,36,39'

pic="$E2E_TMP/picture.png"
convert -size 300x800 xc:'#e02020' -size 300x800 xc:'#2040e0' +append "$pic"

export QT_SCALE_FACTOR=${E2E_SCALE:-1.35}
e2e_start_app
xdotool windowsize --sync "$E2E_WIN" "${E2E_SIZE_W:-972}" "${E2E_SIZE_H:-1728}" 2>/dev/null || true
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$E2E_WIN")"
E2E_WX=$X E2E_WY=$Y E2E_WW=$WIDTH E2E_WH=$HEIGHT

balloon_fill="248,248,248"
is_balloon() { e2e_near "$(e2e_pixel "$1" "$2" "$3")" "$balloon_fill" 12; }

e2e_open_picture "$pic"
e2e_shot "$E2E_TMP/editing.png"
e2e_near "$(e2e_pixel "$E2E_TMP/editing.png" 540 475)" "32,64,224" 40 || e2e_fail "no picture on the editing screen"

# The round balloon (slot 3), its panel closed; the rectangular one (slot 4), closed.
e2e_tap 280 1000 1.0
e2e_tap 40 940 0.8
e2e_tap 360 1000 1.0
e2e_tap 40 940 0.8
e2e_shot "$E2E_TMP/two.png"
is_balloon "$E2E_TMP/two.png" 460 640 || e2e_fail "no round balloon at (460, 640): $(e2e_pixel "$E2E_TMP/two.png" 460 640)"

# Delete (slot 2) takes the rectangular balloon, the one selected last.
e2e_tap 200 1000 1.0
# The round balloon still reacts: dragged 160 left and 240 up.
e2e_drag 460 640 300 400
e2e_shot "$E2E_TMP/dragged.png"
is_balloon "$E2E_TMP/dragged.png" 300 400 || e2e_fail "the round balloon did not follow the drag: $(e2e_pixel "$E2E_TMP/dragged.png" 300 400)"
is_balloon "$E2E_TMP/dragged.png" 460 640 && e2e_fail "the round balloon stayed where it was"

# Delete it too; the round balloon tool then makes a new one, in its place at (360, 475).
e2e_tap 200 1000 1.0
e2e_tap 280 1000 1.0
e2e_shot "$E2E_TMP/again.png"
is_balloon "$E2E_TMP/again.png" 460 640 || e2e_fail "the round balloon tool made no new balloon"
is_balloon "$E2E_TMP/again.png" 300 400 && e2e_fail "the deleted balloon is still shown"
e2e_tap 40 940 0.8

# A drawing-pen stroke, closed: a drawing, selected, its line through the middle (y 475
# the line's foot); dragged 250 up, the line's middle then at y 215.
pen_stroke() {
  e2e_drag "$1" "$2" "$3" "$4"
  e2e_tap 40 990 1.0  # the pen panel's close square
}
e2e_tap 440 1000 1.0
pen_stroke 100 300 300 300
e2e_drag 300 475 300 225
e2e_shot "$E2E_TMP/first_drawing.png"
e2e_near "$(e2e_pixel "$E2E_TMP/first_drawing.png" 300 215)" "85,85,85" 30 ||
  e2e_fail "the first drawing is not where it was dragged: $(e2e_pixel "$E2E_TMP/first_drawing.png" 300 215)"
# Scale mode, a second drawing, then the move button: the first one follows a drag again.
e2e_tap 216 106 0.8
e2e_tap 440 1000 1.0
pen_stroke 100 600 250 600
e2e_tap 48 106 0.8
e2e_drag 300 220 300 320
e2e_shot "$E2E_TMP/first_again.png"
e2e_near "$(e2e_pixel "$E2E_TMP/first_again.png" 300 315)" "85,85,85" 30 ||
  e2e_fail "the first drawing took no drag after the move button: $(e2e_pixel "$E2E_TMP/first_again.png" 300 315)"

# The picture-scale panel open, then the back key: the start screen. With the next picture
# the lane takes taps again: the round balloon tool opens its panel (the balloon was dropped).
e2e_tap 572 106 1.0
xdotool key Escape
sleep 1
e2e_shot "$E2E_TMP/start.png"
e2e_near "$(e2e_pixel "$E2E_TMP/start.png" 20 20)" "63,175,108" 40 || e2e_fail "the back key did not return to the start screen"
e2e_open_picture "$pic"
e2e_tap 280 1000 1.0
e2e_shot "$E2E_TMP/next.png"
is_balloon "$E2E_TMP/next.png" 460 640 || e2e_fail "the lane of the next picture took no tap: $(e2e_pixel "$E2E_TMP/next.png" 460 640)"

e2e_close_app
echo "e2e objects within reach: ok"
