#!/usr/bin/env bash
# A full disk in the real window: the save says in red that it could not save the picture
# and leaves no file, and closing the app leaves the lane file and the word book as they
# were. Needs root to mount the two small full file systems; skipped otherwise.
source "$(dirname "$0")/lib.sh"

if [ "$(id -u)" -ne 0 ]; then
  echo "e2e: skipped: mounting a small full file system needs root"
  exit 0
fi
e2e_home
data="$XDG_DATA_HOME/photodeco"
pictures="$HOME/Pictures/photodeco"
mkdir -p "$data" "$pictures"
if ! mount -t tmpfs -o size=64k tmpfs "$data" 2>/dev/null; then
  echo "e2e: skipped: cannot mount a tmpfs here"
  exit 0
fi
mounts=("$data")
mount -t tmpfs -o size=64k tmpfs "$pictures" && mounts+=("$pictures")
unmount_all() { for m in "${mounts[@]}"; do umount -l "$m" 2>/dev/null || true; done; }
trap 'rc=$?; unmount_all; (exit $rc); e2e_cleanup' EXIT

printf '1,14,4,2,3,5,8,16,25,26,30' >"$data/2018_5_29.txt"
printf '  朝,  昼,  夜' >"$data/word_2018_7_20.txt"
lane_before=$(md5sum <"$data/2018_5_29.txt")
words_before=$(md5sum <"$data/word_2018_7_20.txt")
for m in "${mounts[@]}"; do
  head -c 1M /dev/zero >"$m/filler" 2>/dev/null || true
done

pic="$E2E_TMP/picture.png"
convert -size 300x800 xc:'#e02020' -size 300x800 xc:'#2040e0' +append "$pic"

e2e_start_x
e2e_start_app
# The camera-roll button opens the file dialog; the picture's path goes into it.
e2e_open_picture "$pic"

# Save: lane slot 3.
e2e_shot "$E2E_TMP/before_save.png"
e2e_tap 280 1010 2.0
e2e_shot "$E2E_TMP/after_save.png"
[ -n "${E2E_KEEP:-}" ] && cp "$E2E_TMP"/*.png "$E2E_KEEP"/
# Red letters on the status line (720 x 60 at the top), where there were none.
red_pixels() {
  convert "$1" -crop "${E2E_WW}x$(( 60 * E2E_WH / 1280 ))+0+0" +repage -depth 8 txt:- |
    awk -F'[(,)]' 'NR > 1 && $3 + 0 > 200 && $4 + 0 < 80 && $5 + 0 < 80 { n++ } END { print n + 0 }'
}
[ "$(red_pixels "$E2E_TMP/before_save.png")" -lt 20 ] || e2e_fail "the status line was red before the save"
[ "$(red_pixels "$E2E_TMP/after_save.png")" -gt 100 ] || e2e_fail "a failed save shows no red message"
[ -z "$(find "$pictures" -name '*.png')" ] || e2e_fail "a picture file was left on the full disk"

e2e_close_app
[ "$(md5sum <"$data/2018_5_29.txt")" = "$lane_before" ] || e2e_fail "the lane file changed on a full disk"
[ "$(md5sum <"$data/word_2018_7_20.txt")" = "$words_before" ] || e2e_fail "the word book changed on a full disk"
echo "e2e: full disk: the save said so, the files are as they were"
