"""Both village scenes on the same ground: "Orvek_Scene_Village", the hub between missions, and
"Orvek_Tutor_Village", where a new hero first meets the villagers. The scenery is one static
model; the walkable ground has its own collider, every edge a wall, and the jetty's end the exit
to the world map. The hero, his camera rig, the villagers and the props stand on top.

Meshes are composed in game space and mirrored once on the way out, as the model loader mirrors z.
"""

import numpy as np

from kit import shade
from kit.gltf import Model
from kit.mesh import Mesh, merge, quad
from kit.palette import rgb, shift
from kit.scene import LIGHT_DIRECTIONAL, component, obj, ref, scene, template
from world.jungle import plants

from . import plan, props

FOLDER = "FBX/World/Village"
SCENERY = FOLDER + "/Village_Scenery"
COLLIDER = FOLDER + "/Village_Ground_Collider"
MATERIAL = FOLDER + "/Village_M"
WATER_M = FOLDER + "/Village_Water_M"
RIG = "Prefabs/Camera/CameraRig_pfb"
HERO = "Prefabs/Hero/VillageHero_pfb"
HERO_MODEL = "FBX/Character/Hero/MainCharacter_Torvan_Village_pfb"
SHADOW = "Prefabs/Hero/Village/HeroShadow"
FISH = FOLDER + "/Village_Fish"
CELL = 0.6
GRASS = ("#6fa83c", "#8cb848")
GRASS_DARK = "#4f7e30"
EARTH = ("#d6a862", "#c8954e")  # the square's packed honey-coloured earth
PATH = "#e6c27e"
SAND = "#d8c08a"
BED = "#5a7a6a"
FOG = (0.74, 0.8, 0.72)


def file_space(mesh):
    return mesh.mirrored(2)


def ground_colour(c, normal):
    x, z = c[0], c[2]
    f = 0.5 + 0.5 * np.sin(x * 0.4 + 1.3 * np.sin(z * 0.33)) * np.cos(z * 0.27 - 0.5)
    f = np.clip(f + 0.2 * np.sin(x * 1.3 - z * 0.9), 0, 1)
    grass = np.array(rgb(GRASS[0])) * (1 - f) + np.array(rgb(GRASS[1])) * f
    d_edge = float(plan.edge_distance(x, z))
    inside = bool(plan.inside(x, z))
    earth = np.array(rgb(EARTH[0])) * (1 - f) + np.array(rgb(EARTH[1])) * f
    if inside:
        # The square's middle is trodden bare; grass creeps back in toward the edges.
        w = np.clip((d_edge - 1.5) / 3.0, 0, 1) * np.clip(1 - (np.hypot(x * 0.8, z + 2) - 6) / 5, 0, 1)
        col = grass * (1 - w) + earth * w
    else:
        col = grass * 0.75 + np.array(rgb(GRASS_DARK)) * 0.25
    p = float(plan.path_distance(x, z))
    w = np.clip((p - 0.6) / 0.6, 0, 1)
    col = np.array(rgb(PATH)) * (1 - w) + col * w
    s = np.clip((z - plan.shore_z(x) + 0.8) / 1.6, 0, 1)  # sand on the bank, bed below the water
    col = col * (1 - s) + np.array(rgb(SAND)) * s
    if c[1] < plan.WATER_Y + 0.1:
        col = np.array(rgb(BED))
    if 1 - normal[1] > 0.3:
        col = col * 0.7 + np.array(rgb("#8a6a44")) * 0.3
    return col


def grid(x0, x1, z0, z1, cell, keep=None, colour=True, seed=3):
    xs = np.arange(x0, x1 + 1e-6, cell)
    zs = np.arange(z0, z1 + 1e-6, cell)
    h = plan.height(xs[:, None], zs[None, :])
    rng = np.random.default_rng(seed)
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
                    tri = (tri[0], tri[2], tri[1])
                    n = -n
                tris.append(tri)
                if colour:
                    col = ground_colour(np.mean(tri, axis=0), n / np.linalg.norm(n)) * rng.uniform(0.95, 1.05)
                    cols.append([col] * 3)
    return Mesh(np.array(tris), np.array(cols) if colour else None, [()] * len(tris))


def on_land(x, z):
    """Walkable land: the square and the bank down to the water, not the water itself."""
    return bool(plan.inside(x, z)) and plan.y_at(x, z) > plan.WATER_Y + 0.25


