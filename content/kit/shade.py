"""Baked vertex shading: darker toward the ground and in creases, with a cheap ambient occlusion."""

import numpy as np
from scipy.spatial import cKDTree

from .mesh import Mesh


def bake(mesh: Mesh, ground=0.0, height=1.0, ground_dark=0.55, occlusion=0.6, radius=0.12):
    """Multiplies the corner colours by a ground gradient and by occlusion from nearby faces.

    Occlusion is estimated from the faces within `radius` that lie in front of each corner,
    weighted by their area and how squarely they face it: creases, armpits and the ground
    under a stone darken, open surfaces stay bright.
    """
    if not len(mesh):
        return mesh
    out = mesh.copy()
    p = out.tris.reshape(-1, 3)
    n = np.repeat(out.normals(), 3, axis=0)
    t = np.clip((p[:, 1] - ground) / height, 0, 1)
    grad = ground_dark + (1 - ground_dark) * np.sqrt(t)

    centres = out.tris.mean(axis=1)
    area = out.areas()
    tree = cKDTree(centres)
    occ = np.zeros(len(p))
    probe = p + n * radius * 0.15
    for i, near in enumerate(tree.query_ball_point(probe, radius)):
        if not near:
            continue
        d = centres[near] - probe[i]
        dist = np.linalg.norm(d, axis=1) + 1e-6
        front = (d @ n[i]) / dist
        facing = np.maximum(front, 0)
        occ[i] = np.sum(area[near] * facing / (dist**2 + radius * radius * 0.25))
    occ = 1 - occlusion * (1 - np.exp(-occ * 1.4))
    out.colors = out.colors * (grad * occ).reshape(-1, 3, 1)
    return out


def ground_shadow(points, centres, radii, strength=0.5):
    """A soft darkening factor for points on the ground around the feet of scenery (baked shadows)."""
    f = np.ones(len(points))
    for c, r in zip(centres, radii):
        d = np.linalg.norm(points[:, [0, 2]] - np.asarray(c)[[0, 2]], axis=1) / r
        f *= 1 - strength * np.exp(-(d**2) * 1.5)
    return f
