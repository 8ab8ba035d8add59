"""Rune stones: a faceted gem in its element's colour set in a bronze ring, with one notch on the ring
for every level, so that the level reads at a glance."""

import math

from . import pieces2d as p

ELEMENTS = {
    0: ("fire", "#ff8a3a", "#b0240e"),
    1: ("ice", "#bff2ff", "#2a7fd0"),
    2: ("light", "#fff6a0", "#d6a210"),
    3: ("poison", "#c8ff7a", "#3f8a1a"),
}


def rune_svg(kind, level, s=64):
    _, light, dark = ELEMENTS[kind]
    c = s / 2
    gem = []
    for k in range(6):
        a0, a1 = math.radians(60 * k - 90), math.radians(60 * k - 30)
        r = s * 0.3
        gem.append(
            f'<path d="M{c} {c} L{c + r * math.cos(a0):.2f} {c + r * math.sin(a0):.2f} '
            f'L{c + r * math.cos(a1):.2f} {c + r * math.sin(a1):.2f} Z" fill="{light if k in (0, 5, 4) else dark}" '
            f'fill-opacity="{0.95 - 0.1 * (k % 3)}"/>'
        )
    notches = "".join(
        f'<circle cx="{c + s * 0.42 * math.cos(math.radians(30 * i - 90)):.2f}" '
        f'cy="{c + s * 0.42 * math.sin(math.radians(30 * i - 90)):.2f}" r="{s * 0.035}" fill="#fff3c8"/>'
        for i in range(level)
    )
    body = (
        f'<circle cx="{c}" cy="{c + s * 0.02}" r="{s * 0.47}" fill="#2a160a" fill-opacity="0.5"/>'
        f'<circle cx="{c}" cy="{c}" r="{s * 0.45}" fill="url(#r)" stroke="#2a160a" stroke-width="{s * 0.03}"/>'
        f'<circle cx="{c}" cy="{c}" r="{s * 0.34}" fill="#2a160a"/>'
        + "".join(gem)
        + f'<circle cx="{c - s * 0.09}" cy="{c - s * 0.1}" r="{s * 0.05}" fill="#fff" fill-opacity="0.8"/>'
        + notches
    )
    return p.doc(s, s, body, p.grad("r", p.BRONZE[0], p.BRONZE[1]))
