"""The cut paper of the picture stories: each sheet is an SVG of flat shapes with a pale cut edge and a soft
shadow beneath, as if cut from coloured card and stood up in a little theatre. A sheet is transparent outside
its shapes, so sheets at different depths slide past each other as the camera drifts."""

import numpy as np

W, H = 1600, 900  # pixels of one sheet


def sheet(body, w=W, h=H, edge="#fff6e0", shadow=True):
    """Shapes to be cut out as one card; `cut` gives them their pale edge and soft shadow."""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" data-edge="{edge}" '
        f'data-shadow="{int(shadow)}">{body}</svg>'
    )


def cut(image, svg):
    """The card look on a rendered sheet: a pale rim where the shapes were cut and a soft shadow below."""
    from PIL import Image, ImageFilter

    edge = svg.split('data-edge="', 1)[1].split('"', 1)[0]
    shadow = 'data-shadow="1"' in svg
    alpha = image.getchannel("A")
    rim_alpha = alpha.filter(ImageFilter.MaxFilter(5))
    r, g, b = (int(edge[i : i + 2], 16) for i in (1, 3, 5))
    out = Image.new("RGBA", image.size, (0, 0, 0, 0))
    if shadow:
        drop = rim_alpha.filter(ImageFilter.GaussianBlur(6)).point(lambda a: int(a * 0.45))
        shade = Image.new("RGBA", image.size, (20, 12, 6, 0))
        shade.putalpha(drop)
        out.alpha_composite(shade, (4, 8))
    rim = Image.new("RGBA", image.size, (r, g, b, 0))
    rim.putalpha(rim_alpha)
    out.alpha_composite(rim)
    out.alpha_composite(image)
    return out


def sky(top, bottom, w=W, h=H, stars=0, seed=1, moon=None):
    rng = np.random.default_rng(seed)
    s = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}"><defs>'
        f'<linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
        "</defs>"
        f'<rect width="{w}" height="{h}" fill="url(#s)"/>'
    )
    for _ in range(stars):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h * 0.55), rng.uniform(1.5, 3.5)
        s += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#fff8d8" opacity="{rng.uniform(0.5, 1):.2f}"/>'
    if moon:
        x, y, r, c = moon
        s += f'<circle cx="{x}" cy="{y}" r="{r * 1.6}" fill="{c}" opacity="0.18"/><circle cx="{x}" cy="{y}" r="{r}" fill="{c}"/>'
    for _ in range(40):  # faint fibres in the card
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        s += f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rng.uniform(30, 90):.0f}" ry="3" fill="#ffffff" opacity="0.05"/>'
    s += "</svg>"
    return s


def hills(color, base, amp, seed, w=W, h=H, step=80):
    rng = np.random.default_rng(seed)
    pts = [(0, h)]
    for x in range(0, w + step, step):
        pts.append((x, base - amp * (0.5 + 0.5 * np.sin(x * 0.004 + seed)) - rng.uniform(0, amp * 0.35)))
    pts.append((w, h))
    d = "M" + " L".join(f"{x:.0f} {y:.0f}" for x, y in pts) + " z"
    return f'<path d="{d}" fill="{color}"/>'


def waves(color, base, amp, seed, w=W, h=H, count=14):
    d = f"M0 {h} L0 {base}"
    for i in range(count):
        x0, x1 = w * i / count, w * (i + 1) / count
        d += f" Q{(x0 + x1) / 2:.0f} {base - amp * (1.2 if (i + seed) % 3 == 0 else 0.6):.0f} {x1:.0f} {base:.0f}"
    d += f" L{w} {h} z"
    return f'<path d="{d}" fill="{color}"/>'


