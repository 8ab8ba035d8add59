"""The world map: a painted island in a teal sea, the road that rises out of the ground toward each main
mission's sign as the story goes on, side-quest and co-op signs, the way home and the quest panel."""

USES = ["coop/hall"]

import numpy as np
from coop.hall import map_panels
from kit import paint
from kit.gltf import Model, Part
from kit.mesh import Mesh
from kit.scene import component, obj, ref, scene

from screens import art, parts
from screens.flow_boards import LAYERS, on_layer
from screens.parts import button, camera, group, quad, text

M = "FBX/Map/MINIMAP/MAP01"
ROAD_HEIGHTS = [0.7, 1.3, 1.9, 2.5, 4.0, 5.1, 6.6, 7.4, 9.3]
# Where the road starts (the village gate) and where each main mission's sign stands, in map units.
# Screen right is -x and screen up is -z under the map's camera.
VILLAGE = (4.2, 2.3)
MAIN_SIGNS = [
    (3.0, 1.2),
    (1.6, 1.9),
    (0.6, 0.55),  # clear of the side sign at (0.16, 1.2), which stands lower and would be hidden behind it
    (1.5, -0.3),
    (0.2, -1.6),
    (-1.4, -0.8),
    (-2.6, 0.6),
    (-3.8, -0.6),
    (-4.6, -2.2),
]
COOP_SIGNS = [(-0.9, 2.6), (-2.2, 2.3), (-3.6, 1.8), (-5.0, 0.6), (-5.4, -1.2)]
COOP_LEVELS = [3, 10, 24, 38, 40]


def island(w, h):
    """Sea, sand, meadows, forest, hills and a snowy peak, painted from above."""
    cx, cy = w / 2, h / 2

    def blob(rx, ry, wobble, seed, color, dx=0, dy=0, opacity=1):
        pts = []
        rng = np.random.default_rng(seed)
        phases = rng.uniform(0, 2 * np.pi, 4)
        for k in range(48):
            a = 2 * np.pi * k / 48
            r = 1 + sum(wobble / (i + 1) * np.sin((i + 2) * a + phases[i]) for i in range(4))
            pts.append(f"{cx + dx + rx * r * np.cos(a):.1f},{cy + dy + ry * r * np.sin(a):.1f}")
        return f'<polygon points="{" ".join(pts)}" fill="{color}" fill-opacity="{opacity}"/>'

    waves = "".join(
        f'<path d="M{x} {y + (h - 900) / 2} q 12 -8 24 0 q 12 8 24 0" stroke="#bfe9e3" stroke-opacity="0.55" stroke-width="3" '
        f'fill="none"/>'
        for x, y in (
            (90, 80),
            (1220, 120),
            (160, 760),
            (1180, 790),
            (640, 40),
            (60, 430),
            (1300, 470),
            (300, -90),
            (1000, -110),
            (420, 1000),
            (1420, 960),
        )
    )
    trees = "".join(
        f'<circle cx="{cx + dx}" cy="{cy + dy}" r="{r}" fill="#2f6b34"/><circle cx="{cx + dx - r * 0.3}" '
        f'cy="{cy + dy - r * 0.3}" r="{r * 0.55}" fill="#4a8f45"/>'
        for dx, dy, r in (
            (-260, -40, 22),
            (-230, -10, 18),
            (-290, 10, 20),
            (-200, 30, 16),
            (-330, -70, 18),
            (150, 120, 20),
            (180, 150, 16),
            (120, 160, 18),
            (-80, 180, 17),
            (-40, 210, 15),
        )
    )
    peaks = "".join(
        f'<path d="M{cx + dx - 60} {cy + dy + 40} L{cx + dx} {cy + dy - 55} L{cx + dx + 60} {cy + dy + 40} z" '
        f'fill="#8b7d6b" stroke="#4d4438" stroke-width="4"/><path d="M{cx + dx - 20} {cy + dy - 25} L{cx + dx} '
        f'{cy + dy - 55} L{cx + dx + 20} {cy + dy - 25} z" fill="#f4f1ea"/>'
        for dx, dy in ((380, -230), (450, -180), (320, -170))
    )
    body = [
        f'<rect width="{w}" height="{h}" fill="url(#sea)"/>',
        waves,
        blob(560, 330, 0.12, 3, "#e9d39a"),
        blob(535, 305, 0.12, 3, "#8fbf5a"),
        blob(300, 180, 0.3, 5, "#6fa84a", dx=-120, dy=40),
        blob(160, 110, 0.3, 9, "#7a6a4f", dx=380, dy=-200, opacity=0.8),
        blob(90, 60, 0.25, 11, "#3aa3a0", dx=-330, dy=-170),
        trees,
        peaks,
        f'<g transform="translate({cx - 420} {cy + 230})"><rect x="-34" y="-20" width="68" height="40" '
        f'fill="#c98b3b" stroke="#5e3a1c" stroke-width="4"/><path d="M-44 -20 L0 -52 L44 -20 z" fill="#b5442c" '
        f'stroke="#5e3a1c" stroke-width="4"/></g>',
    ]
    defs = (
        '<radialGradient id="sea" cx="0.5" cy="0.5" r="0.75"><stop offset="0" stop-color="#3fb5b0"/>'
        '<stop offset="1" stop-color="#1f6f86"/></radialGradient>'
    )
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}"><defs>{defs}</defs>{"".join(body)}</svg>'


