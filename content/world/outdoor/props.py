"""Dressing of the outdoor places beyond the first jungle: swamp reeds, lily pads, dead trees and
boardwalks; giant fungi, bubbling pools and bones of the poisonous swamp; broken columns, carved
heads, braziers and slate of the giants' heights; and the landmarks that give each map its face.
Each stands on y = 0 at its origin, facing +z."""

import numpy as np

from kit.mesh import Mesh, blob, box, hull, lathe, loft, merge, quad, seen_from_above, strip
from kit.palette import rgb, shift

BONE = "#efe6c8"
WOOD = "#7a5230"
WOOD_DARK = "#4f3420"
ROPE = "#c8a86a"


def tinted(mesh, colour, amount=0.5):
    """The mesh's colours pulled toward another, for plants that grow in other places."""
    out = mesh.copy()
    out.colors = (
        out.colors * (1 - amount) + np.array(rgb(colour)) * amount * out.colors.mean(axis=2, keepdims=True) / 0.25
    )
    out.colors = np.clip(out.colors, 0, 1)
    return out


def reeds(seed, height=1.1, colour="#8a9a3a"):
    rng = np.random.default_rng(seed)
    parts = []
    for i in range(4):
        a = rng.uniform(0, 2 * np.pi)
        base = np.array((np.cos(a), 0, np.sin(a))) * rng.uniform(0, 0.18)
        h = height * rng.uniform(0.6, 1.1)
        lean = np.array((rng.uniform(-0.2, 0.2), 0, rng.uniform(-0.2, 0.2)))
        pts = [base, base + lean * 0.4 + (0, h * 0.5, 0), base + lean + (0, h, 0)]
        parts.append(strip(pts, [0.045, 0.04, 0.0], normal=(1, 0, 0.3), color=shift(colour, val=rng.uniform(0.8, 1.1))))
        if i % 3 == 0:  # a cattail head
            parts.append(
                lathe([(0.025, 0), (0.03, 0.14), (0.0, 0.17)], sides=3)
                .paint("#6a4026", 0.05, seed + i)
                .move(*(base + lean * 0.8 + (0, h * 0.8, 0)))
            )
    return merge(*parts)


def lily(seed, size=0.35):
    """Pads floating on the water, each a flat disc with a notch cut to its middle; now and then a flower."""
    rng = np.random.default_rng(seed)
    pads = []
    for i in range(1 + seed % 3):
        r = size * rng.uniform(0.6, 1.0)
        a = np.radians(rng.uniform(0, 360) + np.linspace(20, 340, 8))  # the notch is the gap between the ends
        rim = np.stack([np.sin(a) * r, np.full(8, 0.015), np.cos(a) * r], axis=1)
        fan = np.array([((0, 0.02, 0), rim[k + 1], rim[k]) for k in range(7)])
        fan = fan if np.cross(fan[0, 1] - fan[0, 0], fan[0, 2] - fan[0, 0])[1] > 0 else fan[:, ::-1]
        pad = Mesh(fan).paint(shift("#4f8f3a", val=rng.uniform(0.85, 1.1)), 0.05, seed + i)
        pads.append(pad.move(rng.uniform(-0.4, 0.4), 0.01, rng.uniform(-0.4, 0.4)))
    if seed % 2:
        pads.append(
            blob(0.07, lumpiness=0.1, squash=(1, 0.7, 1), points=8).paint("#f2b0d0", 0.05, seed).move(0, 0.05, 0)
        )
    return merge(*pads)


def dead_tree(seed, height=3.6, bark="#5a4a3a", far=False):
    """A bare, crooked tree with a few reaching branches; the `far` one, for rows behind others, is lofted with
    fewer sides and stands without its roots."""
    rng = np.random.default_rng(seed)
    rings, pos = [], np.zeros(3)
    for i, u in enumerate(np.linspace(0, 1, 5)):
        pos = pos + np.array((rng.uniform(-0.15, 0.15), height / 4 if i else 0, rng.uniform(-0.15, 0.15)))
        r = 0.28 * (1 - u) + 0.05
        rings.append((tuple(pos), r, r))
    parts = [loft(rings, sides=4 if far else 5, cap_ends=False).paint(bark, 0.08, seed)]
    for k in range(4):
        start = np.array(rings[2 + k % 3][0])
        a = rng.uniform(0, 2 * np.pi)
        d = np.array((np.cos(a), rng.uniform(0.3, 0.8), np.sin(a)))
        L = rng.uniform(0.8, 1.5)
        parts.append(
            loft(
                [
                    (tuple(start), 0.09, 0.09),
                    (tuple(start + d * L * 0.6), 0.05, 0.05),
                    (tuple(start + d * L + (0, 0.2, 0)), 0.01, 0.01),
                ],
                sides=3 if far else 4,
                cap_ends=False,
            ).paint(bark, 0.08, seed + k)
        )
    roots = [
        loft([((0, 0.3, 0), 0.12, 0.12), ((np.cos(a) * 0.6, 0.0, np.sin(a) * 0.6), 0.05, 0.05)], sides=4).paint(
            bark, 0.08, seed
        )
        for a in np.linspace(0, 6, 4)
    ]
    return merge(*parts) if far else merge(*parts, *roots)


