"""The village's buildings and furniture, each standing on y = 0 at its origin and facing +z:
thatched houses, the forge, the potion stall, the enchanter's tent, the well, lanterns, fences,
barrels and crates, round trees, reeds and lily pads, the jetty and its two boats."""

import numpy as np

from kit.mesh import blob, box, hull, lathe, loft, merge, quad, strip
from kit.palette import shift

THATCH = "#d9a94e"
THATCH_DARK = "#a8772e"
PLASTER = "#efe0bc"
TIMBER = "#6b4424"
TIMBER_DARK = "#4a2c16"
STONE = "#9a9284"
STONE_DARK = "#6f685e"
HONEY = "#e3a83a"
CLOTH = ("#c8402a", "#2f8f8a", "#e8c85a", "#6a4aa0")
LEAF = ("#5a9a3a", "#7aae44", "#9cb848", "#c9a13c")
BARK = "#6a4a2e"
WATER = "#3aa0a8"
IRON = "#4a4c52"
EMBER = "#ff8a2a"


def roof(width, depth, height, overhang=0.45, seed=0):
    """A steep thatched ridge roof with a darker lip."""
    w, d = width / 2 + overhang, depth / 2 + overhang
    body = hull([(-w, 0, -d), (w, 0, -d), (-w, 0, d), (w, 0, d), (-w * 0.92, height, 0), (w * 0.92, height, 0)])
    body = body.paint(THATCH, 0.08, seed)
    lip = hull(
        [(-w - 0.05, -0.18, -d - 0.05), (w + 0.05, -0.18, -d - 0.05), (-w - 0.05, -0.18, d + 0.05)]
        + [(w + 0.05, -0.18, d + 0.05), (-w, 0.05, -d), (w, 0.05, -d), (-w, 0.05, d), (w, 0.05, d)]
    ).paint(THATCH_DARK, 0.06, seed + 1)
    ridge = box((width + overhang * 2.2, 0.22, 0.3), 0.06, THATCH_DARK).move(0, height, 0)
    return merge(body, lip, ridge)


def house(width=5.6, depth=4.4, seed=1):
    """A cottage: a stone footing, plastered walls in a timber frame, shuttered windows, a door with
    a step, a thatched roof and a chimney."""
    rng = np.random.default_rng(seed)
    wall_h = 2.6 + 0.3 * (seed % 2)
    parts = [
        box((width + 0.3, 0.5, depth + 0.3), 0.08, STONE).paint(STONE, 0.08, seed).move(0, 0.2, 0),
        box((width, wall_h, depth), 0.04, PLASTER).paint(PLASTER, 0.04, seed).move(0, 0.4 + wall_h / 2, 0),
    ]
    for sx in (-1, 1):  # corner posts and a beam under the eaves
        for sz in (-1, 1):
            parts.append(box((0.24, wall_h, 0.24), 0.03, TIMBER).move(sx * width / 2, 0.4 + wall_h / 2, sz * depth / 2))
    parts.append(box((width + 0.1, 0.22, 0.26), 0.03, TIMBER).move(0, 0.4 + wall_h, depth / 2))
    parts.append(box((0.2, wall_h, 0.2), 0.03, TIMBER).move(0, 0.4 + wall_h / 2, depth / 2 + 0.02))
    door_x = width * (0.22 if seed % 2 else -0.22)
    parts += [
        box((0.95, 1.8, 0.12), 0.03, TIMBER_DARK).paint(TIMBER_DARK, 0.05, seed).move(door_x, 1.3, depth / 2 + 0.04),
        box((0.08, 0.08, 0.05), 0, HONEY).move(door_x + 0.3, 1.3, depth / 2 + 0.12),
        box((1.3, 0.2, 0.6), 0.04, STONE_DARK).move(door_x, 0.1, depth / 2 + 0.35),
    ]
    win_x = -door_x
    for wx in (win_x,):
        parts += [
            box((0.9, 0.8, 0.1), 0.02, "#3a5a6a").move(wx, 1.9, depth / 2 + 0.03),
            box((1.05, 0.1, 0.16), 0.02, TIMBER).move(wx, 1.45, depth / 2 + 0.07),
            box((0.36, 0.9, 0.06), 0.02, CLOTH[seed % 4]).move(wx - 0.66, 1.9, depth / 2 + 0.08),
            box((0.36, 0.9, 0.06), 0.02, CLOTH[seed % 4]).move(wx + 0.66, 1.9, depth / 2 + 0.08),
            box((0.8, 0.22, 0.3), 0.04, TIMBER_DARK).move(wx, 1.32, depth / 2 + 0.22),
        ]
        for k in range(4):  # a window box of flowers
            c = ("#e85a6a", "#f3c94a", "#f08a3a", "#ffffff")[(k + seed) % 4]
            parts.append(blob(0.1, 0, 0.1, seed + k, c).move(wx - 0.3 + 0.2 * k, 1.5, depth / 2 + 0.24))
    roof_h = 1.8 + 0.2 * rng.uniform()
    parts.append(roof(width, depth, roof_h, seed=seed).move(0, 0.4 + wall_h, 0))
    cx = width * 0.28 * (1 if seed % 3 else -1)
    parts.append(box((0.6, 1.6, 0.6), 0.05, STONE).paint(STONE, 0.1, seed).move(cx, 0.4 + wall_h + roof_h - 0.2, -0.4))
    parts.append(box((0.7, 0.14, 0.7), 0.03, STONE_DARK).move(cx, 0.4 + wall_h + roof_h + 0.6, -0.4))
    return merge(*parts)


