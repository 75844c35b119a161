# Shared helpers for the end-to-end tests: a private X server, the real binary with its
# own XDG folders, real input through xdotool and screenshots through ImageMagick.
# Source it from a test script; every exit path tears the server and the app down.
set -euo pipefail

E2E_BIN=${E2E_BIN:?the photodeco binary}
E2E_TMP=$(mktemp -d /tmp/photodeco-e2e.XXXXXX)
E2E_XVFB_PID=""
E2E_APP_PID=""

e2e_cleanup() {
  local rc=$?
  [ -n "$E2E_APP_PID" ] && kill "$E2E_APP_PID" 2>/dev/null || true
  [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  if [ "$rc" -ne 0 ] && [ -d "$E2E_TMP" ]; then
    echo "e2e: failed; screenshots and logs kept in $E2E_TMP" >&2
  else
    rm -rf "$E2E_TMP"
  fi
  exit "$rc"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

e2e_fail() { echo "e2e: FAIL: $*" >&2; exit 1; }

# Starts Xvfb on the first free display number.
e2e_start_x() {
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1080x1920x24 -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 1 50); do
      if xdpyinfo >/dev/null 2>&1; then return 0; fi
      kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill "$E2E_XVFB_PID" 2>/dev/null || true
    E2E_XVFB_PID=""
  done
  e2e_fail "no X display could be started"
}

# A fresh home for the app: its storage, settings, cache and pictures folders.
e2e_home() {
  export HOME="$E2E_TMP/home"
  export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$HOME/Pictures"
  printf 'XDG_PICTURES_DIR="%s/Pictures"\n' "$HOME" >"$XDG_CONFIG_HOME/user-dirs.dirs"
}

# Starts the app and waits for its window; sets E2E_WIN.
e2e_start_app() {
  QT_QPA_PLATFORM=xcb "$E2E_BIN" >>"$E2E_TMP/app.log" 2>&1 &
  E2E_APP_PID=$!
  E2E_WIN=""
  for _ in $(seq 1 100); do
    E2E_WIN=$(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | head -1 || true)
    [ -n "$E2E_WIN" ] && break
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the app exited at start ($(tail -5 "$E2E_TMP/app.log"))"
    sleep 0.1
  done
  [ -n "$E2E_WIN" ] || e2e_fail "no window appeared"
  eval "$(xdotool getwindowgeometry --shell "$E2E_WIN")"
  E2E_WX=$X E2E_WY=$Y E2E_WW=$WIDTH E2E_WH=$HEIGHT
  sleep 0.5
}

# Waits for the app's file dialog (its one visible window besides the main one) and prints
# its id.
e2e_file_dialog() {
  local dialog=""
  for _ in $(seq 1 50); do
    dialog=$(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | grep -v "^$E2E_WIN\$" | head -1 || true)
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || e2e_fail "the file dialog did not open"
  echo "$dialog"
}

# Opens a picture from the start screen: the camera-roll button, then its path typed into
# the file dialog.
e2e_open_picture() {
  local dialog
  e2e_tap 200 480 1.5
  dialog=$(e2e_file_dialog)
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  sleep 0.5
  xdotool type --delay 20 "$1"
  xdotool key Return
  sleep 2
}

# Closes the window the way a user does and waits for the app to end.
e2e_close_app() {
  "${E2E_WM_CLOSE:?the wm_close helper}" "$E2E_WIN"
  for _ in $(seq 1 100); do
    kill -0 "$E2E_APP_PID" 2>/dev/null || { wait "$E2E_APP_PID" 2>/dev/null || true; E2E_APP_PID=""; return 0; }
    sleep 0.1
  done
  e2e_fail "the app did not quit after its window was closed"
}

# Design coordinates (720 x 1280) to screen coordinates of the window.
e2e_sx() { echo $(( E2E_WX + $1 * E2E_WW / 720 )); }
e2e_sy() { echo $(( E2E_WY + $1 * E2E_WH / 1280 )); }

e2e_tap() {
  xdotool mousemove "$(e2e_sx "$1")" "$(e2e_sy "$2")" click 1
  sleep "${3:-0.3}"
}

# Holds the mouse button down for the given seconds (a long press).
e2e_long_press() {
  xdotool mousemove "$(e2e_sx "$1")" "$(e2e_sy "$2")" mousedown 1
  sleep "$3"
  xdotool mouseup 1
  sleep 0.3
}

# Drags with the button held from one design point to another in a few steps.
e2e_drag() {
  local x0=$1 y0=$2 x1=$3 y1=$4 i n=8
  xdotool mousemove "$(e2e_sx "$x0")" "$(e2e_sy "$y0")" mousedown 1
  sleep 0.2
  for i in $(seq 1 $n); do
    xdotool mousemove "$(e2e_sx $(( x0 + (x1 - x0) * i / n )))" "$(e2e_sy $(( y0 + (y1 - y0) * i / n )))"
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.5
}

# Bounding box "w h x y" of the dark pixels (every channel below 70) of a PNG.
e2e_dark_box() {
  convert "$1" -separate -evaluate-sequence max -threshold 27% -negate -trim \
    -format '%w %h %X %Y' info: | tr -d '+'
}

# Screenshot of the window into the given PNG.
e2e_shot() { import -window "$E2E_WIN" "$1"; }

# Colour of a design-space point on a screenshot, as "r,g,b" (0-255).
e2e_pixel() {
  local px=$(( $2 * E2E_WW / 720 )) py=$(( $3 * E2E_WH / 1280 ))
  convert "$1" -crop "1x1+$px+$py" -depth 8 -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# True when two "r,g,b" colours differ by at most the tolerance per channel.
e2e_near() {
  local IFS=,; read -r r1 g1 b1 <<<"$1"; read -r r2 g2 b2 <<<"$2"; local t=${3:-24}
  (( ${r1#-} - r2 <= t && r2 - r1 <= t && g1 - g2 <= t && g2 - g1 <= t && b1 - b2 <= t && b2 - b1 <= t ))
}

# Puts the given tool numbers ("1,25") in the lane file before the app starts.
e2e_set_lane() {
  mkdir -p "$XDG_DATA_HOME/photodeco"
  printf '%s' "$1" >"$XDG_DATA_HOME/photodeco/2018_5_29.txt"
}

# Waits for the first picture saved under ~/Pictures and prints its path.
e2e_saved_picture() {
  local saved=""
  for _ in $(seq 1 50); do
    saved=$(find "$HOME/Pictures" -name '*.png' 2>/dev/null | head -1)
    [ -n "$saved" ] && break
    sleep 0.1
  done
  [ -n "$saved" ] || e2e_fail "saving wrote no picture"
  sleep 0.5
  echo "$saved"
}