def drowned_tree(seed=9, height=3.6, bark="#7a6a58", moss="#a8b870"):
    """The grove's old giant, long dead: a trunk as broad as a hut's door on flaring roots, a dark hollow
    toward the path, shelves of fungus up its side and grey-green moss hanging from its crooked limbs."""
    rng = np.random.default_rng(seed)
    radii = ((0.0, 0.74), (0.5, 0.58), (1.4, 0.47), (2.2, 0.4), (3.0, 0.3), (height, 0.2))
    lean = np.array((0.18, 0.0, -0.1))
    rings = [(tuple(lean * (y / height) ** 2 + (0, y, 0)), r, r * 0.92) for y, r in radii]
    parts = [loft(rings, sides=8, cap_ends=False).paint(bark, 0.08, seed).displaced(0.04, 3, seed)]
    for i, a in enumerate(np.linspace(0, 2 * np.pi, 6, endpoint=False) + 0.4):
        out = np.array((np.cos(a), 0.0, np.sin(a)))
        parts.append(
            loft(
                [(tuple(out * 0.3 + (0, 1.0, 0)), 0.2, 0.16), (tuple(out * 0.8 + (0, 0.25, 0)), 0.12, 0.1)]
                + [(tuple(out * 1.1 + (0, -0.06, 0)), 0.05, 0.05)],
                sides=4,
                cap_ends=False,
            ).paint(shift(bark, val=0.9), 0.08, seed + i)
        )
    hangs = []
    for k, a in enumerate(np.radians((30, 150, 250, 330))):
        start = lean * ((2.3 + 0.3 * k) / height) ** 2 + (0, 2.3 + 0.3 * k, 0)
        out = np.array((np.cos(a), 0.0, np.sin(a)))
        elbow = start + out * 1.0 + (0, 0.55, 0)
        tip = start + out * 2.1 + (0, 0.3, 0)
        parts.append(
            loft([(tuple(start), 0.15, 0.15), (tuple(elbow), 0.09, 0.09), (tuple(tip), 0.02, 0.02)], sides=4).paint(
                bark, 0.08, seed + 10 + k
            )
        )
        hangs += [elbow + (tip - elbow) * t for t in (0.2, 0.6, 0.9)]
    for j, top in enumerate(hangs):  # moss in beards under the limbs
        drop = rng.uniform(0.6, 1.0)
        pts = [top, top + (0.03, -drop * 0.5, 0.02), top + (-0.02, -drop, 0.0)]
        parts.append(strip(pts, [0.07, 0.05, 0.0], normal=(0.3, 0, 1), color=shift(moss, val=rng.uniform(0.8, 1.1))))
    parts.append(
        blob(0.24, detail=1, lumpiness=0.1, seed=seed, squash=(1.0, 1.5, 0.4))
        .paint("#1e160e", 0.04, seed)
        .move(0.02, 1.05, 0.47)
    )
    for i, (y, a) in enumerate(((1.6, 0.6), (2.1, -0.5), (2.7, 0.9))):
        r = np.interp(y, [h for h, _ in radii], [w for _, w in radii])
        parts.append(
            blob(0.2, detail=1, lumpiness=0.05, seed=seed + i, squash=(1.0, 0.25, 0.7))
            .paint(shift("#d8903a", val=1.0 - 0.1 * i), 0.05, seed + 20 + i)
            .move(np.sin(a) * r, y, np.cos(a) * r)
        )
    return merge(*parts)


