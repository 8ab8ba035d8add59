"""The tutorial level, "Orvek_Tutor_Operation": a jungle landing above a stream, the merchant with his
pack by the water, a plank bridge barred until he has spoken, and a clearing beyond with four goblins and
the merchant's wares chest. Carries the hero, his camera rig, the director with its trigger zones and the
HUD tips that the director hangs on the hero's HUD.

Meshes are composed in game space and mirrored once on the way out, as the model loader mirrors z.
"""

import numpy as np

from kit import dressing, shade
from kit.gltf import Model
from kit.mesh import Mesh, box, height_grid, merge
from kit.palette import rgb
from kit.scene import LIGHT_DIRECTIONAL, PERSON, component, obj, ref, scene, solid
from world.jungle import plants
from world.jungle01 import hero_prefab
from world.jungle01 import props as jungle

from . import guides, merchant, plan

NAME = "Orvek_Tutor_Operation"
FOLDER = "FBX/Story/Tutorial"
SCENERY = FOLDER + "/Tutor_Scenery"
MATERIAL = FOLDER + "/Tutor_M"
RIG = "Prefabs/Camera/CameraRig_pfb"
HERO_MODEL = "FBX/Character/Hero/MainCharacter_Torvan_pfb"
GOBLIN = "FBX/Character/Goblin/Goblin_pfb"
QUEST_CHEST = "FBX/Character/Treasurebox/QuestBox_pfb"
GRASS = ("#4a8a2e", "#6aa83c")
PATH = ("#c99a58", "#b58348")
EARTH = "#7a5a38"
MUD = "#5a4630"
SAND = "#e2c68a"
PLANK = "#9a6a36"
FOG = (0.5, 0.66, 0.55)
GOBLIN_STATS = dict(lv=1, HP=70.0, AP=6.0, DP=0.0, ReliveTime=-1.0, AiAlertRadius=6.0, AiAlertMoveRadius=8.0)

SMALL = dict(ground=0.0, height=0.5, ground_dark=0.6, occlusion=0.3, radius=0.1)
TALL = dict(ground=0.0, height=4.0, ground_dark=0.5, occlusion=0.4, radius=0.3)


def file_space(mesh):
    return mesh.mirrored(2)


def ground_colour(c, normal, rng):
    x, z = c[0], c[2]
    f = np.clip(0.5 + 0.5 * np.sin(x * 0.45 + 1.2 * np.sin(z * 0.31)) * np.cos(z * 0.29), 0, 1)
    col = np.array(rgb(GRASS[0])) * (1 - f) + np.array(rgb(GRASS[1])) * f
    if not plan.inside(x, z):
        col = col * 0.75
    d = plan.path_distance(x, z) + 0.2 * np.sin(x * 3.1 + z * 2.3)
    dirt = np.array(rgb(PATH[0])) * (1 - f) + np.array(rgb(PATH[1])) * f
    w = np.clip((d - 0.8) / 0.6, 0, 1)
    col = dirt * (1 - w) + col * w
    if z > plan.BEACH_Z and plan.inside(x, z):  # the beach where the hero lands
        sand = np.array(rgb(SAND)) * (0.9 + 0.1 * f)
        col = col * 0.25 + sand * 0.75
    if 1 - normal[1] > 0.2 or abs(z - plan.STREAM_Z) < plan.STREAM_HALF + 0.3:
        col = col * 0.35 + np.array(rgb(MUD if abs(z - plan.STREAM_Z) < 2.5 else EARTH)) * 0.65
    return col * rng.uniform(0.95, 1.05)


def grid(x0, x1, z0, z1, cell, keep=None, colour=True):
    rng = np.random.default_rng(5)
    # The collider is the walkable floor itself; the dressed ground follows the plan's heights.
    height = plan.height if keep is None else (lambda xs, zs: plan.floor(zs) + 0 * xs)
    return height_grid(
        x0,
        x1,
        z0,
        z1,
        cell,
        height,
        keep,
        (lambda centre, normal: ground_colour(centre, normal, rng)) if colour else None,
    )


class Dresser(dressing.Dresser):
    """The level's own takes of each maker, shaded whole."""

    def __init__(self, seed=17):
        super().__init__(lambda x, z: float(plan.height(x, z)), seed)

    def variant(self, make, k, **shading):
        key = (make.__name__, k)
        if key not in self.cache:
            self.cache[key] = shade.bake(make(2000 + 41 * k), **shading)
        return self.cache[key]


def _tree(seed):
    return plants.tree(seed=seed, height=4.0 + (seed % 3) * 0.8)


