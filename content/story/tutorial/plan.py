"""Where everything of the tutorial level stands, in game coordinates (the hero walks toward -z).

The cut-scenes' camera shots are fixed and low, so the level's floor lies 3 units below the shots' ground:
that way each shot holds its speaker and his speech bubble whole. A shot at (x, y, z) then looks at the
floor near (x, FLOOR, z - y + FLOOR). The hero walks on flat ground only. The hero lands in the
north, the merchant waits by the stream, the bridge crosses it, and the goblins come out of the clearing to
the south, where the merchant's wares chest lies.
"""

import numpy as np

FLOOR = -3.0  # the walkable floor
BEACH_Z = 19.0  # north of this the hero's landing is sand
SPAWN = (0.6, FLOOR, 24.5)  # the hero arrives here and runs 4 units south in the opening shot
MERCHANT = (2.8, FLOOR, 14.3)
MERCHANT_ZONE = (2.4, 14.9, 4.4, 3.2)  # x, z, width, depth: the ground before the merchant
# His campfire ring and his crate of goods, at his east side (screen left): the sword he tosses lands at his west.
CAMPFIRE = (MERCHANT[0] + 1.6, MERCHANT[2] - 0.9)
CRATE = (MERCHANT[0] + 1.3, MERCHANT[2] + 0.8)
STREAM_Z = 9.5
STREAM_HALF = 1.45  # half the stream's width
BRIDGE_X = (0.0, 2.6)  # the bridge's sides
BLOCKER_Z = 11.6  # the path blocker, just north of the bridge
CHEST = (2.5, FLOOR, -5.7)
GOBLINS = [  # where each tutorial goblin stands before its cut-scene runs it in
    (0.5, FLOOR, -7.5),
    (1.4, FLOOR, -5.2),
    (-2.2, FLOOR, -3.4),
    (-0.4, FLOOR, -11.2),
]
WEST, EAST = -6.5, 7.5  # the walkable ground's edges across
SOUTH, NORTH = -12.5, 29.0
EXTENT = (-26.0, 28.0, -32.0, 46.0)  # the drawn ground: the void never shows


def inside(x, z):
    return WEST < x < EAST and SOUTH < z < NORTH


def in_stream(x, z):
    return abs(z - STREAM_Z) < STREAM_HALF


def path_centre(z):
    """The worn path winds from the landing past the merchant, over the bridge and into the clearing."""
    return 1.3 + 0.9 * np.sin(z * 0.21) - 0.4 * np.cos(z * 0.5)


def path_distance(x, z):
    return abs(x - path_centre(z))


def floor(z):
    """The walkable floor, flat everywhere."""
    return FLOOR + 0 * np.asarray(z, dtype=float)


def height(x, z):
    """The floor where the hero walks; the stream's bed dips below it and the land rises beyond the edges."""
    x, z = np.asarray(x, dtype=float), np.asarray(z, dtype=float)
    dx = np.maximum(0, np.maximum(WEST - x, x - EAST))
    dz = np.maximum(0, np.maximum(SOUTH - z, z - NORTH))
    rise = 0.35 * (dx + dz) ** 1.3 + 0.25 * np.sin(x * 0.7) * np.cos(z * 0.6) * np.minimum(1, dx + dz)
    bank = np.clip((STREAM_HALF - np.abs(z - STREAM_Z)) / 0.4, 0, 1)
    return floor(z) + rise - 0.7 * bank


def walls():
    """Boxes (x, z, length, yaw) along the walkable ground's edges and the stream's banks beside the bridge."""
    w = []
    w.append(((WEST + EAST) / 2, SOUTH, EAST - WEST + 1, 0))
    w.append(((WEST + EAST) / 2, NORTH, EAST - WEST + 1, 0))
    w.append((WEST, (SOUTH + NORTH) / 2, NORTH - SOUTH + 1, 90))
    w.append((EAST, (SOUTH + NORTH) / 2, NORTH - SOUTH + 1, 90))
    for z in (STREAM_Z - STREAM_HALF + 0.2, STREAM_Z + STREAM_HALF - 0.2):
        w.append(((WEST + BRIDGE_X[0]) / 2 - 0.3, z, BRIDGE_X[0] - WEST + 0.6, 0))
        w.append(((BRIDGE_X[1] + EAST) / 2 + 0.3, z, EAST - BRIDGE_X[1] + 0.6, 0))
    for x in BRIDGE_X:  # the bridge's rails
        w.append((x - 0.15 if x == BRIDGE_X[0] else x + 0.15, STREAM_Z, 2 * STREAM_HALF + 0.4, 90))
    return w