def boardwalk(length=6.0, width=1.6):
    """Planks on posts, along z, a hand's breadth above the water."""
    parts = []
    for i, z in enumerate(np.arange(-length / 2, length / 2, 0.34)):
        c = shift(WOOD, val=0.85 + 0.2 * ((i * 7) % 5) / 5)
        parts.append(
            box((width * (0.95 + 0.05 * np.sin(i)), 0.06, 0.3), 0.015, c).move(0, 0.12, z).turn(y=2 * np.sin(i * 1.7))
        )
    for z in np.arange(-length / 2, length / 2 + 0.1, 1.5):
        for s in (-1, 1):
            parts.append(
                lathe([(0.07, -0.4), (0.06, 0.35)], sides=6).paint(WOOD_DARK, 0.05, 3).move(s * width / 2, 0, z)
            )
    return merge(*parts)


def fungus(seed, height=2.6, cap="#9a4ac8", spots="#c8ff60", coarse=False, small=False):
    """A giant toadstool of the poisonous swamp: a pale stalk, a broad cap, glowing spots. The `coarse` one, for
    small ones on the floor and tall ones behind others, is turned with fewer sides and flat spots; a `small` one
    on the floor, whose gills the camera never sees under its cap, with fewer still and no gills."""
    rng = np.random.default_rng(seed)
    h = height * rng.uniform(0.8, 1.1)
    r = h * 0.55
    if coarse:
        stalk = lathe([(0.35, 0), (0.22, h * 0.3), (0.25, h)], sides=5 if small else 6, cap_ends=False)
        profile = [(0.2, h * 0.95), (r, h * 0.92), (r * 0.8, h * 1.13), (0.0, h * 1.28)]
        sides = 7 if small else 9
    else:
        stalk = lathe([(0.35, 0), (0.22, h * 0.3), (0.2, h * 0.8), (0.25, h)], sides=9)
        profile = [(0.2, h * 0.95), (r, h * 0.92), (r * 0.92, h * 1.05), (r * 0.5, h * 1.22), (0.0, h * 1.28)]
        sides = 11
    stalk = stalk.paint("#e0d0c0", 0.05, seed)
    cap_m = lathe(profile, sides=sides, cap_ends=not coarse).paint(shift(cap, val=rng.uniform(0.85, 1.1)), 0.06, seed)
    gills = lathe([(r * 0.95, h * 0.915), (0.2, h * 0.9)], sides=sides, cap_ends=False).paint(
        shift(cap, val=0.5), 0.04, seed
    )
    if coarse:
        dots = merge(*[_fleck(r * 0.6, h * 1.17, 0.1 * h, a, spots) for a in rng.uniform(0, 2 * np.pi, 3)])
    else:  # flecks lying on the cap, which the camera sees from above as it would raised spots
        dots = merge(
            *[_fleck(r * 0.7, h * 1.15 + 0.02, 0.14 * h / 2.6, a, spots) for a in rng.uniform(0, 2 * np.pi, 6)]
        )
    return merge(stalk, cap_m, dots) if small else merge(stalk, cap_m, gills, dots)


def _fleck(out, y, size, a, colour):
    """One triangle lying face up `out` from the middle at angle `a` and height `y`: a spot on a cap."""
    d, side = np.array((np.sin(a), 0, np.cos(a))), np.array((np.cos(a), 0, -np.sin(a)))
    c = d * out + (0, y, 0)
    tri = np.array([[c + d * size, c + side * size * 0.8 + (0, size * 0.3, 0), c - side * size * 0.8]])
    n = np.cross(tri[0, 1] - tri[0, 0], tri[0, 2] - tri[0, 0])
    return Mesh(tri if n[1] > 0 else tri[:, ::-1]).paint(colour)


def bones(seed, size=1.0):
    rng = np.random.default_rng(seed)
    parts = []
    for i in range(3):
        L = size * rng.uniform(0.3, 0.6)
        b = merge(
            lathe([(0.03, -L / 2), (0.03, L / 2)], sides=4, cap_ends=False).paint(BONE, 0.04, seed + i),
            blob(0.05, lumpiness=0, points=6).paint(BONE, 0.04, seed).move(0, L / 2, 0),
            blob(0.05, lumpiness=0, points=6).paint(BONE, 0.04, seed).move(0, -L / 2, 0),
        )
        parts.append(b.turn(z=90, y=rng.uniform(0, 180)).move(rng.uniform(-0.2, 0.2), 0.04, rng.uniform(-0.2, 0.2)))
    if seed % 2:
        parts.append(
            blob(0.14 * size, lumpiness=0.05, squash=(1, 0.85, 1.15), points=12)
            .paint(BONE, 0.03, seed)
            .move(0.1, 0.1, 0)
        )
    return merge(*parts)


