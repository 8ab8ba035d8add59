"""Both village scenes on the same ground: "Orvek_Scene_Village", the hub between missions, and
"Orvek_Tutor_Village", where a new hero first meets the villagers. The scenery is one static
model; the walkable ground has its own collider, every edge a wall, and the jetty's end the exit
to the world map. The hero, his camera rig, the villagers and the props stand on top.

Meshes are composed in game space and mirrored once on the way out, as the model loader mirrors z.
"""

import numpy as np

from kit import dressing, shade
from kit.gltf import Model
from kit.mesh import Mesh, height_grid, merge, quad
from kit.palette import rgb, shift
from kit.scene import LIGHT_DIRECTIONAL, PERSON, component, footing, obj, ref, scene, solid, template
from story.tutorial import guides
from world.jungle import plants

from . import fixtures, plan, props, villagers

USES = ["world/jungle", "story/tutorial"]  # rebaked when what it is built from changes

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
        # The square is trodden bare about its middle; grass creeps back in toward the edges.
        w = np.clip(1 - (np.hypot((x - plan.TRODDEN[0]) * 0.75, z - plan.TRODDEN[1]) - 3.2) / 2.0, 0, 1)
        w *= np.clip((d_edge - 1.5) / 3.0, 0, 1)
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


def near_play(x, z):
    """Where the ground is drawn fine: the square, the houses' yards about it, and the bank by the jetty."""
    jetty = (np.abs(x) < 6.0) & (z < plan.JETTY[3] + 4.0)
    return plan.inside(x, z) | (plan.edge_distance(x, z) < 6.0) | jetty


def grid(x0, x1, z0, z1, cell, keep=None, colour=True, seed=3, fine=None):
    rng = np.random.default_rng(seed)

    def paint(centre, normal):
        return ground_colour(centre, normal) * rng.uniform(0.97, 1.03)

    return height_grid(x0, x1, z0, z1, cell, plan.height, keep, paint if colour else None, fine)


def on_land(x, z):
    """Walkable land: the square and the bank down to the water, not the water itself."""
    return bool(plan.inside(x, z)) and plan.y_at(x, z) > plan.WATER_Y + 0.25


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
    kinds = [(plants.tuft, 900, 0.4), (plants.flower, 360, 0.5), (plants.stone, 60, 0.0), (plants.mushroom, 30, 0.6)]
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
            if np.hypot((x - plan.TRODDEN[0]) * 0.75, z - plan.TRODDEN[1]) < 4.5 and make is not plants.stone:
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
    d = dressing.Dresser(plan.y_at, seed=21)
    buildings(d)
    furniture(d)
    trees(d)
    floor_dressing(d)
    shore(d)
    jetty(d)

    ground = grid(*plan.EXTENT, CELL, fine=near_play)
    corners = ground.tris.reshape(-1, 3)
    centres = [(x, 0, z) for x, z, _ in d.shadows]
    shadow = shade.ground_shadow(corners, centres, [r for _, _, r in d.shadows], 0.4)
    ground.colors = ground.colors * shadow.reshape(-1, 3, 1)
    water, _ = quad(plan.EXTENT[1] - plan.EXTENT[0], 34.0, props.WATER)
    water = water.move(0, plan.WATER_Y, plan.EXTENT[3] - 17.0)

    scenery = Model("Village_Scenery")
    scenery.add("Ground", file_space(ground), skinned=False, material=MATERIAL, static=True)
    scenery.add_scenery("Dressing", d.parts, MATERIAL)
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
    out.text(SLOT_TABLE + ".xml", slot_table())
    for name in ("Orvek_Scene_Village", "Orvek_Tutor_Village"):
        out.json(f"scenes/{name}.json", document(name))
    out.note(f"village: ground {len(ground)}, dressing {sum(len(p) for p in d.parts)}, walkable {len(walk)} triangles")


# The slot machine's prizes, commonest first: the weight of each and what it pays. The weights add up to 1.
PRIZES = [
    (0.30, [("gold", dict(min=20, max=40))]),
    (0.22, [("gold", dict(min=10, max=20)), ("equip", dict(name="bottle_blood_0001", prob=1))]),
    (0.16, [("gold", dict(min=60, max=100))]),
    (0.12, [("gold", dict(min=20, max=20)), ("coin_slot", dict(name="coin_slot_0001", number=1))]),
    (
        0.08,
        [
            ("gold", dict(min=30, max=50)),
            ("equip", dict(name="helmet_warrior_0001", prob=0.5)),
            ("equip", dict(name="gloves_warrior_0001", prob=0.5)),
        ],
    ),
    (0.06, [("gold", dict(min=100, max=150)), ("equip", dict(name="bottle_blood_0002", prob=1))]),
    (0.04, [("equip", dict(name="mainhand_warrior_0401", prob=1))]),
    (0.02, [("gold", dict(min=500, max=800)), ("equip", dict(name="plastron_warrior_0001", prob=1))]),
]


