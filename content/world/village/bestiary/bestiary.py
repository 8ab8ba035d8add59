"""The monster compendium, "Orvek_Scene_Beastiary": a parchment board over the village with six
panels a page, arrows to turn the pages, the cancel button and the data panel that slides up with the
monster's name, its notes, a model to turn with a finger and the resistance star. Also its layout
document: each monster's name, notes, model placement and special clips, under the atlas's kind names.
"""

import xml.etree.ElementTree as ET

from kit import paint
from kit.scene import component, obj, property_clip, ref, scene, template
from screens import art, parts
from screens.flow_boards import on_layer
from screens.parts import button, camera, quad, text
from world.layers import LAYERS

SCENE = "Orvek_Scene_Beastiary"
HERE = "FBX/Map/Beastiary"
LAYOUT = "Tables/Beastiary"
ATLAS = "Tables/MonsterAtlas"
ICONS = "Textures/Beastiary"
OPEN_CLIP = HERE + "/Anim_BEASTIARY"
CLOSE_CLIP = HERE + "/Anim_BEASTIARY_close"
RADAR_M = HERE + "/MAT_Radar"
SPOT = (6000, 0, 0)
PANELS = [(2.7, -1.35), (0.0, -1.35), (-2.7, -1.35), (2.7, 1.05), (0.0, 1.05), (-2.7, 1.05)]  # x, z on the board

# Each kind's name, notes and look, by its model in the atlas; variants add their element to the name.
FAMILIES = {
    "Goblin/Goblin_pfb": (
        "Goblin",
        "#7fae3a",
        ["A knee-high raider with a", "cleaver and a plank shield.", "It leaps at the unwary."],
    ),
    "GoblinArcher/GoblinArcher_pfb": (
        "Goblin Archer",
        "#b7b04a",
        ["Keeps its distance and looses", "arrows over the grass.", "Close in fast."],
    ),
    "Boar/Boar_pfb": ("Wild Boar", "#8a5a3a", ["Charges head down and smashes", "through anything in its way."]),
    "Slime/Slime_pfb": ("Slime", "#5ac85a", ["A wobbling blob that breathes", "poison and bursts when cornered."]),
    "Maggot/Maggot_pfb": ("Maggot", "#d8c890", ["Crawls out of rotten logs and", "sprays venom from afar."]),
    "Giant/Giant_pfb": (
        "Hill Giant",
        "#a87a5a",
        ["Slow, huge and stubborn.", "Its maul stuns whoever it hits.", "Step out of the smash."],
    ),
    "GoblinBoss/GoblinBoss_pfb": ("Goblin Chieftain", "#6a9a2a", ["The goblins' warlord roars", "them into a frenzy."]),
    "GoblinBoss/GoblinBossTorch_pfb": (
        "Torch Chieftain",
        "#d8602a",
        ["The chieftain with a burning", "brand: it sets the wind alight."],
    ),
    "SlimeBoss/SlimeBossVirulent_pfb": (
        "Virulent Slime King",
        "#3aa03a",
        ["A king of slimes whose breath", "rots armour."],
    ),
    "SlimeBoss/SlimeBossFiery_pfb": ("Fiery Slime King", "#e85a2a", ["A molten king of slimes that", "spits magma."]),
    "SkeletonBoss/SkeletonBoss_pfb": (
        "Bone Lord",
        "#e8e0c8",
        ["Risen from the crypt, it spins", "its blade and holds its foes", "fast in the dark."],
    ),
    "AncientSlime/AncientSlime_pfb": (
        "Ancient Slime",
        "#6a3a9a",
        ["Older than the swamp itself.", "Its poison cloud lingers."],
    ),
    "GiantBoss/GuardianUnholy_pfb": (
        "Unholy Guardian",
        "#6a5a8a",
        ["A giant bound to guard the", "heights, clad in black iron."],
    ),
    "GiantBoss/GuardianAnnihilator_pfb": (
        "Annihilator",
        "#c84a2a",
        ["The heights' last guardian.", "Few have seen it and lived."],
    ),
}
ELEMENTS = [
    ("fireDef", "Fire", "#e8502a"),
    ("iceDef", "Frost", "#5ab0e8"),
    ("lightDef", "Storm", "#f2d040"),
    ("poisionDef", "Venom", "#7ac83a"),
]
# How big a model stands on the data page, by family, so that each is about half the page high (the slimes and the
# maggot, being broad, a little less); its feet stand on the page's lower part, clear of the radar.
FEET = "-2.3, 0.6, 2.5"
SCALE = {
    "Goblin": 2.6,
    "GoblinArcher": 2.6,
    "Boar": 3.0,
    "Slime": 2.6,
    "Maggot": 3.2,
    "Giant": 1.6,
    "GoblinBoss": 1.6,
    "SlimeBoss": 1.1,
    "SkeletonBoss": 1.45,
    "AncientSlime": 1.1,
    "GiantBoss": 1.25,
}


