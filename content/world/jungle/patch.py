"""A dressed patch of jungle ground: rolling grass with an ochre path worn through it, tufts,
ferns, flowers and stones scattered off the path, a tree and a rock with their shadows baked in."""

import numpy as np

from kit import shade
from kit.gltf import Model
from kit.mesh import Mesh, merge
from kit.palette import rgb

from . import plants

SIZE = 32.0  # metres across; the play camera sees about 12 by 10 of it
CELL = 0.5
GRASS = ("#5ea83c", "#4f9a36", "#73b648")
PATH = ("#c99a58", "#b8874a")
PATH_WIDTH = 1.3

TREE_AT = (-4.5, -3.5)
GROUND_M = "FBX/World/Jungle/Jungle_Ground_M"
ROCK_AT = (3.6, -2.2)


def path_distance(x, z):
    """How far a point lies from the middle of the path, which winds along z."""
    centre = 0.9 * np.sin(z * 0.28) + 0.4 * np.sin(z * 0.71 + 1.0)
    return np.abs(x - centre)


def height(x, z):
    h = 0.12 * np.sin(x * 0.6 + 0.3) * np.cos(z * 0.5) + 0.06 * np.sin(x * 1.7 + z * 1.3)
    rim = np.clip((np.maximum(np.abs(x), np.abs(z)) - SIZE * 0.35) / (SIZE * 0.15), 0, 1)
    return h * (1 - 0.6 * (path_distance(x, z) < PATH_WIDTH)) + 1.2 * rim**2


def ground(seed=7):
    n = int(SIZE / CELL)
    xs = np.linspace(-SIZE / 2, SIZE / 2, n + 1)
    rng = np.random.default_rng(seed)
    tris, cols = [], []
    for i in range(n):
        for j in range(n):
            x0, x1, z0, z1 = xs[i], xs[i + 1], xs[j], xs[j + 1]
            corners = [(x0, z0), (x1, z0), (x1, z1), (x0, z1)]
            p = [np.array((x, height(x, z), z)) for x, z in corners]
            for tri in (
                ((p[0], p[2], p[1]), (p[0], p[3], p[2])) if (i + j) % 2 else ((p[0], p[3], p[1]), (p[1], p[3], p[2]))
            ):
                c = np.mean(tri, axis=0)
                d = path_distance(c[0], c[2]) + 0.2 * np.sin(c[0] * 3.1 + c[2] * 2.3)
                # Broad patches of lighter and darker grass, then a small change from face to face.
                f = 0.5 + 0.5 * np.sin(c[0] * 0.45 + 1.3 * np.sin(c[2] * 0.35)) * np.cos(c[2] * 0.3 - 0.5)
                grass = np.array(rgb(GRASS[1])) * (1 - f) + np.array(rgb(GRASS[2])) * f
                dirt = np.array(rgb(PATH[0])) * (1 - f) + np.array(rgb(PATH[1])) * f
                w = np.clip((d - PATH_WIDTH * 0.6) / (PATH_WIDTH * 0.5), 0, 1)  # the worn edge blends
                col = dirt * (1 - w) + grass * w
                col = col * rng.uniform(0.96, 1.04)
                tris.append(tri)
                cols.append([col] * 3)
    m = Mesh(np.array(tris), np.array(cols), [()] * len(tris))
    m.tris[:] = m.tris[:, ::-1] if np.mean(m.normals()[:, 1]) < 0 else m.tris
    p = m.tris.reshape(-1, 3)
    shadow = shade.ground_shadow(
        p,
        [(*TREE_AT[:1], 0, TREE_AT[1]), (ROCK_AT[0], 0, ROCK_AT[1])],
        [2.2, 1.7],
        0.45,
    )
    m.colors = m.colors * shadow.reshape(-1, 3, 1)
    return m


def scatter(seed=11):
    """Dressing placed off the path, denser toward the edges, never on the hero's open ground."""
    rng = np.random.default_rng(seed)
    parts = []
    clump = np.zeros(2)
    makers = [
        (plants.tuft, 260),
        (plants.fern, 40),
        (plants.flower, 90),
        (plants.stone, 40),
        (plants.bush, 14),
        (plants.mushroom, 24),
        (plants.broadleaf, 18),
    ]
    for make, count in makers:
        placed = 0
        while placed < count:
            reach = SIZE * (0.4 if placed % 2 else 0.22)  # half of it near the middle, where play starts
            x, z = rng.uniform(-reach, reach, size=2)
            if make is plants.tuft and rng.uniform() < 0.6 and parts:  # tufts gather in clumps
                x, z = clump + rng.normal(0, 0.35, size=2)
            clump = np.array((x, z))
            margin = 0.2 if make is plants.stone else (1.4 if make is plants.broadleaf else 0.5)
            if path_distance(x, z) < PATH_WIDTH + margin:
                if not (make is plants.stone and rng.uniform() < 0.3):
                    continue
            if np.hypot(x - TREE_AT[0], z - TREE_AT[1]) < 1.0 or np.hypot(x - ROCK_AT[0], z - ROCK_AT[1]) < 1.3:
                continue
            seed_i = int(rng.integers(1 << 16))
            m = make(seed_i).scaled(rng.uniform(0.8, 1.25)).turn(y=rng.uniform(0, 360))
            parts.append(m.move(x, height(x, z) - 0.02, z))
            placed += 1
    for x, z in ((1.9, 2.6), (-2.4, 4.8)):  # puddles on the path's edge
        parts.append(plants.puddle(int(abs(x) * 10)).move(x, height(x, z) + 0.01, z))
    return merge(*parts)


def bake(out):
    g = ground()
    dressing = shade.bake(scatter(), ground=0.0, height=0.5, ground_dark=0.6, occlusion=0.3, radius=0.1)
    patch = Model("Jungle_Sample_Ground")
    patch.add("Ground", g, skinned=False, material=GROUND_M, static=True)
    patch.add("Dressing", dressing, skinned=False, material=GROUND_M, static=True)
    out.material(GROUND_M + ".json", shader="Lit")

    edge = merge(
        *[
            plants.tree(seed=20 + i, height=4.0 + (i % 3) * 0.6).turn(y=i * 47).move(x, height(x, z), z)
            for i, (x, z) in enumerate(
                (-9.5 + 2.6 * k + 0.6 * np.sin(k * 2.1), -12.0 - (k % 2) * 1.4) for k in range(8)
            )
        ]
    )
    edge = shade.bake(edge, ground=0.0, height=4.0, ground_dark=0.5, occlusion=0.4, radius=0.3)
    patch.add("TreeLine", edge, skinned=False, material=GROUND_M, static=True)
    out.glb("FBX/World/Jungle/Jungle_Sample_Ground.glb", patch)
    tree = shade.bake(
        plants.tree(),
        ground=0.0,
        height=4.0,
        ground_dark=0.5,
        occlusion=0.5,
        radius=0.3,
    )
    out.glb(
        "FBX/World/Jungle/Jungle_Tree01.glb",
        Model("Jungle_Tree01").add("Tree", tree, skinned=False, material=GROUND_M),
    )
    rock = shade.bake(
        plants.rock(),
        ground=0.0,
        height=1.2,
        ground_dark=0.55,
        occlusion=0.4,
        radius=0.3,
    )
    out.glb(
        "FBX/World/Jungle/Jungle_Rock01.glb",
        Model("Jungle_Rock01").add("Rock", rock, skinned=False, material=GROUND_M),
    )
    out.note(f"jungle ground {len(g)} + dressing {len(dressing)} triangles, tree {len(tree)}, rock {len(rock)}")
