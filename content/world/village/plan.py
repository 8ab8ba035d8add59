"""The plan of the village, shared by both village scenes: a square of packed earth between
thatched houses, the blacksmith's forge and the potion seller's stall on the north side, the
enchanter's tent in the north-west corner, the old sage by the east houses, a lake along the south
with a jetty and the boat that leaves for the world map, and a reedy bay in the south-east where
fish swim.

Game space, metres: the play camera looks toward -z, so screen right is -x. Several points are
fixed by the game's rules and its cut-scenes: the hero arrives at (0, 0, 2.5) facing the lake; a
return after the enchanter's quest places him at (-10.2, 0, -6.5) facing (-1, 0, -1), before the
enchanter; the potion seller's closing cut-scene looks at the slot machine from (5.9, 4.1, 6.2) and
at the storage chest from (-9, 3.0, 6.3); the pond's fish swim a fixed ring round (14.1, -2.34,
13.2).
"""

import numpy as np

from kit import mathx

SPAWN = (0.0, 0.0, 2.5)
TUTOR_SPAWN = (5.2, 0.0, -5.4)  # the tutorial village's first arrival, a few steps from the potion seller
WATER_Y = -2.2  # the lake's surface; the fish swim just below it
DECK_Y = -1.85  # the jetty's planks
SHORE_Z = 9.6  # the square ends in a bank here and drops to the lake

# The walkable ground's outline: the square, the bank and the jetty. A wall stands on every edge.
OUTLINE = [
    (-15.5, 9.2),
    (-1.15, 9.2),
    (-1.15, 16.4),
    (1.15, 16.4),
    (1.15, 9.2),
    (8.0, 9.2),
    (10.0, 7.6),
    (15.5, 7.0),
    (16.5, 2.0),
    (15.5, -6.0),
    (13.0, -11.0),
    (5.0, -12.5),
    (-5.0, -12.5),
    (-13.5, -11.0),
    (-15.5, -5.0),
    (-16.5, 2.0),
]
JETTY = (-1.15, 1.15, 8.4, 16.4)  # x0, x1, z0, z1 of the planks
PORT = (0.0, 15.6)  # the boarding place at the jetty's end: the way to the world map

# Where the villagers and props stand (x, z, yaw in degrees; yaw 0 faces +z, toward the camera).
ARMOR_NPC = (-6.0, -8.4, 0.0)  # Natalie the blacksmith, before her forge
ITEM_NPC = (6.0, -8.3, 0.0)  # Harry the potion seller, before his stall
ENCHANT_NPC = (-11.6, -7.8, 45.0)  # the enchanter, at his tent's door
QUEST_NPC = (11.2, -1.5, -90.0)  # the old sage on his bench, looking over the square
BILLBOARD = (2.6, -3.8, 0.0)  # the notice board of the monsters met
SLOT_MACHINE = (5.9, 3.2, 0.0)
STORAGE_BOX = (-9.0, 3.8, 0.0)
# The square's landmark, north of its middle: from before the forge, further south, its roof stood in the corner of
# the picture, over the wheel.
WELL = (-1.5, -6.5)
TRODDEN = (-2.6, -4.6)  # the middle of the square's bare earth

FORGE = (-6.0, -10.6)
STALL = (6.0, -10.0)
TENT = (-13.2, -9.6)
HOUSES = [  # x, z, yaw, width, depth, seed: all beyond the walkable edge
    (-9.6, -15.6, 0, 6.0, 4.6, 1),
    (0.0, -16.6, 0, 7.4, 5.0, 2),
    (9.8, -15.4, 0, 5.6, 4.4, 3),
    (-20.0, -3.0, 90, 5.6, 4.4, 4),
    (-20.2, 5.0, 90, 5.0, 4.2, 5),
    (20.0, -4.6, -90, 5.6, 4.6, 6),
    (20.4, 3.0, -90, 5.0, 4.0, 7),
    (-17.6, -11.6, 45, 5.0, 4.2, 8),
    (17.2, -11.6, -40, 5.2, 4.2, 9),
]
EXTENT = (-38.0, 38.0, -42.0, 40.0)  # the drawn ground: the void never shows


def inside(x, z, outline=OUTLINE):
    """Whether points lie inside the outline; works on arrays."""
    return mathx.inside_outline(x, z, outline)


def edge_distance(x, z, outline=OUTLINE):
    """Distance from points to the outline's nearest edge."""
    return mathx.outline_distance(x, z, outline)


WALL_DEPTH = 1.2
WALL_OUT = 0.2


def walls():
    """Each edge as (centre x, centre z, length, yaw in degrees), astride the edge."""
    return mathx.wall_boxes(OUTLINE, WALL_OUT)


def shore_z(x):
    """Where the bank begins to fall: the square's edge, pulled north round the fish bay."""
    x = np.asarray(x, dtype=np.float64)
    return SHORE_Z - 1.6 * np.clip((x - 8.0) / 3.0, 0, 1) - 0.3 * np.sin(x * 0.35)


def path_distance(x, z):
    """Distance to the worn paths: spawn to jetty, spawn to the shops, and round the square."""
    x, z = np.asarray(x, dtype=np.float64), np.asarray(z, dtype=np.float64)
    d = np.abs(x - 0.3 * np.sin(z * 0.4))  # north-south through the square to the jetty
    d = np.where(z > -9.5, d, np.inf)
    for (ax, az), (bx, bz) in (
        ((0.0, -3.0), (ARMOR_NPC[0], ARMOR_NPC[1] + 1.0)),
        ((0.0, -3.0), (ITEM_NPC[0], ITEM_NPC[1] + 1.0)),
        ((ARMOR_NPC[0], ARMOR_NPC[1] + 1.0), (ENCHANT_NPC[0] + 0.8, ENCHANT_NPC[1] + 0.8)),
        ((0.0, 2.0), (SLOT_MACHINE[0], SLOT_MACHINE[1] + 1.2)),
        ((0.0, 2.0), (STORAGE_BOX[0], STORAGE_BOX[1] + 1.2)),
        ((0.0, 0.0), (QUEST_NPC[0] - 1.2, QUEST_NPC[1])),
    ):
        a, b = np.array((ax, az)), np.array((bx, bz))
        v = b - a
        u = np.clip(((x - ax) * v[0] + (z - az) * v[1]) / (v @ v), 0, 1)
        wobble = 0.25 * np.sin(x * 1.7 + z * 1.1)
        d = np.minimum(d, np.hypot(x - (ax + u * v[0]), z - (az + u * v[1])) + wobble)
    return d


def height(x, z):
    """Nearly level in the square, a bank falling to the lake bed in the south, and soft hills
    rising behind the houses."""
    x, z = np.asarray(x, dtype=np.float64), np.asarray(z, dtype=np.float64)
    ripple = 0.06 * np.sin(x * 0.55 + 0.4) * np.cos(z * 0.45) + 0.03 * np.sin(x * 1.6 + z * 1.2)
    s = np.clip((z - shore_z(x)) / 3.4, 0, 1)
    bank = -3.1 * (s * s * (3 - 2 * s))
    out = ~inside(x, z) & (z < shore_z(x))
    d = edge_distance(x, z)
    hills = np.where(out, 0.2 * np.clip(d - 3.0, 0, None) ** 1.2, 0)
    return ripple * (1 - s) + bank + hills


def y_at(x, z):
    return float(height(x, z))
