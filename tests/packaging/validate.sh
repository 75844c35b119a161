#!/usr/bin/env bash
# The desktop entry and the AppStream metadata through the desktop's own validators, and the
# Debian package that `make package` makes through lintian (no error may be left). A missing
# validator is reported and the test skipped (exit 77); the others still run.
set -uo pipefail
src=${1:?the source folder} build=${2:?the build folder}
app_id=org.photodeco.PhotoDeco
rc=0 skipped=()
tmp=$(mktemp -d /tmp/photodeco-validate.XXXXXX)
trap 'rm -rf "$tmp"' EXIT

if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$src/assets/desktop/$app_id.desktop" 2>&1)
  if [ -n "$out" ]; then echo "desktop-file-validate: $out"; rc=1; else echo "desktop-file-validate: ok"; fi
else skipped+=(desktop-file-validate); fi

if command -v appstreamcli >/dev/null; then
  if ! appstreamcli validate --no-net --strict "$src/assets/desktop/$app_id.metainfo.xml"; then rc=1; fi
else skipped+=(appstreamcli); fi

if command -v lintian >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  if cpack --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1; then
    deb=$(find "$tmp" -maxdepth 1 -name 'photodeco_*.deb' | head -1)
    echo "lintian on $(basename "$deb"):"
    lintian --no-tag-display-limit "$deb" | tee "$tmp/lintian.log"
    if grep -q '^E:' "$tmp/lintian.log"; then rc=1; fi
  else
    echo "cpack failed:"; tail -20 "$tmp/cpack.log"; rc=1
  fi
else skipped+=(lintian); fi

if [ "$rc" -eq 0 ] && [ "${#skipped[@]}" -gt 0 ]; then
  echo "skipped: ${skipped[*]} not installed (scripts/install-deps installs them)"
  exit 77
fi
exit "$rc"