def road_model():
    """A worn path that sinks deeper into the ground the farther it runs: at road height h the part up to
    depth h stands above the island, so raising the road reveals it up to the next sign."""
    stops = [(VILLAGE, 0.0)] + [(p, h) for p, h in zip(MAIN_SIGNS, ROAD_HEIGHTS)]
    tris = []
    half = 0.13
    for (a, da), (b, db) in zip(stops, stops[1:]):
        a, b = np.array(a), np.array(b)
        d = b - a
        side = np.array([-d[1], d[0]]) / np.linalg.norm(d) * half
        steps = 8
        for k in range(steps):
            t0, t1 = k / steps, (k + 1) / steps
            p0, p1 = a + d * t0, a + d * t1
            y0, y1 = -(da + (db - da) * t0), -(da + (db - da) * t1)
            # glTF is mirrored in z on loading, so z is written negated.
            q = [(p0 - side, y0), (p0 + side, y0), (p1 + side, y1), (p1 - side, y1)]
            v = [(x, y, -z) for (x, z), y in q]
            tris += [(v[0], v[2], v[1]), (v[0], v[3], v[2])]
    mesh = Mesh(np.array(tris, dtype=np.float64)).paint("#d9a75a", jitter=0.05, seed=4)
    return Model("Road_pfb", parts=[Part("Road", mesh, skinned=False, material=f"{M}/MAT_Road")])


def signpost(number=None, color="#b5442c"):
    s = 200
    flag = f'<path d="M100 30 L160 46 L100 64 z" fill="{color}" stroke="#2a160a" stroke-width="5"/>'
    text = art.label(128, 56, str(number), 28) if number is not None else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {s} {s}"><rect x="92" y="26" width="14" '
        f'height="150" rx="5" fill="#6b3b17" stroke="#2a160a" stroke-width="4"/>{flag}{text}</svg>'
    )


