"""The first jungle's own pieces: the goblin totem that marks the clearing, the gate, cliff rocks
and the stream. Each stands on y = 0 at its origin, facing +z."""

import numpy as np

from kit.mesh import blob, box, hull, lathe, loft, merge, quad
from kit.palette import shift
from world.outdoor import props as outdoor

WOOD = "#8b5a2b"
WOOD_DARK = "#5a3518"
CARVED = "#c98a3c"
PAINT_RED = "#c8402a"
PAINT_TEAL = "#2f9c8c"
BONE = "#efe6c8"
FEATHER = ("#e8c040", "#d8502a", "#3a8fc8")
CLIFF = "#8c8272"
MOSS = "#5f8f36"
WATER = "#3f9ab0"


def goblin_head(seed, width=0.9, height=0.8, paint=PAINT_RED):
    """One carved face of the totem: a broad head with big ears, tusks, a painted brow and a grin."""
    rng = np.random.default_rng(seed)
    head = box((width, height, width * 0.8), 0.08, CARVED).paint(CARVED, 0.05, seed)
    brow = box((width * 1.02, height * 0.16, 0.12), 0.03, paint).move(0, height * 0.18, width * 0.4)
    eyes = merge(
        *[box((0.16, 0.12, 0.06), 0.02, BONE).move(s * width * 0.22, height * 0.02, width * 0.41) for s in (-1, 1)],
        *[box((0.07, 0.07, 0.04), 0, "#201008").move(s * width * 0.22, height * 0.02, width * 0.44) for s in (-1, 1)],
    )
    nose = hull([(-0.08, -0.05, 0.4), (0.08, -0.05, 0.4), (0, 0.1, 0.42), (0, -0.05, 0.55)], shift(CARVED, val=0.85))
    mouth = box((width * 0.7, 0.1, 0.06), 0.02, "#3a1a0c").move(0, -height * 0.3, width * 0.41)
    tusks = merge(
        *[
            lathe([(0.05, 0), (0.0, 0.22)], sides=5)
            .paint(BONE, 0.03, seed + s)
            .turn(z=s * 12)
            .move(s * width * 0.28, -height * 0.34, width * 0.42)
            for s in (-1, 1)
        ]
    )
    ears = merge(
        *[
            hull(
                [
                    (s * width * 0.5, 0.15, 0.0),
                    (s * width * 0.5, -0.15, 0.0),
                    (s * width * 0.95, 0.25 + rng.uniform(0, 0.1), -0.05),
                    (s * width * 0.5, 0.0, 0.12),
                ],
                CARVED,
            ).paint(shift(CARVED, val=0.9), 0.05, seed + 3)
            for s in (-1, 1)
        ]
    )
    return merge(head, brow, eyes, nose.scaled(width / 0.9), mouth, tusks, ears).move(0, height / 2, 0)


def totem():
    """The clearing's landmark: three goblin heads stacked on a pole, crowned with feathers and a
    skull, painted in turn; taller than anything near it so that it reads from every side."""
    pole = lathe([(0.32, 0), (0.28, 4.6)], sides=8).paint(WOOD_DARK, 0.05, 1)
    base = blob(0.9, detail=1, lumpiness=0.25, seed=4, squash=(1.3, 0.45, 1.2)).paint(CLIFF, 0.06, 4)
    heads = merge(
        goblin_head(10, 1.1, 1.0, PAINT_RED).move(0, 0.3, 0),
        goblin_head(11, 0.95, 0.9, PAINT_TEAL).turn(y=12).move(0, 1.35, 0),
        goblin_head(12, 0.85, 0.8, PAINT_RED).turn(y=-10).move(0, 2.3, 0),
    )
    wings = merge(
        *[
            box((1.4, 0.12, 0.3), 0.04, WOOD).paint(WOOD, 0.05, 20).turn(z=s * 14).move(s * 0.75, 3.25, 0)
            for s in (-1, 1)
        ]
    )
    skull = blob(0.28, detail=1, lumpiness=0.05, seed=5, squash=(1, 0.9, 1.1)).paint(BONE, 0.03, 5).move(0, 3.75, 0.05)
    feathers = merge(
        *[
            loft([((0, 0, 0), 0.05, 0.02), ((0, 0.5, 0), 0.12, 0.02), ((0, 0.9, 0), 0.02, 0.01)], sides=4)
            .paint(FEATHER[i % 3], 0.05, 30 + i)
            .turn(z=-50 + 20 * i)
            .move(0, 3.9, -0.05)
            for i in range(6)
        ]
    )
    return merge(pole, base, heads, wings, skull, feathers)


def gate(width=5.2):
    """The exit: two posts carved with goblin faces under a lashed lintel with a hanging banner and skulls; no
    one takes it for anything else."""
    return outdoor.gate(width, carving=lambda i: goblin_head(41 + i, 0.55, 0.5, PAINT_TEAL).move(0, 2.2, 0.1))


def cliff(seed, width=3.0, height=3.5):
    """A stack of mossy boulders, wider at the foot."""
    rng = np.random.default_rng(seed)
    parts = []
    for k in range(3):
        r = width * (0.5 - 0.1 * k)
        b = blob(r, lumpiness=0.2, seed=seed + k, squash=(1.2, height / width * 0.7, 1.0), points=56).displaced(
            0.15, 0.6, seed + k
        )
        b = b.paint(shift(CLIFF, val=rng.uniform(0.85, 1.05)), 0.07, seed + k)
        up = b.normals()[:, 1] > 0.5
        b.colors[up] = b.colors[up] * 0.3 + np.array(b.colors[up] * 0 + np.array(_lin(MOSS))) * 0.7
        parts.append(b.move(rng.uniform(-0.4, 0.4) * width * 0.3, height * (0.25 + 0.28 * k), rng.uniform(-0.3, 0.3)))
    return merge(*parts)


def _lin(color):
    from kit.palette import rgb

    return rgb(color)


def stream(x0, x1, z, width=2.6):
    """The stream's surface: a flat ribbon, lighter where it catches the sky."""
    parts = []
    for i, x in enumerate(np.arange(x0, x1, 1.0)):
        q, _ = quad(1.02, width, shift(WATER, val=1.0 + 0.06 * np.sin(i * 1.7)))
        parts.append(q.move(x + 0.5, 0, z))
    return merge(*parts)