class Dresser:
    def __init__(self, seed=21):
        self.rng = np.random.default_rng(seed)
        self.parts = []
        self.shadows = []  # (x, z, radius) baked into the ground
        self.cache = {}

    def variant(self, make, k, **shading):
        key = (make.__name__, k)
        if key not in self.cache:
            self.cache[key] = shade.bake(make(1000 + 37 * k), **shading)
        return self.cache[key]

    def put(self, mesh, x, z, scale=1.0, yaw=None, sink=0.03, y=None):
        yaw = self.rng.uniform(0, 360) if yaw is None else yaw
        base = plan.y_at(x, z) if y is None else y
        self.parts.append(mesh.scaled(scale).turn(y=yaw).move(x, base - sink, z))


SMALL = dict(ground=0.0, height=0.5, ground_dark=0.6, occlusion=0.3, radius=0.1)
TALL = dict(ground=0.0, height=4.0, ground_dark=0.55, occlusion=0.4, radius=0.3)


def buildings(d):
    for k, (x, z, yaw, w, depth, seed) in enumerate(plan.HOUSES):
        d.put(shade.bake(props.house(w, depth, seed), **TALL), x, z, yaw=yaw, sink=0.1)
        d.shadows.append((x, z, max(w, depth) * 0.7))
    fx, fz = plan.FORGE
    d.put(shade.bake(props.forge(), **TALL), fx, fz, yaw=0)
    d.shadows.append((fx, fz, 2.6))
    sx, sz = plan.STALL
    d.put(shade.bake(props.stall(props.CLOTH[1], props.PLASTER), **TALL), sx, sz, yaw=0)
    d.shadows.append((sx, sz, 2.2))
    tx, tz = plan.TENT
    d.put(shade.bake(props.tent(), **TALL), tx, tz, yaw=45)
    d.shadows.append((tx, tz, 2.2))
    wx, wz = plan.WELL
    d.put(shade.bake(props.well(), **TALL), wx, wz, yaw=20)
    d.shadows.append((wx, wz, 1.6))


def furniture(d):
    """Barrels and crates by the shops, lanterns round the square, fences along the hills."""
    for x, z, k in ((-3.4, -10.4, 0), (-3.9, -9.6, 1), (3.6, -10.6, 2), (8.7, -9.6, 3), (-8.8, -10.2, 4)):
        d.put(shade.bake(props.barrel(k), **SMALL), x, z, yaw=k * 40)
        d.shadows.append((x, z, 0.6))
    for x, z, k in ((8.6, -10.6, 0), (-14.6, -7.0, 1), (13.6, 4.4, 2), (-13.9, 5.6, 3), (-12.8, 6.6, 4)):
        d.put(shade.bake(props.crate(k), **SMALL), x, z, yaw=k * 25)
        d.shadows.append((x, z, 0.6))
    for x, z in ((-3.2, 6.8), (3.2, 6.8), (-12.0, -2.0), (12.6, -6.4), (-1.9, -11.6), (13.8, 1.8), (-14.6, 1.0)):
        d.put(shade.bake(props.lantern_post(), **TALL), x, z, yaw=d.rng.uniform(0, 360))
    for x, z, yaw in ((-17.2, 8.0, 90), (17.4, 7.2, 90), (-15.0, -13.2, 30), (14.2, -13.6, -30)):
        d.put(shade.bake(props.fence(3.0, int(abs(x))), **SMALL), x, z, yaw=yaw)


def trees(d):
    """Round trees behind the houses and on the hills: a full ring, so the world never ends in view."""
    rng = d.rng
    placed = 0
    while placed < 120:
        x, z = rng.uniform(plan.EXTENT[0] + 2, plan.EXTENT[1] - 2), rng.uniform(plan.EXTENT[2] + 2, 8.0)
        if plan.inside(x, z) or plan.edge_distance(x, z) < 3.2:
            continue
        if any(np.hypot(x - hx, z - hz) < max(w, dp) * 0.8 for hx, hz, _, w, dp, _ in plan.HOUSES):
            continue
        if np.hypot(x - plan.TENT[0], z - plan.TENT[1]) < 2.6 or np.hypot(x - plan.FORGE[0], z - plan.FORGE[1]) < 3:
            continue
        if z > 4 and abs(x) < 18:
            continue  # the lake's shore stays open
        d.put(d.variant(props.tree, int(rng.integers(6)), **TALL), x, z, rng.uniform(0.9, 1.35))
        d.shadows.append((x, z, 2.0))
        placed += 1