def edges(d):
    """Trees three deep beyond every edge, boulders at the corners; low ferns on the stream's banks."""
    rng = d.rng
    for z in np.arange(plan.SOUTH - 6, plan.NORTH + 2, 2.2):
        for side, edge in ((-1, plan.WEST), (1, plan.EAST)):
            for depth in (1.8, 4.8):
                x = edge + side * (depth + rng.uniform(-0.6, 0.6))
                d.put(
                    d.variant(_tree, int(rng.integers(5)), **TALL), x, z + rng.uniform(-0.8, 0.8), rng.uniform(1, 1.35)
                )
            d.put(d.variant(plants.bush, int(rng.integers(4)), **SMALL), edge + side * 0.6, z, rng.uniform(1.1, 1.6))
    for x in np.arange(plan.WEST - 6, plan.EAST + 6, 2.2):
        # The camera stands north of the hero, so the north edge keeps its trees beyond the camera's reach and
        # only bushes and ferns between.
        for edge, side, depths in ((plan.SOUTH, -1, (1.8, 4.5, 8.0)), (plan.NORTH, 1, (9.5, 12.5))):
            for depth in depths:
                z = edge + side * (depth + rng.uniform(-0.6, 0.6))
                tree = d.variant(_tree, int(rng.integers(5)), **TALL)
                d.put(tree, x + rng.uniform(-0.8, 0.8), z, rng.uniform(1, 1.4))
            d.put(d.variant(plants.bush, int(rng.integers(4)), **SMALL), x, edge + side * 0.6, rng.uniform(1.1, 1.6))
        for depth in (2.5, 4.5, 6.5):
            make = plants.fern if rng.uniform() < 0.5 else plants.bush
            z = plan.NORTH + depth + rng.uniform(-0.7, 0.7)
            d.put(d.variant(make, int(rng.integers(4)), **SMALL), x + rng.uniform(-1, 1), z, rng.uniform(0.9, 1.3))
    for x, z in ((plan.WEST, plan.SOUTH), (plan.EAST, plan.SOUTH)):
        d.put(d.variant(jungle.cliff, int(rng.integers(4)), **TALL), x, z, 1.0)
    for x in np.arange(plan.WEST + 0.5, plan.EAST, 1.3):
        if plan.BRIDGE_X[0] - 0.8 < x < plan.BRIDGE_X[1] + 0.8:
            continue
        for z in (plan.STREAM_Z - plan.STREAM_HALF - 0.35, plan.STREAM_Z + plan.STREAM_HALF + 0.35):
            make = plants.fern if rng.uniform() < 0.6 else plants.broadleaf
            d.put(d.variant(make, int(rng.integers(4)), **SMALL), x + rng.uniform(-0.3, 0.3), z, rng.uniform(0.6, 0.9))


def floor(d):
    """Tufts, flowers, stones and mushrooms off the path; none where a cut-scene stands someone."""
    rng = d.rng
    keep_clear = [plan.MERCHANT, plan.CHEST, *plan.GOBLINS, plan.SPAWN]
    for make, count in (
        (plants.tuft, 320),
        (plants.flower, 120),
        (plants.stone, 70),
        (plants.mushroom, 60),
        (plants.fern, 50),
    ):
        placed = 0
        while placed < count:
            x = rng.uniform(plan.WEST - 1, plan.EAST + 1)
            z = rng.uniform(plan.SOUTH - 1, plan.NORTH + 1)
            if plan.path_distance(x, z) < 1.3 or abs(z - plan.STREAM_Z) < plan.STREAM_HALF + 0.5:
                continue
            if any(np.hypot(x - p[0], z - p[2]) < 1.2 for p in keep_clear):
                continue
            d.put(d.variant(make, int(rng.integers(6)), **SMALL), x, z, rng.uniform(0.8, 1.2))
            placed += 1
    # Clear of the wares chest, which a puddle beside it made look as if it had sunk into the path.
    for z in (20.5, 3.5, -9.0):
        d.put(plants.puddle(int(abs(z) * 10)), plan.path_centre(z) + 1.0, z, 1.0, sink=0.0)


def bridge():
    """Planks across the stream between two rails, on posts driven into the banks."""
    x0, x1 = plan.BRIDGE_X
    z0, z1 = plan.STREAM_Z - plan.STREAM_HALF - 0.4, plan.STREAM_Z + plan.STREAM_HALF + 0.4
    parts = []
    rng = np.random.default_rng(4)
    for k, z in enumerate(np.arange(z0, z1, 0.42)):
        parts.append(
            box((x1 - x0 + 0.3, 0.08, 0.36), 0.02, PLANK)
            .paint(PLANK, 0.08, k)
            .turn(y=rng.uniform(-3, 3))
            .move((x0 + x1) / 2, 0.02, z + 0.2)
        )
    for x in (x0 - 0.15, x1 + 0.15):
        parts.append(box((0.12, 0.12, z1 - z0), 0.02, jungle.WOOD_DARK).move(x, 0.75, (z0 + z1) / 2))
        for z in (z0, (z0 + z1) / 2, z1):
            parts.append(box((0.16, 1.2, 0.16), 0.03, jungle.WOOD).move(x, 0.2, z))
    return merge(*parts)