def ribcage(size=2.2):
    """The ribs of some great beast arching out of the mud round its sunken spine, the skull at
    one end: a landmark of the poisonous swamp."""
    top = size * 1.5
    parts = [
        loft(
            [
                ((0, top * 0.8, -size * 1.3), 0.14, 0.14),
                ((0, top, 0), 0.18, 0.18),
                ((0, top * 0.85, size * 1.3), 0.13, 0.13),
            ],
            sides=7,
        ).paint(BONE, 0.04, 1)
    ]
    for i, z in enumerate(np.linspace(-size, size, 7)):
        r = size * (1.05 - 0.25 * abs(z) / size)
        h = top * (1 - 0.12 * abs(z) / size)
        for s in (-1, 1):
            rings = [
                ((s * r * np.sin(a), h * np.cos(a), z), 0.09 - 0.01 * j, 0.09 - 0.01 * j)
                for j, a in enumerate(np.linspace(0.05, 1.75, 7))
            ]
            parts.append(loft(rings, sides=5).paint(shift(BONE, val=0.9 + 0.03 * i), 0.04, 10 + i))
    skull = merge(
        blob(0.9, detail=2, lumpiness=0.08, seed=3, squash=(0.9, 0.7, 1.4)).paint(BONE, 0.04, 20),
        *[blob(0.22, detail=1, lumpiness=0).paint("#201818", 0.0, 21).move(s * 0.35, 0.2, 0.9) for s in (-1, 1)],
        *[
            lathe([(0.1, 0), (0.0, 0.7)], sides=5).paint(BONE, 0.04, 22).turn(x=70, z=s * 30).move(s * 0.5, 0.1, 1.1)
            for s in (-1, 1)
        ],
    )
    return merge(*parts, skull.move(0, 0.5, size * 1.9))


def pool(seed, size=1.2, liquid="#7ac83a"):
    """A bubbling pool in a flat ring of mud, for looks only (the clouds above it do the harm). The
    rim and the surface are flat discs, the surface a finger's breadth above the rim."""
    rng = np.random.default_rng(seed)
    rim = blob(size, detail=1, lumpiness=0.0, seed=seed, squash=(1.2, 0.015, 1.0)).paint("#3a2a30", 0.05, seed)
    surface = blob(size * 0.85, detail=1, lumpiness=0.0, seed=seed + 1, squash=(1.2, 0.015, 1.0))
    surface = surface.paint(liquid, 0.06, seed)
    bubbles = [
        blob(rng.uniform(0.06, 0.14), detail=1, lumpiness=0, squash=(1, 0.7, 1))
        .paint(shift(liquid, val=1.3), 0.03, seed)
        .move(rng.uniform(-0.6, 0.6) * size, 0.05, rng.uniform(-0.5, 0.5) * size)
        for _ in range(7)
    ]
    return merge(rim, surface.move(0, 0.03, 0), *bubbles)


def mud(seed, size=1.6, colour="#6a5236"):
    """A flat patch of wet mud with a few shining puddles on it; only their tops, since they lie on the floor."""
    rng = np.random.default_rng(seed)
    base = blob(size, detail=2, lumpiness=0.0, seed=seed, squash=(1.3, 0.012, 1.0)).paint(colour, 0.06, seed)
    sheen = [
        blob(rng.uniform(0.15, 0.3) * size, detail=1, lumpiness=0.0, squash=(1.3, 0.01, 1))
        .paint(shift(colour, val=1.35), 0.04, seed)
        .move(rng.uniform(-0.6, 0.6) * size, 0.015, rng.uniform(-0.5, 0.5) * size)
        for _ in range(4)
    ]
    return seen_from_above(merge(base, *sheen))


