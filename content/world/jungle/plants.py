"""Jungle dressing: grass tufts, ferns, flowers, stones, a broad-leaved tree and a mossy rock.

Each maker takes a seed, so a variant is a parameter; all stand on y = 0 at the origin.
"""

import numpy as np

from kit.mesh import Mesh, blob, hull, lathe, loft, merge, seen_from_above, strip
from kit.palette import shift

GRASS = "#5fa83a"
GRASS_TIP = "#a6d65a"
FERN = "#3f8f3a"
BARK = "#7a5434"
BARK_DARK = "#553722"
LEAF = "#3c9a45"
LEAF_LIGHT = "#6cc04e"
STONE = "#9c9686"
MOSS = "#6f9a3c"
PETALS = ("#f2d04a", "#f07a4a", "#e85a8a", "#f4f0e6")


def tuft(seed, blades=3, height=0.42):
    """A clump of grass: thin three-sided blades leaning out from one root, tips lighter. A blade's foot
    stands in the ground, so it has no underside."""
    rng = np.random.default_rng(seed)
    parts = []
    for i in range(blades):
        a = 2 * np.pi * i / blades + rng.uniform(-0.4, 0.4)
        lean = rng.uniform(0.2, 0.55)
        h = height * rng.uniform(0.6, 1.1)
        d = np.array((np.sin(a), 0, np.cos(a)))
        base = np.array((rng.uniform(-0.04, 0.04), 0, rng.uniform(-0.04, 0.04)))
        side = np.cross(d, (0, 1, 0)) * 0.04
        tip = base + d * lean * h + (0, h, 0)
        blade = hull([base + side, base - side, base - d * 0.03, tip], GRASS)
        blade = seen_from_above(blade)
        col = shift(GRASS, hue=rng.uniform(-0.02, 0.02), val=rng.uniform(0.9, 1.15))
        blade.paint(col)
        top = blade.tris[:, :, 1] > h * 0.6  # corners high on the blade catch the light
        blade.colors[top] = blade.colors[top] * 1.35
        parts.append(blade)
    return merge(*parts)


def fern(seed, fronds=5, length=0.6):
    """Fronds arching out from the middle, each open to the sky."""
    rng = np.random.default_rng(seed)
    parts = []
    for i in range(fronds):
        a = 2 * np.pi * i / fronds + rng.uniform(-0.3, 0.3)
        d = np.array((np.sin(a), 0, np.cos(a)))
        L = length * rng.uniform(0.75, 1.1)
        ts = (0.0, 0.35, 0.7, 1.0)
        pts = [d * L * t + (0, 0.35 * L * np.sin(np.pi * t * 0.8), 0) for t in ts]
        widths = [0.02, 0.1, 0.08, 0.0]
        col = shift(FERN, hue=rng.uniform(-0.02, 0.02), val=rng.uniform(0.85, 1.1))
        parts.append(strip(pts, widths, normal=(0, 1, 0), color=col, sides=1))
    return merge(*parts)


def flower(seed, height=0.3):
    """A five-petalled star on a thin stem, its eye a small raised point, one leaf at the foot."""
    rng = np.random.default_rng(seed)
    petal = PETALS[seed % len(PETALS)]
    stem = hull([(-0.012, 0, 0), (0.012, 0, 0), (0, 0, 0.014), (0.01, height, 0)], "#4f8f34")
    a = np.radians(np.arange(10) * 36 + rng.uniform(0, 36))
    r = np.where(np.arange(10) % 2, 0.035, 0.085)
    rim = np.stack([np.sin(a) * r, height + 0.01 * np.cos(3 * a), np.cos(a) * r], axis=1)
    centre = np.array((0, height + 0.025, 0))
    head = Mesh(np.array([(centre, rim[(k + 1) % 10], rim[k]) for k in range(10)])).paint(petal)
    head = head if np.mean(head.normals()[:, 1]) > 0 else Mesh(head.tris[:, ::-1], head.colors)
    eye = hull([centre + (0.02, 0, 0), centre + (-0.01, 0, 0.018), centre + (-0.01, 0, -0.018), centre + (0, 0.02, 0)])
    leaf = strip(
        [(0, 0.04, 0), (0.06, 0.08, 0.02), (0.11, 0.07, 0.03)],
        [0.0, 0.025, 0.0],
        normal=(0, 1, 0),
        color=GRASS,
        sides=1,
    )
    return merge(seen_from_above(stem), head, seen_from_above(eye.paint("#e0a030")), leaf.turn(y=rng.uniform(0, 360)))