def barrel(seed=0):
    body = lathe([(0.26, 0), (0.32, 0.3), (0.32, 0.5), (0.26, 0.8)], sides=9).paint("#9a6a38", 0.06, seed)
    hoops = merge(*[lathe([(0.325, y - 0.03), (0.325, y + 0.03)], sides=9).paint(IRON, 0.03) for y in (0.15, 0.65)])
    return merge(body, hoops)


def crate(seed=0, size=0.6):
    b = box((size, size, size), 0.04, "#b07a40").paint("#b07a40", 0.06, seed)
    slats = merge(*[box((size + 0.02, 0.08, 0.08), 0.01, TIMBER).move(0, y, size / 2) for y in (-0.18, 0.18)])
    return merge(b, slats).move(0, size / 2, 0)


def lantern_post(height=2.3, seed=0):
    """A wooden post with a hanging lantern whose pane glows honey-yellow."""
    post = box((0.16, height, 0.16), 0.03, TIMBER_DARK).move(0, height / 2, 0)
    arm = box((0.7, 0.1, 0.1), 0.02, TIMBER_DARK).move(0.3, height - 0.1, 0)
    cage = box((0.26, 0.34, 0.26), 0.03, IRON).move(0.58, height - 0.45, 0)
    glow = box((0.2, 0.26, 0.28), 0.02, "#ffd27a").move(0.58, height - 0.45, 0)
    glow2 = box((0.28, 0.26, 0.2), 0.02, "#ffd27a").move(0.58, height - 0.45, 0)
    cap = hull(
        [(0.4, height - 0.27, -0.16), (0.76, height - 0.27, -0.16), (0.4, height - 0.27, 0.16)]
        + [(0.76, height - 0.27, 0.16), (0.58, height - 0.12, 0)]
    ).paint(IRON)
    foot = blob(0.2, 0, 0.2, seed, STONE, squash=(1.2, 0.5, 1.2))
    return merge(post, arm, cage, glow, glow2, cap, foot)


def fence(length=3.0, seed=0):
    posts = [
        box((0.12, 0.9, 0.12), 0.02, TIMBER).move(x, 0.45, 0) for x in np.arange(-length / 2, length / 2 + 0.01, 1.0)
    ]
    rails = [box((length, 0.08, 0.06), 0.01, "#8a5a30").move(0, y, 0) for y in (0.4, 0.72)]
    return merge(*posts, *rails).paint("#8a5a30", 0.08, seed)


