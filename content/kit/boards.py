"""Board and button art in the game's style: carved wood with a bevel, riveted iron corners and a
Vollkorn label with a dark outline. Drawn as SVG so it stays crisp at any size."""

import os
from xml.sax.saxutils import escape

from PIL import ImageFont

from . import paint

WOOD = ("#b07a43", "#8a5a2e", "#5e3a1c")  # light, mid, dark
IRON = ("#b9b3a6", "#4b4540")
INK = "#2a160a"
LABEL = "#fff1cc"


def label_size(label, size, room):
    """The label's letter size: `size`, or smaller where the label would run wider than `room`."""
    face = ImageFont.truetype(os.path.join(paint.FONT_DIR, "Vollkorn-Bold.ttf"), 100)
    wide = face.getlength(label) / 100 * size + 0.16 * size  # with its outline
    return size if wide <= room else size * room / wide


def button_svg(label, width=240, height=90, pressed=False):
    light, mid, dark = WOOD
    top, bottom = (dark, light) if pressed else (light, dark)
    r = height * 0.16
    inset = height * 0.09
    # The label keeps clear of the rivets, a long one set smaller to do so.
    size = label_size(label, height * 0.46, width - 2 * (inset * 1.6 + height * 0.11))
    base_y = height * 0.5 + size * 0.36 + (2 if pressed else 0)
    rivets = "".join(
        f'<circle cx="{x}" cy="{y}" r="{height * 0.055}" fill="{IRON[0]}" stroke="{IRON[1]}" stroke-width="1.5"/>'
        for x in (inset * 1.6, width - inset * 1.6)
        for y in (inset * 1.6, height - inset * 1.6)
    )
    grain = "".join(
        f'<path d="M{inset * 2} {height * f} Q {width / 2} {height * (f + 0.05)} {width - inset * 2} {height * f}" '
        f'stroke="{dark}" stroke-opacity="0.35" stroke-width="1.2" fill="none"/>'
        for f in (0.3, 0.52, 0.74)
    )
    text = escape(label)
    font = f'font-family="Vollkorn" font-weight="bold" font-size="{size}" text-anchor="middle"'
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">
  <defs><linearGradient id="bevel" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>
  <rect x="1" y="3" width="{width - 2}" height="{height - 4}" rx="{r}" fill="{INK}" fill-opacity="0.55"/>
  <rect x="1" y="1" width="{width - 2}" height="{height - 4}" rx="{r}" fill="url(#bevel)"/>
  <rect x="{inset}" y="{inset}" width="{width - 2 * inset}" height="{height - 2 * inset - 3}" rx="{r * 0.7}" fill="{mid}"/>
  {grain}{rivets}
  <text x="{width / 2}" y="{base_y}" {font} fill="{INK}" stroke="{INK}" stroke-width="{size * 0.16}" stroke-linejoin="round">{text}</text>
  <text x="{width / 2}" y="{base_y}" {font} fill="{LABEL}">{text}</text>
</svg>"""


def button(label, width=240, height=90, pressed=False, scale=2):
    return paint.svg(button_svg(label, width, height, pressed), width * scale, height * scale)