def palm(x, y, s, trunk="#6a4422", leaf="#2f7a3a", lean=0.15):
    top = (x + lean * 300 * s, y - 320 * s)
    out = (
        f'<path d="M{x - 14 * s} {y} Q{x + lean * 120 * s} {y - 160 * s} {top[0] - 8 * s} {top[1]} '
        f'L{top[0] + 8 * s} {top[1]} Q{x + lean * 150 * s} {y - 160 * s} {x + 14 * s} {y} z" fill="{trunk}"/>'
    )
    for a in (-160, -120, -70, -30, 10, 50):
        r = np.radians(a)
        ex, ey = top[0] + np.cos(r) * 170 * s, top[1] + np.sin(r) * 90 * s + 40 * s
        mx, my = top[0] + np.cos(r) * 90 * s, top[1] + np.sin(r) * 70 * s - 30 * s
        out += (
            f'<path d="M{top[0]} {top[1]} Q{mx} {my} {ex} {ey} Q{mx} {my + 30 * s} {top[0]} {top[1]} z" fill="{leaf}"/>'
        )
    return out


def tree(x, y, s, trunk="#5a3a1c", crown="#3f8a34"):
    return (
        f'<rect x="{x - 16 * s}" y="{y - 200 * s}" width="{32 * s}" height="{200 * s}" fill="{trunk}"/>'
        f'<circle cx="{x}" cy="{y - 260 * s}" r="{110 * s}" fill="{crown}"/>'
        f'<circle cx="{x - 80 * s}" cy="{y - 200 * s}" r="{75 * s}" fill="{crown}"/>'
        f'<circle cx="{x + 85 * s}" cy="{y - 210 * s}" r="{80 * s}" fill="{crown}"/>'
    )


def ship(x, y, s, hull="#5a3418", sail="#efe2c0", broken=False):
    body = (
        f'<path d="M{x - 220 * s} {y - 60 * s} L{x + 240 * s} {y - 70 * s} L{x + 170 * s} {y + 20 * s} '
        f'L{x - 160 * s} {y + 20 * s} z" fill="{hull}"/>'
        f'<rect x="{x - 200 * s}" y="{y - 80 * s}" width="{420 * s}" height="{14 * s}" fill="#3a2010"/>'
    )
    if broken:
        mast = f'<path d="M{x - 8 * s} {y - 70 * s} L{x + 8 * s} {y - 70 * s} L{x + 30 * s} {y - 230 * s} L{x + 6 * s} {y - 240 * s} z" fill="#3a2010"/>'
        mast += f'<path d="M{x + 40 * s} {y - 250 * s} L{x + 200 * s} {y - 150 * s} L{x + 190 * s} {y - 130 * s} L{x + 30 * s} {y - 230 * s} z" fill="#3a2010"/>'
        mast += f'<path d="M{x + 60 * s} {y - 240 * s} Q{x + 150 * s} {y - 260 * s} {x + 190 * s} {y - 160 * s} L{x + 70 * s} {y - 180 * s} z" fill="{sail}"/>'
    else:
        mast = f'<rect x="{x - 8 * s}" y="{y - 400 * s}" width="{16 * s}" height="{330 * s}" fill="#3a2010"/>'
        mast += f'<path d="M{x + 10 * s} {y - 380 * s} Q{x + 170 * s} {y - 280 * s} {x + 10 * s} {y - 110 * s} z" fill="{sail}"/>'
        mast += f'<path d="M{x - 10 * s} {y - 360 * s} Q{x - 150 * s} {y - 260 * s} {x - 10 * s} {y - 130 * s} z" fill="{sail}"/>'
    return body + mast