def tree(seed=0, height=4.6):
    """A round village tree: a crooked trunk and a crown of three or four lumps in warm greens."""
    rng = np.random.default_rng(seed)
    trunk = (
        loft(
            [
                ((0, 0, 0), 0.36, 0.34),
                ((0, 0.4, 0), 0.24, 0.23),
                ((0.1, height * 0.55, 0), 0.18, 0.18),
                ((0.2, height * 0.75, 0.05), 0.12, 0.12),
            ],
            sides=7,
        )
        .displaced(0.03, 0.4, seed)
        .paint(BARK, 0.08, seed)
    )
    crown = []
    tint = LEAF[seed % len(LEAF)]
    for i in range(4):
        a = i * 90 + rng.uniform(-25, 25)
        r = rng.uniform(0.5, 0.9)
        c = (np.sin(np.radians(a)) * r, height * rng.uniform(0.75, 0.9), np.cos(np.radians(a)) * r)
        crown.append(
            blob(rng.uniform(1.0, 1.3), 1, 0.16, seed + i, squash=(1.1, 0.85, 1.1))
            .move(*c)
            .paint(shift(tint, val=rng.uniform(0.85, 1.1)), 0.07, seed + i)
        )
    crown.append(
        blob(1.25, 1, 0.14, seed + 9, squash=(1.1, 0.9, 1.1))
        .move(0.1, height * 1.02, 0)
        .paint(shift(tint, val=1.15), 0.07, seed)
    )
    return merge(trunk, *crown)


def well():
    """The square's landmark: a round stone well under a little thatched roof, with bucket and rope."""
    ring = lathe([(1.0, 0), (1.05, 0.1), (1.0, 0.85), (0.8, 0.85), (0.8, 0.1)], sides=12, cap_ends=False)
    ring = ring.paint(STONE, 0.1, 5)
    water = lathe([(0.82, 0.4), (0.0, 0.42)], sides=12).paint(WATER, 0.03)
    posts = merge(*[box((0.16, 2.2, 0.16), 0.03, TIMBER).move(s * 0.9, 1.1 + 0.4, 0) for s in (-1, 1)])
    beam = lathe([(0.07, -1.0), (0.07, 1.0)], sides=6).paint(TIMBER_DARK).turn(z=90).move(0, 2.1, 0)
    rope = box((0.03, 0.8, 0.03), 0, "#d8c080").move(0, 1.7, 0)
    bucket = lathe([(0.13, 0), (0.16, 0.25)], sides=8).paint("#9a6a38", 0.05).move(0, 1.15, 0)
    top = roof(1.6, 1.4, 0.9, overhang=0.25, seed=6).turn(y=90).move(0, 2.45, 0)
    stones = merge(
        *[
            blob(0.18, 0, 0.25, k, shift(STONE, val=0.8 + 0.05 * k)).move(
                1.1 * np.sin(k * 1.3), 0.05, 1.1 * np.cos(k * 1.3)
            )
            for k in range(6)
        ]
    )
    return merge(ring, water, posts, beam, rope, bucket, top, stones)


def forge():
    """Natalie's forge: a stone hearth with glowing coals and a hood, an anvil on a stump, a rack
    of blades and a lean-to roof."""
    hearth = box((1.8, 1.0, 1.2), 0.1, STONE).paint(STONE, 0.1, 11).move(-0.9, 0.5, -0.2)
    coals = merge(
        *[
            blob(0.16, 0, 0.3, k, EMBER if k % 2 else "#ffc04a").move(
                -0.9 + 0.3 * np.sin(k), 1.02, -0.2 + 0.25 * np.cos(k)
            )
            for k in range(7)
        ]
    )
    hood = hull(
        [(-1.8, 2.0, -0.8), (0.0, 2.0, -0.8), (-1.8, 2.0, 0.4), (0.0, 2.0, 0.4), (-1.2, 3.4, -0.4), (-0.6, 3.4, -0.4)]
    )
    hood = hood.paint(STONE_DARK, 0.1, 12)
    chimney = box((0.6, 1.4, 0.6), 0.05, STONE_DARK).move(-0.9, 4.0, -0.4)
    stump = lathe([(0.32, 0), (0.3, 0.55)], sides=8).paint("#8a5a30", 0.08).move(1.0, 0, 0.4)
    anvil = merge(
        box((0.3, 0.25, 0.3), 0.03, IRON).move(1.0, 0.68, 0.4),
        hull(
            [(0.62, 0.8, 0.25), (1.38, 0.8, 0.25), (0.62, 0.8, 0.55), (1.38, 0.8, 0.55), (0.6, 0.95, 0.25)]
            + [(1.5, 0.95, 0.4), (0.6, 0.95, 0.55), (1.38, 0.95, 0.25), (1.38, 0.95, 0.55)]
        ).paint(IRON, 0.05),
    )
    posts = merge(*[box((0.2, 3.0, 0.2), 0.03, TIMBER).move(x, 1.5, z) for x in (-2.1, 2.1) for z in (-1.0, 1.2)])
    lean = hull(
        [(-2.4, 3.1, -1.3), (2.4, 3.1, -1.3), (-2.4, 2.6, 1.5), (2.4, 2.6, 1.5), (-2.4, 3.3, -1.3), (2.4, 3.3, -1.3)]
    )
    lean = lean.paint(THATCH, 0.08, 13)
    rack = merge(
        box((1.4, 0.1, 0.1), 0.02, TIMBER).move(1.1, 1.6, -1.0),
        *[box((0.08, 1.0, 0.02), 0.01, "#c8ccd4").move(0.6 + 0.25 * k, 1.1, -0.96) for k in range(4)]
    )
    return merge(hearth, coals, hood, chimney, stump, anvil, posts, lean, rack)