def column(seed, height=3.0, broken=True, stone="#8a8a90"):
    """A fluted column of the heights, often broken off, on a square plinth."""
    rng = np.random.default_rng(seed)
    h = height * (rng.uniform(0.35, 0.8) if broken else 1.0)
    plinth = (
        box((0.9, 0.3, 0.9), 0.04, shift(stone, val=0.85)).paint(shift(stone, val=0.85), 0.05, seed).move(0, 0.15, 0)
    )
    shaft = lathe([(0.34, 0.3), (0.31, h * 0.5), (0.29, h)], sides=10).paint(stone, 0.06, seed).displaced(0.02, 3, seed)
    parts = [plinth, shaft]
    if broken:
        parts.append(
            blob(0.3, detail=1, lumpiness=0.3, seed=seed, squash=(1.1, 0.4, 1)).paint(stone, 0.06, seed).move(0, h, 0)
        )
        parts.append(
            lathe([(0.3, 0.0), (0.3, 0.5)], sides=10)
            .paint(stone, 0.06, seed + 1)
            .turn(z=85)
            .move(0.9, 0.3, rng.uniform(-0.4, 0.4))
        )
    else:
        parts.append(box((0.85, 0.25, 0.85), 0.03, shift(stone, val=1.1)).move(0, h + 0.12, 0))
    return merge(*parts)


def carved_head(size=2.6, stone="#7a7a84", rust="#a0522d"):
    """A huge stone head of a giant king, half sunk in the ground, with a rusted crown."""
    s = size
    head = (
        blob(s * 0.6, detail=2, lumpiness=0.08, seed=5, squash=(0.95, 1.1, 0.9))
        .paint(stone, 0.05, 5)
        .move(0, s * 0.5, 0)
    )
    brow = box((s * 1.0, s * 0.16, s * 0.3), 0.05, shift(stone, val=0.8)).move(0, s * 0.72, s * 0.42)
    nose = hull(
        [
            (-0.12 * s, 0.45 * s, 0.5 * s),
            (0.12 * s, 0.45 * s, 0.5 * s),
            (0, 0.68 * s, 0.52 * s),
            (0, 0.45 * s, 0.68 * s),
        ]
    ).paint(shift(stone, val=0.9), 0.04, 6)
    eyes = [box((0.2 * s, 0.1 * s, 0.06 * s), 0.02, "#1a1418").move(x * s, 0.62 * s, 0.5 * s) for x in (-0.22, 0.22)]
    beard = [
        loft(
            [((x * s, 0.35 * s, 0.45 * s), 0.1 * s, 0.08 * s), ((x * s * 1.1, 0.0, 0.5 * s), 0.06 * s, 0.05 * s)],
            sides=6,
        ).paint(shift(stone, val=0.75), 0.05, 7)
        for x in np.linspace(-0.35, 0.35, 6)
    ]
    crown = lathe([(0.55 * s, 0.9 * s), (0.58 * s, 1.05 * s), (0.0, 1.05 * s)], sides=12, cap_ends=False).paint(
        rust, 0.06, 8
    )
    points = [
        lathe([(0.08 * s, 0), (0.0, 0.25 * s)], sides=4)
        .paint(rust, 0.06, 9)
        .move(0.55 * s * np.sin(a), 1.02 * s, 0.55 * s * np.cos(a))
        for a in np.linspace(0, 2 * np.pi, 8, endpoint=False)
    ]
    moss = (
        blob(s * 0.5, detail=1, lumpiness=0.3, seed=9, squash=(1.4, 0.15, 1.2))
        .paint("#5a6a3a", 0.06, 10)
        .move(0, 0.02, 0)
    )
    return merge(head, brow, nose, *eyes, *beard, crown, *points, moss)


def brazier(height=1.2, metal="#5a4a40"):
    """A tripod brazier with coals: the heights' lanterns."""
    bowl = lathe([(0.1, height - 0.25), (0.4, height - 0.05), (0.42, height), (0.0, height - 0.1)], sides=10).paint(
        metal, 0.05, 1
    )
    legs = [
        loft(
            [
                ((0.3 * np.sin(a), height - 0.2, 0.3 * np.cos(a)), 0.04, 0.04),
                ((0.5 * np.sin(a), 0.0, 0.5 * np.cos(a)), 0.035, 0.035),
            ],
            sides=5,
        ).paint(metal, 0.05, 2)
        for a in (0, 2.1, 4.2)
    ]
    coals = (
        blob(0.34, detail=1, lumpiness=0.3, seed=3, squash=(1, 0.35, 1))
        .paint("#ff7a20", 0.15, 3)
        .move(0, height - 0.04, 0)
    )
    flame = lathe([(0.22, height), (0.14, height + 0.3), (0.0, height + 0.6)], sides=6).paint("#ffc040", 0.1, 4)
    return merge(bowl, *legs, coals, flame)