def hero(x, y, s, lying=False, cloak="#b03a2a"):
    """The warrior in cut paper: red cloak, steel helm with a plume, a big sword."""
    if lying:
        return (
            f'<ellipse cx="{x}" cy="{y}" rx="{120 * s}" ry="{26 * s}" fill="{cloak}"/>'
            f'<circle cx="{x - 130 * s}" cy="{y - 10 * s}" r="{30 * s}" fill="#9aa6b0"/>'
            f'<path d="M{x - 150 * s} {y - 30 * s} Q{x - 190 * s} {y - 70 * s} {x - 200 * s} {y - 20 * s}" '
            f'stroke="#d8402a" stroke-width="{12 * s}" fill="none"/>'
            f'<rect x="{x + 40 * s}" y="{y + 20 * s}" width="{150 * s}" height="{12 * s}" fill="#c8ccd2" '
            f'transform="rotate(12 {x + 40 * s} {y + 20 * s})"/>'
        )
    # Standing, his feet at y, in boots under the cloak's hem.
    return (
        f'<rect x="{x - 48 * s}" y="{y - 10 * s}" width="{40 * s}" height="{32 * s}" rx="{8 * s}" fill="#4a2c16"/>'
        f'<rect x="{x + 14 * s}" y="{y - 10 * s}" width="{40 * s}" height="{32 * s}" rx="{8 * s}" fill="#4a2c16"/>'
        f'<path d="M{x - 60 * s} {y} L{x - 40 * s} {y - 150 * s} L{x + 40 * s} {y - 150 * s} L{x + 70 * s} {y} z" fill="{cloak}"/>'
        f'<rect x="{x - 45 * s}" y="{y - 230 * s}" width="{90 * s}" height="{100 * s}" rx="{20 * s}" fill="#7a828c"/>'
        f'<circle cx="{x}" cy="{y - 275 * s}" r="{44 * s}" fill="#9aa6b0"/>'
        f'<rect x="{x - 30 * s}" y="{y - 280 * s}" width="{60 * s}" height="{10 * s}" fill="#20242a"/>'
        f'<path d="M{x} {y - 318 * s} Q{x - 60 * s} {y - 380 * s} {x - 90 * s} {y - 300 * s}" stroke="#d8402a" '
        f'stroke-width="{16 * s}" fill="none" stroke-linecap="round"/>'
        f'<rect x="{x + 60 * s}" y="{y - 340 * s}" width="{16 * s}" height="{230 * s}" fill="#c8ccd2"/>'
        f'<rect x="{x + 36 * s}" y="{y - 120 * s}" width="{64 * s}" height="{14 * s}" fill="#8a6a2a"/>'
    )


def goblin(x, y, s, skin="#7fae3a", flip=False):
    k = -1 if flip else 1
    return (
        f'<path d="M{x - 40 * s} {y} L{x - 30 * s} {y - 90 * s} L{x + 30 * s} {y - 90 * s} L{x + 40 * s} {y} z" fill="#b04a26"/>'
        f'<circle cx="{x}" cy="{y - 130 * s}" r="{42 * s}" fill="{skin}"/>'
        f'<path d="M{x - 36 * s} {y - 140 * s} L{x - 110 * s} {y - 180 * s} L{x - 40 * s} {y - 118 * s} z" fill="{skin}"/>'
        f'<path d="M{x + 36 * s} {y - 140 * s} L{x + 110 * s} {y - 180 * s} L{x + 40 * s} {y - 118 * s} z" fill="{skin}"/>'
        f'<circle cx="{x - 14 * s}" cy="{y - 138 * s}" r="{7 * s}" fill="#ffe060"/>'
        f'<circle cx="{x + 14 * s}" cy="{y - 138 * s}" r="{7 * s}" fill="#ffe060"/>'
        f'<path d="M{x + k * 40 * s} {y - 70 * s} L{x + k * 110 * s} {y - 150 * s} L{x + k * 126 * s} {y - 136 * s} '
        f'L{x + k * 56 * s} {y - 60 * s} z" fill="#8c959e"/>'
    )


def caption(text, w=1400, h=150):
    """The caption board: a strip of parchment with the line in bold Vollkorn, dark on light."""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">'
        '<defs><linearGradient id="p" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f8ebc8"/>'
        '<stop offset="1" stop-color="#e2c890"/></linearGradient></defs>'
        f'<path d="M14 18 Q{w / 2} 4 {w - 14} 16 L{w - 6} {h - 18} Q{w / 2} {h - 4} 10 {h - 14} z" '
        'fill="url(#p)" stroke="#6a4420" stroke-width="6"/>'
        f'<text x="{w / 2}" y="{h * 0.62}" font-family="Vollkorn" font-weight="bold" font-size="{h * 0.36}" '
        f'fill="#3a2210" text-anchor="middle">{text}</text></svg>'
    )
