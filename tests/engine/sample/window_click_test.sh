#!/usr/bin/env bash
# The sample scene in a real window on a virtual display: a real mouse click on the board's button must press it.
# Usage: window_click_test.sh GAME PYTHON OUTPUT_DIR
# Takes a picture of the display before and after the click, checks that the button's face took the pressed tint
# and that the game logged the press. Waits are deadlines, not fixed pauses, so a busy machine only makes it slower.
set -euo pipefail
game=$1 python=$2 out=$3
rm -rf "$out" && mkdir -p "$out/data"

if [ -z "${INSIDE_XVFB:-}" ]; then
  INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi

SDL_VIDEODRIVER=x11 "$game" --scene Sample_Skinned --data "$out/data" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Skarnvale$' | head -1)
read -r wx wy < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
# The button sits at the bottom right of the 1136x640 picture, which fills the window; the spot checked is on its
# face, left of the label.
button_x=998 button_y=570
spot_x=$((wx + button_x - 90)) spot_y=$((wy + button_y))

pixel() {  # the colour at the spot in a picture of the display, as "R G B"
  "$python" -c 'import sys; from PIL import Image
print(*Image.open(sys.argv[1]).convert("RGB").getpixel((int(sys.argv[2]), int(sys.argv[3]))))' "$1" $spot_x $spot_y
}

# The first pictures take a while on a software renderer: wait until the button shows.
for _ in $(seq 60); do
  import -window root "$out/before.png"
  read -r r g b < <(pixel "$out/before.png")
  [ $((r + g + b)) -gt 150 ] && break
  sleep 0.5
done
xdotool mousemove --window "$window" $button_x $button_y
sleep 0.3
xdotool click 1
for _ in $(seq 60); do
  grep -q "button was pressed (1 so far)" "$out/data/skarnvale.log" && break
  sleep 0.5
done
sleep 1  # a picture or two with the tint
import -window root "$out/after.png"
kill -TERM $pid  # SDL hands it to the game as the window's close
wait $pid || true
trap - EXIT

grep -q "button was pressed (1 so far)" "$out/data/skarnvale.log" || {
  echo "the game did not log the press:" >&2
  cat "$out/data/skarnvale.log" >&2
  exit 1
}
read -r r0 g0 b0 < <(pixel "$out/before.png")
read -r r1 g1 b1 < <(pixel "$out/after.png")
echo "button face at ($spot_x, $spot_y): before $r0 $g0 $b0, after $r1 $g1 $b1"
# The press tints the face green: red and blue fall to about half, green stays.
if ! [ $((r1 * 4)) -lt $((r0 * 3)) ] || ! [ $((b1 * 4)) -lt $((b0 * 3)) ] || [ $((g1 - g0)) -gt 25 ] ||
  [ $((g0 - g1)) -gt 25 ]; then
  echo "the button's face did not take the pressed tint after the click" >&2
  exit 1
fi