def slate(seed, size=1.0, stone="#6a6a74"):
    """Three flat stones lying together; small ones are rounded with fewer corners, pebbles with fewer still."""
    rng = np.random.default_rng(seed)
    parts = []
    corners = 7 if size < 0.3 else 10 if size < 0.5 else 20
    spread = 1.12 if corners == 7 else 1.0  # so few corners stand inside less of the sphere: as wide as before
    for i in range(3):
        r = size * rng.uniform(0.35, 0.7)
        parts.append(
            blob(r * spread, lumpiness=0.3, seed=seed + i, squash=(1.2, rng.uniform(0.4, 0.9), 1.0), points=corners)
            .paint(shift(stone, val=rng.uniform(0.8, 1.1)), 0.06, seed + i)
            .move(rng.uniform(-0.4, 0.4) * size, r * 0.3, rng.uniform(-0.4, 0.4) * size)
        )
    return merge(*parts)


def rubble(seed, stone="#8a8a90"):
    """A fluted drum of a fallen column, lying half sunk on its side, and a chip knocked off it."""
    rng = np.random.default_rng(seed)
    r = rng.uniform(0.16, 0.21)  # no higher than a boot: the hero walks through it as through the stones
    drum = lathe([(r, 0.0), (r * 0.97, 0.36)], sides=8).paint(shift(stone, val=rng.uniform(0.85, 1.0)), 0.06, seed)
    drum = drum.displaced(0.01, 4, seed).move(0, -0.18, 0).turn(z=88, y=rng.uniform(0, 180)).move(0, r * 0.5, 0)
    chip = blob(0.08, detail=1, lumpiness=0.3, seed=seed, squash=(1.2, 0.6, 1.0), points=7)
    chip = chip.paint(shift(stone, val=0.9), 0.06, seed + 1).move(rng.uniform(0.3, 0.4), 0.03, rng.uniform(-0.2, 0.2))
    return merge(drum, chip)


def flagstones(seed, stone="#7a7a84"):
    """Three or four slabs of the giants' old paving, cracked apart and sunk nearly level with the ground."""
    rng = np.random.default_rng(seed)
    slabs = []
    for i in range(3 + seed % 2):
        w, d = rng.uniform(0.45, 0.8), rng.uniform(0.35, 0.6)
        top = rng.uniform(0.03, 0.06)
        corners = [
            (sx * w / 2 * rng.uniform(0.85, 1.0), y, sz * d / 2)
            for sx in (-1, 1)
            for sz in (-1, 1)
            for y in (-0.04, top)
        ]
        slab = hull(corners).paint(shift(stone, val=rng.uniform(0.8, 1.05)), 0.05, seed + i)
        slabs.append(
            slab.turn(y=rng.uniform(-20, 20)).move(rng.uniform(-0.5, 0.5), 0, 0.55 * (i - 1.2) + rng.uniform(-0.1, 0.1))
        )
    return merge(*slabs)


def crag(seed, width=3.0, height=4.0, stone="#6a6a74", top="#5a6a3a", far=False):
    """A tall stack of rock for the heights' cliffs, capped with a little turf; the `far` one, for rows behind
    others, is rounded with fewer corners."""
    rng = np.random.default_rng(seed)
    parts = []
    for k in range(3):
        r = width * (0.5 - 0.1 * k)
        shape = dict(points=28) if far else dict(points=56)
        b = blob(r, lumpiness=0.25, seed=seed + k, squash=(1.1, height / width * 0.75, 1.0), **shape).displaced(
            0.15, 0.6, seed + k
        )
        b = b.paint(shift(stone, val=rng.uniform(0.8, 1.05)), 0.07, seed + k)
        up = b.normals()[:, 1] > 0.6
        b.colors[up] = b.colors[up] * 0.3 + np.array(rgb(top)) * 0.7
        parts.append(b.move(rng.uniform(-0.3, 0.3) * width * 0.3, height * (0.22 + 0.28 * k), rng.uniform(-0.3, 0.3)))
    return merge(*parts)