def merchant_camp():
    """The merchant's campfire ring and a crate of goods beside where he stands."""
    (fx, fz), (cx, cz) = plan.CAMPFIRE, plan.CRATE
    parts = []
    for k in range(8):
        a = k / 8 * 2 * np.pi
        parts.append(plants.stone(300 + k).scaled(2.2).move(fx + 0.45 * np.cos(a), 0, fz + 0.45 * np.sin(a)))
    parts.append(box((0.7, 0.55, 0.6), 0.04, jungle.WOOD).paint(jungle.WOOD, 0.06, 3).move(cx, 0.27, cz))
    parts.append(box((0.5, 0.4, 0.45), 0.04, jungle.CARVED).turn(y=8).move(cx + 0.1, 0.75, cz - 0.05))
    return merge(*parts)


def camp_blocks():
    """What stops the hero at the campfire ring and the crate, as at the merchant himself."""
    (fx, fz), (cx, cz) = plan.CAMPFIRE, plan.CRATE
    return [
        obj("Campfire", position=(fx, plan.FLOOR, fz), children=[solid((1.4, 1.6, 1.4))]),
        obj("Crate", position=(cx, plan.FLOOR, cz), children=[solid((0.8, 1.6, 0.7))]),
    ]


def bake(out):
    d = Dresser()
    edges(d)
    floor(d)
    d.parts.append(shade.bake(bridge(), **SMALL).move(0, plan.FLOOR, 0))
    d.parts.append(shade.bake(merchant_camp(), **SMALL).move(0, plan.FLOOR, 0))
    d.put(shade.bake(jungle.totem(), **TALL), plan.EAST + 1.4, -8.0, 0.9, yaw=-20)

    ground = grid(*plan.EXTENT, 0.7)
    water = jungle.stream(plan.EXTENT[0], plan.EXTENT[1], plan.STREAM_Z, width=2 * plan.STREAM_HALF + 0.8)
    scenery = Model("Tutor_Scenery")
    scenery.add("Ground", file_space(ground), skinned=False, material=MATERIAL, static=True)
    water = file_space(water.move(0, plan.FLOOR - 0.35, 0))
    scenery.add("Water", water, skinned=False, material=MATERIAL, static=True)
    scenery.add_scenery("Dressing", d.parts, MATERIAL)
    out.glb(SCENERY + ".glb", scenery)
    out.material(MATERIAL + ".json", shader="Lit")

    merchant.write(out)
    guides.write(out)
    out.json(f"scenes/{NAME}.json", document())
    out.note(f"tutorial: ground {len(ground)}, dressing {sum(len(p) for p in d.parts)} triangles")


def box_wall(name, x, z, length, yaw, depth=0.6, height=5.0):
    collider = component("BoxCollider", center=[0.0, height / 2 - 1.0, 0.0], size=[length, height, depth])
    return obj(name, collider, layer="Wall", position=(x, 0, z), rotation=(0, yaw, 0))


def zone_below(name, x, z, width, depth, *components, id_=None, active=True, children=()):
    """A trigger zone wholly below the floor: a ray cast down from the hero's feet meets it."""
    return obj(
        name,
        component("BoxCollider", center=[0.0, -1.6, 0.0], size=[width, 2.8, depth]),
        *components,
        id=id_,
        position=(x, float(plan.floor(z)), z),
        active=active,
        children=list(children),
    )


def hero():
    controller = component(
        "Orvek_PlayerCom_Warrior",
        characterObj=ref("model"),
        cameraParentObj=ref("rig"),
        shadowObject=ref("shadow"),
        **hero_prefab.effect_fields(),
    )
    root = obj(
        "Player",
        controller,
        id="hero",
        tag="tagPlayer",
        layer="Player",
        position=plan.SPAWN,
        rotation=(0, 180, 0),
        children=[
            # Tagged like every hero's model, so that the hero sheet finds him to dress: without it the sword
            # worn in the sheet never reached his hand.
            obj("MainCharacter_Torvan_pfb", id="model", template=HERO_MODEL, tag="tagCharacter", layer="Player"),
            obj("Shadow", id="shadow", template=guides.SHADOW),
            *hero_prefab.effect_holders(),
        ],
    )
    # His clips' events (the blow that lands, the steps, the skills) reach his controller through the model.
    model = next(c for c in root["children"] if c.get("id") == "model")
    model.setdefault("components", []).append(component("Orvek_PlayerAnimationReceiver"))
    return root


