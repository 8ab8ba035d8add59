"""The boards' paintings as SVG: carved wood planks with riveted iron corners, parchment sheets, chains,
round iron-rimmed buttons with icons, stars, and the title's sky. Vollkorn bold with a dark outline."""

import base64
import io
from xml.sax.saxutils import escape

from PIL import Image, ImageDraw, ImageFont

from kit import paint
from kit.boards import INK, IRON, LABEL, WOOD

PARCH = ("#f6e7c1", "#e2c991", "#a7834b")


def _svg(w, h, body, defs=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>'


def label(x, y, s, size, fill=LABEL, anchor="middle", outline=True):
    if any(c.isdigit() for c in s) and fill.startswith("#"):
        return _lining_label(x, y, s, size, fill, anchor, outline)
    t = escape(s)
    font = f'font-family="Vollkorn" font-weight="bold" font-size="{size}" text-anchor="{anchor}"'
    back = (
        (
            f'<text x="{x}" y="{y}" {font} fill="{INK}" stroke="{INK}" stroke-width="{size * 0.18}" '
            f'stroke-linejoin="round">{t}</text>'
        )
        if outline
        else ""
    )
    return back + f'<text x="{x}" y="{y}" {font} fill="{fill}">{t}</text>'


def _lining_label(x, y, s, size, fill, anchor, outline, scale=3):
    """A label with numbers, drawn as a picture in place of SVG text.

    Vollkorn's default figures are old-style, and the SVG renderer cannot ask for the lining ones: a lone "1" reads
    as a capital I, and a 3, 4 or 5 drops below the line. The picture is drawn `scale` times finer than the SVG's
    units, with the same outline (half the SVG stroke's width, all of it outside the letters)."""
    font = ImageFont.truetype(f"{paint.FONT_DIR}/Vollkorn-Bold.ttf", round(size * scale))
    stroke = round(size * 0.09 * scale) if outline else 0
    at = {"middle": "ms", "start": "ls", "end": "rs"}[anchor]
    left, top, right, bottom = font.getbbox(s, anchor=at, stroke_width=stroke, features=paint.FEATURES)
    image = Image.new("RGBA", (right - left, bottom - top))
    ImageDraw.Draw(image).text(
        (-left, -top), s, font=font, fill=fill, anchor=at, stroke_width=stroke, stroke_fill=INK, features=paint.FEATURES
    )
    data = io.BytesIO()
    image.save(data, "PNG")
    href = "data:image/png;base64," + base64.b64encode(data.getvalue()).decode()
    return (
        f'<image x="{x + left / scale}" y="{y + top / scale}" width="{image.width / scale}" '
        f'height="{image.height / scale}" xlink:href="{href}" xmlns:xlink="http://www.w3.org/1999/xlink"/>'
    )


def rivets(w, h, inset, r):
    return "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="{IRON[0]}" stroke="{IRON[1]}" stroke-width="{r * 0.4}"/>'
        for x in (inset, w - inset)
        for y in (inset, h - inset)
    )


def corners(w, h, s):
    """Iron brackets over the four corners."""
    out = []
    for x, y, sx, sy in ((0, 0, 1, 1), (w, 0, -1, 1), (0, h, 1, -1), (w, h, -1, -1)):
        out.append(
            f'<path d="M{x} {y} h{sx * s} l{-sx * s * 0.35} {sy * s * 0.35} h{-sx * s * 0.3} '
            f'v{sy * s * 0.3} l{-sx * s * 0.35} {sy * s * 0.35} z" fill="{IRON[1]}" stroke="#2b2623" '
            f'stroke-width="3"/>'
        )
        out.append(f'<circle cx="{x + sx * s * 0.28}" cy="{y + sy * s * 0.28}" r="{s * 0.08}" fill="{IRON[0]}"/>')
    return "".join(out)


