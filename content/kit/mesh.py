"""Low-poly meshes as lists of flat triangles, each with its own colour and the bones it may bend with.

Every triangle owns its three corners, so faces stay flat-shaded and each can carry its own colour.
Shapes are built by lathing, lofting, hulls and boxes, then moved, mirrored and merged.
"""

from contextlib import contextmanager

import numpy as np
from scipy.spatial import ConvexHull

from . import mathx
from .palette import rgb

_detail = [1.0]  # the share of its sides a round section keeps; below one, boxes lose their bevels too


@contextmanager
def coarse(share=0.6):
    """Shapes made inside are a coarser take of the same build: round sections with fewer sides and boxes
    unbevelled, for a character seen from afar, where the picture cannot show the difference."""
    _detail.append(share)
    try:
        yield
    finally:
        _detail.pop()


def _sides(sides):
    return sides if _detail[-1] >= 1 else max(4, int(round(sides * _detail[-1])))


class Mesh:
    """Triangles (F, 3, 3), corner colours in linear RGB (F, 3, 3) and a bone set per face."""

    def __init__(self, tris=None, colors=None, binds=None):
        self.tris = np.zeros((0, 3, 3)) if tris is None else np.asarray(tris, dtype=np.float64)
        n = len(self.tris)
        self.colors = np.ones((n, 3, 3)) if colors is None else np.asarray(colors, dtype=np.float64)
        self.binds = [()] * n if binds is None else list(binds)

    def __len__(self):
        return len(self.tris)

    def copy(self):
        return Mesh(self.tris.copy(), self.colors.copy(), list(self.binds))

    # Appearance and binding

    def paint(self, color, jitter=0.0, seed=0):
        """One colour for every face, with a small per-face variation of hue and value."""
        base = np.asarray(rgb(color))
        n = len(self.tris)
        cols = np.repeat(base[None], n, axis=0)
        if jitter and n:
            rnd = np.random.default_rng(seed).uniform(-1, 1, size=(n, 3))
            cols = cols * (1 + jitter * rnd)
            cols = cols * (1 + 0.5 * jitter * rnd[:, :1])
        self.colors = np.repeat(np.clip(cols, 0, 1)[:, None, :], 3, axis=1)
        return self

    def bind(self, *bones):
        """The bones these faces follow; weights blend between them by distance."""
        self.binds = [tuple(bones)] * len(self.tris)
        return self

    # Placement

    def apply(self, m):
        t = mathx.transform_points(m, self.tris.reshape(-1, 3)).reshape(-1, 3, 3)
        out = Mesh(t, self.colors.copy(), list(self.binds))
        if np.linalg.det(m[:3, :3]) < 0:
            out.tris = out.tris[:, ::-1]
            out.colors = out.colors[:, ::-1]
        return out

    def move(self, x=0, y=0, z=0):
        return self.apply(mathx.trs((x, y, z)))

    def turn(self, x=0, y=0, z=0):
        return self.apply(mathx.trs(q=mathx.quat_euler((x, y, z))))

    def aim(self, direction, frm=(0, 1, 0)):
        """Rotates the shape so that its `frm` axis points along `direction`."""
        return self.apply(mathx.trs(q=mathx.rotation_between(frm, direction)))

    def scaled(self, x=1, y=None, z=None):
        y = x if y is None else y
        z = x if z is None else z
        return self.apply(mathx.trs(s=(x, y, z)))

    def mirrored(self, axis=0):
        s = [1, 1, 1]
        s[axis] = -1
        return self.apply(mathx.trs(s=s))

    def mirror_rename(self, rename):
        """A mirrored copy (across x) whose bone sets are renamed, e.g. left to right."""
        m = self.mirrored(0)
        m.binds = [tuple(rename(b) for b in bs) for bs in m.binds]
        return m

    def displaced(self, amount, scale=1.0, seed=0):
        """Smooth noise displacement; equal positions move equally, so shapes stay closed."""
        p = self.tris.reshape(-1, 3)
        return Mesh(
            (p + amount * smooth_noise3(p / scale, seed)).reshape(-1, 3, 3),
            self.colors,
            self.binds,
        )

    # Queries

    def normals(self):
        e1 = self.tris[:, 1] - self.tris[:, 0]
        e2 = self.tris[:, 2] - self.tris[:, 0]
        return mathx.normalize(np.cross(e1, e2))

    def areas(self):
        e1 = self.tris[:, 1] - self.tris[:, 0]
        e2 = self.tris[:, 2] - self.tris[:, 0]
        return 0.5 * np.linalg.norm(np.cross(e1, e2), axis=-1)

    def bounds(self):
        p = self.tris.reshape(-1, 3)
        return p.min(axis=0), p.max(axis=0)


