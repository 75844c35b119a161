#!/usr/bin/env bash
# The app as a user gets it: installed with `cmake --install` into a prefix (through DESTDIR),
# the prefix copied elsewhere, and the copy started with the source tree out of reach (hidden
# behind an empty folder where the machine allows it) and an environment that names nothing
# of the build. It shows its real art, help page and fonts, and takes the main road: a
# picture picked, a text typed and pasted, the picture saved.
source "$(dirname "$0")/lib.sh"
: "${E2E_BUILD_DIR:?the build folder}" "${E2E_SOURCE_DIR:?the source folder}"
app_id=org.photodeco.PhotoDeco

DESTDIR="$E2E_TMP/dest" cmake --install "$E2E_BUILD_DIR" --prefix /opt/photodeco >"$E2E_TMP/install.log" 2>&1 ||
  e2e_fail "cmake --install failed: $(tail -3 "$E2E_TMP/install.log")"
prefix="$E2E_TMP/elsewhere/photodeco"
mkdir -p "$(dirname "$prefix")"
cp -a "$E2E_TMP/dest/opt/photodeco" "$prefix"
rm -rf "$E2E_TMP/dest"

for f in bin/photodeco share/applications/$app_id.desktop share/icons/hicolor/scalable/apps/$app_id.svg \
         share/metainfo/$app_id.metainfo.xml share/doc/photodeco/copyright; do
  [ -f "$prefix/$f" ] || e2e_fail "the install has no $f"
