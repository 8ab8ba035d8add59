"""The first dungeon, "Orvek_Scene_Jungle01": the dressed ground with its trees, cliffs, stream,
totem and gate as one scenery model; the walkable ground's own collider; walls on every edge; the
exit; the hero's arrival and the monsters' homes; the sun and the camera rig.

Meshes are composed in game space and mirrored once on the way out, as the model loader mirrors z.
"""

import numpy as np

from kit import dressing, shade
from kit.gltf import Model
from kit.mesh import Mesh, height_grid, merge
from kit.palette import rgb
from kit.scene import LIGHT_DIRECTIONAL, component, footing, obj, ref, scene
from kit.creature import spawner
from world.jungle import plants

from . import hero_prefab, plan, props, waves

USES = ["world/jungle"]  # rebaked when what it is built from changes

NAME = "Orvek_Scene_Jungle01"
FOLDER = "FBX/World/Jungle01"
SCENERY = FOLDER + "/Jungle01_Scenery"
COLLIDER = FOLDER + "/Jungle01_Ground_Collider"
MATERIAL = FOLDER + "/Jungle01_M"
RIG = "Prefabs/Camera/CameraRig_pfb"
EXTENT = (-34.0, 34.0, -46.0, 30.0)  # x0, x1, z0, z1 of the drawn ground: the void never shows
CELL = 0.6
COLLIDER_CELL = 0.5
GRASS = ("#3a7f2c", "#5b9e38")
GRASS_DARK = "#2f6428"
PATH = ("#c99a58", "#b58348")
EARTH = "#7a5a38"
ROCK = "#8c8272"
MUD = "#5a4630"
FOG = (0.46, 0.62, 0.5)


def file_space(mesh):
    return mesh.mirrored(2)


def ground_colour(c, normal):
    x, z = c[0], c[2]
    f = 0.5 + 0.5 * np.sin(x * 0.4 + 1.3 * np.sin(z * 0.33)) * np.cos(z * 0.27 - 0.5)
    f = np.clip(f + 0.25 * np.sin(x * 1.3 - z * 0.9), 0, 1)
    grass = np.array(rgb(GRASS[0])) * (1 - f) + np.array(rgb(GRASS[1])) * f
    inside = plan.inside(x, z)
    if not inside:
        grass = grass * 0.6 + np.array(rgb(GRASS_DARK)) * 0.4
    d = plan.path_distance(x, z) + 0.25 * np.sin(x * 3.1 + z * 2.3)
    if inside or z < plan.GATE_Z or z > 12.0:  # the path runs on past the gate and down to the ford
        dirt = np.array(rgb(PATH[0])) * (1 - f) + np.array(rgb(PATH[1])) * f
        w = np.clip((d - 0.7) / 0.6, 0, 1)  # the worn edge blends into the grass
        grass = dirt * (1 - w) + grass * w
    steep = 1 - normal[1]
    if steep > 0.25:  # bare earth and rock on the banks and cliffs
        grass = grass * 0.4 + np.array(rgb(ROCK if c[1] > 1.0 else EARTH)) * 0.6
    if abs(z - plan.STREAM_Z) < 1.8 and not inside:
        grass = grass * 0.3 + np.array(rgb(MUD)) * 0.7
    return grass


def near_play(x, z):
    """Where the ground is drawn fine: the glade, a few metres beyond its edge, and the path on past the gate."""
    return plan.inside(x, z) | (plan.edge_distance(x, z) < 4.0) | (plan.path_distance(x, z) < 5.0)


def grid(x0, x1, z0, z1, cell, keep=None, colour=True, seed=3, fine=None):
    rng = np.random.default_rng(seed)

    def paint(centre, normal):
        return ground_colour(centre, normal) * rng.uniform(0.95, 1.05)

    return height_grid(x0, x1, z0, z1, cell, plan.height, keep, paint if colour else None, fine)


def collider_keeps(x, z):
    """The walkable ground, running on under the exit so that the hero walks right into it."""
    return bool(plan.inside(x, z)) or (abs(x) < 2.6 and plan.GATE_Z - 0.6 < z < plan.GATE_Z + 0.1)


def y_at(x, z):
    return float(plan.height(x, z))


SMALL = dict(ground=0.0, height=0.5, ground_dark=0.6, occlusion=0.3, radius=0.1)
TALL = dict(ground=0.0, height=4.0, ground_dark=0.5, occlusion=0.4, radius=0.3)


