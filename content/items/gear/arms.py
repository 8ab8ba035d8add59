"""Weapon and shield makers. A weapon is built along +y from its grip (the hand's rule for putting
it in the fist): straight swords, broad curved swords, axes with one or two heads, and blunt
weapons from maces to wooden clubs. Shields are round, kite, tower or spiked, worn on the left
forearm."""

import numpy as np

from characters.hero.look import LEATHER, LEATHER_DARK, P
from kit.mesh import blob, box, extrude, hull, lathe, merge
from kit.palette import shift

L = "Bip01 L "


def sword(length=1.05, width=0.13, blade="#dde5ee", guard="#e6b448", leaf=False, teeth=False):
    grip = lathe([(0.024, -0.09), (0.026, 0.0), (0.024, 0.08)], sides=8).paint(LEATHER_DARK, 0.05, 51)
    pommel = blob(0.044, detail=1, lumpiness=0.0).move(0, -0.12, 0).paint(guard, 0.04, 52)
    span = 0.26 + 0.1 * width / 0.13
    cross = merge(
        box((span, 0.05, 0.07), 0.015, guard).move(0, 0.1, 0),
        *[blob(0.03, detail=1, lumpiness=0).paint(guard, 0.03, 53).move(s * span / 2, 0.1, 0) for s in (-1, 1)],
    )
    w = width / 2
    if leaf:
        outline = [
            (-w * 0.7, 0.12),
            (w * 0.7, 0.12),
            (w * 1.15, length * 0.55),
            (0, length),
            (-w * 1.15, length * 0.55),
        ]
    elif teeth:
        outline = [(-w, 0.12), (w, 0.12)]
        for i, y in enumerate(np.linspace(0.25, 0.8, 5)):
            outline.append((w * (1.25 if i % 2 == 0 else 0.9), length * y))
        outline += [(0, length)] + [(-x, y) for x, y in reversed(outline[2:])]
    else:
        outline = [(-w, 0.12), (w, 0.12), (w * 0.92, length * 0.72), (0, length), (-w * 0.92, length * 0.72)]
    body = extrude(outline, 0.038, blade, bevel=0.01).paint(blade, 0.05, 54)
    fuller = box((0.024, length * 0.5, 0.042), 0.004, shift(blade, val=0.7)).move(0, 0.12 + length * 0.3, 0)
    return merge(grip, pommel, cross, body, fuller)


def broadsword(length=1.0, width=0.2, curve=0.2, blade="#d8e0e8", guard="#c7842f"):
    """A broad single-edged blade that sweeps back toward the tip."""
    grip = lathe([(0.026, -0.1), (0.028, 0.0), (0.026, 0.09)], sides=8).paint(LEATHER, 0.05, 55)
    pommel = box((0.07, 0.05, 0.06), 0.015, guard).move(0, -0.12, 0)
    guard_m = box((0.2, 0.06, 0.08), 0.02, guard).move(0, 0.11, 0)
    edge, back = [], []
    for u in np.linspace(0, 1, 7):
        y = 0.14 + (length - 0.14) * u
        bend = curve * u * u
        half = width / 2 * (1 - 0.3 * u) * (1 + 0.35 * np.sin(np.pi * u * 0.9))
        edge.append((bend + half, y))
        back.append((bend - half * 0.55, y))
    tip = (curve + 0.02, length + 0.08)
    body = extrude(edge + [tip] + list(reversed(back)), 0.036, blade, bevel=0.008).paint(blade, 0.05, 56)
    spine = extrude(
        [(x - 0.01, y) for x, y in back] + [(x + 0.01, y) for x, y in reversed(back)], 0.044, shift(blade, val=0.65)
    )
    return merge(grip, pommel, guard_m, body, spine)