def two_level_grid(x0, x1, z0, z1, cell, height, fine):
    """Upward-facing ground triangles over a rectangle: square cells of `cell` in each block of two by two cells
    whose centre `fine(xs, zs)` (arrays) accepts, one cell twice as wide for each block it refuses (the far
    country, where nobody walks). The corner in the middle of a wide cell's side is set on that side, so fine
    and wide cells meet without a crack. `height(xs, zs)` gives the heights for a column and a row."""
    xs, zs = np.arange(x0, x1 + 1e-6, cell), np.arange(z0, z1 + 1e-6, cell)
    H = np.array(np.broadcast_to(height(xs[:, None], zs[None, :]), (len(xs), len(zs))), dtype=np.float64)
    nx, nz = (len(xs) - 1) // 2, (len(zs) - 1) // 2  # whole blocks; a leftover row of cells stays fine
    cx, cz = np.meshgrid(xs[1 : 2 * nx : 2], zs[1 : 2 * nz : 2], indexing="ij")
    wide = ~np.asarray(fine(cx, cz), bool)
    small = np.ones((len(xs) - 1, len(zs) - 1), bool)
    small[: 2 * nx, : 2 * nz] = ~np.repeat(np.repeat(wide, 2, axis=0), 2, axis=1)
    for i, j in zip(*np.nonzero(wide)):
        a, b = 2 * i, 2 * j
        H[a + 1, b] = (H[a, b] + H[a + 2, b]) / 2
        H[a + 1, b + 2] = (H[a, b + 2] + H[a + 2, b + 2]) / 2
        H[a, b + 1] = (H[a, b] + H[a, b + 2]) / 2
        H[a + 2, b + 1] = (H[a + 2, b] + H[a + 2, b + 2]) / 2
    X, Z = np.meshgrid(xs, zs, indexing="ij")
    P = np.stack([X, H, Z], axis=-1)
    return np.concatenate([_upward_cells(P, small), _upward_cells(P[::2, ::2], wide)])


def _upward_cells(P, keep):
    p0, p1, p2, p3 = P[:-1, :-1], P[1:, :-1], P[1:, 1:], P[:-1, 1:]
    p0, p1, p2, p3 = (p[: keep.shape[0], : keep.shape[1]][keep] for p in (p0, p1, p2, p3))
    tris = np.concatenate([np.stack([p0, p3, p2], axis=-2), np.stack([p0, p2, p1], axis=-2)], axis=0)
    n = np.cross(tris[:, 1] - tris[:, 0], tris[:, 2] - tris[:, 0])
    down = n[:, 1] < 0
    tris[down] = tris[down][:, [0, 2, 1]]
    return tris


def height_grid(x0, x1, z0, z1, cell, height, keep=None, colour=None, fine=None):
    """Ground over a rectangle in square cells of `cell`, two upward-facing triangles a cell, at the heights that
    `height(xs, zs)` gives for a column and a row of coordinates. Cells whose centre `keep(x, z)` refuses are left
    out; `colour(centre, normal)` colours each triangle, else the mesh has no colours (a collider). Given `fine`,
    the blocks it refuses are drawn in wider cells (see `two_level_grid`)."""
    if fine is not None:
        tris = two_level_grid(x0, x1, z0, z1, cell, height, fine)
        centres = tris.mean(axis=1)
        if keep is not None:
            tris = tris[[bool(keep(x, z)) for x, _, z in centres]]
            centres = tris.mean(axis=1)
        if not colour:
            return Mesh(tris, None, [()] * len(tris))
        n = mathx.normalize(np.cross(tris[:, 1] - tris[:, 0], tris[:, 2] - tris[:, 0]))
        cols = np.array([[colour(c, k)] * 3 for c, k in zip(centres, n)])
        return Mesh(tris, cols, [()] * len(tris))
    xs = np.arange(x0, x1 + 1e-6, cell)
    zs = np.arange(z0, z1 + 1e-6, cell)
    h = height(xs[:, None], zs[None, :])
    tris, cols = [], []
    for i in range(len(xs) - 1):
        for j in range(len(zs) - 1):
            cx, cz = (xs[i] + xs[i + 1]) / 2, (zs[j] + zs[j + 1]) / 2
            if keep is not None and not keep(cx, cz):
                continue
            p = [np.array((xs[a], h[a, b], zs[b])) for a, b in ((i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1))]
            for tri in (p[0], p[3], p[2]), (p[0], p[2], p[1]):
                n = np.cross(tri[1] - tri[0], tri[2] - tri[0])
                if n[1] < 0:
                    tri, n = (tri[0], tri[2], tri[1]), -n
                tris.append(tri)
                if colour:
                    cols.append([colour(np.mean(tri, axis=0), n / np.linalg.norm(n))] * 3)
    return Mesh(np.array(tris), np.array(cols) if colour else None, [()] * len(tris))