def goblin(i, position):
    return obj(
        f"Goblin_pfb{i + 1:02d}",
        component("Orvek_EnemyCom_Small_Goblin", **GOBLIN_STATS),
        component("Orvek_Enemy_Death", m_objMainChaRoot=ref("hero")),
        id=f"goblin{i}",
        template=GOBLIN,
        tag="tagEnemy",
        layer="Enemy",
        position=position,
        rotation=(0, 0, 0),
    )


def document():
    walls = [box_wall(f"Wall_{i + 1:02d}", *w) for i, w in enumerate(plan.walls())]
    sun = obj(
        "Sun",
        component("Light", type=LIGHT_DIRECTIONAL, color=[1.0, 0.9, 0.72, 1], intensity=1.15),
        position=(0, 10, 0),
        rotation=(50, 150, 0),
    )
    zx, zz, zw, zd = plan.MERCHANT_ZONE
    objects = [
        sun,
        obj("Tutor_Scenery", template=SCENERY),
        # The floor is flat, so one slab under it is the walkable ground; the walls keep the hero out of the water.
        obj(
            "Ground",
            component(
                "BoxCollider",
                center=[(plan.WEST + plan.EAST) / 2, plan.FLOOR - 0.5, (plan.SOUTH + plan.NORTH) / 2],
                size=[plan.EAST - plan.WEST + 1, 1.0, plan.NORTH - plan.SOUTH + 1],
            ),
            layer="Ground",
        ),
        obj("Walls", children=[*walls, *camp_blocks()]),
        # The goblins come first, so that they start where the scene stands them before the director parks them.
        *[goblin(i, p) for i, p in enumerate(plan.GOBLINS)],
        obj(
            "Merchant",
            id="merchant",
            template=merchant.MODEL,
            position=plan.MERCHANT,
            rotation=(0, 20, 0),
            children=[solid(PERSON)],
        ),
        obj(
            "QI_Box_pfb",
            component("Orvek_S_AutoDetectionTreasureForQuest", playerObj=ref("hero"), itemKey="TutorWares"),
            component("Orvek_Goods", m_objPortBlock=ref("chest_zone"), m_objMainCharacter=ref("hero")),
            id="chest",
            template=QUEST_CHEST,
            position=plan.CHEST,
            rotation=(0, -20, 0),
            children=[zone_below("PortBlock", 0, 0, 3.6, 3.6, id_="chest_zone")],
        ),
        obj(
            "PortBlock",
            component(
                "BoxCollider", center=[0.0, 1.0, 0.0], size=[plan.BRIDGE_X[1] - plan.BRIDGE_X[0] + 0.4, 3.0, 0.6]
            ),
            component("Orvek_PortBlock", m_objMainCharacter=ref("hero"), m_objWarrior=ref("model")),
            id="blocker",
            position=((plan.BRIDGE_X[0] + plan.BRIDGE_X[1]) / 2, plan.FLOOR, plan.BLOCKER_Z),
        ),
        zone_below(
            "NPCZone",
            zx,
            zz,
            zw,
            zd,
            component(
                "Orvek_PortNPC",
                m_objMainChaRoot=ref("hero"),
                m_objMainCharacter=ref("hero"),
                m_objNPC=ref("merchant"),
                m_objPortBlock=ref("blocker"),
                m_tutorArrow=ref("guide", "Orvek_TutorArrow"),
            ),
            id_="npc_zone",
        ),
        hero(),
        obj(
            "CameraRig",
            component("Orvek_S_Camera", followToTrs=ref("hero")),
            id="rig",
            template=RIG,
            position=plan.SPAWN,
        ),
        guides.guide_arrow(ref("hero")),
        guides.tips(),
        obj(
            "Director",
            component(
                "Orvek_Entry",
                m_objArrow=ref("tip_arrow"),
                m_objDlgBox=ref("tip_box"),
                m_objMainCharacter=ref("model"),
                m_objMainChaRoot=ref("hero"),
                m_objNPC=ref("merchant"),
                m_objGoods=ref("chest"),
                m_arrEnemy=[ref(f"goblin{i}") for i in range(4)],
                m_arrEnemyMovie=[ref(f"goblin{i}") for i in range(1, 4)],
                m_tutorArrow=ref("guide", "Orvek_TutorArrow"),
            ),
        ),
    ]
    return scene(NAME, objects, ambient=(0.44, 0.5, 0.46), fog=FOG, fog_start=18, fog_end=40, clear=(*FOG, 1))
