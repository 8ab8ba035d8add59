#!/usr/bin/env bash
# The sample scene in a real window on a virtual display: a real mouse click on the board's button must press it.
# Usage: window_click_test.sh GAME PYTHON OUTPUT_DIR
# Takes a picture of the display before and after the click, checks that the button's face changed colour and
# that the game logged the press.
set -euo pipefail
game=$1 python=$2 out=$3
rm -rf "$out" && mkdir -p "$out/data"

if [ -z "${INSIDE_XVFB:-}" ]; then
  INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi

SDL_VIDEODRIVER=x11 "$game" --scene Sample_Skinned --data "$out/data" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Skarnvale$' | head -1)
sleep 2  # the first pictures, and a swing or two
# The button sits at the bottom right of the 1136x640 picture, which fills the window.
button_x=998 button_y=570
import -window root "$out/before.png"
xdotool mousemove --window "$window" $button_x $button_y
sleep 0.3
xdotool click 1
sleep 1
import -window root "$out/after.png"
read -r wx wy < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
kill -TERM $pid  # SDL hands it to the game as the window's close
wait $pid || true
trap - EXIT

grep -q "button was pressed (1 so far)" "$out/data/skarnvale.log" || {
  echo "the game did not log the press:" >&2
  cat "$out/data/skarnvale.log" >&2
  exit 1
}
"$python" - "$out/before.png" "$out/after.png" "$wx" "$wy" $button_x $button_y <<'PY'
import sys
from PIL import Image

before, after = (Image.open(f).convert("RGB") for f in sys.argv[1:3])
wx, wy, bx, by = map(int, sys.argv[3:7])
# A spot of the button's face beside its label, in the picture of the whole display.
x, y = wx + bx - 90, wy + by
b, a = before.getpixel((x, y)), after.getpixel((x, y))
print(f"button face at ({x}, {y}): before {b}, after {a}")
# The press tints the face green: red and blue fall to about half, green stays.
if not (a[0] < b[0] * 0.75 and a[2] < b[2] * 0.75 and abs(a[1] - b[1]) < 25):
    sys.exit("the button's face did not take the pressed tint after the click")
PY
