#!/usr/bin/env bash
# Takes the README's screenshots again, into docs/screens, by playing the game from a script.
#   scripts/screens.sh
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/setup.sh
build release zelvantra-drive
out=docs/screens
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shoot <script>: plays the lines of the script from a fresh start, past the consent dialog, on a fixed day.
shoot() {
  { printf 'step 60\npress ContinueButton\nstep 120\n'; cat; } |
    build/zelvantra-drive --seed 7 --size 540x960 --now 2026-12-29T09:00:00Z --data-dir "$work/$1" >/dev/null
}
# circle <frame of the shot>: a slightly wavy hand-drawn circle around the circle game's dot, a move a frame.
circle() {
  awk -v shot="$1" -v out="$out" 'BEGIN {
    for (i = 0; i <= 95; i++) {
      a = 1.5708 + 6.28318 * i / 90; r = 340 + 14 * sin(3 * a)
      printf "%s 0 %d %d\nstep 1\n", i ? "move" : "down", 540 + r * cos(a), 900 + r * sin(a)
      if (i == shot) printf "shot %s/drawing.png\n", out
    }
    print "up 0"
  }'
}

shoot menu <<<"shot $out/menu.png
press Draw
step 60
shot $out/draw.png"
shoot daily <<<"press DailyButton
step 90
shot $out/daily.png"
shoot best < <(printf 'open DrawCircle\nstep 120\n'; circle 60; printf 'step 240\nshot %s/best.png\n' "$out")
shoot versus < <(printf 'open DrawCircle versus\nstep 300\n'; circle -1; printf 'step 300\nshot %s/versus.png\n' "$out")

pngquant --force --ext .png --strip --skip-if-larger "$out"/*.png