def floor_dressing(d):
    rng = d.rng
    kinds = [(plants.tuft, 520, 0.4), (plants.flower, 240, 0.5), (plants.stone, 70, 0.0), (plants.mushroom, 30, 0.6)]
    for make, count, margin in kinds:
        placed, clump = 0, None
        while placed < count:
            if make is plants.tuft and clump is not None and rng.uniform() < 0.6:
                x, z = clump + rng.normal(0, 0.4, size=2)
            else:
                x, z = rng.uniform(-22, 22), rng.uniform(-16, 10)
            clump = np.array((x, z))
            if plan.y_at(x, z) < plan.WATER_Y + 0.3:
                continue
            if plan.path_distance(x, z) < 0.9 + margin:
                continue
            if bool(plan.inside(x, z)) and np.hypot(x * 0.8, z + 2) < 8 and make is not plants.stone:
                continue  # the square's middle is bare earth
            if any(np.hypot(x - sx, z - sz) < 1.3 for sx, sz, _ in d.shadows):
                continue
            d.put(d.variant(make, int(rng.integers(6)), **SMALL), x, z, rng.uniform(0.8, 1.3))
            placed += 1


def shore(d):
    """Reeds and lily pads along the water, thick in the fish bay."""
    rng = d.rng
    for x in np.arange(-30, 30, 1.1):
        if abs(x) < 2.2:
            continue  # the jetty
        z = float(plan.shore_z(x)) + 3.1 + rng.uniform(-0.3, 0.3)
        if rng.uniform() < 0.55:
            d.put(d.variant(props.reeds, int(rng.integers(5)), **SMALL), x, z, rng.uniform(0.8, 1.2), y=plan.WATER_Y)
    for _ in range(26):
        x, z = rng.uniform(6, 22), rng.uniform(10, 18)
        if plan.y_at(x, z) > plan.WATER_Y - 0.1:
            continue
        d.put(props.lily(int(rng.integers(100))), x, z, rng.uniform(0.8, 1.3), y=plan.WATER_Y + 0.01, sink=0)
    for x, z in ((-7, 13), (-20, 12), (24, 16), (-28, 18)):
        d.put(d.variant(plants.rock, int(rng.integers(4)), **TALL), x, z, rng.uniform(0.8, 1.2), y=plan.WATER_Y - 0.3)


def jetty(d):
    x0, x1, z0, z1 = plan.JETTY
    d.parts.append(shade.bake(props.jetty(z1 - z0 + 0.4), **SMALL).move(0, plan.DECK_Y, z0))
    d.put(shade.bake(props.arch(), **TALL), 0, z1 - 0.3, yaw=0, y=plan.DECK_Y, sink=0)


def bake(out):
    d = Dresser()
    buildings(d)
    furniture(d)
    trees(d)
    floor_dressing(d)
    shore(d)
    jetty(d)

    ground = grid(*plan.EXTENT, CELL)
    corners = ground.tris.reshape(-1, 3)
    centres = [(x, 0, z) for x, z, _ in d.shadows]
    shadow = shade.ground_shadow(corners, centres, [r for _, _, r in d.shadows], 0.4)
    ground.colors = ground.colors * shadow.reshape(-1, 3, 1)
    water, _ = quad(plan.EXTENT[1] - plan.EXTENT[0], 34.0, props.WATER)
    water = water.move(0, plan.WATER_Y, plan.EXTENT[3] - 17.0)

    scenery = Model("Village_Scenery")
    scenery.add("Ground", file_space(ground), skinned=False, material=MATERIAL)
    scenery.add("Dressing", file_space(merge(*d.parts)), skinned=False, material=MATERIAL)
    out.glb(SCENERY + ".glb", scenery)
    out.material(MATERIAL + ".json", shader="Lit")
    water_model = Model("Village_Water").add("Water", file_space(water), skinned=False, material=WATER_M)
    out.glb(FOLDER + "/Village_Water.glb", water_model)
    out.material(WATER_M + ".json", shader="Lit", color=(1, 1, 1, 0.78), blend="alpha")

    walk = grid(*plan.EXTENT, 0.5, keep=on_land, colour=False)
    x0, x1, z0, z1 = plan.JETTY
    deck, _ = quad(x1 - x0, z1 - z0 + 0.4)
    deck = deck.move(0, plan.DECK_Y, (z0 + z1) / 2)
    walk = merge(walk, deck)
    walk.colors = np.ones_like(walk.tris)
    out.glb(COLLIDER + ".glb", Model("Village_Ground_Collider").add("Walkable", file_space(walk), False, MATERIAL))

    out.glb(
        FISH + ".glb",
        Model("Village_Fish").add("Fish", file_space(shade.bake(props.fish(1), **SMALL)), False, MATERIAL),
    )
    shadow_face, uvs = quad(1.3, 1.3)
    out.glb(
        SHADOW + ".glb",
        Model("HeroShadow").add("HeroShadow", shadow_face, False, "Materials/Effects/BlobShadow_M", uvs),
    )
    out.json(HERO + ".json", hero())
    for name in ("Orvek_Scene_Village", "Orvek_Tutor_Village"):
        out.json(f"scenes/{name}.json", document(name))
    out.note(f"village: ground {len(ground)}, dressing {sum(len(p) for p in d.parts)}, walkable {len(walk)} triangles")