def stall(awning=CLOTH[0], second=PLASTER, seed=20):
    """A market stall: a counter with bottles, four posts and a striped awning."""
    counter = box((3.0, 1.0, 0.8), 0.06, "#a8703a").paint("#a8703a", 0.06, seed).move(0, 0.5, 0.9)
    top = box((3.2, 0.1, 1.0), 0.03, TIMBER_DARK).move(0, 1.05, 0.9)
    posts = merge(*[box((0.16, 2.6, 0.16), 0.03, TIMBER).move(x, 1.3, z) for x in (-1.5, 1.5) for z in (-0.3, 1.3)])
    stripes = []
    for k in range(8):
        c = awning if k % 2 == 0 else second
        x0 = -1.8 + 0.45 * k
        stripes.append(
            hull(
                [(x0, 2.7, -0.5), (x0 + 0.45, 2.7, -0.5), (x0, 2.3, 1.8), (x0 + 0.45, 2.3, 1.8)]
                + [(x0, 2.76, -0.5), (x0 + 0.45, 2.76, -0.5)]
            ).paint(c, 0.04, seed + k)
        )
        stripes.append(box((0.45, 0.28, 0.04), 0.0, c).move(x0 + 0.225, 2.18, 1.8))
    bottles = []
    for k in range(6):
        c = ("#e0402a", "#3a8ad8", "#5ac85a", "#e8c040")[k % 4]
        b = lathe([(0.1, 0), (0.11, 0.14), (0.04, 0.22), (0.04, 0.3)], sides=7).paint(c, 0.05, k)
        bottles.append(b.move(-1.1 + 0.42 * k, 1.1, 0.95 + 0.1 * (k % 2)))
    shelf = box((2.8, 1.6, 0.3), 0.04, "#8a5a30").move(0, 0.8, -0.5)
    jars = [
        lathe([(0.12, 0), (0.14, 0.2), (0.08, 0.3)], sides=7)
        .paint(CLOTH[k % 4], 0.05, k)
        .move(-1.1 + 0.45 * k, 1.6, -0.45)
        for k in range(6)
    ]
    return merge(counter, top, posts, *stripes, *bottles, shelf, *jars)


def tent():
    """The enchanter's tent: a tall violet cone with golden stars, its flap tied open."""
    cone = lathe([(1.8, 0), (1.5, 1.2), (0.5, 3.0), (0.05, 3.6)], sides=10).paint("#5a3a8a", 0.06, 31)
    band = lathe([(1.82, 0.0), (1.78, 0.3)], sides=10).paint("#e8c040", 0.04)
    pole = box((0.08, 0.9, 0.08), 0, TIMBER).move(0, 3.9, 0)
    flag = hull([(0.04, 4.2, 0), (0.6, 4.05, 0), (0.04, 3.9, 0), (0.04, 4.05, 0.02)]).paint("#e8c040")
    flap = hull([(-0.5, 0, 1.75), (0.5, 0, 1.75), (0, 1.9, 1.55), (0, 0, 1.9)]).paint("#2a1a3a")
    stars = merge(
        *[
            blob(0.09, 0, 0, k, "#ffe07a").move(1.45 * np.sin(a), 1.0 + 0.5 * (k % 3), 1.45 * np.cos(a))
            for k, a in enumerate(np.linspace(0.6, 5.6, 7))
        ]
    )
    return merge(cone, band, pole, flag, flap, stars)