def wood_board(w, h, title=None, planks=4, seed=0):
    light, mid, dark = WOOD
    ph = h / planks
    body = [f'<rect x="4" y="8" width="{w - 8}" height="{h - 10}" rx="{w * 0.03}" fill="{INK}" fill-opacity="0.5"/>']
    for i in range(planks):
        y = i * ph
        shade = (light, mid, "#9c6b38", "#a8733f")[(i + seed) % 4]
        body.append(
            f'<rect x="2" y="{y + 2}" width="{w - 4}" height="{ph - 4}" rx="{ph * 0.12}" fill="{shade}" '
            f'stroke="{dark}" stroke-width="4"/>'
        )
        for k in range(3):
            gy = y + ph * (0.3 + 0.2 * k)
            body.append(
                f'<path d="M{w * 0.06} {gy} Q {w * 0.5} {gy + ph * 0.08 * (1 if k % 2 else -1)} '
                f'{w * 0.94} {gy}" stroke="{dark}" stroke-opacity="0.35" stroke-width="2" fill="none"/>'
            )
        body.append(
            f'<ellipse cx="{w * (0.2 + 0.6 * ((i * 37 + seed) % 10) / 10)}" cy="{y + ph * 0.55}" '
            f'rx="{ph * 0.12}" ry="{ph * 0.07}" fill="{dark}" fill-opacity="0.5"/>'
        )
    body.append(corners(w, h, min(w, h) * 0.16))
    if title:
        body.append(
            f'<rect x="{w * 0.2}" y="{h * 0.03}" width="{w * 0.6}" height="{h * 0.13}" rx="12" '
            f'fill="{PARCH[0]}" stroke="{PARCH[2]}" stroke-width="5"/>'
        )
        body.append(label(w / 2, h * 0.03 + h * 0.13 * 0.75, title, h * 0.09, fill="#6b2d12", outline=False))
    return _svg(w, h, "".join(body))


def parchment(w, h, title=None, lines=(), title_size=0.1, title_y=0.16, line_size=0.075):
    a, b, c = PARCH
    edge = (
        f"M{w * 0.03} {h * 0.04} Q{w * 0.5} {-h * 0.01} {w * 0.97} {h * 0.05} Q{w * 1.0} {h * 0.5} "
        f"{w * 0.96} {h * 0.95} Q{w * 0.5} {h * 1.01} {w * 0.04} {h * 0.96} Q{-w * 0.01} {h * 0.5} {w * 0.03} "
        f"{h * 0.04} z"
    )
    defs = (
        f'<radialGradient id="p" cx="0.5" cy="0.45" r="0.7"><stop offset="0" stop-color="{a}"/>'
        f'<stop offset="0.75" stop-color="{b}"/><stop offset="1" stop-color="{c}"/></radialGradient>'
    )
    body = [f'<path d="{edge}" fill="url(#p)" stroke="#7a5a2c" stroke-width="5"/>']
    if title:
        body.append(label(w / 2, h * title_y, title, h * title_size, fill="#7a2e12", outline=False))
    for i, (s, y) in enumerate(lines):
        body.append(label(w * 0.07, h * y, s, h * line_size, fill="#4a2c12", anchor="start", outline=False))
    return _svg(w, h, "".join(body), defs)


def chain(w, h, links=8):
    body = []
    lh = h / links
    for i in range(links):
        y = i * lh
        if i % 2 == 0:
            body.append(
                f'<rect x="{w * 0.18}" y="{y}" width="{w * 0.64}" height="{lh * 1.25}" rx="{w * 0.3}" '
                f'fill="none" stroke="{IRON[1]}" stroke-width="{w * 0.2}"/>'
            )
            body.append(
                f'<rect x="{w * 0.18}" y="{y}" width="{w * 0.64}" height="{lh * 1.25}" rx="{w * 0.3}" '
                f'fill="none" stroke="{IRON[0]}" stroke-width="{w * 0.07}"/>'
            )
        else:
            body.append(
                f'<rect x="{w * 0.42}" y="{y - lh * 0.1}" width="{w * 0.16}" height="{lh * 1.4}" '
                f'rx="{w * 0.08}" fill="{IRON[1]}" stroke="#2b2623" stroke-width="2"/>'
            )
    return _svg(w, h, "".join(body))


def round_button(icon, rim=IRON, face="#7a4a22", size=200, text=None):
    s = size
    body = [
        f'<circle cx="{s / 2}" cy="{s / 2 + 5}" r="{s * 0.46}" fill="{INK}" fill-opacity="0.55"/>',
        f'<circle cx="{s / 2}" cy="{s / 2}" r="{s * 0.46}" fill="{rim[1]}"/>',
        f'<circle cx="{s / 2}" cy="{s / 2}" r="{s * 0.42}" fill="url(#rim)"/>',
        f'<circle cx="{s / 2}" cy="{s / 2}" r="{s * 0.35}" fill="url(#face)"/>',
        icon(s),
    ]
    if text:
        body.append(label(s / 2, s * 0.62, text, s * 0.26))
    defs = (
        f'<linearGradient id="rim" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{rim[0]}"/>'
        f'<stop offset="1" stop-color="{rim[1]}"/></linearGradient>'
        f'<radialGradient id="face" cx="0.4" cy="0.35" r="0.8"><stop offset="0" stop-color="#b57a43"/>'
        f'<stop offset="1" stop-color="{face}"/></radialGradient>'
    )
    return _svg(s, s, "".join(body), defs)