def axe(length=0.95, head=1.0, blade="#c8d0d8", haft="#8a5a2e", double=False, notch=False):
    h = head
    shaft = lathe([(0.028, -0.12), (0.032, 0.0), (0.027, length + 0.05)], sides=8).paint(haft, 0.05, 91)
    wraps = merge(
        *[lathe([(0.035, y), (0.035, y + 0.03)], sides=8).paint(LEATHER_DARK, 0.04, 92) for y in (-0.06, 0.02)]
    )

    def bit(sign):
        pts = [
            (0.02, length - 0.2 * h),
            (0.2 * h, length - 0.32 * h),
            (0.3 * h, length - 0.12 * h),
            (0.27 * h, length + 0.1 * h),
            (0.02, length - 0.01),
        ]
        if notch:
            pts.insert(3, (0.22 * h, length - 0.02 * h))
        m = extrude([(sign * x, y) for x, y in pts][::sign], 0.045, blade, bevel=0.01).paint(blade, 0.05, 93 + sign)
        edge = extrude(
            [
                (sign * x, y)
                for x, y in [
                    (0.27 * h, length - 0.3 * h),
                    (0.32 * h, length - 0.12 * h),
                    (0.29 * h, length + 0.12 * h),
                    (0.25 * h, length + 0.07 * h),
                    (0.28 * h, length - 0.12 * h),
                ]
            ][::sign],
            0.03,
            shift(blade, val=1.15),
        )
        return merge(m, edge)

    heads = [bit(1)]
    if double:
        heads.append(bit(-1))
    else:
        heads.append(
            hull(
                [
                    (-0.02, length - 0.14, -0.02),
                    (-0.02, length - 0.04, -0.02),
                    (-0.02, length - 0.09, 0.025),
                    (-0.15 * h, length - 0.09, 0),
                ]
            ).paint(shift(blade, val=0.6), 0.04, 94)
        )
    cap = blob(0.04, detail=1, lumpiness=0).paint(shift(blade, val=0.7), 0.03, 95).move(0, length + 0.06, 0)
    return merge(shaft, wraps, *heads, cap).turn(y=90)


def blunt(length=0.85, head="block", metal="#a8b0b8", haft="#5e3a1c", size=1.0):
    s = size
    shaft = lathe([(0.03, -0.12), (0.034, 0.0), (0.031, length)], sides=8).paint(haft, 0.05, 95)
    grip = lathe([(0.038, -0.1), (0.038, 0.08)], sides=8).paint(LEATHER, 0.05, 96)
    top = length + 0.05 * s
    if head == "block":
        parts = [
            box((0.36 * s, 0.2 * s, 0.2 * s), 0.035, metal).move(0, top, 0).paint(metal, 0.05, 97),
            box((0.05, 0.22 * s, 0.22 * s), 0.01, shift(metal, val=0.6)).move(0.11 * s, top, 0),
            box((0.05, 0.22 * s, 0.22 * s), 0.01, shift(metal, val=0.6)).move(-0.11 * s, top, 0),
        ]
    elif head == "flanged":
        parts = [
            lathe([(0.06 * s, -0.12 * s), (0.08 * s, 0.0), (0.05 * s, 0.12 * s), (0.0, 0.15 * s)], sides=8)
            .paint(metal, 0.04, 97)
            .move(0, top, 0)
        ]
        parts += [
            box((0.03, 0.22 * s, 0.12 * s), 0.01, shift(metal, val=0.8)).move(0, top, 0.07 * s).turn(y=a)
            for a in range(0, 360, 60)
        ]
    elif head == "spiked":
        ball = blob(0.12 * s, detail=1, lumpiness=0.05, seed=3).paint(metal, 0.04, 97).move(0, top + 0.04, 0)
        spikes = [
            lathe([(0.03 * s, 0.0), (0.0, 0.11 * s)], sides=5)
            .paint(shift(metal, val=1.2), 0.03, 98)
            .aim(d)
            .move(0, top + 0.04, 0)
            .move(*(np.array(d) * 0.1 * s))
            for d in (
                (1, 0, 0),
                (-1, 0, 0),
                (0, 1, 0),
                (0, 0, 1),
                (0, 0, -1),
                (0.7, 0.7, 0),
                (-0.7, 0.7, 0),
                (0, 0.7, 0.7),
                (0, 0.7, -0.7),
            )
        ]
        parts = [ball, *spikes]
    elif head == "club":
        parts = [
            lathe(
                [
                    (0.05, length * 0.4),
                    (0.08 * s, length * 0.75),
                    (0.11 * s, length + 0.05),
                    (0.07 * s, length + 0.16 * s),
                    (0.0, length + 0.18 * s),
                ],
                sides=7,
            )
            .paint(metal, 0.08, 97)
            .displaced(0.01, 4, 9)
        ]
        parts += [
            lathe([(0.02, 0.0), (0.0, 0.06)], sides=4)
            .paint("#d8ccaa", 0.03, 98 + i)
            .aim((np.cos(a), 0.3, np.sin(a)))
            .move(0.09 * s * np.cos(a), length - 0.02 + 0.05 * i, 0.09 * s * np.sin(a))
            for i, a in enumerate(np.linspace(0, 5, 6))
        ]
    else:  # totem: a carved goblin head on a short haft, lightning-painted
        parts = [box((0.24 * s, 0.26 * s, 0.22 * s), 0.04, metal).paint(metal, 0.05, 97).move(0, top, 0)]
        parts += [box((0.05, 0.04, 0.03), 0.01, "#f2e040").move(x * s, top + 0.04 * s, 0.11 * s) for x in (-0.05, 0.05)]
        parts += [box((0.16 * s, 0.03, 0.03), 0.01, "#f2e040").move(0, top - 0.06 * s, 0.11 * s)]
        parts += [
            lathe([(0.03, 0.0), (0.0, 0.12)], sides=5)
            .paint("#efe3c4", 0.03, 99)
            .turn(z=s_ * 60)
            .move(s_ * 0.12 * s, top + 0.08 * s, 0)
            for s_ in (-1, 1)
        ]
    return merge(shaft, grip, *parts).turn(y=90)