def reeds(seed=0, count=7):
    rng = np.random.default_rng(seed)
    parts = []
    for k in range(count):
        x, z = rng.uniform(-0.4, 0.4, 2)
        h = rng.uniform(0.8, 1.4)
        lean = rng.uniform(-0.15, 0.15, 2)
        parts.append(
            strip(
                [(x, 0, z), (x + lean[0], h, z + lean[1])],
                [0.03, 0.005],
                normal=(1, 0, 0.3),
                color=shift("#7a9a3a", val=rng.uniform(0.8, 1.1)),
            )
        )
        if k % 3 == 0:
            parts.append(
                loft(
                    [
                        ((x + lean[0] * 0.8, h * 0.78, z + lean[1] * 0.8), 0.035, 0.035),
                        ((x + lean[0] * 0.95, h * 0.95, z + lean[1] * 0.95), 0.035, 0.035),
                    ],
                    sides=5,
                ).paint("#6a3a1a")
            )
    return merge(*parts)


def lily(seed=0):
    rng = np.random.default_rng(seed)
    pad = lathe([(0.0, 0.0), (0.32, 0.0), (0.32, 0.02), (0.0, 0.02)], sides=9).paint("#4a8a3a", 0.06, seed)
    flower = blob(0.08, 0, 0.3, seed, "#f0a0c0").move(0.1, 0.06, 0.05) if rng.uniform() < 0.5 else None
    return merge(pad, flower) if flower else pad


def jetty(length, width=2.3):
    """Planks on posts, from the bank out over the water; the deck's top is at y = 0."""
    planks = []
    for k, z in enumerate(np.arange(0, length, 0.34)):
        planks.append(
            box((width, 0.08, 0.3), 0.015, "#a8783e")
            .paint(shift("#a8783e", val=0.85 + 0.25 * ((k * 7) % 5) / 5), 0.05, k)
            .move(0, -0.04, z + 0.17)
        )
    posts = [
        lathe([(0.1, -3.0), (0.1, 0.35)], sides=6).paint(TIMBER_DARK, 0.05, k).move(s * (width / 2 + 0.05), 0, z)
        for k, z in enumerate(np.arange(0.6, length + 0.1, 2.2))
        for s in (-1, 1)
    ]
    beams = [
        box((0.1, 0.14, length), 0.02, TIMBER_DARK).move(s * (width / 2 - 0.1), -0.14, length / 2) for s in (-1, 1)
    ]
    return merge(*planks, *posts, *beams)


def arch():
    """The boarding arch at the jetty's end: two posts, a crossbar with a painted sign of a sail,
    and a lantern hanging from each post."""
    posts = merge(*[box((0.2, 2.5, 0.2), 0.03, TIMBER_DARK).move(s * 1.2, 1.25, 0) for s in (-1, 1)])
    bar = box((2.9, 0.2, 0.22), 0.04, TIMBER).move(0, 2.45, 0)
    sign = box((1.2, 0.55, 0.08), 0.03, "#2f8f8a").move(0, 2.05, 0.1)
    sail = hull([(0.0, 1.85, 0.16), (0.0, 2.3, 0.16), (0.3, 1.88, 0.16), (0.0, 2.0, 0.18)]).paint(PLASTER)
    hullmark = box((0.6, 0.08, 0.04), 0, HONEY).move(0.05, 1.84, 0.16)
    lamps = merge(*[box((0.2, 0.26, 0.2), 0.03, "#ffd27a").move(s * 1.2, 2.1, 0.2) for s in (-1, 1)])
    return merge(posts, bar, sign, sail, hullmark, lamps)