def slot_table():
    import xml.etree.ElementTree as ET

    root = ET.Element("SlotMachine")
    ET.SubElement(root, "probability", {f"prob{n + 1}": f"{w:g}" for n, (w, _) in enumerate(PRIZES)})
    for n, (_, drops) in enumerate(PRIZES):
        node = ET.SubElement(root, f"Drop{n + 1}")
        for element, attributes in drops:
            ET.SubElement(
                node, element, {k: f"{v:g}" if isinstance(v, float) else str(v) for k, v in attributes.items()}
            )
    ET.indent(root, space="  ")
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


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


def box_wall(name, x, z, length, yaw, depth=plan.WALL_DEPTH, height=6.0, y=0.0, footed=False):
    """A wall; `footed` for one that stands on the square rather than on its edge, where the ground runs on under it
    and would let the hero walk through."""
    collider = component("BoxCollider", center=[0.0, height / 2 - 3.0, 0.0], size=[length, height, depth])
    children = [footing(length, depth)] if footed else []
    return obj(name, collider, layer="Wall", position=(x, y, z), rotation=(0, yaw, 0), children=children)


SLOT_TABLE = "Tables/SlotMachine"
VILLAGER = villagers.FOLDER + "Villager_"


def npc_probe(size=(1.2, 2.0, 1.2), ahead=0.0):
    """The box the hero's probe meets: it reaches half a metre below the ground, as the probe runs at his feet,
    and `ahead` metres out in front where a counter stands between the villager and the hero."""
    return component("BoxCollider", center=[0.0, size[1] / 2 - 0.5, ahead], size=list(size))


def talker(name, kind, villager, at, bubble_id, story=False, counter=False):
    """A shopkeeper or the sage: the probe box on the holder, the talker on the villager's model. In the
    tutorial village the villagers only speak in the story, and carry no talker."""
    x, z, yaw = at
    y = plan.y_at(x, z)
    model = obj("Model", template=VILLAGER + villager)
    talk = [] if story else [component(kind, dialogBoxObj=ref(bubble_id))]
    speaker = obj(villager, *talk, id=f"{villager.lower()}", children=[model])
    # The story's speech bubbles hang on "Speech", turned to the camera whatever way the villager stands.
    speech = obj("Speech", rotation=(0, 180 - yaw, 0))
    return obj(
        name,
        npc_probe((1.6, 2.0, 2.4), 0.55) if counter else npc_probe(),
        layer="NPC",
        position=(x, y, z),
        rotation=(0, yaw, 0),
        children=[speaker, solid(PERSON), speech],
    )


def slot_machine(story=False):
    x, z, yaw = plan.SLOT_MACHINE
    reels = [
        obj(f"Reel{k}", id=f"reel{k}", template=fixtures.REEL, position=(-0.37 + 0.37 * k, 1.28, 0.45))
        for k in range(3)
    ]
    handle = obj(
        "Handle",
        component("Animation", clips=[fixtures.HANDLE_CLIP], playAutomatically=False),
        id="slot_handle",
        template=fixtures.HANDLE,
        position=(0.8, 1.15, 0),
    )
    play = component(
        "Orvek_NPC_SlotMachine",
        dialogBoxObj=ref("bubble_slot"),
        slotXml=SLOT_TABLE,
        xmlEquip="Tables/EquipmentAtlas",
        playerObj=ref("hero"),
        slotHandle=ref("slot_handle"),
        slotScreenMaterialObjs=[ref(f"reel{k}") for k in range(3)],
    )
    machine = obj(
        "SlotMachine",
        *([] if story else [play]),
        component("Animation", clips=[fixtures.SHAKE_CLIP], playAutomatically=False),
        id="slot",
        template=fixtures.MACHINE,
        children=[handle, *reels],
    )
    return obj(
        "SM_SlotMachine_pfb",
        npc_probe((1.6, 2.2, 1.0)),
        layer="NPC",
        position=(x, plan.y_at(x, z), z),
        rotation=(0, yaw, 0),
        children=[machine, solid((1.6, 2.2, 1.0))],
    )