def paint_all(out):
    P = parts.picture
    # Taller than the widest screen shows: narrower screens see more of the sea above and below.
    P(out, f"{M}/MAT_Island", island(1600, 1200), 1600, 1200, scale=1, shader="Unlit")
    out.material(f"{M}/MAT_Road.json", shader="UnlitVertexColor")
    out.glb(f"{M}/Road_pfb.glb", road_model())
    for n in range(1, 10):
        P(out, f"{M}/MAT_sign{n}", signpost(n), 200, 200)
    P(out, f"{M}/MAT_MainQuestIcon", signpost(None, "#f2c14e"), 200, 200)
    P(out, f"{M}/MAT_side", signpost(None, "#3a7fc1"), 200, 200)
    P(out, f"{M}/MAT_coop", signpost(None, "#7a3fa8"), 200, 200)
    P(out, f"{M}/MAT_coop_locked", signpost(None, "#555050"), 200, 200)
    P(out, f"{M}/MAT_shadow", art.solid("#1a1208", 0.35), 8, 8, scale=1)
    P(out, f"{M}/MAT_shadow_locked", art.solid("#1a1208", 0.15), 8, 8, scale=1)
    parts.drawn(out, f"{M}/MAT_blank")
    for i, lv in enumerate(COOP_LEVELS):
        P(
            out,
            f"{M}/MAT_gate{i}",
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 70">'
            f'<rect x="4" y="4" width="152" height="62" rx="14" fill="#2b1a0e" stroke="#b9b3a6" stroke-width="4"/>'
            f'{art.label(80, 50, f"Lv {lv}", 40)}</svg>',
            160,
            70,
        )
    P(out, f"{M}/MAT_panel", art.parchment(1260, 940), 1260, 940, scale=1)
    P(out, f"{M}/MAT_mask", art.solid("#120a04", 0.5), 8, 8, scale=1)
    from screens.hud import ICONS

    P(out, f"{M}/MAT_home", art.round_button(ICONS["back"]), 200, 200)
    for key, label in {"start": "Start", "back": "Back", "quickgame": "Quick Game", "room": "Rooms"}.items():
        parts.button_picture(out, f"{M}/btn_{key}", label)


def sign(name, pos, material, shadow=f"{M}/MAT_shadow", level=None):
    """A signpost that bobs on its spot, with its shadow; the collider is on the sign itself."""
    board_kids = [obj("Bone01", position=(0, 0.05, 0))]
    if level is not None:
        board_kids.append(quad("SM_MINIMAP_MAP01_level", f"{M}/MAT_blank", (0.8, 0.35), position=(0, 0.1, -0.55)))
    return obj(
        name,
        component("BoxCollider", size=[0.8, 1.0, 0.9], center=[0, 0.3, -0.2]),
        position=(pos[0], 0.2, pos[1]),
        children=[
            quad(
                "SM_MINIMAP_MAP01_shadow",
                shadow,
                (0.5, 0.16),
                position=(0, 0, 0.3),
                children=[obj("Bone01"), quad("SM_MINIMAP_MAP01_shadow", shadow, (0.3, 0.1))],
            ),
            quad(
                "SM_MINIMAP_MAP01_sign",
                material,
                (0.9, 0.9),
                position=(0, 0.3, 0),
                clips=("sign_bob",),
                auto="sign_bob",
                children=board_kids,
            ),
        ],
    )


# The main missions whose documents are written so far, in the story's order (content/quests).
MAIN_QUESTS = [f"MainQuest_{n}" for n in range(1, 10)]
# By index: the side-quest pools are drawn by it. The crystal quest follows the side quests and is drawn with the
# first four.
SIDE_QUESTS = [f"SideQuest_{n}" for n in range(1, 34)] + ["CrystalQuest_1"]