def hut(seed, size=1.0, thatch="#c8a050", wall="#8a6a40"):
    """A goblin hut: a round wall of sticks under a shaggy cone of thatch, a skull over the door."""
    s = size
    walls = lathe([(1.0 * s, 0), (0.95 * s, 1.0 * s), (0.0, 1.0 * s)], sides=9, cap_ends=False).paint(wall, 0.08, seed)
    roof = (
        lathe([(1.35 * s, 0.85 * s), (0.9 * s, 1.4 * s), (0.2 * s, 2.1 * s), (0.0, 2.3 * s)], sides=9)
        .paint(thatch, 0.1, seed)
        .displaced(0.04, 3, seed)
    )
    door = box((0.55 * s, 0.8 * s, 0.1), 0.02, "#2a1a10").move(0, 0.4 * s, 0.97 * s)
    skull = blob(0.12 * s, detail=1, lumpiness=0.05).paint(BONE, 0.03, seed).move(0, 1.0 * s, 1.02 * s)
    return merge(walls, roof, door, skull)


def rope_bridge(length=8.0, width=1.8):
    """Planks slung between posts over a ravine, the ropes sagging: seen from above, a way across."""
    parts = []
    for i, z in enumerate(np.arange(-length / 2, length / 2, 0.36)):
        sag = -0.35 * (1 - (2 * z / length) ** 2)
        parts.append(box((width, 0.06, 0.28), 0.015, shift(WOOD, val=0.85 + 0.15 * (i % 3) / 2)).move(0, 0.2 + sag, z))
    for s in (-1, 1):
        pts = [
            (s * width / 2, 0.95 - 0.35 * (1 - (2 * z / length) ** 2), z)
            for z in np.linspace(-length / 2, length / 2, 9)
        ]
        parts.append(loft([(p, 0.03, 0.03) for p in pts], sides=4).paint(ROPE, 0.04, 5))
        for z in (-length / 2, length / 2):
            parts.append(lathe([(0.1, -0.5), (0.08, 1.2)], sides=6).paint(WOOD_DARK, 0.05, 6).move(s * width / 2, 0, z))
    return merge(*parts)


def waterfall(height=5.0, width=3.0, water="#7ac0e0"):
    """Strands of falling water, light and dark in turn, bowing out a little from the rock face,
    into a foam of white blobs at the foot."""
    strands = []
    n = 6
    for i in range(n):
        x = -width / 2 + width * (i + 0.5) / n
        rings = []
        for u in np.linspace(0, 1, 5):
            y = height * (1 - u)
            z = 0.35 * np.sin(np.pi * u) + 0.1 * u
            rings.append((x, y, z))
        colour = shift(water, val=1.15 if i % 2 else 0.95)
        strip_ = strip(rings, [width / n * 0.55] * 5, normal=(0, 0, 1), color=colour)
        back = strip_.copy()
        back.tris = back.tris[:, ::-1]
        strands += [strip_, back]
    foam = merge(
        *[
            blob(0.45, detail=1, lumpiness=0.2, seed=i, squash=(1, 0.4, 1))
            .paint("#f0f8ff", 0.05, i)
            .move(-width / 2 + i * width / 4, 0.1, 0.5)
            for i in range(5)
        ]
    )
    return merge(*strands, foam)


def shrine(size=1.0, stone="#8a9a8a", moss="#5f8f36"):
    """A mossy ruined shrine: four pillars, a cracked roof slab and an idol in the middle."""
    s = size
    base = box((3.2 * s, 0.35 * s, 3.2 * s), 0.05, stone).paint(stone, 0.06, 1).move(0, 0.17 * s, 0)
    pillars = [
        lathe([(0.22 * s, 0.3 * s), (0.2 * s, 2.4 * s)], sides=7).paint(stone, 0.06, 2 + i).move(x * s, 0, z * s)
        for i, (x, z) in enumerate(((-1.3, -1.3), (1.3, -1.3), (-1.3, 1.3), (1.3, 1.3)))
    ]
    roof = (
        box((3.4 * s, 0.3 * s, 3.4 * s), 0.05, shift(stone, val=0.9))
        .paint(shift(stone, val=0.9), 0.06, 7)
        .turn(z=4)
        .move(0, 2.55 * s, 0)
    )
    idol = merge(
        lathe([(0.4 * s, 0.3 * s), (0.35 * s, 1.0 * s), (0.3 * s, 1.1 * s), (0.0, 1.15 * s)], sides=8).paint(
            "#c8a040", 0.06, 8
        ),
        blob(0.3 * s, detail=1, lumpiness=0.05).paint("#c8a040", 0.05, 9).move(0, 1.35 * s, 0),
        *[box((0.08 * s, 0.06 * s, 0.04 * s), 0.01, "#40e0c0").move(x * s, 1.4 * s, 0.28 * s) for x in (-0.1, 0.1)],
    )
    growth = [
        blob(0.5 * s, detail=1, lumpiness=0.3, seed=4 + i, squash=(1.3, 0.3, 1.1))
        .paint(moss, 0.08, 10 + i)
        .move(x * s, 2.72 * s, z * s)
        for i, (x, z) in enumerate(((-1.1, -0.9), (0.9, 1.0), (1.2, -1.2)))
    ]
    vines = [
        loft(
            [((x * s, 2.5 * s, z * s), 0.05, 0.05), ((x * s * 1.05, 1.4 * s, z * s * 1.05), 0.03, 0.03)], sides=4
        ).paint(moss, 0.06, 20 + i)
        for i, (x, z) in enumerate(((-1.45, 1.3), (1.45, -1.3), (1.3, 1.45)))
    ]
    return merge(base, *pillars, roof, idol, *growth, *vines)