def merge(*meshes):
    meshes = [m for m in meshes if m is not None and len(m)]
    if not meshes:
        return Mesh()
    return Mesh(
        np.concatenate([m.tris for m in meshes]),
        np.concatenate([m.colors for m in meshes]),
        [b for m in meshes for b in m.binds],
    )


def smooth_noise3(p, seed=0, octaves=3):
    """A deterministic smooth vector field in [-1, 1]: sums of sines with seeded directions."""
    rng = np.random.default_rng(seed)
    out = np.zeros_like(p)
    amp, total = 1.0, 0.0
    for o in range(octaves):
        for axis in range(3):
            d = mathx.normalize(rng.normal(size=3)) * (2.0**o) * 2.3
            phase = rng.uniform(0, 2 * np.pi)
            out[:, axis] += amp * np.sin(p @ d + phase)
        total += amp
        amp *= 0.5
    return out / total


def _quads_to_tris(grid, closed=True):
    """Triangles of a grid of rings (R, S, 3), ring after ring, winding outward for a ccw ring."""
    r, s = grid.shape[:2]
    tris = []
    for i in range(r - 1):
        for j in range(s if closed else s - 1):
            k = (j + 1) % s
            a, b, c, d = grid[i, j], grid[i, k], grid[i + 1, k], grid[i + 1, j]
            if np.linalg.norm(a - b) > 1e-9:
                tris.append((a, b, c))
            if np.linalg.norm(c - d) > 1e-9:
                tris.append((a, c, d))
    return np.array(tris)


def _cap(ring, center, flip):
    tris = [(center, ring[(j + 1) % len(ring)], ring[j]) for j in range(len(ring))]
    t = np.array(tris)
    return t[:, ::-1] if flip else t


def lathe(profile, sides=8, color="#ffffff", cap_ends=True, phase=0.5):
    """Revolves a profile of (radius, height) pairs, bottom to top, around the y axis."""
    sides = _sides(sides)
    ang = (np.arange(sides) + phase) * 2 * np.pi / sides
    grid = np.array([[(r * np.sin(a), y, r * np.cos(a)) for a in ang] for r, y in profile])
    tris = [_quads_to_tris(grid)]
    if cap_ends:
        if profile[0][0] > 1e-6:
            tris.append(_cap(grid[0], np.array((0, profile[0][1], 0)), flip=False))
        if profile[-1][0] > 1e-6:
            tris.append(_cap(grid[-1], np.array((0, profile[-1][1], 0)), flip=True))
    return Mesh(np.concatenate(tris)).paint(color)


def superellipse(sides, rx, rz, power=2.0, phase=0.5):
    """Points of a rounded-square ring in the xz plane (power 2 is an ellipse, higher is boxier)."""
    a = (np.arange(sides) + phase) * 2 * np.pi / sides
    s, c = np.sin(a), np.cos(a)
    e = 2.0 / power
    return np.stack(
        [
            rx * np.sign(s) * np.abs(s) ** e,
            np.zeros(sides),
            rz * np.sign(c) * np.abs(c) ** e,
        ],
        axis=1,
    )


def loft(rings, sides=8, color="#ffffff", power=2.0, cap_ends=True):
    """Skins a tube through rings given as (centre, half width, half depth), bottom to top.

    Each ring lies across the path's direction, so limbs can bend; `power` squares the section off.
    """
    sides = _sides(sides)
    centers = np.array([np.asarray(r[0], dtype=np.float64) for r in rings])
    grid = []
    for i, (c, rx, rz) in enumerate(rings):
        a = centers[max(i - 1, 0)]
        b = centers[min(i + 1, len(rings) - 1)]
        q = mathx.rotation_between((0, 1, 0), b - a)
        ring = superellipse(sides, rx, rz, power) @ mathx.quat_matrix(q).T + c
        grid.append(ring)
    grid = np.array(grid)
    tris = [_quads_to_tris(grid)]
    if cap_ends:
        tris.append(_cap(grid[0], centers[0], flip=False))
        tris.append(_cap(grid[-1], centers[-1], flip=True))
    return Mesh(np.concatenate(tris)).paint(color)