done
# Every npm font file the manifest names, each with its licence beside it.
want=$(grep -c '"[a-z-]*/[a-z0-9-]*\.woff2"' "$E2E_SOURCE_DIR/assets/fonts/fonts.json")
got=$(find "$prefix/share/photodeco/fonts" -name '*.woff2' | wc -l)
[ "$got" -eq "$want" ] || e2e_fail "the install has $got of the $want npm font files"
for d in "$prefix"/share/photodeco/fonts/*/; do
  [ -f "$d/LICENSE" ] || e2e_fail "no licence beside the fonts of $d"
done
if strings "$prefix/bin/photodeco" | grep -qF "$E2E_SOURCE_DIR"; then
  e2e_fail "the installed binary names the source folder: $(strings "$prefix/bin/photodeco" | grep -F "$E2E_SOURCE_DIR" | head -3)"
fi

e2e_start_x
e2e_home
# The installed binary in a bare environment, started from an unrelated folder; as root, in a
# mount namespace of its own where the source folder (and the build tree in it) is empty.
cat >"$E2E_TMP/launch" <<LAUNCH
#!/bin/sh
cd "$E2E_TMP"
set -- env -i PATH=/usr/bin:/bin HOME="$HOME" DISPLAY="$DISPLAY" XDG_DATA_HOME="$XDG_DATA_HOME" \
  XDG_CONFIG_HOME="$XDG_CONFIG_HOME" XDG_CACHE_HOME="$XDG_CACHE_HOME" XDG_DATA_DIRS="$prefix/share:/usr/share" \
  QT_QPA_PLATFORM=xcb "$prefix/bin/photodeco"
if [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
  exec unshare --mount --propagation private sh -c 'mount -t tmpfs none "\$0" && exec "\$@"' "$E2E_SOURCE_DIR" "\$@"
fi
exec "\$@"
LAUNCH
chmod +x "$E2E_TMP/launch"
E2E_BUILD_BIN=$E2E_BIN
E2E_BIN="$E2E_TMP/launch"

e2e_start_app
sleep 0.5
e2e_shot "$E2E_TMP/start.png"
# The art: the camera-roll card's blue bar and the yellow help button, not blank placeholders.
e2e_near "$(e2e_pixel "$E2E_TMP/start.png" 200 582)" "61,139,253" 40 ||
  e2e_fail "no camera-roll art: $(e2e_pixel "$E2E_TMP/start.png" 200 582)"
e2e_near "$(e2e_pixel "$E2E_TMP/start.png" 330 720)" "255,208,50" 60 ||
  e2e_fail "no help-button art: $(e2e_pixel "$E2E_TMP/start.png" 330 720)"
grep -q "font files missing" "$E2E_TMP/app.log" && e2e_fail "fonts missing: $(grep "font files missing" "$E2E_TMP/app.log")"

# The help page: its dark title across the top, not the grey sheet it shows without content.
e2e_tap 360 750 1.0
e2e_shot "$E2E_TMP/help.png"
convert "$E2E_TMP/help.png" -crop "${E2E_WW}x$(( 80 * E2E_WH / 1280 ))+0+$(( 100 * E2E_WH / 1280 ))" +repage \
  "$E2E_TMP/help_title.png"
# (the title is in the art's slate ink, a little lighter than the black e2e_dark_box looks for)
read -r hw _ <<<"$(convert "$E2E_TMP/help_title.png" -separate -evaluate-sequence max -threshold 40% -negate -trim \
  -format '%w %h' info:)"
(( hw * 720 / E2E_WW > 300 )) || e2e_fail "the help page shows no title (dark width $hw)"
e2e_tap 60 60 1.0

# The main road from the start screen: the camera roll's file dialog, the picture, a text
# typed, set in an npm font (architxt, Architects Daughter) on the font tab, pasted, saved.
road() {
  local out=$1 saved
  e2e_open_picture "$pic"
  e2e_tap 600 1010 1.0
  e2e_tap 100 1080 1.0
  xdotool type --delay 40 "Hello 世界"
  sleep 0.3
  e2e_tap 600 110 1.0
  e2e_tap 450 940 1.0
  e2e_shot "$out-fonts.png"
  e2e_tap 130 1030 1.0
  e2e_tap 170 940 1.0
  e2e_tap 450 1175 1.0
  e2e_tap 280 1010 1.0
  saved=$(e2e_saved_picture)
  mv "$saved" "$out-saved.png"
}

pic="$E2E_TMP/picture.png"
convert -size 300x800 xc:'#e02020' -size 300x800 xc:'#2040e0' +append "$pic"
road "$E2E_TMP/installed"
e2e_close_app
grep -q "font files missing" "$E2E_TMP/app.log" && e2e_fail "fonts missing: $(grep "font files missing" "$E2E_TMP/app.log")"

# The text stands in the saved picture where it was made (the middle of the picture).
read -r pw ph <<<"$(identify -format '%w %h' "$E2E_TMP/installed-saved.png")"
read -r qw qh qx qy <<<"$(e2e_dark_box "$E2E_TMP/installed-saved.png")"
awk -v w="$qw" -v h="$qh" -v x="$qx" -v y="$qy" -v W="$pw" -v H="$ph" \
  'BEGIN { cx = (x + w / 2) * 720 / W; cy = (y + h / 2) * 960 / H; exit !(w > 0 && cx > 300 && cx < 420 && cy > 420 && cy < 540) }' ||
  e2e_fail "the saved picture has no text in its middle: $qw x $qh at $qx, $qy"

# The same road with the binary of the build tree: the installed app draws the font tab and
# writes the saved picture exactly as it does.
rm -rf "$HOME"
e2e_home
E2E_BIN=${E2E_BUILD_BIN:?the build tree binary}
e2e_start_app
road "$E2E_TMP/build"
e2e_close_app
same() {  # number of pixels that differ by more than 2% between two images
  { compare -metric AE -fuzz 2% "$1" "$2" null: 2>&1 || true; } | sed 's/ .*//'
}
[ "$(same "$E2E_TMP/installed-fonts.png" "$E2E_TMP/build-fonts.png")" = 0 ] ||
  e2e_fail "the installed app's font tab differs from the build tree's ($(same "$E2E_TMP/installed-fonts.png" "$E2E_TMP/build-fonts.png") pixels)"
[ "$(same "$E2E_TMP/installed-saved.png" "$E2E_TMP/build-saved.png")" = 0 ] ||
  e2e_fail "the installed app saved another picture than the build tree's ($(same "$E2E_TMP/installed-saved.png" "$E2E_TMP/build-saved.png") pixels)"
echo "e2e installed app: ok"