def shield(shape="round", face="#b8322a", rim="#7d8894", boss="#e6b448"):
    if shape == "kite":
        outline = [(0.0, 0.42), (0.26, 0.28), (0.24, -0.05), (0.0, -0.46), (-0.24, -0.05), (-0.26, 0.28)]
        plate = extrude(outline, 0.05, face, bevel=0.015).paint(face, 0.04, 81).turn(x=-90)
        edge = extrude([(x * 1.08, y * 1.06) for x, y in outline], 0.03, rim).turn(x=-90).move(0, -0.02, 0)
        disc = merge(plate, edge)
    elif shape == "tower":
        outline = [(-0.26, 0.44), (0.26, 0.44), (0.28, -0.36), (0.0, -0.5), (-0.28, -0.36)]
        plate = extrude(outline, 0.06, face, bevel=0.015).paint(face, 0.05, 81).turn(x=-90)
        bands = merge(*[box((0.58, 0.075, 0.05), 0.01, rim).move(0, 0.02, y) for y in (-0.25, 0.0, 0.25)])
        disc = merge(plate, bands)
    else:
        f = lathe([(0.3, 0.0), (0.29, 0.04), (0.2, 0.07), (0.0, 0.085)], sides=12).paint(face, 0.04, 81)
        r = lathe([(0.315, -0.02), (0.318, 0.03), (0.0, 0.03)], sides=12, cap_ends=False).paint(rim, 0.03, 82)
        disc = merge(f, r)
        if shape == "spiked":
            disc = merge(
                disc,
                *[
                    lathe([(0.03, 0.0), (0.0, 0.12)], sides=5)
                    .paint(rim, 0.03, 83)
                    .turn(z=-90)
                    .move(0.3, 0.02, 0)
                    .turn(y=a)
                    for a in range(0, 360, 45)
                ],
            )
    hub = blob(0.075, detail=1, lumpiness=0, squash=(1, 0.6, 1)).move(0, 0.09, 0).paint(boss, 0.03, 84)
    if shape == "spiked":
        hub = merge(hub, lathe([(0.04, 0.0), (0.0, 0.16)], sides=6).paint(boss, 0.03, 85).move(0, 0.1, 0))
    disc = merge(disc, hub)
    wr, el = np.array(P.wrist), np.array(P.elbow)
    mid = el + (wr - el) * 0.55
    out = np.array((1.0, 0.0, 0.35))
    return disc.aim(out).move(*(mid + out / np.linalg.norm(out) * 0.07)).bind(L + "Forearm")


def potion(glass="#e04050", size=1.0):
    """A round bottle with a cork, for icons: stands on y = 0."""
    s = size
    body = lathe(
        [
            (0.0, 0.0),
            (0.09 * s, 0.01),
            (0.12 * s, 0.08 * s),
            (0.11 * s, 0.17 * s),
            (0.04 * s, 0.22 * s),
            (0.035 * s, 0.3 * s),
            (0.0, 0.3 * s),
        ],
        sides=12,
    ).paint(glass, 0.03, 1)
    shine = box((0.03 * s, 0.08 * s, 0.01), 0.005, "#ffffff").move(-0.06 * s, 0.12 * s, 0.1 * s)
    cork = lathe([(0.04 * s, 0.29 * s), (0.045 * s, 0.36 * s), (0.0, 0.36 * s)], sides=8).paint("#a07040", 0.05, 2)
    return merge(body, shine, cork)


def token():
    coin = lathe([(0.16, 0.0), (0.16, 0.04), (0.0, 0.04)], sides=16).paint("#e6b448", 0.03, 3)
    mark = box((0.08, 0.012, 0.14), 0.004, "#b07020").move(0, 0.045, 0)
    return merge(coin, mark).turn(x=70)