def stone(seed, size=0.16):
    rng = np.random.default_rng(seed)
    s = blob(size, lumpiness=0.25, seed=seed, squash=(1.2, 0.6, 1.0), points=12).turn(y=rng.uniform(0, 360))
    s = seen_from_above(s.move(0, size * 0.25, 0), buried=-0.01)  # its lower half lies in the ground
    return s.paint(shift(STONE, val=rng.uniform(0.85, 1.1)), 0.05, seed)


def rock(seed=1, size=1.1):
    body = (
        blob(size, detail=2, lumpiness=0.12, seed=seed, squash=(1.3, 0.85, 1.0))
        .displaced(0.12, 0.5, seed)
        .move(0, size * 0.55, 0)
    )
    body = body.paint(STONE, 0.07, seed)
    n = body.normals()
    moss = n[:, 1] > 0.45  # moss grows on the faces that look up
    body.colors[moss] = body.colors[moss] * 0.35 + np.array(shift_lin(MOSS)) * 0.65
    return body


def shift_lin(color):
    from kit.palette import rgb

    return rgb(color)


def tree(seed=2, height=4.2, far=False):
    """A broad-leaved tree: a leaning trunk on splayed roots under a crown of lumps, big leaves hanging out of it.
    The `far` one, for rows that stand behind others, keeps the crown and trunk but drops what the front row
    hides (roots, hanging leaves) and rounds its lumps more coarsely."""
    rng = np.random.default_rng(seed)
    trunk = loft(
        [
            ((0, 0, 0), 0.42, 0.4),
            ((0, 0.35, 0), 0.27, 0.26),
            ((0.05, 1.8, 0), 0.2, 0.2),
            ((0.15, height * 0.8, 0.05), 0.14, 0.14),
        ],
        sides=4 if far else 6,
        cap_ends=False,  # the foot stands in the ground, the top in the crown
    ).displaced(0.03, 0.4, seed)
    trunk = trunk.paint(BARK, 0.08, seed)
    roots = merge(
        *[
            loft(
                [
                    ((0, 0.25, 0), 0.1, 0.08),
                    ((0.35, 0.08, 0), 0.07, 0.05),
                    ((0.65, -0.02, 0), 0.03, 0.03),
                ],
                sides=4,
                cap_ends=False,
            )
            .paint(BARK_DARK, 0.08, seed + i)
            .turn(y=i * 120 + rng.uniform(-15, 15))
            for i in range(3)
        ]
    )
    lump = 10 if far else 12  # corners a crown lump is rounded with
    lumps = 3 if far else 5
    crown = []
    for i in range(lumps):
        a = i * 360 / lumps + rng.uniform(-20, 20)
        r = rng.uniform(0.6, 1.0)
        c = (
            np.sin(np.radians(a)) * r,
            height * rng.uniform(0.78, 0.95),
            np.cos(np.radians(a)) * r,
        )
        col = LEAF if i % 2 else LEAF_LIGHT
        crown.append(
            blob(
                rng.uniform(0.75, 1.0),
                lumpiness=0.18,
                seed=seed + i,
                squash=(1.2, 0.7, 1.2),
                points=lump,
            )
            .move(*c)
            .paint(col, 0.08, seed + i)
        )
    crown.append(
        blob(1.0, lumpiness=0.15, seed=seed + 9, squash=(1.1, 0.8, 1.1), points=lump + 4)
        .move(0.1, height * 1.02, 0)
        .paint(LEAF_LIGHT, 0.08, seed)
    )
    leaves = []
    for i in range(6):  # broad drooping leaves hanging out of the crown
        a = np.radians(i * 60 + rng.uniform(-10, 10))
        d = np.array((np.sin(a), 0, np.cos(a)))
        base = d * 1.2 + (0, height * 0.8, 0)
        pts = [base, base + d * 0.5 + (0, 0.05, 0), base + d * 0.9 + (0, -0.35, 0)]
        leaves.append(strip(pts, [0.05, 0.25, 0.0], normal=(0, 1, 0), color=shift(LEAF, val=0.9)))
    if far:
        return seen_from_above(merge(trunk, *crown))
    return seen_from_above(merge(trunk, roots, *crown, *leaves))