def edge_rows(dresser):
    """Trees and cliffs all round, outside the ground; none between the camera and the hero."""
    rng = dresser.rng
    n = len(plan.OUTLINE)
    for i in range(n):
        if i == plan.GATE_EDGE:
            continue
        a, b = np.array(plan.OUTLINE[i]), np.array(plan.OUTLINE[(i + 1) % n])
        d = b - a
        length = np.linalg.norm(d)
        normal = np.array((d[1], -d[0])) / length
        if plan.inside(*((a + b) / 2 + normal * 0.3)):
            normal = -normal
        for s in np.arange(0.0, length, 2.0):
            p = a + d / length * s
            if p[1] > 11.5:  # the stream's bank: low plants only, the camera looks over it
                for _ in range(2):
                    q = p + normal * rng.uniform(0.6, 1.4) + d / length * rng.uniform(-0.8, 0.8)
                    if abs(q[0] - plan.path_centre(q[1])) < 1.5:
                        continue  # the ford stays open
                    make = plants.fern if rng.uniform() < 0.5 else plants.broadleaf
                    dresser.put(
                        dresser.variant(make, int(rng.integers(4)), **SMALL), q[0], q[1], rng.uniform(0.6, 0.85)
                    )
                continue
            cliffy = p[1] < -11 or abs(p[1] - 1.0) < 3.5
            if cliffy:
                # far enough out that the boulders' flanks stop at the wall, smaller by the gate
                scale = rng.uniform(0.65, 0.8) if p[1] < -14 else rng.uniform(0.85, 1.1)
                q = p + normal * (1.0 + 1.6 * scale)
                dresser.put(dresser.variant(props.cliff, int(rng.integers(4)), **TALL), q[0], q[1], scale)
                dresser.shadows.append((q[0], q[1], 2.2))
            for row, (near, far) in enumerate(((1.6, 2.6), (4.0, 6.0), (7.5, 10.0))):
                if rng.uniform() < (0.35 if cliffy and row == 0 else 0.85):
                    q = p + normal * rng.uniform(near, far) + d / length * rng.uniform(-0.7, 0.7)
                    tree = dresser.variant(_tree, int(rng.integers(5)), far=row > 0, **TALL)
                    dresser.put(tree, q[0], q[1], rng.uniform(0.9, 1.3) + 0.1 * row)
                    dresser.shadows.append((q[0], q[1], 2.0))
            q = p + normal * rng.uniform(0.3, 0.9)  # the wall's foot: bushes and ferns where ground ends
            make = plants.bush if rng.uniform() < 0.6 else plants.fern
            dresser.put(dresser.variant(make, int(rng.integers(4)), **SMALL), q[0], q[1], rng.uniform(1.0, 1.6))
    for _ in range(70):  # the jungle beyond, thick enough to hide the end of the world
        x, z = rng.uniform(EXTENT[0] + 2, EXTENT[1] - 2), rng.uniform(EXTENT[2] + 2, 10.0)
        if plan.inside(x, z) or plan.edge_distance(x, z) < 6 or abs(x) < 4 and z < plan.GATE_Z:
            continue
        dresser.put(dresser.variant(_tree, int(rng.integers(5)), far=True, **TALL), x, z, rng.uniform(1.1, 1.5))


def _tree(seed, far=False):
    return plants.tree(seed=seed, height=4.2 + (seed % 3) * 0.7, far=far)


def beyond_the_gate(dresser):
    """The path runs on past the gate into the trees, so the exit reads as a way on."""
    rng = dresser.rng
    for z in np.arange(plan.GATE_Z - 3, plan.GATE_Z - 20, -2.5):
        for s in (-1, 1):
            x = s * rng.uniform(3.5, 5.5)
            far = z < plan.GATE_Z - 8  # behind the first pairs the rows stand one behind another
            dresser.put(dresser.variant(_tree, int(rng.integers(5)), far=far, **TALL), x, z, rng.uniform(1.0, 1.4))
    for s in (-1, 1):
        dresser.put(dresser.variant(props.cliff, 1, **TALL), s * 5.0, plan.GATE_Z - 0.8, 0.8)


def floor_dressing(dresser):
    """The open ground is never bare: tufts in clumps, flowers, ferns, stones and mushrooms off the
    path; big leaves crowd the edges."""
    rng = dresser.rng
    kinds = [
        (plants.tuft, 600, 0.5),
        (plants.flower, 220, 0.6),
        (plants.fern, 90, 0.9),
        (plants.stone, 90, 0.0),
        (plants.mushroom, 70, 0.7),
        (plants.broadleaf, 45, 1.4),
    ]
    x0, x1, z0, z1 = -13.0, 13.0, -19.5, 13.5
    for make, count, margin in kinds:
        placed, clump = 0, None
        while placed < count:
            if make is plants.tuft and clump is not None and rng.uniform() < 0.6:
                x, z = clump + rng.normal(0, 0.4, size=2)
            else:
                x, z = rng.uniform(x0, x1), rng.uniform(z0, z1)
            clump = np.array((x, z))
            if not plan.inside(x, z) and plan.edge_distance(x, z) > 1.5:
                continue
            if plan.path_distance(x, z) < 1.1 + margin and not (make is plants.stone and rng.uniform() < 0.3):
                continue
            if np.hypot(x - plan.TOTEM[0], z - plan.TOTEM[1]) < plan.TOTEM_RADIUS + 0.4:
                continue
            if make is plants.broadleaf and plan.inside(x, z) and plan.edge_distance(x, z) > 2.5:
                continue  # big leaves stay by the edges, clear of the fighting
            dresser.put(dresser.variant(make, int(rng.integers(6)), **SMALL), x, z, rng.uniform(0.8, 1.25))
            placed += 1
    for z in (7.5, -2.0, -12.5):
        x = plan.path_centre(z) + 0.9
        dresser.put(plants.puddle(int(abs(z) * 10)), x, z, 1.0, sink=0.0)


