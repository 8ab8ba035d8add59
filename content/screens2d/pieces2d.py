"""The painted pieces of the first-generation 2D screens, each an SVG of its own region's size in
standard atlas pixels: carved wood, parchment, riveted iron strips and brackets, cell frames, bevelled
wooden buttons, round iron-rimmed HUD buttons and small line icons. The atlases place them."""

import math
from xml.sax.saxutils import escape

from kit.boards import INK, IRON, LABEL, WOOD

PARCH = ("#f6e7c1", "#e2c991", "#a7834b")
BRONZE = ("#e3a24a", "#9a5a1c")
GOLD = ("#fff2a8", "#f2b92c", "#a8690e")
TEAL = "#1f8a86"


def doc(w, h, body, defs=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>'


def text(x, y, s, size, fill=LABEL, anchor="middle", outline=True):
    t = escape(s)
    font = f'font-family="Vollkorn" font-weight="bold" font-size="{size}" text-anchor="{anchor}"'
    back = (
        f'<text x="{x}" y="{y}" {font} fill="{INK}" stroke="{INK}" stroke-width="{size * 0.2}" '
        f'stroke-linejoin="round">{t}</text>'
        if outline
        else ""
    )
    return back + f'<text x="{x}" y="{y}" {font} fill="{fill}">{t}</text>'


def grad(name, top, bottom, vertical=True):
    x2, y2 = (0, 1) if vertical else (1, 0)
    return (
        f'<linearGradient id="{name}" x1="0" y1="0" x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
    )


def wood(w, h, planks=3, seed=0, dark=False):
    """Planks lying across, with grain and knots; darker when a whole screen sits on it."""
    light, mid, low = WOOD
    shades = ("#6e4524", "#5f3b1e", "#734a27", "#66411f") if dark else (light, mid, "#9c6b38", "#a8733f")
    ph = h / planks
    body = [f'<rect width="{w}" height="{h}" fill="{low}"/>']
    for i in range(planks):
        y = i * ph
        body.append(
            f'<rect x="0.5" y="{y + 0.5}" width="{w - 1}" height="{ph - 1}" rx="{min(ph, w) * 0.08}" '
            f'fill="{shades[(i + seed) % 4]}" stroke="{low}" stroke-width="1.2"/>'
        )
        for k in range(3):
            f = (k + 1) / 4
            wob = ((i * 7 + k * 3 + seed) % 5 - 2) * ph * 0.04
            body.append(
                f'<path d="M{w * 0.02} {y + ph * f} Q{w * 0.5} {y + ph * f + wob} {w * 0.98} {y + ph * f - wob}" '
                f'stroke="{low}" stroke-opacity="0.35" stroke-width="0.7" fill="none"/>'
            )
        kx = w * (0.2 + 0.6 * (((i + 1) * 37 + seed * 13) % 100) / 100)
        body.append(
            f'<ellipse cx="{kx}" cy="{y + ph * 0.5}" rx="{ph * 0.16}" ry="{ph * 0.09}" fill="none" '
            f'stroke="{low}" stroke-opacity="0.5" stroke-width="0.8"/>'
        )
    return doc(w, h, "".join(body))


def parchment(w, h):
    a, b, c = PARCH
    defs = (
        f'<radialGradient id="p" cx="0.5" cy="0.45" r="0.75"><stop offset="0" stop-color="{a}"/>'
        f'<stop offset="0.7" stop-color="{b}"/><stop offset="1" stop-color="{c}"/></radialGradient>'
    )
    return doc(w, h, f'<rect width="{w}" height="{h}" fill="url(#p)"/>', defs)


def band(w, h):
    """A carved header band: a dark plank with a bronze inlay line."""
    light, mid, low = WOOD
    body = (
        f'<rect width="{w}" height="{h}" fill="url(#b)"/>'
        f'<rect x="0" y="{h * 0.12}" width="{w}" height="{h * 0.06}" fill="{BRONZE[0]}" fill-opacity="0.8"/>'
        f'<rect x="0" y="{h * 0.82}" width="{w}" height="{h * 0.06}" fill="{BRONZE[1]}" fill-opacity="0.8"/>'
    )
    return doc(w, h, body, grad("b", mid, low))


def iron_strip(w, h, rivet_every=32):
    """A horizontal iron band with rivets; the screens turn it to run down the sides."""
    light, dark = IRON
    body = [
        f'<rect width="{w}" height="{h}" fill="url(#i)"/>',
        f'<rect y="{h * 0.78}" width="{w}" height="{h * 0.22}" fill="#2b2623" fill-opacity="0.6"/>',
    ]
    n = max(1, int(w // rivet_every))
    for k in range(n):
        x = (k + 0.5) * w / n
        body.append(
            f'<circle cx="{x}" cy="{h * 0.45}" r="{h * 0.22}" fill="#e4dfd3" stroke="{dark}" stroke-width="0.8"/>'
        )
    return doc(w, h, "".join(body), grad("i", light, dark))


def bracket(s):
    """An iron corner bracket for the top-left corner, with two rivets."""
    light, dark = IRON
    body = (
        f'<path d="M0 0 H{s} L{s * 0.62} {s * 0.38} H{s * 0.38} V{s * 0.62} L0 {s} Z" fill="url(#i)" '
        f'stroke="#2b2623" stroke-width="1.2" stroke-linejoin="round"/>'
        f'<circle cx="{s * 0.2}" cy="{s * 0.2}" r="{s * 0.09}" fill="#efe9dc" stroke="{dark}" stroke-width="0.6"/>'
        f'<circle cx="{s * 0.62}" cy="{s * 0.16}" r="{s * 0.06}" fill="#efe9dc"/>'
        f'<circle cx="{s * 0.16}" cy="{s * 0.62}" r="{s * 0.06}" fill="#efe9dc"/>'
    )
    return doc(s, s, body, grad("i", light, dark))


def clasp(w, h):
    """An iron clasp that joins two strips: a plate with a boss."""
    light, dark = IRON
    body = (
        f'<rect x="{w * 0.12}" y="{h * 0.08}" width="{w * 0.76}" height="{h * 0.84}" rx="{h * 0.2}" fill="url(#i)" '
        f'stroke="#2b2623" stroke-width="1.2"/>'
        f'<circle cx="{w / 2}" cy="{h / 2}" r="{h * 0.22}" fill="{BRONZE[0]}" stroke="{BRONZE[1]}" stroke-width="1.2"/>'
        f'<circle cx="{w / 2 - h * 0.06}" cy="{h / 2 - h * 0.06}" r="{h * 0.07}" fill="#fff3c8"/>'
    )
    return doc(w, h, body, grad("i", light, dark))


def cell(s, glow=None, icon=""):
    """A sunken slot with a bronze rim; `glow` paints the rim as a lit highlight instead."""
    if glow:
        body = (
            f'<rect x="1" y="1" width="{s - 2}" height="{s - 2}" rx="{s * 0.16}" fill="none" stroke="{glow}" '
            f'stroke-width="{s * 0.1}"/>'
            f'<rect x="{s * 0.12}" y="{s * 0.12}" width="{s * 0.76}" height="{s * 0.76}" rx="{s * 0.1}" fill="none" '
            f'stroke="#fff6c0" stroke-opacity="0.8" stroke-width="{s * 0.03}"/>'
        )
        return doc(s, s, body)
    body = (
        f'<rect x="1" y="1" width="{s - 2}" height="{s - 2}" rx="{s * 0.16}" fill="url(#c)" stroke="{BRONZE[1]}" '
        f'stroke-width="{s * 0.07}"/>'
        f'<rect x="{s * 0.1}" y="{s * 0.1}" width="{s * 0.8}" height="{s * 0.8}" rx="{s * 0.1}" fill="none" '
        f'stroke="#000" stroke-opacity="0.35" stroke-width="{s * 0.04}"/>' + icon
    )
    return doc(s, s, body, grad("c", "#2e1d10", "#4a311b"))


def plank_button(w, h, label, pressed=False):
    light, mid, low = WOOD
    top, bottom = (low, light) if pressed else (light, low)
    r = h * 0.2
    dy = h * 0.04 if pressed else 0
    size = h * 0.5
    body = (
        f'<rect x="0.5" y="{1.5}" width="{w - 1}" height="{h - 2}" rx="{r}" fill="{INK}" fill-opacity="0.55"/>'
        f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 2}" rx="{r}" fill="url(#v)"/>'
        f'<rect x="{h * 0.1}" y="{h * 0.1 + dy}" width="{w - h * 0.2}" height="{h * 0.72}" rx="{r * 0.7}" fill="{mid}"/>'
        f'<circle cx="{h * 0.2}" cy="{h * 0.22 + dy}" r="{h * 0.05}" fill="{IRON[0]}"/>'
        f'<circle cx="{w - h * 0.2}" cy="{h * 0.22 + dy}" r="{h * 0.05}" fill="{IRON[0]}"/>'
        + text(w / 2, h * 0.46 + size * 0.36 + dy, label, size)
    )
    return doc(w, h, body, grad("v", top, bottom))


def round_button(s, icon, pressed=False, face=("#b57a43", "#6e4220")):
    """An iron-rimmed round HUD button with an icon drawn in a unit square."""
    light, dark = IRON
    dy = s * 0.03 if pressed else 0
    body = (
        f'<circle cx="{s / 2}" cy="{s / 2 + s * 0.03}" r="{s * 0.47}" fill="{INK}" fill-opacity="0.5"/>'
        f'<circle cx="{s / 2}" cy="{s / 2}" r="{s * 0.47}" fill="url(#rim)" stroke="#2b2623" stroke-width="{s * 0.02}"/>'
        f'<circle cx="{s / 2}" cy="{s / 2 + dy}" r="{s * 0.39}" fill="url(#face)"/>'
        f'<g transform="translate({s * 0.2} {s * 0.2 + dy}) scale({s * 0.6})">{icon}</g>'
    )
    defs = grad("rim", light, dark) + (
        f'<radialGradient id="face" cx="0.4" cy="0.35" r="0.8"><stop offset="0" stop-color="{face[0]}"/>'
        f'<stop offset="1" stop-color="{face[1]}"/></radialGradient>'
    )
    return doc(s, s, body, defs)


# Icons in a unit square, light strokes with a dark edge so they read on any face.


def _stroke(path, fill="none", color=LABEL, width=0.09):
    return (
        f'<path d="{path}" fill="{fill}" stroke="{INK}" stroke-width="{width + 0.07}" stroke-linecap="round" '
        f'stroke-linejoin="round"/><path d="{path}" fill="{fill}" stroke="{color}" stroke-width="{width}" '
        f'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def icon_sword():
    return _stroke("M0.18 0.82 L0.74 0.26 L0.86 0.14 L0.8 0.3 L0.26 0.84 Z", fill="#dfe6ea") + _stroke(
        "M0.14 0.62 L0.38 0.86 M0.1 0.9 L0.2 0.8", color=BRONZE[0]
    )


def icon_swap():
    return _stroke("M0.15 0.38 H0.78 L0.62 0.22 M0.85 0.62 H0.22 L0.38 0.78")


def icon_potion():
    return _stroke(
        "M0.4 0.12 H0.6 V0.34 Q0.86 0.44 0.84 0.66 Q0.82 0.9 0.5 0.9 Q0.18 0.9 0.16 0.66 Q0.14 0.44 0.4 0.34 Z",
        fill="#d8343a",
    )


def icon_star():
    pts = []
    for i in range(10):
        r = 0.44 if i % 2 == 0 else 0.19
        a = -math.pi / 2 + i * math.pi / 5
        pts.append(f"{0.5 + r * math.cos(a):.3f} {0.53 + r * math.sin(a):.3f}")
    return _stroke("M" + " L".join(pts) + " Z", fill=GOLD[1], width=0.06)


def icon_key():
    return _stroke(
        "M0.3 0.3 m-0.16 0 a0.16 0.16 0 1 0 0.32 0 a0.16 0.16 0 1 0 -0.32 0 M0.41 0.41 L0.86 0.86 M0.7 0.7 L0.8 0.6 "
        "M0.78 0.78 L0.88 0.68",
        color=GOLD[1],
    )


def icon_pause():
    return _stroke("M0.34 0.2 V0.8 M0.66 0.2 V0.8", width=0.14)


def icon_home():
    return _stroke("M0.12 0.5 L0.5 0.14 L0.88 0.5 M0.24 0.42 V0.86 H0.76 V0.42 M0.42 0.86 V0.62 H0.58 V0.86")


def icon_bag():
    return _stroke(
        "M0.2 0.38 H0.8 L0.74 0.88 H0.26 Z M0.36 0.38 Q0.36 0.12 0.5 0.12 Q0.64 0.12 0.64 0.38", fill="#9a6a38"
    )


def icon_book():
    return _stroke(
        "M0.14 0.2 Q0.32 0.12 0.5 0.24 Q0.68 0.12 0.86 0.2 V0.82 Q0.68 0.74 0.5 0.86 Q0.32 0.74 0.14 0.82 Z "
        "M0.5 0.24 V0.86",
        fill="#3b6ea8",
    )


def icon_cross():
    return _stroke("M0.25 0.25 L0.75 0.75 M0.75 0.25 L0.25 0.75", width=0.14)


def icon_bin():
    return _stroke(
        "M0.2 0.28 H0.8 M0.4 0.28 V0.16 H0.6 V0.28 M0.28 0.28 L0.32 0.86 H0.68 L0.72 0.28 M0.44 0.4 V0.74 "
        "M0.56 0.4 V0.74"
    )


def icon(name, s):
    """An icon alone on a transparent square of side s."""
    return doc(s, s, f'<g transform="scale({s})">{ICONS[name]()}</g>')


ICONS = {
    "sword": icon_sword,
    "swap": icon_swap,
    "potion": icon_potion,
    "star": icon_star,
    "key": icon_key,
    "pause": icon_pause,
    "home": icon_home,
    "bag": icon_bag,
    "book": icon_book,
    "cross": icon_cross,
    "bin": icon_bin,
}