def kinds():
    """(n, model path, defences) from the atlas rows, read from the atlas source itself."""
    from tables import monsters

    root = ET.fromstring(monsters.monster_atlas().split("?>", 1)[-1])
    return [(i + 1, c.get("kindAndName"), {e: int(c.get(e)) for e, _, _ in ELEMENTS}) for i, c in enumerate(root)]


def describe(path, defences, first_of):
    """A creature's name and lines; an elemental variant with no entry of its own is named after what it resists
    most, from its family's first row."""
    if path in FAMILIES:
        name, _, notes = FAMILIES[path]
        return name, notes
    family = FAMILIES[first_of[path.split("/")[0]]][0]
    element = max(ELEMENTS, key=lambda e: defences[e[0]])
    notes = [
        f"A {element[1].lower()}-touched kin of the",
        f"{family.lower()}: it shrugs off",
        f"{element[1].lower()} and hits harder.",
    ]
    return f"{element[1]} {family}", notes


def layout():
    root = ET.Element("Beastiary")
    rows = kinds()
    first_of = {}  # a model folder's first row that has an entry of its own
    for n, path, _ in rows:
        if path in FAMILIES:
            first_of.setdefault(path.split("/")[0], path)
    for n, path, defences in rows:
        name, notes = describe(path, defences, first_of)
        size = SCALE[path.split("/")[0]]
        node = ET.SubElement(root, f"Monster{n}", {"position": FEET, "scale": f"{size}, {size}, {size}"})
        ET.SubElement(node, "Name", {"text": name})
        desc = ET.SubElement(node, "Description")
        for i, line in enumerate(notes):
            ET.SubElement(desc, f"Line{i + 1}", {"text": line})
        anim = ET.SubElement(node, "Animation")
        ET.SubElement(anim, "Clip1", {"name": "Attack01", "weight": "0.6"})
        ET.SubElement(anim, "Clip2", {"name": "Idle02", "weight": "0.4"})
    ET.indent(root, space="  ")
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


FACE_INK = "#2a160a"
# What tells a family apart on its round icon, drawn around and over the face: ears, a snout and tusks, a
# crown for a boss.
FEATURES = {
    "Goblin": "ears",
    "GoblinArcher": "ears hood",
    "Boar": "pricked snout",
    "Slime": "blob",
    "Maggot": "rings",
    "Giant": "brow beard",
    "GoblinBoss": "ears crown",
    "SlimeBoss": "blob crown",
    "SkeletonBoss": "skull crown",
    "AncientSlime": "blob crown",
    "GiantBoss": "brow beard crown",
}


