#!/usr/bin/env bash
# Installs a build into a scratch prefix, as a packager or `sudo cmake --install` would, and checks what
# a desktop and the program need there: the program with its data files in one program folder, a
# command on the path that reaches it, and a desktop entry whose command and icon exist.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install check: $*" >&2; exit 1; }

folder="$prefix/lib/kestrow"
for file in kestrow libkestrow_sound.so libkestrow_charts.so QEL.RGF QEL2.RGF qelk.rgf qelk.dat GAMES.DAT qelr.dat qelp.dat kestrow.chm; do
  [ -s "$folder/$file" ] || fail "the program folder lacks $file"
done
[ -x "$folder/kestrow" ] || fail "the program is not executable"

# The program looks for its data beside its real executable, so the command must lead there.
[ "$(readlink -f "$prefix/bin/kestrow")" = "$(readlink -f "$folder/kestrow")" ] \
  || fail "bin/kestrow does not lead to the program folder"

entry="$prefix/share/applications/kestrow.desktop"
[ -s "$entry" ] || fail "no desktop entry"
grep -qx 'Type=Application' "$entry" || fail "the desktop entry is not an application"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -e "$prefix/bin/$exec_name" ] || fail "the desktop entry runs '$exec_name', which is not installed"
icon="$prefix/share/icons/hicolor/256x256/apps/$icon_name.png"
[ -s "$icon" ] || fail "the desktop entry's icon '$icon_name' is not installed"
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the icon is not a PNG file"
echo "install check: passed"