def star(filled=True, size=160):
    import math

    s = size
    pts = []
    for i in range(10):
        r = s * (0.46 if i % 2 == 0 else 0.2)
        a = -math.pi / 2 + i * math.pi / 5
        pts.append(f"{s / 2 + r * math.cos(a):.1f},{s / 2 + r * math.sin(a) + s * 0.04:.1f}")
    fill = "url(#g)" if filled else "#3b2a1c"
    defs = (
        '<radialGradient id="g" cx="0.45" cy="0.35" r="0.7"><stop offset="0" stop-color="#fff6b0"/>'
        '<stop offset="0.6" stop-color="#f7c531"/><stop offset="1" stop-color="#c27a12"/></radialGradient>'
    )
    return _svg(
        s,
        s,
        f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{INK}" stroke-width="{s * 0.04}" '
        f'stroke-linejoin="round"/>',
        defs,
    )


def sky(w, h):
    defs = (
        '<linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4f8fc4"/>'
        '<stop offset="0.55" stop-color="#f4c987"/><stop offset="1" stop-color="#e58f55"/></linearGradient>'
    )
    hills = [
        ("#6d8a4b", 0.62, 0.1),
        ("#4f7038", 0.7, 0.13),
        ("#365428", 0.8, 0.12),
    ]
    body = [
        f'<rect width="{w}" height="{h}" fill="url(#s)"/>',
        f'<circle cx="{w * 0.72}" cy="{h * 0.5}" r="{h * 0.12}" fill="#fff1c4" fill-opacity="0.9"/>',
    ]
    for k, (c, base, amp) in enumerate(hills):
        d = f"M0 {h} L0 {h * base}"
        for i in range(9):
            x = w * (i + 0.5) / 8
            y = h * (base - amp * (0.5 + 0.5 * ((i * 7 + k * 3) % 5) / 4))
            d += f" Q{x - w / 16} {y} {x} {y + h * amp * 0.2}"
        d += f" L{w} {h} z"
        body.append(f'<path d="{d}" fill="{c}"/>')
    # The keep of Skarnvale on the far hill.
    kx, ky, t = w * 0.24, h * 0.56, w * 0.012
    keep = (
        f"M{kx} {ky} v{-h * 0.1} h{t} v{-h * 0.02} h{t} v{h * 0.02} h{t} v{-h * 0.02} h{t} v{h * 0.02} "
        f"h{t} v{h * 0.1} z M{kx + 5 * t} {ky} v{-h * 0.16} l{t} {-h * 0.04} l{t} {h * 0.04} v{h * 0.16} z "
        f"M{kx - 2 * t} {ky} v{-h * 0.06} l{t} {-h * 0.03} l{t} {h * 0.03} v{h * 0.06} z"
    )
    body.append(f'<path d="{keep}" fill="#4a4052" fill-opacity="0.75"/>')
    body.append(
        f'<rect x="{kx + 5.6 * t}" y="{ky - h * 0.12}" width="{t * 0.8}" height="{h * 0.025}" '
        f'fill="#ffd27a" fill-opacity="0.8"/>'
    )
    return _svg(w, h, "".join(body), defs)


def clouds(w, h):
    """Four soft clouds on a strip that scrolls round: one that runs over an edge comes back in at the other, so
    no cloud is ever cut off."""
    body = []
    for i, (x, y, r) in enumerate(((0.1, 0.2, 0.06), (0.35, 0.12, 0.05), (0.6, 0.25, 0.07), (0.85, 0.15, 0.05))):
        for j in range(4):
            for wrap in (-1, 0, 1):
                body.append(
                    f'<ellipse cx="{w * (x + 0.035 * j + wrap)}" cy="{h * (y + 0.01 * (j % 2))}" rx="{w * r}" '
                    f'ry="{h * r * 0.9}" fill="#fffaf0" fill-opacity="0.75"/>'
                )
    return _svg(w, h, "".join(body))


def logo(w, h):
    body = [
        label(w / 2, h * 0.62, "Skarnvale", h * 0.5, fill="url(#gold)"),
        f'<path d="M{w * 0.16} {h * 0.78} Q{w * 0.5} {h * 0.9} {w * 0.84} {h * 0.78}" stroke="{INK}" '
        f'stroke-width="{h * 0.05}" fill="none"/>',
        f'<path d="M{w * 0.16} {h * 0.78} Q{w * 0.5} {h * 0.9} {w * 0.84} {h * 0.78}" stroke="#d8a43c" '
        f'stroke-width="{h * 0.02}" fill="none"/>',
    ]
    defs = (
        '<linearGradient id="gold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff1b8"/>'
        '<stop offset="0.5" stop-color="#f2b43c"/><stop offset="1" stop-color="#a8561a"/></linearGradient>'
    )
    return _svg(w, h, "".join(body), defs)


def solid(color, alpha=1.0):
    return _svg(8, 8, f'<rect width="8" height="8" fill="{color}" fill-opacity="{alpha}"/>')
