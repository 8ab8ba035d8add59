"""Bakes the five co-op dungeons, "Orvek_Scene_Net_Jungle01" to "_05": each plan's dressed scenery, its
walkable collider, and a scene with the walls, the three heroes' arrival spots, the dungeon's co-op
controller that makes every member's hero there, the monsters' homes and the camera rig."""

from kit import shade
from kit.gltf import Model
from kit.mesh import merge
from kit.scene import LIGHT_DIRECTIONAL, component, obj, ref, scene
from world.outdoor import build, dressing, ground
from world.outdoor.biomes import BIOMES
from world.outdoor.dungeon import yaw_of

from coop.dungeons.plans import PLANS
from coop.fight import templates, waves

USES = ["world/outdoor", "world/jungle", "world/jungle01", "effects/hero", "coop/dungeons", "coop/fight", "quests"]

# Every member's avatar: the co-op warrior, who brings his own camera rig.
AVATAR = templates.AVATAR


# The wave nodes that fill each dungeon: its world-map mission's, and the lobby's difficulty that leads there.
NODES = [
    ["Multi01_Monsters", "Knight_Monsters"],
    ["Multi02_Monsters", "Hero_Monsters"],
    ["Multi03_Monsters", "Martyr_Monsters"],
    ["Multi04_Monsters"],
    ["Multi05_Monsters"],
]


def check_waves(plan, nodes):
    """Every unit of the dungeon's waves stands on its open ground: inside its edge and clear of the walls
    round its landmark and obstacles, so that no monster is made inside a wall."""
    for node in nodes:
        level, bands, boss, tier = waves.NODES[node]
        for name, _, _, (x, z), _ in waves.units(level, bands, boss, tier):
            assert plan.inside_of(x, z) and plan.edge_distance_of(x, z) > 1.5, f"{plan.name}: {node} {name} is off"
            for _, ox, oz, r, _ in [plan.landmark] + plan.obstacles:
                assert r <= 0 or max(abs(x - ox), abs(z - oz)) > r + 0.4, f"{plan.name}: {node} {name} is in a wall"


def scenery(out, plan):
    d = dressing.dress(plan)
    drawn = ground.drawn(plan)
    corners = drawn.tris.reshape(-1, 3)
    shadow = shade.ground_shadow(corners, [(x, 0, z) for x, z, _ in d.shadows], [r for _, _, r in d.shadows], 0.45)
    drawn.colors = drawn.colors * shadow.reshape(-1, 3, 1)
    folder = build.folder(plan)
    material = f"{folder}/{plan.stem}_M"
    model = Model(f"{plan.stem}_Scenery")
    model.add("Ground", build.file_space(drawn), skinned=False, material=material, static=True)
    model.add_scenery("Dressing", d.parts, material)
    out.glb(f"{folder}/{plan.stem}_Scenery.glb", model)
    out.material(material + ".json", shader="Lit")
    walk = ground.walkable(plan)
    out.glb(
        f"{folder}/{plan.stem}_Ground_Collider.glb",
        Model(f"{plan.stem}_Ground_Collider").add("Walkable", build.file_space(walk), skinned=False, material=material),
    )


def document(plan):
    b = BIOMES[plan.biome]
    folder = build.folder(plan)
    walls = [build.box_wall(f"Wall_{i + 1:02d}", *w) for i, w in enumerate(plan.walls())]
    for i, (_, x, z, r, _) in enumerate([plan.landmark] + plan.obstacles):
        if r > 0:
            name = "Wall_Landmark" if i == 0 else f"Wall_Obstacle_{i:02d}"
            walls.append(build.box_wall(name, x, z, 2 * r, 0, depth=2 * r, height=7))
    north = (0, yaw_of((0.0, -1.0)), 0)
    spots = [
        obj(f"PlayerLocation{k + 1:02d}", id=f"spot{k}", position=(x, 0.0, z), rotation=north)
        for k, (x, z) in enumerate(plan.spawns())
    ]
    objects = [
        obj(
            "Sun",
            component("Light", type=LIGHT_DIRECTIONAL, color=[*b.sun, 1], intensity=1.15),
            position=(0, 10, 0),
            rotation=(50, 150, 0),
        ),
        obj(f"{plan.stem}_Scenery", template=f"{folder}/{plan.stem}_Scenery"),
        obj("Ground", component("MeshCollider", mesh=f"{folder}/{plan.stem}_Ground_Collider"), layer="Ground"),
        obj("Walls", children=walls),
        obj("PlayerLocations", children=spots),
        obj(
            "NetworkUnderground",
            component(
                "Orvek_NetworkUnderground",
                playerTemplate=AVATAR,
                playerLocations=[ref(f"spot{k}") for k in range(3)],
            ),
        ),
        obj("Homes", children=[obj(f"Home{i + 1:02d}", position=(x, 0.0, z)) for i, (x, z) in enumerate(plan.homes)]),
        templates.spawner(),
    ]
    return scene(plan.name, objects, ambient=b.ambient, fog=b.fog, fog_start=20, fog_end=46, clear=(*b.fog, 1))


def bake(out):
    for plan, nodes in zip(PLANS, NODES):
        plan.check()
        check_waves(plan, nodes)
        scenery(out, plan)
        out.json(f"scenes/{plan.name}.json", document(plan))