def bush(seed, size=0.5):
    rng = np.random.default_rng(seed)
    return merge(
        *[
            blob(
                size * rng.uniform(0.5, 0.8),
                lumpiness=0.2,
                seed=seed + i,
                squash=(1.1, 0.8, 1.1),
                points=14,
            )
            .move(rng.uniform(-0.3, 0.3) * size, size * 0.4, rng.uniform(-0.3, 0.3) * size)
            .paint(shift(LEAF, val=rng.uniform(0.8, 1.1)), 0.08, seed + i)
            for i in range(3)
        ]
    )


def mushroom(seed, size=0.14):
    """A toadstool or two: a pale stem and a spotted cap."""
    rng = np.random.default_rng(seed)
    cap_col = ("#d8432e", "#e07a2a", "#c9a26a")[seed % 3]
    parts = []
    for i in range(1 + seed % 2):
        s = size * rng.uniform(0.7, 1.1) * (0.7 if i else 1)
        # The stem's ends hide in the ground and under the cap, so neither is closed.
        stem = lathe([(0.25 * s, 0), (0.18 * s, 1.0 * s)], sides=5, cap_ends=False).paint("#efe4cc", 0.03, seed)
        cap = lathe([(0.2 * s, 0.95 * s), (0.7 * s, 1.05 * s), (0.5 * s, 1.35 * s), (0.0, 1.5 * s)], sides=6)
        cap = seen_from_above(cap.paint(cap_col, 0.05, seed + i))
        spots = merge(*[_spot(s, a) for a in rng.uniform(0, 2 * np.pi, 3)])
        parts.append(merge(stem, cap, spots).move(i * 0.12, 0, i * 0.05))
    return merge(*parts)


def _spot(s, a):
    """A pale fleck lying on a toadstool's cap of size `s`, at angle `a` round it."""
    d, side = np.array((np.sin(a), 0, np.cos(a))), np.array((np.cos(a), 0, -np.sin(a)))
    c = d * 0.46 * s + (0, 1.3 * s, 0)
    corners = [c + d * 0.09 * s + (0, -0.03 * s, 0), c + side * 0.08 * s, c - side * 0.08 * s + (0, 0.03 * s, 0)]
    tri = Mesh(np.array([corners]) + (0, 0.012 * s, 0))
    return (tri if tri.normals()[0, 1] > 0 else Mesh(tri.tris[:, ::-1])).paint("#fbf3e0")


def broadleaf(seed, size=0.9):
    """A jungle plant of a few big drooping leaves, each a fat ribbon with a lighter midrib."""
    rng = np.random.default_rng(seed)
    parts = []
    for i in range(5):
        a = 2 * np.pi * i / 5 + rng.uniform(-0.3, 0.3)
        d = np.array((np.sin(a), 0, np.cos(a)))
        L = size * rng.uniform(0.8, 1.1)
        pts = [d * 0.05, d * L * 0.5 + (0, 0.48 * L, 0), d * L + (0, 0.15 * L, 0)]
        col = shift(LEAF, hue=rng.uniform(-0.03, 0.02), val=rng.uniform(0.8, 1.05))
        parts.append(strip(pts, [0.02, 0.17 * L, 0.0], normal=(0, 1, 0), color=col))
        rib = strip(pts[:2], [0.012, 0.0], normal=(0, 1, 0), color=LEAF_LIGHT, sides=1)
        parts.append(rib.move(0, 0.004, 0))
    return merge(*parts)


def puddle(seed, size=0.6):
    """A muddy rim round still water, both lying flat and seen only from above."""
    rng = np.random.default_rng(seed)
    rim = blob(size, lumpiness=0.2, seed=seed, squash=(1.2, 0.02, 0.9), points=20).paint("#6f5a3a", 0.03, seed)
    water = blob(size * 0.85, lumpiness=0.15, seed=seed + 1, squash=(1.2, 0.02, 0.9), points=20).paint("#5d8fa8", 0.03)
    puddle = merge(rim.move(0, 0.005, 0), water.move(0, 0.012, 0)).turn(y=rng.uniform(0, 360))
    return Mesh(*(a[puddle.normals()[:, 1] > 0] for a in (puddle.tris, puddle.colors)))
