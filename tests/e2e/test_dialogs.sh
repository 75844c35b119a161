#!/usr/bin/env bash
# The desktop dialogs in the real window: while the camera roll's file dialog is up the
# start screen behind it takes no taps (the help page does not open under it), and the
# dialog closes on Escape, leaving the start screen as it was.
source "$(dirname "$0")/lib.sh"

e2e_start_x
e2e_home
e2e_start_app
e2e_shot "$E2E_TMP/start.png"
green=$(e2e_pixel "$E2E_TMP/start.png" 20 20)

e2e_tap 200 480 1.5
dialog=$(e2e_file_dialog)
# Out of the way of the help button, then a tap on it in the window behind.
xdotool windowmove "$dialog" 0 0 2>/dev/null || true
xdotool windowsize "$dialog" 300 200 2>/dev/null || true
sleep 0.5
e2e_tap 360 750 1.0
e2e_tap 200 480 1.0
e2e_shot "$E2E_TMP/behind.png"
e2e_near "$(e2e_pixel "$E2E_TMP/behind.png" 700 1260)" "$green" 40 ||
  e2e_fail "the start screen took a tap while the dialog was up: $(e2e_pixel "$E2E_TMP/behind.png" 700 1260)"
[ "$(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | grep -vc "^$E2E_WIN\$")" = 1 ] ||
  e2e_fail "a second dialog opened"

xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key Escape
sleep 1
left=$(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | grep -vc "^$E2E_WIN\$" || true)
[ "$left" = 0 ] || e2e_fail "the dialog stayed open after Escape"
# The start screen takes taps again: the help page opens.
e2e_tap 360 750 1.5
e2e_shot "$E2E_TMP/help.png"
e2e_near "$(e2e_pixel "$E2E_TMP/help.png" 700 1260)" "$green" 40 &&
  e2e_fail "the help page did not open after the dialog closed"
e2e_close_app
echo "e2e: dialogs OK"