def hull(points, color="#ffffff"):
    """The convex hull of points, faces wound outward: gems, rocks, hands, boots, blades."""
    pts = np.asarray(points, dtype=np.float64)
    h = ConvexHull(pts)
    centre = pts[h.vertices].mean(axis=0)
    tris = pts[h.simplices]
    n = np.cross(tris[:, 1] - tris[:, 0], tris[:, 2] - tris[:, 0])
    out = np.einsum("ij,ij->i", n, tris.mean(axis=1) - centre) < 0
    tris[out] = tris[out][:, ::-1]
    order = np.lexsort(np.round(tris.mean(axis=1), 6).T)
    return Mesh(tris[order]).paint(color)


def box(size, bevel=0.0, color="#ffffff", center=(0, 0, 0)):
    """A box of full size (x, y, z), its edges chamfered by `bevel`."""
    sx, sy, sz = np.asarray(size, dtype=np.float64) / 2
    b = min(bevel, sx, sy, sz) if bevel and _detail[-1] >= 1 else 0.0
    pts = []
    for x in (-1, 1):
        for y in (-1, 1):
            for z in (-1, 1):
                if b:
                    pts += [
                        (x * (sx - b), y * sy, z * (sz - b)),
                        (x * sx, y * (sy - b), z * (sz - b)),
                        (x * (sx - b), y * (sy - b), z * sz),
                    ]
                else:
                    pts.append((x * sx, y * sy, z * sz))
    return hull(np.array(pts) + center, color)


def blob(radius, detail=1, lumpiness=0.2, seed=0, color="#ffffff", squash=(1, 1, 1), points=None):
    """A lumpy rounded solid: a noise-pushed icosphere, hulled so that it stays convex and closed. `points`
    asks for that many corners spread evenly instead (about twice as many faces), for sizes between details."""
    if _detail[-1] < 1:
        detail = max(0, detail - 1)
        points = None if points is None else max(12, int(points * _detail[-1]))
    pts = icosphere_points(detail) if points is None else sphere_points(points)
    rng = np.random.default_rng(seed)
    pts = pts * (1 + lumpiness * rng.uniform(-1, 1, size=(len(pts), 1)))
    return hull(pts * radius * np.asarray(squash), color)


def sphere_points(n):
    """`n` points spread evenly over the unit sphere, on a golden-angle spiral from pole to pole."""
    k = np.arange(n) + 0.5
    y = 1 - 2 * k / n
    r = np.sqrt(1 - y * y)
    a = np.pi * (3 - 5**0.5) * k
    return np.stack([r * np.cos(a), y, r * np.sin(a)], axis=1)


def seen_from_above(mesh, buried=None):
    """Drops the faces that a camera looking down on the ground never shows: those turned straight down and,
    given a height `buried`, those lying wholly below it (under the ground a shape is set into)."""
    keep = mesh.normals()[:, 1] > -0.96 if len(mesh) else np.zeros(0, bool)
    if buried is not None and len(mesh):
        keep &= mesh.tris[:, :, 1].max(axis=1) > buried
    return Mesh(mesh.tris[keep], mesh.colors[keep], [b for b, k in zip(mesh.binds, keep) if k])