def storage_box():
    x, z, yaw = plan.STORAGE_BOX
    return obj(
        "StorageBox_pfb",
        npc_probe((1.4, 1.2, 0.9)),
        component("Orvek_NPC_StorageBox"),
        component("Animation", clips=[fixtures.OPEN_CLIP], playAutomatically=False),
        layer="NPC",
        position=(x, plan.y_at(x, z), z),
        rotation=(0, yaw, 0),
        children=[
            obj("Body", template=fixtures.CHEST),
            obj("Lid", template=fixtures.LID, position=(0, 0.72, -0.41)),
            solid((1.4, 1.2, 0.9)),
        ],
    )


def billboard():
    x, z, yaw = plan.BILLBOARD
    return obj(
        "Billboard_pfb",
        npc_probe((2.4, 2.4, 0.6)),
        component("Orvek_NPC_Billboard"),
        layer="NPC",
        position=(x, plan.y_at(x, z), z),
        rotation=(0, yaw, 0),
        children=[obj("Board", template=fixtures.BOARD), solid((2.4, 2.4, 0.6))],
    )


def reward_dialog():
    """The one-time reward message after the tutorial, over the village; its lines are written by the game."""
    lines = [
        obj("DIALOG_FirstContent", position=(0, 0.1, -0.62), layer="UI2"),
        obj("DIALOG_SecondContent", position=(0, 0.1, -0.12), layer="UI2"),
    ]
    # At the dialogs' own world spot, as the game places them, so that its camera sees the board and its shade and
    # nothing of the village's ground.
    return obj(
        "MINIMAP_DIALOG_CONFIRM_OK",
        template="FBX/Map/PFB/MINIMAP_DIALOG_CONFIRM_OK",
        position=(1700, 0, 0),
        children=lines,
    )


def people(story):
    """Villagers, props and the bubbles that hang over them, each bubble on a holder that never turns."""
    spots = {
        "bubble_armor": plan.ARMOR_NPC,
        "bubble_item": plan.ITEM_NPC,
        "bubble_enchant": plan.ENCHANT_NPC,
        "bubble_quest": plan.QUEST_NPC,
        "bubble_slot": plan.SLOT_MACHINE,
    }
    bubbles = [
        fixtures.bubble(k, (x, plan.y_at(x, z), z), 2.76 if k == "bubble_slot" else 2.56)
        for k, (x, z, _) in spots.items()
    ]
    return [
        talker("Shop_Armor_pfb", "Orvek_NPC_ArmorShop", "Natalie", plan.ARMOR_NPC, "bubble_armor", story),
        talker("Shop_Item_pfb", "Orvek_NPC_ItemShop", "Harry", plan.ITEM_NPC, "bubble_item", story),
        {
            **talker("Shop_Enchant_pfb", "Orvek_NPC_EnchantShop", "Enchanter", plan.ENCHANT_NPC, "bubble_enchant"),
            "id": "enchanter_npc",
        },
        talker("NPC_Quest_pfb", "Orvek_NPC_Quest", "Sage", plan.QUEST_NPC, "bubble_quest", story),
        slot_machine(story),
        storage_box(),
        billboard(),
        obj("Bubbles", children=bubbles),
    ]


def boats():
    px, pz = plan.PORT
    return [
        obj(
            "Boat_Rowing",
            id="boat0",
            template=fixtures.ROWING,
            position=(px + 2.0, plan.WATER_Y + 0.05, pz - 0.6),
            rotation=(0, 8, 0),
        ),
        obj(
            "Boat_Sail",
            id="boat1",
            template=fixtures.SAILING,
            position=(px + 2.9, plan.WATER_Y + 0.1, pz - 0.2),
            rotation=(0, -4, 0),
        ),
    ]


def tutorial_controller():
    return obj(
        "VillageMain",
        component(
            "Orvek_Village_Main",
            shopItemNPC=ref("harry"),
            shopArmorNPC=ref("natalie"),
            shopEnchantNPC=ref("enchanter"),
            slotMachine=ref("slot"),
            port=ref("port"),
            tutorArrow=ref("guide", "Orvek_TutorArrow"),
        ),
    )