def hero():
    """The hero as the village places him: the controller on "Warrior", the dressed model below it
    with its clip receiver, the blob shadow and the walking dust."""
    controller = component(
        "Orvek_PlayerComInVillage",
        characterObj=ref("model"),
        shadowObject=ref("shadow"),
        epilogueObj=ref("dust"),
    )
    return template(
        obj(
            "Warrior",
            controller,
            tag="tagPlayer",
            layer="Player",
            children=[
                obj(
                    "MainCharacter_Torvan_Village_pfb",
                    component("Orvek_PlayerAnimationReceiver"),
                    id="model",
                    template=HERO_MODEL,
                    tag="tagCharacter",
                    layer="Player",
                ),
                obj("Shadow", id="shadow", template=SHADOW),
                obj("Epilogue", id="dust"),
            ],
        )
    )


def box_wall(name, x, z, length, yaw, depth=plan.WALL_DEPTH, height=6.0, y=0.0):
    collider = component("BoxCollider", center=[0.0, height / 2 - 3.0, 0.0], size=[length, height, depth])
    return obj(name, collider, layer="Wall", position=(x, y, z), rotation=(0, yaw, 0))


def document(name):
    walls = [box_wall(f"Wall_{i + 1:02d}", *w) for i, w in enumerate(plan.walls())]
    wx, wz = plan.WELL
    walls.append(box_wall("Wall_Well", wx, wz, 2.2, 20, depth=2.2))
    sun = obj(
        "Sun",
        component("Light", type=LIGHT_DIRECTIONAL, color=[1.0, 0.9, 0.7, 1], intensity=1.15),
        position=(0, 10, 0),
        rotation=(50, 150, 0),
    )
    px, pz = plan.PORT
    fish = [obj(f"Fish{k}", component("Orvek_Flavor_Fish"), template=FISH) for k in range(4)]
    objects = [
        sun,
        obj("Village_Scenery", template=SCENERY),
        obj("Village_Water", template=FOLDER + "/Village_Water"),
        obj("Ground", component("MeshCollider", mesh=COLLIDER), layer="Ground"),
        obj("Walls", children=walls),
        obj("Fishes", children=fish),
        obj(
            "port1",
            component("BoxCollider", center=[0.0, 1.0, 0.0], size=[2.4, 3.0, 0.8]),
            id="port",
            layer="Port",
            position=(px, plan.DECK_Y, pz),
        ),
        obj(
            "CameraRig",
            component("Orvek_S_Camera", followToTrs=ref("hero")),
            template=RIG,
            id="rig",
            position=plan.SPAWN,
        ),
        obj(
            "Warrior",
            component("Orvek_PlayerComInVillage", cameraParentObj=ref("rig")),
            id="hero",
            template=HERO,
            position=plan.SPAWN,
            rotation=(0, 0, 0),
        ),
    ]
    return scene(name, objects, ambient=(0.5, 0.52, 0.56), fog=FOG, fog_start=22, fog_end=50, clear=(*FOG, 1))