def stilt_hut(size=1.0):
    """A fisher's hut on stilts above the swamp, a ladder down to the boardwalk."""
    s = size
    stilts = [
        lathe([(0.09 * s, -0.5), (0.08 * s, 1.3 * s)], sides=6).paint(WOOD_DARK, 0.05, i).move(x * s, 0, z * s)
        for i, (x, z) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1)))
    ]
    floor = box((2.4 * s, 0.15 * s, 2.4 * s), 0.03, WOOD).paint(WOOD, 0.06, 5).move(0, 1.3 * s, 0)
    walls = box((2.0 * s, 1.3 * s, 2.0 * s), 0.04, "#7a6a48").paint("#7a6a48", 0.08, 6).move(0, 2.0 * s, 0)
    roof = hull(
        [
            (-1.4 * s, 2.6 * s, -1.4 * s),
            (1.4 * s, 2.6 * s, -1.4 * s),
            (-1.4 * s, 2.6 * s, 1.4 * s),
            (1.4 * s, 2.6 * s, 1.4 * s),
            (0, 3.6 * s, -0.2 * s),
            (0, 3.6 * s, 0.2 * s),
        ]
    ).paint("#8a9a4a", 0.1, 7)
    ladder = merge(
        *[box((0.6 * s, 0.05, 0.05), 0.01, WOOD).move(0, 0.2 * s + 0.25 * i * s, 1.25 * s) for i in range(5)]
    )
    return merge(*stilts, floor, walls, roof, ladder)


def gate(width=5.2, post="#5a3518", lintel="#8b5a2b", banner="#c8402a", cap=BONE, carving=None):
    """An exit: two posts under a lashed lintel with a hanging banner; no one takes it for anything else.
    `carving(i)`, when given, is what post i carries below its cap."""
    half = width / 2
    posts = merge(
        *[
            merge(
                loft([((0, 0, 0), 0.3, 0.3), ((0, 3.4, 0), 0.24, 0.24), ((0, 3.8, 0), 0.3, 0.3)], sides=8).paint(
                    post, 0.05, 40 + i
                ),
                *([carving(i)] if carving else []),
                blob(0.2, detail=1, lumpiness=0.05, seed=43 + i).paint(cap, 0.03, 43).move(0, 3.95, 0),
            ).move(s * half, 0, 0)
            for i, s in enumerate((-1, 1))
        ]
    )
    beam = box((width + 1.2, 0.32, 0.36), 0.06, lintel).paint(lintel, 0.05, 44).move(0, 3.45, 0)
    lashing = merge(
        *[
            lathe([(0.33, -0.08), (0.33, 0.08)], sides=8).paint(ROPE, 0.04, 45 + i).move(s * half, 3.45, 0)
            for i, s in enumerate((-1, 1))
        ]
    )
    flag = box((1.6, 1.1, 0.05), 0.0, banner).paint(banner, 0.05, 46).move(0, 2.7, 0.05)
    sign = merge(
        box((0.5, 0.5, 0.06), 0.0, cap).turn(z=45).move(0, 2.75, 0.09),
        box((0.22, 0.22, 0.07), 0.0, "#2a1a10").turn(z=45).move(0, 2.75, 0.1),
    )
    return merge(posts, beam, lashing, flag, sign)
