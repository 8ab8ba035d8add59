"""Scenery dressed from many copies: each maker's takes are shaded once and placed wherever they stand, turned
and scaled, so that shading a thousand plants stays cheap."""

import inspect

import numpy as np

from kit import shade
from kit.gltf import Placed
from kit.mesh import seen_from_above


class Dresser:
    """Places pre-shaded takes of each maker on the ground whose height `y_at(x, z)` gives; `parts` are the
    placed copies and `shadows` the (x, z, radius) spots to bake into the ground under them."""

    def __init__(self, y_at, seed):
        self.y_at = y_at
        self.rng = np.random.default_rng(seed)
        self.parts = []
        self.shadows = []
        self.cache = {}

    def variant(self, make, k, far=False, **shading):
        """The k-th take of a maker, shaded, without the faces the camera never sees; `far` asks a maker that
        knows it for its coarser take, for what stands behind the front row."""
        key = (make.__name__, k, far)
        if key not in self.cache:
            far = far and "far" in inspect.signature(make).parameters
            made = make(1000 + 37 * k, far=True) if far else make(1000 + 37 * k)
            self.cache[key] = seen_from_above(shade.bake(made, **shading), buried=-0.05)
        return self.cache[key]

    def put(self, mesh, x, z, scale=1.0, yaw=None, sink=0.03, y=None):
        """A copy at (x, z), sunk a little into the ground (or into the level `y`), at a chance yaw unless given."""
        yaw = self.rng.uniform(0, 360) if yaw is None else yaw
        base = self.y_at(x, z) if y is None else y
        self.parts.append(Placed(mesh, scale, yaw, (x, base - sink, z)))