def icosphere_points(detail=1):
    t = (1 + 5**0.5) / 2
    v = [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t)]
    v += [(0, -1, -t), (0, 1, -t), (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]
    pts = mathx.normalize(np.array(v, dtype=np.float64))
    for _ in range(detail):
        h = ConvexHull(pts)
        mids = [
            mathx.normalize((pts[a] + pts[b]) / 2)
            for s in h.simplices
            for a, b in ((s[0], s[1]), (s[1], s[2]), (s[0], s[2]))
        ]
        pts = np.unique(np.round(np.concatenate([pts, np.array(mids)]), 9), axis=0)
    return pts


def extrude(outline, depth, color="#ffffff", bevel=0.0):
    """A flat convex outline in the xy plane, given depth along z, its rim optionally chamfered."""
    o = np.asarray(outline, dtype=np.float64)
    d = depth / 2
    pts = [(x, y, z) for x, y in o for z in (-d + bevel, d - bevel)]
    if bevel:
        c = o.mean(axis=0)
        inner = c + (o - c) * (1 - bevel / max(np.linalg.norm(o - c, axis=1).max(), 1e-6))
        pts += [(x, y, z) for x, y in inner for z in (-d, d)]
    return hull(pts, color)


def strip(points, widths, normal=(0, 0, 1), color="#ffffff", sides=2):
    """A ribbon along a path, e.g. a blade of grass or a leaf: two-sided, or with `sides=1` only the face
    turned toward `normal` (a leaf lying open to the sky, which the camera only ever sees from above)."""
    pts = np.asarray(points, dtype=np.float64)
    tris = []
    for i in range(len(pts) - 1):
        t = mathx.normalize(pts[i + 1] - pts[i])
        side = mathx.normalize(np.cross(t, normal))
        a0, a1 = pts[i] - side * widths[i], pts[i] + side * widths[i]
        b0, b1 = pts[i + 1] - side * widths[i + 1], pts[i + 1] + side * widths[i + 1]
        for tri in ((a0, a1, b1), (a0, b1, b0)):
            n = np.cross(tri[1] - tri[0], tri[2] - tri[0])
            if np.linalg.norm(n) > 1e-10:
                if sides == 2:
                    tris += [tri, tri[::-1]]
                else:
                    tris.append(tri if n @ np.asarray(normal, dtype=np.float64) >= 0 else tri[::-1])
    return Mesh(np.array(tris)).paint(color)


def quad(width, height, color="#ffffff"):
    """A flat rectangle in the xz plane facing +y, centred, with uvs (v from the bottom).

    Seen from above by the boards' camera in the game (after the loader mirrors z), the picture
    stands upright: its top toward +z here, its left toward +x.
    """
    w, h = width / 2, height / 2
    a, b, c, d = (-w, 0, -h), (w, 0, -h), (w, 0, h), (-w, 0, h)
    tris = np.array([(a, d, c), (a, c, b)], dtype=np.float64)
    uv = {a: (1, 0), b: (0, 0), c: (0, 1), d: (1, 1)}
    uvs = np.array([[uv[tuple(p)] for p in map(tuple, t)] for t in tris], dtype=np.float64)
    return Mesh(tris).paint(color), uvs


def refined(mesh, target, roughness=0.03, seed=0):
    """The same shape in about `target` triangles: edges longer than a length found for the target are
    split at their middle, which is nudged by smooth noise (a tenth of the edge at most, times `roughness`
    over 0.03), so that big faces turn into hand-carved facets; none is pushed below the shape's lowest point. An edge is split or not by its own length, so
    the faces on both sides agree and closed shapes stay closed. Colours, a little varied, and bone sets
    are kept per face."""
    if len(mesh) >= target:
        return mesh
    floor = float(mesh.tris[..., 1].min())
    while 4 * len(mesh) < target:  # one pass at most quadruples the count
        mesh = _split_long_edges(mesh, 0.0, roughness, seed, floor)
    lengths = np.linalg.norm(mesh.tris - np.roll(mesh.tris, -1, axis=1), axis=-1)
    lo, hi = 0.0, float(lengths.max())
    best = mesh
    for _ in range(24):  # a split count falls as the limit grows: search the limit
        limit = (lo + hi) / 2
        m = _split_long_edges(mesh, limit, roughness, seed, floor)
        if len(m) > target:
            lo = limit
        else:
            hi, best = limit, m
    return best


def _split_long_edges(mesh, limit, roughness, seed, floor):
    tris, cols, binds = [], [], []
    rng = np.random.default_rng(seed)

    def middle(a, b):
        m = (a + b) / 2
        push = smooth_noise3(m[None] * 3.0, seed)[0]
        m = m + push * np.linalg.norm(a - b) * 0.1 * roughness / 0.03
        m[1] = max(m[1], floor)
        return m

    for f in range(len(mesh)):
        t, c, b = mesh.tris[f], mesh.colors[f], mesh.binds[f]
        split = [np.linalg.norm(t[i] - t[(i + 1) % 3]) > limit for i in range(3)]
        n = sum(split)
        if n == 0:
            pieces = [t]
        else:
            k = split.index(True) if n == 1 else (split.index(False) + 1) % 3 if n == 2 else 0
            a, bb, cc = t[k], t[(k + 1) % 3], t[(k + 2) % 3]  # a-bb is split; with two, bb-cc too
            m1 = middle(a, bb)
            if n == 1:
                pieces = [(a, m1, cc), (m1, bb, cc)]
            elif n == 2:
                m2 = middle(bb, cc)
                pieces = [(m1, bb, m2), (a, m1, m2), (a, m2, cc)]
            else:
                m2, m3 = middle(bb, cc), middle(cc, a)
                pieces = [(a, m1, m3), (m1, bb, m2), (m3, m2, cc), (m1, m2, m3)]
        for p in pieces:
            tris.append(p)
            cols.append(c * (1 + 0.04 * rng.uniform(-1, 1)) if n else c)
            binds.append(b)
    return Mesh(np.array(tris, dtype=np.float64), np.clip(np.array(cols), 0, 1), binds)
