"""The plan of the first jungle: a glade by a stream where the hero arrives, a waist between two
rock shoulders, the round clearing of the goblin totem, and a corridor between cliffs to the gate.

Everything here is in game space, metres: the play camera looks toward -z, so screen right is -x. The
hero walks from the stream in the south (+z, nearest the camera) to the gate in the north (-z).
"""

import numpy as np

from kit import mathx

# The walkable ground's outline, going round the area: the ground ends here and a wall stands on
# each edge but the gate's.
OUTLINE = [
    (-8.0, 13.0),
    (8.0, 13.0),
    (10.5, 9.0),
    (8.5, 4.5),
    (7.5, 2.0),
    (11.5, -1.0),
    (12.5, -6.0),
    (10.0, -11.0),
    (5.0, -13.5),
    (2.6, -15.0),
    (2.6, -19.0),
    (-2.6, -19.0),
    (-2.6, -15.0),
    (-5.0, -13.5),
    (-10.0, -11.0),
    (-12.5, -6.0),
    (-11.5, -1.0),
    (-7.5, 2.0),
    (-8.5, 4.5),
    (-10.5, 9.0),
]
GATE_EDGE = 10  # OUTLINE[10] to OUTLINE[11]: the exit, where the gate stands instead of a wall
GATE_Z = -19.0
SPAWN = (0.0, 0.0, 10.0)  # the hero arrives here, facing the gate
SPAWN_FORWARD = (0.0, 0.0, -1.0)
TOTEM = (-6.0, -5.5)  # the landmark, with a wall of its own
TOTEM_RADIUS = 1.1
HOMES = [(4.5, -5.0), (0.0, -9.0), (3.0, 6.5), (-2.5, 5.0), (3.0, -2.5)]  # where monsters gather
STREAM_Z = 15.8  # the stream runs across the south, below the camera


def inside(x, z, outline=OUTLINE):
    """Whether points lie inside the outline; works on arrays."""
    return mathx.inside_outline(x, z, outline)


def edge_distance(x, z, outline=OUTLINE):
    """Distance from points to the outline's nearest edge."""
    return mathx.outline_distance(x, z, outline)


WALL_DEPTH = 1.2
WALL_OUT = 0.2  # the wall's middle lies this far outside the edge: its inner face overlaps the ground's last cells


def walls():
    """Each edge but the gate's as (centre x, centre z, length, yaw in degrees), astride the edge."""
    return mathx.wall_boxes(OUTLINE, WALL_OUT, skip={GATE_EDGE})


def path_centre(z):
    """The worn path's middle: from the glade it swings east round the totem and back to the gate."""
    return 2.2 * np.sin((z - 10.0) * 0.2) * np.clip((z + 17.0) / 6.0, 0, 1)


def path_distance(x, z):
    return np.abs(x - path_centre(z))


def height(x, z):
    """Gentle inside, rising into banks, rock shoulders and cliffs beyond the edge, and dipping into
    the stream's bed in the south."""
    x, z = np.asarray(x, dtype=np.float64), np.asarray(z, dtype=np.float64)
    ripple = 0.08 * np.sin(x * 0.55 + 0.4) * np.cos(z * 0.45) + 0.04 * np.sin(x * 1.6 + z * 1.2)
    out = ~inside(x, z)
    d = edge_distance(x, z)
    north = np.clip((-z - 4.0) / 8.0, 0, 1)  # cliffs grow toward the gate
    rise = np.where(
        out, (0.25 + 1.6 * north) * np.clip(d / 2.0, 0, 1) ** 1.5 * (1 + 0.9 * north * np.clip(d - 2, 0, 6)), 0
    )
    bed = -0.55 * np.exp(-(((z - STREAM_Z) / 1.3) ** 2)) * out
    south = z > 12.5
    rise = np.where(south, 0.15 * np.clip(d / 2, 0, 1), rise)
    return ripple * (1 - 0.6 * (path_distance(x, z) < 1.2)) + rise + bed
