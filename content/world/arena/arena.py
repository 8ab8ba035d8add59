"""The proving ring, "Orvek_Scene_Arena", where the creatures meet the hero: a round floor of trampled
ochre earth, ringed by weathered standing stones, with grass, tufts and flowers beyond and a belt of trees
that hides the edge of the world. A carved post on the far side is its landmark.

The floor is flat inside the ring, so loot lies within reach; the stones stand on the ring's walls. Opened
with no mission running, the ring calls up every creature at once, each waiting at its own place round the
ring until the hero comes near (the wave file's "Everyone").
"""

import numpy as np

from kit import paint, shade
from kit.gltf import Model, Placed
from kit.mesh import box, height_grid, lathe, merge, seen_from_above
from kit.palette import rgb
from kit.scene import LIGHT_DIRECTIONAL, component, obj, ref, scene
from kit.creature import spawner
from world.jungle import plants
from world.jungle01 import hero_prefab

from . import waves

USES = ["world/jungle", "world/jungle01"]  # rebaked when what it is built from changes

NAME = "Orvek_Scene_Arena"
FOLDER = "FBX/World/Arena"
RIG = "Prefabs/Camera/CameraRig_pfb"
SPAWN = (0.0, 0.0, 0.0)  # the hero's arrival, in the ring's middle, facing its far side
SCENERY = FOLDER + "/Arena_Scenery"
MATERIAL = FOLDER + "/Arena_M"
RING = 11.0  # radius of the floor inside the stones
EXTENT = 30.0  # half-width of the drawn ground
CELL = 0.6
EARTH = ("#d0a262", "#ad7c44")
MUD = "#7a5a38"
GRASS = ("#4f9a36", "#73b648")
GRASS_DARK = "#3a7f2c"
STONE = "#8c8272"

SMALL = dict(ground=0.0, height=0.5, ground_dark=0.6, occlusion=0.3, radius=0.1)
TALL = dict(ground=0.0, height=4.0, ground_dark=0.5, occlusion=0.4, radius=0.3)


def file_space(mesh):
    return mesh.mirrored(2)


def height(x, z):
    """Flat inside the ring, rising gently beyond it toward the trees."""
    r = np.hypot(x, z)
    rise = np.clip((r - RING - 1.5) / 10, 0, 1)
    return 0.1 * np.sin(x * 0.7) * np.cos(z * 0.6) * rise + 1.6 * rise**2


def ground_colour(c):
    x, z = c[0], c[2]
    r = np.hypot(x, z)
    f = 0.5 + 0.5 * np.sin(x * 0.45 + 1.3 * np.sin(z * 0.35)) * np.cos(z * 0.3 - 0.5)
    grass = np.array(rgb(GRASS[0])) * (1 - f) + np.array(rgb(GRASS[1])) * f
    if r > RING + 6:
        grass = grass * 0.6 + np.array(rgb(GRASS_DARK)) * 0.4
    # Trampled earth in broad light and dark patches, with scuffs and a darker track worn round the middle
    # where the fighters circle; the edge frays into the grass.
    g = 0.5 + 0.5 * np.sin(x * 0.9 + 2.1 * np.sin(z * 0.7)) * np.sin(z * 1.1 - 0.8 * np.cos(x * 0.5))
    scuff = 0.5 + 0.5 * np.sin(x * 2.7 + z * 1.9) * np.sin(z * 3.1 - x * 0.7)
    earth = np.array(rgb(EARTH[0])) * (1 - g) + np.array(rgb(EARTH[1])) * g
    earth = earth * (0.93 + 0.1 * scuff)
    track = np.exp(-(((r - 5.5) / 1.6) ** 2))
    earth = earth * (1 - 0.12 * track) + np.array(rgb(MUD)) * 0.12 * track
    w = np.clip((r + 0.6 * np.sin(np.arctan2(z, x) * 7) - RING + 0.8) / 1.6, 0, 1)
    return earth * (1 - w) + grass * w


def ground(seed=5):
    """Fine cells over the ring and the grass about it, cells twice as wide out under the trees."""
    rng = np.random.default_rng(seed)

    def near(x, z):
        return np.hypot(x, z) < RING + 7

    def paint(centre, _normal):
        return ground_colour(centre) * rng.uniform(0.95, 1.05)

    return height_grid(-EXTENT, EXTENT, -EXTENT, EXTENT, CELL, height, colour=paint, fine=near)


def _tree(seed, far=False):
    return plants.tree(seed=seed, height=4.2 + (seed % 3) * 0.7, far=far)