def landmarks(dresser):
    tx, tz = plan.TOTEM
    dresser.put(shade.bake(props.totem(), **TALL), tx, tz, 1.0, yaw=15)
    dresser.shadows.append((tx, tz, 2.0))
    for k, (dx, dz) in enumerate(((1.6, 0.6), (-1.2, 1.3), (0.4, -1.6))):  # offerings at its foot
        dresser.put(dresser.variant(plants.stone, k, **SMALL), tx + dx, tz + dz, 2.2)
    dresser.put(shade.bake(props.gate(), **TALL), 0.0, plan.GATE_Z, 1.0, yaw=0)


def bake(out):
    dresser = dressing.Dresser(y_at, seed=11)
    edge_rows(dresser)
    beyond_the_gate(dresser)
    floor_dressing(dresser)
    landmarks(dresser)

    ground = grid(*EXTENT, CELL, fine=near_play)
    corners = ground.tris.reshape(-1, 3)
    centres = [(x, 0, z) for x, z, _ in dresser.shadows]
    shadow = shade.ground_shadow(corners, centres, [r for _, _, r in dresser.shadows], 0.45)
    ground.colors = ground.colors * shadow.reshape(-1, 3, 1)
    water = props.stream(EXTENT[0], EXTENT[1], plan.STREAM_Z).move(0, -0.22, 0)

    scenery = Model("Jungle01_Scenery")
    scenery.add("Ground", file_space(ground), skinned=False, material=MATERIAL, static=True)
    scenery.add("Water", file_space(water), skinned=False, material=MATERIAL, static=True)
    scenery.add_scenery("Dressing", dresser.parts, MATERIAL)
    out.glb(SCENERY + ".glb", scenery)
    out.material(MATERIAL + ".json", shader="Lit")

    walk = grid(*EXTENT, COLLIDER_CELL, keep=collider_keeps, colour=False)
    walk.colors = np.ones_like(walk.tris)
    out.glb(
        COLLIDER + ".glb",
        Model("Jungle01_Ground_Collider").add("Walkable", file_space(walk), skinned=False, material=MATERIAL),
    )
    out.json(f"scenes/{NAME}.json", document())
    out.note(
        f"jungle01: ground {len(ground)}, dressing {sum(len(p) for p in dresser.parts)}, walkable {len(walk)} triangles"
    )


def box_wall(name, x, z, length, yaw, depth=plan.WALL_DEPTH, height=5.0, footed=False):
    """A wall from a metre below the feet to well above the head; `footed` for the totem's, which stands on the
    walkable ground and would otherwise let the hero walk through."""
    collider = component("BoxCollider", center=[0.0, height / 2 - 1.0, 0.0], size=[length, height, depth])
    children = [footing(length, depth)] if footed else []
    return obj(name, collider, layer="Wall", position=(x, 0, z), rotation=(0, yaw, 0), children=children)


def document():
    walls = [box_wall(f"Wall_{i + 1:02d}", *w) for i, w in enumerate(plan.walls())]
    tx, tz = plan.TOTEM
    walls.append(
        box_wall("Wall_Totem", tx, tz, 2 * plan.TOTEM_RADIUS, 0, depth=2 * plan.TOTEM_RADIUS, height=7, footed=True)
    )
    sun = obj(
        "Sun",
        component("Light", type=LIGHT_DIRECTIONAL, color=[1.0, 0.9, 0.72, 1], intensity=1.15),
        position=(0, 10, 0),
        rotation=(50, 150, 0),
    )
    sx, sy, sz = plan.SPAWN
    objects = [
        sun,
        obj("Jungle01_Scenery", template=SCENERY),
        obj("Ground", component("MeshCollider", mesh=COLLIDER), layer="Ground"),
        obj("Walls", children=walls),
        obj(
            "port1",
            component("BoxCollider", center=[0.0, 1.5, 0.0], size=[5.2, 5.0, 1.2]),
            id="port1",
            layer="Port",
            position=(0, 0, plan.GATE_Z - 0.5),
        ),
        obj("PlayerSpawn", position=plan.SPAWN, rotation=(0, 180, 0)),  # facing the gate
        obj(
            "Player",
            component("Orvek_PlayerCom_Warrior", cameraParentObj=ref("rig")),
            id="hero",
            template=hero_prefab.PREFAB,
            position=plan.SPAWN,
            rotation=(0, 180, 0),
        ),
        spawner(
            "Orvek_EnemyWaveController",
            waves.WAVES,
            children=[obj(f"Home{i + 1:02d}", position=(x, y_at(x, z), z)) for i, (x, z) in enumerate(plan.HOMES)],
            portObjs=[ref("port1")],
            playerObj=ref("hero"),
        ),
        obj(
            "CameraRig",
            component("Orvek_S_Camera", followToTrs=ref("hero")),
            id="rig",
            template=RIG,
            position=(sx, sy, sz),
        ),
    ]
    return scene(NAME, objects, ambient=(0.42, 0.5, 0.46), fog=FOG, fog_start=20, fog_end=46, clear=(*FOG, 1))
