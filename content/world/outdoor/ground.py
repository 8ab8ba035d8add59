"""The drawn ground and the walkable collider of an outdoor plan, as grids of triangles with their
colours worked out all at once: grass in broad patches, the worn path, bare rock on the slopes,
mud at the water's edge, darker beyond the walls."""

import numpy as np

from kit.mesh import Mesh, merge, quad, two_level_grid
from kit.palette import rgb, shift

from .biomes import BIOMES
from .dungeon import edge_distance, inside


def _grid(plan, x0, x1, z0, z1, cell, keep=None):
    xs = np.arange(x0, x1 + 1e-6, cell)
    zs = np.arange(z0, z1 + 1e-6, cell)
    X, Z = np.meshgrid(xs, zs, indexing="ij")
    H = plan.height(X, Z)
    P = np.stack([X, H, Z], axis=-1)
    p0, p1, p2, p3 = P[:-1, :-1], P[1:, :-1], P[1:, 1:], P[:-1, 1:]
    tris = np.concatenate([np.stack([p0, p3, p2], axis=-2), np.stack([p0, p2, p1], axis=-2)], axis=0).reshape(-1, 3, 3)
    centre = tris.mean(axis=1)
    if keep is not None:
        tris = tris[keep(centre[:, 0], centre[:, 2])]
    n = np.cross(tris[:, 1] - tris[:, 0], tris[:, 2] - tris[:, 0])
    down = n[:, 1] < 0
    tris[down] = tris[down][:, [0, 2, 1]]
    return tris


def colours(plan, tris, seed=3):
    b = BIOMES[plan.biome]
    c = tris.mean(axis=1)
    x, y, z = c[:, 0], c[:, 1], c[:, 2]
    n = np.cross(tris[:, 1] - tris[:, 0], tris[:, 2] - tris[:, 0])
    n = n / np.linalg.norm(n, axis=1, keepdims=True)
    f = 0.5 + 0.5 * np.sin(x * 0.4 + 1.3 * np.sin(z * 0.33)) * np.cos(z * 0.27 - 0.5)
    f = np.clip(f + 0.25 * np.sin(x * 1.3 - z * 0.9), 0, 1)[:, None]
    g0, g1 = np.array(rgb(b.grass[0])), np.array(rgb(b.grass[1]))
    col = g0 * (1 - f) + g1 * f
    if b.patch:  # broad patches of a third ground, so that no stretch of floor is one flat colour
        g = 0.5 + 0.5 * np.sin(x * 0.21 + 2.0 * np.sin(z * 0.17)) * np.cos(z * 0.23 + x * 0.11)
        m = np.clip((g - 0.6) / 0.15, 0, 1)[:, None] * 0.8
        col = col * (1 - m) + np.array(rgb(b.patch)) * m
    walk = inside(x, z, plan.outline)
    col = np.where(walk[:, None], col, col * 0.6 + np.array(rgb(b.edge_ground)) * 0.4)
    d = plan.path_distance(x, z) + 0.25 * np.sin(x * 3.1 + z * 2.3)
    p0, p1 = np.array(rgb(b.path[0])), np.array(rgb(b.path[1]))
    dirt = p0 * (1 - f) + p1 * f
    w = np.clip((d - 0.6) / 0.9, 0, 1)[:, None]  # worn in softly over a cell or two
    col = dirt * (1 - w) + col * w
    steep = (1 - n[:, 1])[:, None] > 0.25
    rock = np.where((y > 1.0)[:, None], np.array(rgb(b.rock)), np.array(rgb(shift(b.edge_ground, val=0.8))))
    col = np.where(steep, col * 0.4 + rock * 0.6, col)
    if b.edge == "water":
        wet = ((y < -0.12) & ~walk)[:, None]
        col = np.where(wet, col * 0.35 + np.array(rgb(shift(b.edge_ground, val=0.6))) * 0.65, col)
    rng = np.random.default_rng(seed)
    col = col * rng.uniform(0.95, 1.05, size=(len(col), 1))
    return np.repeat(col[:, None, :], 3, axis=1)


CELL = 0.6  # metres; out in the far country twice that
WATER_LEVEL = -0.22  # the water's surface round a swamp
NEAR = 4.0  # metres beyond the edge (and either side of a way out) that stay fine


def drawn(plan):
    """The ground in fine cells where the hero walks and looks, in cells twice as wide out in the far country,
    where trees and cliffs stand over it."""
    x0, x1, z0, z1 = plan.extent()

    def fine(x, z):
        near = inside(x, z, plan.outline) | (edge_distance(x, z, plan.outline) < NEAR)
        return near | (plan.beyond_gate(x, z, reach=18.0) < NEAR)

    tris = two_level_grid(x0, x1, z0, z1, CELL, plan.height, fine)
    cols = colours(plan, tris)
    # From -x to +x, each cell's two halves together: the game draws what a camera sees of a stretch of ground
    # as one run of its triangles, from the first seen to the last, and a stretch at the picture's side is then
    # the columns that lie within it.
    centre = tris.mean(axis=1)
    order = np.lexsort((centre[:, 2], np.round(centre[:, 0] / CELL, 3)))
    return Mesh(tris[order], cols[order], [()] * len(tris))


def _kept(mesh, keep):
    return Mesh(mesh.tris[keep], mesh.colors[keep], [b for b, k in zip(mesh.binds, keep) if k])


def above_water(mesh, level=WATER_LEVEL):
    """The ground without the faces that lie wholly under the water's surface: the water, drawn over them, hides
    them from every side the camera looks from."""
    return _kept(mesh, mesh.tris[:, :, 1].max(axis=1) > level - 0.01)


def walkable(plan):
    """The walkable ground only, running on under each exit so that the hero walks right into it."""
    x0, x1, z0, z1 = plan.extent()

    def keep(x, z):
        return inside(x, z, plan.outline) | plan.in_gate_corridor(x, z)

    tris = _grid(plan, x0, x1, z0, z1, 0.5, keep)
    return Mesh(tris, np.ones_like(tris), [()] * len(tris))


def _under_ground(plan, tris, level, margin=0.05):
    """Which faces of a flat surface at `level` the ground covers wholly: the ground's corners about each face, out
    to a wide cell of the far country on every side, stand above it."""
    reach = 2 * CELL
    out = np.zeros(len(tris), bool)
    for i, t in enumerate(tris):
        xs = np.arange(t[:, 0].min() - reach, t[:, 0].max() + reach + 1e-6, CELL / 2)
        zs = np.arange(t[:, 2].min() - reach, t[:, 2].max() + reach + 1e-6, CELL / 2)
        out[i] = bool((plan.height(xs[:, None], zs[None, :]) > level + margin).all())
    return out


def water(plan, level=WATER_LEVEL):
    """The water surface round a swamp, with the open ground and the ways out above it; none of it where the
    ground stands over it all round."""
    b = BIOMES[plan.biome]
    if b.edge != "water":
        return None
    x0, x1, z0, z1 = plan.extent()
    parts = []
    for i, x in enumerate(np.arange(x0, x1, 2.0)):
        for j, z in enumerate(np.arange(z0, z1, 2.0)):
            q, _ = quad(2.02, 2.02, shift(b.water, val=1.0 + 0.07 * np.sin(i * 1.7 + j * 0.9)))
            parts.append(q.move(x + 1, level, z + 1))
    surface = merge(*parts)
    return _kept(surface, ~_under_ground(plan, surface.tris, level))