def standing_stone(seed, height_=1.8):
    """A weathered slab, taller than wide, leaning a little."""
    rng = np.random.default_rng(seed)
    slab = plants.rock(seed=seed, size=0.7).scaled(1.0)
    slab.tris[..., 1] *= height_ / 0.9
    cap = plants.stone(seed + 1, size=0.25).move(rng.uniform(-0.1, 0.1), height_ * 0.98, 0)
    return merge(slab, cap).turn(z=rng.uniform(-5, 5))


def post():
    """The landmark: a carved and painted post with a crossbar of shields."""
    pole = lathe([(0.28, 0), (0.24, 2.6), (0.2, 3.6), (0.05, 4.0)], sides=8).paint("#8b5a2b", 0.06, 3)
    bands = merge(*[lathe([(0.27, y), (0.27, y + 0.12)], sides=8).paint("#c8402a") for y in (0.9, 2.0)])
    bar = box((2.2, 0.18, 0.18), 0.04, "#5a3518").move(0, 3.0, 0)
    shields = merge(
        *[
            lathe([(0.0, -0.06), (0.32, -0.02), (0.3, 0.04), (0.0, 0.08)], sides=10)
            .paint(color, 0.05, k)
            .turn(x=90)
            .move(s * 0.85, 2.7, 0.16)
            for k, (s, color) in enumerate(((-1, "#2f9c8c"), (1, "#d8a030")))
        ]
    )
    return merge(pole, bands, bar, shields)


def dressing(rng):
    parts, shadows = [], []

    def put(mesh, x, z, scale=1.0, yaw=None, sink=0.03):
        yaw = rng.uniform(0, 360) if yaw is None else yaw
        parts.append(Placed(mesh, scale, yaw, (x, float(height(x, z)) - sink, z)))

    cache = {}

    def variant(make, k, shading, **how):
        if (make, k, *how.items()) not in cache:
            made = seen_from_above(shade.bake(make(500 + 31 * k, **how), **shading), buried=-0.05)
            cache[(make, k, *how.items())] = made
        return cache[(make, k, *how.items())]

    # The ring of stones, on the walls, with a gap where the camera looks in over the near side.
    for a in np.linspace(0, 2 * np.pi, 22, endpoint=False):
        x, z = (RING + 1.2) * np.cos(a), (RING + 1.2) * np.sin(a)
        if z > RING * 0.55:
            put(variant(plants.stone, int(a * 10) % 5, SMALL), x, z, 3.0)  # low on the camera's side
            continue
        put(variant(standing_stone, int(a * 10) % 4, TALL), x, z, rng.uniform(0.9, 1.2))
        shadows.append((x, z, 1.2))
    for k in range(70):  # trees beyond, thick enough to hide the end of the world
        a, r = rng.uniform(0, 2 * np.pi), rng.uniform(RING + 4, EXTENT - 2)
        x, z = r * np.cos(a), r * np.sin(a)
        if z > RING and abs(x) < 9:
            continue  # nothing tall between the camera and the ring
        put(variant(_tree, k % 5, TALL, far=r > RING + 8), x, z, rng.uniform(1, 1.4))
        shadows.append((x, z, 2.0))
    for make, count, near in (
        (plants.tuft, 420, RING - 0.6),
        (plants.flower, 120, RING + 0.5),
        (plants.fern, 50, RING + 1.5),
        (plants.mushroom, 30, RING + 1.0),
        (plants.bush, 30, RING + 2.5),
    ):
        for _ in range(count):
            a, r = rng.uniform(0, 2 * np.pi), rng.uniform(near, EXTENT - 4)
            put(variant(make, int(rng.integers(5)), SMALL), r * np.cos(a), r * np.sin(a), rng.uniform(0.8, 1.3))
    for k in range(26):  # grass fights back in clumps toward the stones, and here and there inside
        a, r = rng.uniform(0, 2 * np.pi), rng.uniform(3.0, RING - 0.3) ** 0.5 * RING**0.5
        cx, cz = r * np.cos(a), r * np.sin(a)
        for _ in range(int(rng.integers(3, 8))):
            x, z = cx + rng.normal(0, 0.35), cz + rng.normal(0, 0.35)
            put(variant(plants.tuft, int(rng.integers(5)), SMALL), x, z, rng.uniform(0.6, 1.0))
        if k % 3 == 0:
            put(variant(plants.flower, int(rng.integers(5)), SMALL), cx + 0.3, cz - 0.2, 0.8)
    for _ in range(130):  # pebbles, with a few stones among them
        a, r = rng.uniform(0, 2 * np.pi), RING * rng.uniform(0.01, 0.95) ** 0.5
        scale = rng.uniform(0.35, 0.8) if rng.uniform() < 0.85 else rng.uniform(1.0, 1.4)
        put(variant(plants.stone, int(rng.integers(5)), SMALL), r * np.cos(a), r * np.sin(a), scale)
    for _ in range(6):  # a few puddles in the track
        a = rng.uniform(0, 2 * np.pi)
        put(plants.puddle(int(rng.integers(100))), 5.5 * np.cos(a), 5.5 * np.sin(a), rng.uniform(0.8, 1.3), sink=-0.01)
    put(shade.bake(post(), **TALL), 0.0, -RING - 2.6, 1.0, yaw=0)
    shadows.append((0.0, -RING - 2.6, 1.4))
    return parts, shadows