def world_map():
    L = "MiniMapSign"
    signs = [sign(f"SM_MINIMAP_MAP01_sign{n + 1}", p, f"{M}/MAT_sign{n + 1}") for n, p in enumerate(MAIN_SIGNS)]
    for s in signs:
        s["id"] = s["name"]
    coop = []
    for i, p in enumerate(COOP_SIGNS):
        s = sign(f"SM_MINIMAP_MAP01_multiSign|{i}", p, f"{M}/MAT_coop", level=i)
        s["id"] = f"coop{i}"
        coop.append(s)
    side = sign("SM_MINIMAP_MAP01_sideSign", (0, 0), f"{M}/MAT_side")
    side["id"] = "side"
    # The panel opens at 0.7 of its authored size (the clip "quest"), so that the quest's texts, whose sizes the
    # map sets, sit inside the parchment on every screen; the sheet and buttons are drawn large to match.
    B = (3.0, 1.12)
    C = (2.6, 0.98)
    panel = group(
        "SM_MINIMAP_MAP01_questInfo",
        id_="panel",
        position=(0, 1.2, 0),
        clips=("quest",),
        children=[
            quad("Sheet", f"{M}/MAT_panel", (12.6, 9.4), position=(0, 0, 0.15)),
            quad("SM_MINIMAP_MAP01_target", f"{M}/MAT_blank", (1.9, 1.9), position=(2.4, 0.05, 1.05)),
            button("SM_MINIMAP_MAP01_BUTTON_start", f"{M}/btn_start", B, position=(1.9, 0.2, 3.65), id_="b0"),
            button("SM_MINIMAP_MAP01_BUTTON_back", f"{M}/btn_back", B, position=(-1.9, 0.2, 3.65), id_="b1"),
            button("SM_MINIMAP_MAP01_BUTTON_quickgame", f"{M}/btn_quickgame", C, position=(3.0, 0.2, 3.65), id_="b2"),
            button("SM_MINIMAP_MAP01_BUTTON_room", f"{M}/btn_room", C, position=(0, 0.2, 3.65), id_="b3"),
            button("SM_MINIMAP_MAP01_BUTTON_back", f"{M}/btn_back", C, position=(-3.0, 0.2, 3.65), id_="b4"),
        ],
    )
    mask = quad("SM_MINIMAP_MAP01_mask", f"{M}/MAT_mask", (18, 10), position=(0, 1.0, 0), id_="mask", collider=True)
    at = (1300, 0, 0)
    coop_panels, coop_list = map_panels.objects("mask", at)
    root = group(
        "MAP",
        component(
            "Orvek_UI_Map",
            cmr=ref("cmr"),
            signObjs=[ref(s["id"]) for s in signs],
            matMainQuestIcon=f"{M}/MAT_MainQuestIcon",
            sideSignObj=ref("side"),
            multiSignObjs=[ref(s["id"]) for s in coop],
            matMultiQuestLockIcons=[f"{M}/MAT_gate{i}" for i in range(5)]
            + [f"{M}/MAT_coop_locked", f"{M}/MAT_shadow_locked"],
            roadObj=ref("road"),
            homeObj=ref("home"),
            questMaskObj=ref("mask"),
            questInfoObj=ref("panel"),
            questDesc_Buttons=[ref(f"b{i}") for i in range(5)],
            equipmentForQuestReward="Tables/EquipmentAtlas",
            tutorQuest=["Quests/TutorQuest_1", "Quests/TutorQuest_2"],
            mainQuest=[f"Quests/{name}" for name in MAIN_QUESTS],
            sideQuest=[f"Quests/{name}" for name in SIDE_QUESTS],
            multiQuest=[f"Quests/NetworkQuest_{n}" for n in range(1, 6)],
        ),
        position=at,
        children=[
            camera(0, LAYERS[L], clear=1 + 1, size=4.2),
            quad("Island", f"{M}/MAT_Island", (16, 12), position=(0, 0, 0)),
            # The map raises the road by its mission heights (up to 9.3) to reveal it. Under a bed flattened to a
            # fiftieth it still rises out of the island, but stays below the signs' feet (0.2), the mask and the
            # quest panel, and short of the camera, which would cut off its start.
            group("RoadBed", scale=(1, 0.02, 1), children=[obj("Road", id="road", template=f"{M}/Road_pfb")]),
            *signs,
            *coop,
            side,
            button("SM_MINIMAP_MAP01_BUTTON_home", f"{M}/MAT_home", (1.1, 1.1), position=(4.9, 0.6, -3.3), id_="home"),
            mask,
            panel,
            *coop_panels,
        ],
    )
    return scene("Orvek_UI_Map", [on_layer(root, L), on_layer(coop_list, "UI2")], clear=(0.12, 0.43, 0.53, 1))


def bake(out):
    paint_all(out)
    out.json("scenes/Orvek_UI_Map.json", world_map())