def icon_svg(colour, ring, family):
    """A monster's round icon: its face in its family's colour, with the family's features."""
    features = FEATURES.get(family, "").split()
    back, front = [], []
    if "ears" in features:
        back.append(
            f'<path d="M34 62 L6 40 L38 80 z M94 62 L122 40 L90 80 z" fill="{colour}" stroke="{FACE_INK}" '
            'stroke-width="4" stroke-linejoin="round"/>'
        )
    if "pricked" in features:
        back.append(
            f'<path d="M36 52 L30 26 L54 44 z M92 52 L98 26 L74 44 z" fill="{colour}" stroke="{FACE_INK}" '
            'stroke-width="4" stroke-linejoin="round"/>'
        )
    if "hood" in features:
        back.append(
            f'<path d="M24 78 Q24 22 64 20 Q104 22 104 78 z" fill="#4a6a2a" stroke="{FACE_INK}" stroke-width="4"/>'
        )
    if "blob" in features:
        face = (
            f'<path d="M26 96 Q22 60 40 44 Q64 26 88 44 Q106 60 102 96 Q64 104 26 96 z" fill="{colour}" '
            f'stroke="{FACE_INK}" stroke-width="4"/><ellipse cx="46" cy="52" rx="8" ry="5" fill="#ffffff" opacity="0.6"/>'
        )
    else:
        face = f'<ellipse cx="64" cy="72" rx="36" ry="32" fill="{colour}" stroke="{FACE_INK}" stroke-width="4"/>'
    if "skull" in features:
        eyes = (
            f'<circle cx="50" cy="66" r="10" fill="{FACE_INK}"/><circle cx="78" cy="66" r="10" fill="{FACE_INK}"/>'
            f'<path d="M64 74 L58 84 L70 84 z" fill="{FACE_INK}"/>'
        )
        mouth = (
            f'<path d="M46 92 H82 M52 88 V96 M60 88 V96 M68 88 V96 M76 88 V96" stroke="{FACE_INK}" stroke-width="3"/>'
        )
    else:
        eyes = (
            '<circle cx="50" cy="64" r="8" fill="#fbf3da"/><circle cx="78" cy="64" r="8" fill="#fbf3da"/>'
            '<circle cx="51" cy="66" r="4" fill="#1a1008"/><circle cx="77" cy="66" r="4" fill="#1a1008"/>'
            f'<path d="M40 52 L58 58 M88 52 L70 58" stroke="{FACE_INK}" stroke-width="5" stroke-linecap="round"/>'
        )
        mouth = (
            f'<path d="M48 86 Q64 96 80 86" fill="none" stroke="{FACE_INK}" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M54 89 L57 95 L60 91 z M68 91 L71 95 L74 89 z" fill="#fbf3da"/>'
        )
    if "snout" in features:
        mouth = (
            f'<ellipse cx="64" cy="86" rx="16" ry="11" fill="#d8907a" stroke="{FACE_INK}" stroke-width="3"/>'
            f'<circle cx="58" cy="86" r="3" fill="{FACE_INK}"/><circle cx="70" cy="86" r="3" fill="{FACE_INK}"/>'
            f'<path d="M44 92 Q38 80 42 72 M84 92 Q90 80 86 72" fill="none" stroke="#fbf3da" stroke-width="5" '
            'stroke-linecap="round"/>'
        )
    if "rings" in features:
        front.append(
            f'<path d="M32 78 Q64 70 96 78 M36 92 Q64 84 92 92" fill="none" stroke="{FACE_INK}" stroke-width="3" '
            'opacity="0.6"/>'
        )
    if "brow" in features:
        front.append(
            f'<path d="M36 56 Q64 44 92 56" fill="none" stroke="{FACE_INK}" stroke-width="7" stroke-linecap="round"/>'
        )
    if "beard" in features:
        front.append(
            f'<path d="M40 90 Q64 124 88 90 Q64 100 40 90 z" fill="#6a4a2a" stroke="{FACE_INK}" stroke-width="3"/>'
        )
    if "crown" in features:
        front.append(
            '<path d="M40 44 L40 20 L52 34 L64 14 L76 34 L88 20 L88 44 z" fill="#f2c14e" stroke="#7a5a1a" '
            'stroke-width="4" stroke-linejoin="round"/>'
        )
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">'
        f'<circle cx="64" cy="64" r="58" fill="#f3e2b8" stroke="{ring}" stroke-width="8"/>'
        + "".join(back)
        + face
        + eyes
        + mouth
        + "".join(front)
        + "</svg>"
    )


def unknown_svg():
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">'
        '<circle cx="64" cy="64" r="58" fill="#8a7a5a" stroke="#4a3a22" stroke-width="8"/>'
        '<text x="64" y="88" font-family="Vollkorn" font-weight="bold" font-size="72" text-anchor="middle" '
        'fill="#4a3a22">?</text></svg>'
    )