def walls():
    """Box walls round the ring, on the stones, from a metre below the feet to well above the head."""
    out = []
    n = 24
    length = 2 * np.pi * (RING + 1.2) / n + 0.4
    for i in range(n):
        a = 2 * np.pi * i / n
        x, z = (RING + 1.2) * np.cos(a), (RING + 1.2) * np.sin(a)
        collider = component("BoxCollider", center=[0.0, 1.5, 0.0], size=[float(length), 5.0, 1.0])
        yaw = float(90 - np.degrees(a))  # the box's length runs along the ring
        out.append(
            obj(f"Wall_{i + 1:02d}", collider, layer="Wall", position=(float(x), 0.0, float(z)), rotation=(0, yaw, 0))
        )
    return out


def document():
    sun = obj(
        "Sun",
        component("Light", type=LIGHT_DIRECTIONAL, color=[1.0, 0.9, 0.72, 1], intensity=1.15),
        position=(0, 10, 0),
        rotation=(50, 150, 0),
    )
    objects = [
        obj("ProvingRing", component("Orvek_ProvingRing", quest=waves.QUEST, arrangement=waves.EVERYONE)),
        sun,
        obj("Arena_Scenery", template=SCENERY),
        obj(
            "Ground",
            component("BoxCollider", center=[0.0, -0.5, 0.0], size=[2 * RING + 4, 1.0, 2 * RING + 4]),
            layer="Ground",
        ),
        obj("Walls", children=walls()),
        obj("PlayerSpawn", position=SPAWN, rotation=(0, 180, 0)),
        obj(
            "Player",
            component("Orvek_PlayerCom_Warrior", cameraParentObj=ref("rig")),
            id="hero",
            template=hero_prefab.PREFAB,
            position=SPAWN,
            rotation=(0, 180, 0),
        ),
        spawner("Orvek_EnemyWaveController", waves.WAVES, playerObj=ref("hero")),
        obj(
            "CameraRig",
            component("Orvek_S_Camera", followToTrs=ref("hero")),
            id="rig",
            template=RIG,
            position=SPAWN,
        ),
    ]
    fog = (0.5, 0.64, 0.5)
    return scene(NAME, objects, ambient=(0.42, 0.5, 0.46), fog=fog, fog_start=20, fog_end=46, clear=(*fog, 1))


# The HUD's mission icon while the ring stands its own bill: a standing stone between two crossed blades.
ICON = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">'
    '<path d="M24 98 L86 26 L98 20 L94 32 L32 104 z" fill="#e8e4da" stroke="#2a160a" stroke-width="5"/>'
    '<path d="M104 98 L42 26 L30 20 L34 32 L96 104 z" fill="#c9a25a" stroke="#2a160a" stroke-width="5"/>'
    '<path d="M50 112 L54 64 Q64 54 74 64 L78 112 z" fill="#8c8272" stroke="#2a160a" stroke-width="5"/></svg>'
)


def bake(out):
    out.png(f"Textures/UI/Element/MAT_{waves.QUEST}.png", paint.svg(ICON, 128, 128))
    out.material(
        f"UI/Element/MAT_{waves.QUEST}.json",
        shader="UI",
        texture=f"Textures/UI/Element/MAT_{waves.QUEST}.png",
        cull="none",
    )
    rng = np.random.default_rng(17)
    parts, shadows = dressing(rng)
    floor = ground()
    corners = floor.tris.reshape(-1, 3)
    shadow = shade.ground_shadow(corners, [(x, 0, z) for x, z, _ in shadows], [r for _, _, r in shadows], 0.45)
    floor.colors = floor.colors * shadow.reshape(-1, 3, 1)
    scenery = Model("Arena_Scenery")
    scenery.add("Ground", file_space(floor), skinned=False, material=MATERIAL, static=True)
    scenery.add_scenery("Dressing", parts, MATERIAL)
    out.glb(SCENERY + ".glb", scenery)
    out.material(MATERIAL + ".json", shader="Lit")
    out.json(f"scenes/{NAME}.json", document())
    out.note(f"arena: ground {len(floor)}, dressing {sum(len(p) for p in parts)} triangles")