def rowing_boat():
    """The small rowing boat that waits while the way across is still barred."""
    rings = [
        ((0, 0.05, z), w, h)
        for z, w, h in ((-1.5, 0.08, 0.3), (-1.0, 0.55, 0.4), (0.0, 0.75, 0.42), (1.0, 0.55, 0.4), (1.5, 0.05, 0.36))
    ]
    body = merge(
        *[
            box((2 * w, 0.42, 0.52), 0.1, "#8a5a30")
            .paint(shift("#8a5a30", val=0.9 + 0.1 * (k % 2)), 0.05, k)
            .move(0, 0.1, z)
            for k, ((_, _, z), w, _) in enumerate(rings)
            if w > 0.2
        ]
    )
    rim = merge(
        *[box((2 * w + 0.08, 0.08, 0.56), 0.02, "#c8402a").move(0, 0.33, z) for (_, _, z), w, _ in rings if w > 0.2]
    )
    bow = merge(
        hull([(-0.1, -0.1, 1.2), (0.1, -0.1, 1.2), (0, 0.4, 1.8), (-0.3, 0.35, 1.2), (0.3, 0.35, 1.2)]).paint(
            "#8a5a30"
        ),
        hull([(-0.1, -0.1, -1.2), (0.1, -0.1, -1.2), (0, 0.4, -1.8), (-0.3, 0.35, -1.2), (0.3, 0.35, -1.2)]).paint(
            "#8a5a30"
        ),
    )
    seats = merge(*[box((1.1, 0.06, 0.3), 0.01, "#c89a5a").move(0, 0.25, z) for z in (-0.5, 0.5)])
    oars = merge(*[box((0.06, 0.05, 2.2), 0.01, "#d8b07a").turn(y=s * 12).move(s * 0.75, 0.35, 0.1) for s in (-1, 1)])
    return merge(body, rim, bow, seats, oars)


def sail_boat():
    """The ship that sails once the far shore is open: a wider hull, a mast and a teal sail."""
    hull_parts = []
    for k, (z, w) in enumerate(((-2.1, 0.5), (-1.3, 0.95), (-0.4, 1.1), (0.5, 1.1), (1.4, 0.9), (2.1, 0.45))):
        hull_parts.append(
            box((2 * w, 0.7, 0.9), 0.12, "#7a4a28")
            .paint(shift("#7a4a28", val=0.9 + 0.12 * (k % 2)), 0.05, k)
            .move(0, 0.1, z)
        )
        hull_parts.append(box((2 * w + 0.1, 0.12, 0.92), 0.03, HONEY).move(0, 0.5, z))
    bow = hull([(-0.3, -0.2, 2.3), (0.3, -0.2, 2.3), (0, 0.7, 3.1), (-0.45, 0.55, 2.3), (0.45, 0.55, 2.3)]).paint(
        "#7a4a28"
    )
    deck = box((1.8, 0.06, 4.0), 0.02, "#c89a5a").move(0, 0.42, 0)
    mast = lathe([(0.1, 0.4), (0.07, 4.4)], sides=6).paint(TIMBER_DARK)
    boom = lathe([(0.05, 0), (0.05, 2.2)], sides=5).paint(TIMBER_DARK).turn(x=90).move(0, 1.2, -0.2)
    sail = hull([(0, 1.3, -0.1), (0, 4.2, -0.1), (0.12, 1.3, 1.9), (0.25, 2.6, 1.0), (0.05, 4.2, 0.0)]).paint(
        "#2f9c8c", 0.05, 3
    )
    pennant = hull([(0, 4.4, 0), (0, 4.2, 0), (0, 4.3, 0.6), (0.02, 4.3, 0.1)]).paint("#c8402a")
    crate_ = box((0.5, 0.4, 0.5), 0.03, "#b07a40").move(0.3, 0.65, -1.4)
    return merge(*hull_parts, bow, deck, mast, boom, sail, pennant, crate_)


def fish(seed=0):
    """A small orange pond fish, nose toward +z."""
    body = loft(
        [
            ((0, 0, -0.18), 0.01, 0.01),
            ((0, 0, -0.08), 0.06, 0.04),
            ((0, 0, 0.06), 0.07, 0.05),
            ((0, 0, 0.16), 0.01, 0.01),
        ],
        sides=6,
    ).paint(("#f08a2a", "#f3c94a", "#e8502a")[seed % 3], 0.05, seed)
    tail = hull([(0, 0, -0.16), (0, 0.08, -0.28), (0, -0.08, -0.28), (0.01, 0, -0.2)]).paint("#f8b04a")
    return merge(body, tail)
