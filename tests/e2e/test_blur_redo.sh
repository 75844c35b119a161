#!/usr/bin/env bash
# The blur brush in the real window: two picture steps undone, a stroke applied, then a
# new stroke undone and redone: one redo press brings the stroke back.
source "$(dirname "$0")/lib.sh"

e2e_start_x
e2e_home
e2e_set_lane '8,51'
pic="$E2E_TMP/picture.png"
convert -size 300x800 xc:'#e02020' -size 300x800 xc:'#2040e0' +append "$pic"

e2e_start_app
e2e_open_picture "$pic"

# Two picture steps: the pen (slot 0) opened and closed twice, each an entry of its own.
for _ in 1 2; do
  e2e_tap 40 1000 1.0
  e2e_tap 40 990 1.0
done
# The blur brush (slot 1): both steps undone, a stroke applied.
e2e_tap 120 1000 1.0
e2e_tap 132 990 0.5
e2e_tap 132 990 0.5
e2e_drag 100 300 300 300
e2e_tap 390 990 1.0
# A new stroke, undone, then one redo press.
e2e_drag 100 600 300 600
e2e_tap 132 990 0.5
e2e_shot "$E2E_TMP/undone.png"
e2e_near "$(e2e_pixel "$E2E_TMP/undone.png" 200 600)" "224,32,32" 30 || e2e_fail "the stroke was not undone"
e2e_tap 212 990 0.5
e2e_shot "$E2E_TMP/redone.png"
e2e_near "$(e2e_pixel "$E2E_TMP/redone.png" 200 600)" "85,85,85" 30 ||
  e2e_fail "one redo press did not bring the stroke back: $(e2e_pixel "$E2E_TMP/redone.png" 200 600)"
e2e_close_app
echo "e2e blur redo: ok"