def icons(out):
    rows = kinds()
    first_of = {}
    for n, path, _ in rows:
        if path in FAMILIES:
            first_of.setdefault(path.split("/")[0], path)
    paths = []
    for n, path, defences in rows:
        ring = "#7a5a2c"
        if path not in FAMILIES:  # an elemental variant: ringed in its element's colour
            ring = max(ELEMENTS, key=lambda e: defences[e[0]])[2]
        name, colour, _ = FAMILIES.get(path) or FAMILIES[first_of[path.split("/")[0]]]
        file = f"{ICONS}/Monster{n}.png"
        out.png(file, paint.svg(icon_svg(colour, ring, path.split("/")[0]), 128, 128))
        paths.append(file)
    out.png(f"{ICONS}/Unknown.png", paint.svg(unknown_svg(), 128, 128))
    return paths


def panel_clips():
    up = [[0.0, [0, -10, 0]], [0.01, [0, 0.6, 3.0]], [0.35, [0, 0.6, 0]]]
    down = [[0.0, [0, 0.6, 0]], [0.3, [0, 0.6, 3.0]], [0.31, [0, -10, 0]]]
    return (
        property_clip("Anim_BEASTIARY", 0.35, [{"path": "", "property": "position", "keys": up, "ease": "smooth"}]),
        property_clip(
            "Anim_BEASTIARY_close", 0.31, [{"path": "", "property": "position", "keys": down, "ease": "smooth"}]
        ),
    )


def paint_all(out):
    P = parts.picture
    # The board spans some 830 of the screen's 1136 pixels: painted at its own size rather than twice it, it decodes
    # and uploads in a quarter of the time when the compendium opens. The data page is the board's own sheet without
    # its title, so that it hides the title, the arrows and the cancel button beneath it edge for edge.
    P(out, f"{HERE}/board", art.parchment(1200, 700, "Monster Compendium", title_size=0.075, title_y=0.1), 1200, 700, 1)
    P(out, f"{HERE}/data", art.parchment(1200, 700), 1200, 700, 1)
    P(out, f"{HERE}/frame", art.round_button(lambda s: "", size=200), 200, 200)
    arrow = '<path d="M60 100 L140 40 L140 160 z" fill="#f3e2b8" stroke="#2a160a" stroke-width="8"/>'
    P(out, f"{HERE}/arrow_l", art.round_button(lambda s: arrow, size=200), 200, 200)
    P(
        out,
        f"{HERE}/arrow_r",
        art.round_button(lambda s: arrow.replace("M60 100 L140 40 L140 160", "M140 100 L60 40 L60 160"), size=200),
        200,
        200,
    )
    cross = '<path d="M60 60 L140 140 M140 60 L60 140" stroke="#f3e2b8" stroke-width="22" stroke-linecap="round"/>'
    P(out, f"{HERE}/cancel", art.round_button(lambda s: cross, size=200), 200, 200)
    star_bg = (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200"><g fill="none" stroke="#7a5a2c" stroke-width="3">'
        '<path d="M100 10 L100 190 M10 100 L190 100"/><circle cx="100" cy="100" r="45"/><circle cx="100" cy="100" r="90"/></g></svg>'
    )
    P(out, f"{HERE}/radar_bg", star_bg, 200, 200)
    for name, colour in (("fire", "#e8502a"), ("ice", "#5ab0e8"), ("light", "#f2d040"), ("poison", "#7ac83a")):
        P(
            out,
            f"{HERE}/dot_{name}",
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"><circle cx="32" cy="32" r="26" fill="{colour}" stroke="#2a160a" stroke-width="5"/></svg>',
            64,
            64,
        )
    out.material(RADAR_M + ".json", shader="Unlit", color=(0.85, 0.3, 0.15, 0.75), blend="alpha", cull="none")


