#!/usr/bin/env bash
# Installs a build into a fresh prefix and plays the installed copy from a folder far from the sources, with no
# display: the game and its drive must find the installed assets on their own.
#   InstallTest.sh <build folder>
set -euo pipefail
build=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
mkdir "$work/elsewhere" "$work/home"

fail() {
  echo "$*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
[[ ! -e $prefix/bin/zelvantra-drive ]] || fail "the drive is installed without being asked for"
cmake --install "$build" --prefix "$prefix" --component drive >/dev/null

# What a desktop reads: a valid entry whose program and icon are where it says.
entry=$prefix/share/applications/zelvantra.desktop
desktop-file-validate "$entry"
grep -qx 'Exec=zelvantra' "$entry" && [[ -x $prefix/bin/zelvantra ]] || fail "the entry starts no installed program"
grep -qx 'Icon=zelvantra' "$entry" || fail "the entry names another icon"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/zelvantra.svg" || fail "no scalable icon"
# A PNG starts with its signature, then its header chunk with the width and the height.
[[ $(od -An -tx1 -N24 "$prefix/share/icons/hicolor/256x256/apps/zelvantra.png" | tr -d ' \n') == \
  89504e470d0a1a0a0000000d494844520000010000000100 ]] || fail "the icon is not a 256 x 256 picture"

# in_elsewhere <command>...: runs a command as a player would, far from the build and with folders of its own.
in_elsewhere() {
  (cd "$work/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME \
    HOME="$work/home" PATH="$prefix/bin:/usr/bin:/bin" "$@")
}
# Fonts, tables and art that are not found show in the log as exceptions or as art that is missing.
complaints='"type":"Exception"|Exception\]|There is no (art|icon) named'

in_elsewhere zelvantra-drive --seed 7 >"$work/drive" <<'SCRIPT'
step 60
press ContinueButton
step 120
tree
log
shot menu.png
SCRIPT
sed -n 4p "$work/drive" | grep -Eq '"path":"[^"]*/PlayButton"[^}]*"pressable":true' ||
  fail "the installed drive shows no menu: $(head -c 2000 "$work/drive")"
! grep -E "$complaints" "$work/drive" || fail "the installed drive lacks assets"
[[ $(head -c 4 "$work/elsewhere/menu.png" | od -An -tx1 | tr -d ' \n') == 89504e47 ]] || fail "no picture of the menu"

# The game itself, in a window that nobody sees, until it is told to quit as a desktop would.
SDL_VIDEODRIVER=offscreen in_elsewhere timeout --preserve-status --kill-after=20 4 zelvantra --data-dir "$work/saves" ||
  fail "the installed game failed, or did not quit when asked: status $?"
log=$work/saves/zelvantra.log
grep -q 'Zelvantra .*, seed ' "$log" || fail "the installed game wrote no log"
! grep -E "$complaints" "$log" || fail "the installed game lacks assets"