def shop_buttons():
    """The HUD's shop buttons, a column on the left between the bars and the wheel, on the mesh toolkit."""
    from world.village.shops import shops

    def button(name, frame, y):
        up, down = f"{name}_up", f"{name}_down"
        sprite = lambda id_, f, active: obj(  # noqa: E731
            id_,
            component("RUIMeshSprite", frameName=f, material=shops.MATERIAL),
            id=id_,
            position=(0, 0, 2),
            active=active,
        )
        return obj(
            name,
            component("RUIButtonClick", size=[36, 36], frameNormal=ref(up), framePressed=ref(down)),
            id=name,
            position=(-212, y, 0),
            children=[sprite(up, f"{frame}_up", True), sprite(down, f"{frame}_down", False)],
        )

    container = obj(
        "ShopButtons",
        component(
            "Orvek_RUI_Scene_Village",
            m_ShopArmorBtn=ref("btn_armor"),
            m_ShopItemBtn=ref("btn_item"),
            m_ShopEnchantBtn=ref("btn_enchant"),
            m_character=ref("hero"),
        ),
        children=[
            button("btn_armor", "armor", 85),
            button("btn_item", "item", 40),
            button("btn_enchant", "enchant", -5),
        ],
    )
    # Drawn just after the world, under every board and screen that opens over the village: the classic screens
    # draw at depths 2 to 4, and at 6 the buttons showed through the hero sheet, over its level.
    root = obj(
        "VillageRUI",
        component("RUI", landscape=True, layer=12, depth=1),
        position=(5200.4, 0, 0),
        children=[obj("RUICamera"), obj("RUIControl", component("RUIControlManager"), children=[container])],
    )
    return [obj("VillageShopAtlas", component("RUITexture", **shops.texture_fields())), root]


def document(name):
    tutorial = name == "Orvek_Tutor_Village"
    # A new hero first stands by the potion seller, who greets him, so that the greeting is in frame.
    spawn = plan.TUTOR_SPAWN if tutorial else plan.SPAWN
    walls = [box_wall(f"Wall_{i + 1:02d}", *w) for i, w in enumerate(plan.walls())]
    wx, wz = plan.WELL
    walls.append(box_wall("Wall_Well", wx, wz, 2.2, 20, depth=2.2, footed=True))
    # The stall's counter has no footing: the token that Harry tosses at the end of the first run may land against
    # it, and a footing there would keep the hero from picking it up.
    walls.append(box_wall("Wall_Stall", plan.STALL[0], plan.STALL[1] + 0.9, 3.2, 0, depth=0.9))
    walls.append(box_wall("Wall_Forge", plan.FORGE[0], plan.FORGE[1] - 0.2, 4.6, 0, depth=2.4, footed=True))
    walls.append(box_wall("Wall_Tent", plan.TENT[0], plan.TENT[1], 3.2, 45, depth=3.2, footed=True))
    sun = obj(
        "Sun",
        component("Light", type=LIGHT_DIRECTIONAL, color=[1.0, 0.9, 0.7, 1], intensity=1.15),
        position=(0, 10, 0),
        rotation=(50, 150, 0),
    )
    px, pz = plan.PORT
    fish = [obj(f"Fish{k}", component("Orvek_Flavor_Fish"), template=FISH) for k in range(4)]
    ambience = obj(
        "Ambience",
        component("AudioSource", clip=fixtures.AMBIENCE, volume=0.5, loop=True, playOnAwake=True),
        id="ambience",
    )
    village = obj(
        "Village",
        component(
            "Orvek_Scene_Village",
            environmentAudios=[ref("ambience")],
            boatObjs=[ref("boat0"), ref("boat1")],
            enchanter=ref("enchanter_npc"),
        ),
    )
    objects = [
        sun,
        village,
        ambience,
        obj("Village_Scenery", template=SCENERY),
        obj("Village_Water", template=FOLDER + "/Village_Water"),
        obj("Ground", component("MeshCollider", mesh=COLLIDER), layer="Ground"),
        obj("Walls", children=walls),
        obj("Fishes", children=fish),
        *boats(),
        *people(tutorial),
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
            position=spawn,
        ),
        obj(
            "Warrior",
            component("Orvek_PlayerComInVillage", cameraParentObj=ref("rig")),
            id="hero",
            template=HERO,
            position=spawn,
            rotation=(0, 0, 0),
        ),
        reward_dialog(),
    ]
    if tutorial:
        objects += [tutorial_controller(), guides.guide_arrow(ref("hero"))]
    else:
        objects += shop_buttons()
    return scene(name, objects, ambient=(0.5, 0.52, 0.56), fog=FOG, fog_start=22, fog_end=50, clear=(*FOG, 1))