def board():
    L = "UI1"
    icon_paths = icons.paths
    panels = []
    for i, (x, z) in enumerate(PANELS):
        picture = quad("MINIMAP_SHOP_BEASTIARY", f"{HERE}/frame", (1.9, 1.9), position=(0, 0.1, 0), collider=True)
        frame = quad("Frame", f"{HERE}/frame", (2.2, 2.2))
        panels.append(obj(f"Panel{i + 1}", id=f"panel{i}", position=(x, 0.2, z), children=[picture, frame]))
    lines = [text(f"Line{i + 1}", position=(4.4, 0.1, -1.7 + 0.45 * i), id_=f"line{i}") for i in range(4)]
    radar = obj(
        "Radar",
        component("MeshRenderer", materials=[RADAR_M]),
        component(
            "Orvek_ResistanceDescribe",
            fireDir=[0, 0, -1.0],
            iceDir=[1.0, 0, 0],
            poisonDir=[0, 0, 1.0],
            lightDir=[-1.0, 0, 0],
            fireMin=0,
            fireMax=99,
            iceMin=0,
            iceMax=99,
            poisonMin=0,
            poisonMax=99,
            lightMin=0,
            lightMax=99,
        ),
        id="radar",
        position=(2.6, 0.15, 1.6),
    )
    dots = [
        quad(f"Dot_{n}", f"{HERE}/dot_{n}", (0.32, 0.32), position=(2.6 + dx, 0.16, 1.6 + dz))
        for n, dx, dz in (("fire", 0, -1.15), ("ice", 1.15, 0), ("poison", 0, 1.15), ("light", -1.15, 0))
    ]
    data = obj(
        "MonsterData",
        component("Animation", clips=[OPEN_CLIP, CLOSE_CLIP], playAutomatically=False),
        id="data",
        position=(0, 0.6, 0),
        children=[
            # The page takes the board's name and collider, so that a release anywhere on it closes it and no touch
            # reaches the icons, arrows and cancel button that it hides.
            quad("SM_MINIMAP_CM_Background02", f"{HERE}/data", (12.4, 7.2), collider=True),
            text("MonsterName", position=(2.6, 0.1, -2.55), id_="name"),
            *lines,
            quad("RadarBack", f"{HERE}/radar_bg", (2.4, 2.4), position=(2.6, 0.12, 1.6)),
            radar,
            *dots,
            obj("SM_MINIMAP_CM_Monster", component("BoxCollider", size=[4.4, 0.2, 5.6]), position=(-2.3, 0.2, 0.2)),
        ],
    )
    root = obj(
        "BEASTIARY",
        component(
            "Orvek_Beastiary",
            monsterAtlasXml=ATLAS,
            beastiaryXml=LAYOUT,
            monsterDataPanel=ref("data"),
            arrMonsterPanels=[ref(f"panel{i}") for i in range(len(PANELS))],
            arrMonsterIcons=icon_paths,
            arrMonsterDescs=[ref(f"line{i}") for i in range(4)],
            monsterName=ref("name"),
            defaultIcon=f"{ICONS}/Unknown.png",
            camera=ref("cmr"),
            resistanceDescribe=ref("radar", "Orvek_ResistanceDescribe"),
        ),
        position=SPOT,
        children=[
            camera(12, LAYERS[L], size=4.8),
            quad("Shade", "FBX/Map/PFB/Art/shade", (22, 12), position=(0, -1, 0)),
            quad("SM_MINIMAP_CM_Background02", f"{HERE}/board", (12.4, 7.2), collider=True),
            *panels,
            button("SM_TEACHING_arrowhead_L", f"{HERE}/arrow_l", (1.0, 1.0), position=(5.3, 0.3, -0.6)),
            button("SM_TEACHING_arrowhead_R", f"{HERE}/arrow_r", (1.0, 1.0), position=(-5.3, 0.3, -0.6)),
            # At the bottom's middle: clear of the HUD's buttons, which lie under the board, at every screen shape.
            button("SM_MINIMAP_CM_Cancel", f"{HERE}/cancel", (0.9, 0.9), position=(0, 0.3, 2.95)),
            data,
        ],
    )
    return on_layer(root, L)


def bake(out):
    paint_all(out)
    icons.paths = icons(out)
    opened, closed = panel_clips()
    out.json(OPEN_CLIP + ".anim.json", opened)
    out.json(CLOSE_CLIP + ".anim.json", closed)
    out.text(LAYOUT + ".xml", layout())
    out.json(f"scenes/{SCENE}.json", scene(SCENE, [board()], clear=(0, 0, 0, 1)))
