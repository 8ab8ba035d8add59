"""The co-op lobby "Orvek_UI_Network": a war table under lantern light with a card for each of its three
co-op scenes (the boar meadow for knights, the goblin camp for heroes, the giants' ground for martyrs), each
with a Rooms and a Quick button; a sling sign back to the world map hanging on chains, and the village
sign. Over a mask, the room boards swing in on chains: the paged room list, the difficulty cards, and the
waiting board with the members; the quick match has its own waiting board."""

from coop.fight import waves as fight_waves
from coop.hall import map_panels
from kit.scene import CLEAR_SOLID_COLOR, component, obj, property_clip, ref, scene

from quests import pictures
from screens import art, parts
from screens.flow_boards import on_layer
from screens.parts import CLIPS, button, camera, group, quad, text
from world.layers import LAYERS

USES = ["quests", "screens", "coop/fight"]

M = "FBX/Map/Network"
L = "MiniMapSign"
SCENES = [  # the entries by difficulty: KNIGHT, HERO, MARTYR; the level ranges are the wave document's
    (name, scene, quest, motif, fight_waves.LEVELS[name])
    for name, scene, quest, motif in [
        ("Knight", "Orvek_Scene_Net_Jungle01", "NetworkQuest_1", "boar"),
        ("Hero", "Orvek_Scene_Net_Jungle02", "NetworkQuest_2", "goblin"),
        ("Martyr", "Orvek_Scene_Net_Jungle03", "NetworkQuest_3", "giant"),
    ]
]


def table(w, h):
    """The war table seen from above: dark planks, a worn map spread on it, candle light in the middle."""
    planks = "".join(
        f'<rect x="0" y="{y}" width="{w}" height="{h / 9 - 3}" fill="{c}"/>'
        for y, c in zip(range(0, h, h // 9), ["#4a2c17", "#563420", "#4f301a", "#5a3722"] * 3)
    )
    grain = "".join(
        f'<path d="M0 {y} C{w * 0.3} {y - 6} {w * 0.6} {y + 8} {w} {y - 2}" stroke="#2e1a0c" stroke-opacity="0.35" '
        f'stroke-width="3" fill="none"/>'
        for y in range(25, h, 37)
    )
    glow = (
        '<radialGradient id="glow" cx="0.5" cy="0.45" r="0.65"><stop offset="0" stop-color="#ffd890" '
        'stop-opacity="0.35"/><stop offset="1" stop-color="#000000" stop-opacity="0.55"/></radialGradient>'
    )
    sheet = art.parchment(int(w * 0.86), int(h * 0.62))
    inner = sheet.split(">", 1)[1].rsplit("</svg>", 1)[0]
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}"><defs>{glow}</defs>{planks}{grain}'
        f'<g transform="translate({w * 0.07} {h * 0.24})">{inner}</g>'
        f'<rect width="{w}" height="{h}" fill="url(#glow)"/></svg>'
    )


def card(title, motif, lo, hi):
    """A scene's card: its picture in a carved frame, its name and its level range."""
    pic = pictures.picture(motif)
    inner = pic.split(">", 1)[1].rsplit("</svg>", 1)[0]
    board = art.wood_board(300, 400, planks=4, seed=len(title))
    body = board.split(">", 1)[1].rsplit("</svg>", 1)[0]
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 400">'
        f"{body}"
        '<rect x="40" y="60" width="220" height="220" rx="16" fill="#f3e2b8" stroke="#3a2616" stroke-width="6"/>'
        f'<g transform="translate(50 70) scale({200 / 256})">{inner}</g>'
        f'{art.label(150, 46, title, 40)}{art.label(150, 320, f"Lv {lo} - {hi}", 30)}</svg>'
    )


def _heads(words):
    """Column headings over a sheet's rows, where the rows' texts stand (left, middle, right)."""
    xs = [140, 340, 510]
    return "".join(art.label(x, 44, w, 26, fill="#5e3a1c", outline=False) for x, w in zip(xs, words))


def paint_all(out):
    P = parts.picture
    P(out, f"{M}/table", table(1280, 720), 1280, 720, scale=1)
    plank = art.wood_board(560, 110, planks=1, seed=4).rsplit("</svg>", 1)[0]
    P(out, f"{M}/banner", plank + art.label(280, 74, "Heroes' Muster", 52) + "</svg>", 560, 110)
    for name, _, _, motif, (lo, hi) in SCENES:
        P(out, f"{M}/card_{name}", card(name, motif, lo, hi), 300, 400)
    P(out, f"{M}/board", art.wood_board(720, 520, planks=6, seed=2), 720, 520)
    P(out, f"{M}/board_small", art.wood_board(560, 330, "Waiting for heroes", planks=4, seed=5), 560, 330)
    P(out, f"{M}/sheet", art.parchment(620, 330), 620, 330, scale=1)
    heads = art.parchment(620, 330).rsplit("</svg>", 1)[0]
    P(out, f"{M}/sheet_rooms", heads + _heads(["Host", "Difficulty", "Players"]) + "</svg>", 620, 330, scale=1)
    P(out, f"{M}/sheet_members", heads + _heads(["Hero", "Level", "Gear Lv."]) + "</svg>", 620, 330, scale=1)
    P(out, f"{M}/chain", art.chain(40, 320), 40, 320)
    P(out, f"{M}/mask", art.solid("#120a04", 0.6), 8, 8, scale=1)
    P(out, f"{M}/highlight", map_panels.highlight(), 600, 50)
    P(
        out,
        f"{M}/kick_mark",
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 80 80"><circle cx="40" cy="40" r="32" fill="#b5442c" '
        'stroke="#2a160a" stroke-width="6"/><path d="M26 26 L54 54 M54 26 L26 54" stroke="#f3e2b8" '
        'stroke-width="9" stroke-linecap="round"/></svg>',
        80,
        80,
    )
    for k in range(1, 4):
        P(out, f"{M}/marks{k}", map_panels.hero_marks(k), 320, 150)
    P(out, f"{M}/hourglass", map_panels.hourglass(), 120, 120)
    for key, label in {
        "rooms": "Rooms",
        "quick": "Quick",
        "solo": "Solo",
        "village": "Village",
        "back": "Back",
        "join": "Join",
        "new": "New Room",
        "start": "Start",
        "kick": "Kick",
        "cancel": "Cancel",
        "left": "<",
        "right": ">",
    }.items():
        parts.button_picture(out, f"{M}/btn_{key}", label)
    for name, _, _, _, _ in SCENES:
        parts.button_picture(out, f"{M}/btn_card_{name}", name, 220, 90)
    clips(out)


def clips(out):
    swing = [[0, [0, 0, -9]], [0.4, [0, 0, 0.3]], [0.58, [0, 0, -0.1]], [0.75, [0, 0, 0]]]
    c = {
        "Anim_roomDown": property_clip(
            "Anim_roomDown", 0.75, [{"path": "", "property": "position", "keys": swing, "ease": "smooth"}]
        ),
        "Anim_roomUp": property_clip(
            "Anim_roomUp",
            0.5,
            [
                {
                    "path": "",
                    "property": "position",
                    "keys": [[0, [0, 0, 0]], [0.12, [0, 0, 0.25]], [0.5, [0, 0, -9]]],
                    "ease": "smooth",
                }
            ],
        ),
        "Anim_slingChainDown": property_clip(
            "Anim_slingChainDown", 0.75, [{"path": "", "property": "position", "keys": swing, "ease": "smooth"}]
        ),
        "Anim_slingChainUp": property_clip(
            "Anim_slingChainUp",
            0.5,
            [{"path": "", "property": "position", "keys": [[0, [0, 0, 0]], [0.5, [0, 0, -9]]], "ease": "smooth"}],
        ),
        # A chosen difficulty card rises a little and leans toward the player.
        "Anim_card": property_clip(
            "Anim_card",
            0.3,
            [
                {
                    "path": "",
                    "property": "scale",
                    "keys": [[0, [1, 1, 1]], [0.2, [1.16, 1, 1.16]], [0.3, [1.12, 1, 1.12]]],
                    "ease": "smooth",
                }
            ],
            wrap="hold",
        ),
        "Anim_sceneIconMove": property_clip(
            "Anim_sceneIconMove",
            2.4,
            [
                {
                    "path": "Face",  # the card's picture bobs; its buttons stay put under the finger
                    "property": "position",
                    "keys": [[0, [0, 0, -0.25]], [1.2, [0, 0, -0.31]], [2.4, [0, 0, -0.25]]],
                    "ease": "smooth",
                }
            ],
            wrap="loop",
        ),
        "Anim_sceneIconScale": property_clip(
            "Anim_sceneIconScale",
            0.8,
            [
                {
                    "path": "",
                    "property": "scale",
                    "keys": [[0, [1, 1, 1]], [0.4, [1.06, 1, 1.06]], [0.8, [1, 1, 1]]],
                    "ease": "smooth",
                }
            ],
            wrap="loop",
        ),
    }
    for name, clip in c.items():
        out.json(f"{CLIPS}/{name}.anim.json", clip)


def _clips(*names):
    return component("Animation", clips=[f"{CLIPS}/{n}" for n in names], playAutomatically=False)


def scene_cards():
    cards, infos, quicks = [], [], []
    for i, (name, _, quest, _, _) in enumerate(SCENES):
        x = 2.9 - 2.9 * i  # screen right is -x
        # The two buttons sit on the card's bottom plank, under its level range and clear of its iron corners.
        rooms = button(f"Rooms_{name}", f"{M}/btn_rooms", (0.95, 0.44), position=(0.52, 0.15, 1.15), id_=f"rooms{i}")
        quick = button(f"Quick_{name}", f"{M}/btn_quick", (0.95, 0.44), position=(-0.52, 0.15, 1.15), id_=f"quick{i}")
        common = dict(
            m_config=fight_waves.LOBBY_DOCUMENT, m_questCfg=f"Quests/{quest}", m_equipmentCfg="Tables/EquipmentAtlas"
        )
        cards.append(
            obj(
                f"Card_{name}",
                component(
                    "Animation",
                    clips=[f"{CLIPS}/{n}" for n in ("Anim_sceneIconMove", "Anim_sceneIconScale", "button")],
                    playAutomatically=True,
                    defaultClip="Anim_sceneIconMove",
                ),
                component("SceneInfo", m_anim=ref(f"card{i}"), m_collider=ref(f"rooms{i}"), **common),
                component(
                    "QuickMatchInfo", m_anim=ref(f"card{i}"), m_collider=ref(f"quick{i}"), m_difficulty=i + 1, **common
                ),
                id=f"card{i}",
                position=(x, 0.3, 0.35),
                children=[quad("Face", f"{M}/card_{name}", (2.6, 3.47), position=(0, 0, -0.25)), rooms, quick],
            )
        )
        infos.append(ref(f"card{i}", "SceneInfo"))
        quicks.append(ref(f"card{i}", "QuickMatchInfo"))
    return cards, infos, quicks


def board(name, id_, children, size=(7.2, 5.2)):
    """A board hanging on two chains, swung in by its clips; hidden above the screen until then."""
    swing = group(
        "Swing",
        _clips("Anim_roomDown", "Anim_roomUp"),
        id_=id_,
        position=(0, 0, -9),
        children=[
            quad("ChainL", f"{M}/chain", (0.22, 3.0), position=(2.6, -0.05, -3.4)),
            quad("ChainR", f"{M}/chain", (0.22, 3.0), position=(-2.6, -0.05, -3.4)),
            quad("Board", f"{M}/board", size),
            *children,
        ],
    )
    return group(name, position=(0, 1.2, 0), children=[swing])


def busy(id_):
    return map_panels.busy(id_, M, height=0.5)


def row_texts(prefix, names, xs, z):
    return [text(n, position=(x, 0.12, 0.17), id_=None) for n, x in zip(names, xs)]


def preview_board():
    rows = []
    for j in range(4):
        z = -1.2 + 0.62 * j
        rows.append(
            obj(
                f"RoomLine{j + 1:02d}",
                component("BoxCollider", size=[5.6, 0.2, 0.56]),
                id=f"pline{j}",
                position=(0, 0.1, z),
                children=row_texts("p", ["host", "difficulty", "players"], [1.7, -0.3, -1.9], z),
            )
        )
    kids = [
        quad("Sheet", f"{M}/sheet_rooms", (6.2, 3.3), position=(0, 0.05, -0.35)),
        text("Page", position=(0, 0.12, 1.6), id_="ppage"),
        quad("Highlight", f"{M}/highlight", (5.8, 0.52), position=(0, 0.08, 0), id_="plight"),
        *rows,
        button("ListLeft", f"{M}/btn_left", (0.7, 0.55), position=(1.1, 0.15, 1.55), id_="pleft"),
        button("ListRight", f"{M}/btn_right", (0.7, 0.55), position=(-1.1, 0.15, 1.55), id_="pright"),
        button("ListBack", f"{M}/btn_back", (1.6, 0.6), position=(2.4, 0.15, 2.25), id_="pback"),
        button("ListNewRoom", f"{M}/btn_new", (1.6, 0.6), position=(0, 0.15, 2.25), id_="pnew"),
        button("ListJoin", f"{M}/btn_join", (1.6, 0.6), position=(-2.4, 0.15, 2.25), id_="pjoin"),
        busy("pbusy"),
    ]
    return board(
        "RoomListBoard",
        "preview",
        kids,
    ), component(
        "Orvek_UI_NetworkRoomPreview",
        m_camera=ref("lcam"),
        m_networkRoomScript=ref("switcher", "Orvek_UI_NetworkRoom"),
        m_panelAnim=ref("preview"),
        m_indication=ref("pbusy"),
        m_lineColliderList=[ref(f"pline{j}") for j in range(4)],
        m_previewInfoUpdateInterval=1.0,
        m_leftArrowAnim=ref("pleft"),
        m_rightArrowAnim=ref("pright"),
        m_newRoomAnim=ref("pnew"),
        m_backAnim=ref("pback"),
        m_joinAnim=ref("pjoin"),
        m_lightTrans=ref("plight"),
        m_pageContent=ref("ppage"),
    )


def difficulty_board():
    cards = [
        button(
            f"Card{name}",
            f"{M}/btn_card_{name}",
            (1.64, 0.68),  # the outer two stay on the sheet, clear of its curled edge
            position=(1.9 - 1.9 * i, 0.15, -0.6),
            id_=f"dcard{i}",
            clip="Anim_card",
        )
        for i, (name, *_rest) in enumerate(SCENES)
    ]
    kids = [
        quad("Sheet", f"{M}/sheet", (6.2, 3.3), position=(0, 0.05, -0.35)),
        *cards,
        text("Level", position=(0, 0.12, 0.7), id_="dlevel"),
        button("DifficultyBack", f"{M}/btn_back", (1.6, 0.6), position=(1.5, 0.15, 2.25), id_="dback"),
        button("DifficultyStart", f"{M}/btn_start", (1.6, 0.6), position=(-1.5, 0.15, 2.25), id_="dstart"),
        busy("dbusy"),
    ]
    return board("DifficultyBoard", "difficulty", kids), component(
        "Orvek_UI_NetworkRoomDifficulty",
        m_camera=ref("lcam"),
        m_networkRoomScript=ref("switcher", "Orvek_UI_NetworkRoom"),
        m_panelAnim=ref("difficulty"),
        m_indication=ref("dbusy"),
        m_knightAnim=ref("dcard0"),
        m_heroAnim=ref("dcard1"),
        m_martyrAnim=ref("dcard2"),
        m_backAnim=ref("dback"),
        m_startAnim=ref("dstart"),
        m_levelContent=ref("dlevel"),
    )


def wait_board():
    rows = []
    for j in range(3):
        z = -1.0 + 0.7 * j
        rows.append(
            obj(
                f"MemberLine{j + 1:02d}",
                component("BoxCollider", size=[5.6, 0.2, 0.62]),
                id=f"wline{j}",
                position=(0, 0.1, z),
                children=row_texts("w", ["user", "level", "gear"], [1.7, -0.4, -1.9], z),
            )
        )
    kids = [
        quad("Sheet", f"{M}/sheet_members", (6.2, 3.3), position=(0, 0.05, -0.35)),
        quad("Highlight", f"{M}/highlight", (5.8, 0.6), position=(0, 0.08, 0), id_="wlight"),
        quad("KickMark", f"{M}/kick_mark", (0.5, 0.5), position=(0, 0.14, 0), id_="wkickmark"),
        *rows,
        button("WaitBack", f"{M}/btn_back", (1.6, 0.6), position=(2.4, 0.15, 2.25), id_="wback"),
        button("WaitKick", f"{M}/btn_kick", (1.6, 0.6), position=(0, 0.15, 2.25), id_="wkick"),
        button("WaitStart", f"{M}/btn_start", (1.6, 0.6), position=(-2.4, 0.15, 2.25), id_="wstart"),
    ]
    return board("WaitingBoard", "wait", kids), component(
        "Orvek_UI_NetworkRoomWait",
        m_camera=ref("lcam"),
        m_networkRoomScript=ref("switcher", "Orvek_UI_NetworkRoom"),
        m_panelAnim=ref("wait"),
        m_lineColliderList=[ref(f"wline{j}") for j in range(3)],
        m_waitInfoUpdateInterval=1.0,
        m_backAnim=ref("wback"),
        m_startAnim=ref("wstart"),
        m_kickAnim=ref("wkick"),
        m_lightTrans=ref("wlight"),
        m_kickTrans=ref("wkickmark"),
        m_startObject=ref("wstart"),
        m_networkScript=ref("lobby", "Orvek_UI_Network"),
    )


def lobby():
    cards, infos, quicks = scene_cards()
    preview, preview_c = preview_board()
    difficulty, difficulty_c = difficulty_board()
    wait, wait_c = wait_board()
    quick_wait = map_panels.waiting_board(
        "QuickMatchWait",
        "qwait",
        "qmark",
        f"{M}/board_small",
        "QuickCancel",
        cancel_id="qcancel",
        folder=M,
        position=(0, 2.0, 0),
        under=[quad("Shade", f"{M}/mask", (14, 8), position=(0, -0.2, 0))],
    )
    sling = group(
        "Sling",
        _clips("Anim_slingChainDown", "Anim_slingChainUp", "button"),
        component("BoxCollider", size=[1.4, 0.3, 0.6]),
        id_="solo",
        children=[
            quad("ChainL", f"{M}/chain", (0.14, 1.2), position=(0.55, -0.05, -0.75)),
            quad("ChainR", f"{M}/chain", (0.14, 1.2), position=(-0.55, -0.05, -0.75)),
            quad("Face", f"{M}/btn_solo", (1.4, 0.55)),
        ],
    )
    solo = group("Solo", position=(3.55, 0.4, -2.7), children=[sling])
    root = group(
        "NETWORK",
        component(
            "Orvek_UI_Network",
            m_sceneInfoList=infos,
            m_camera=ref("lcam"),
            m_soloAnim=ref("solo"),
            m_soloCollider=ref("solo"),
            m_villageAnim=ref("village"),
            m_villageCollider=ref("village"),
            m_networkRoomScript=ref("switcher", "Orvek_UI_NetworkRoom"),
        ),
        component(
            "Orvek_NetworkQuickMatch",
            m_quickMatchInfoList=quicks,
            m_roomInfoUpdateInterval=1.0,
            m_camera=ref("lcam"),
            m_cancelCollider=ref("qcancel"),
            m_cancelAnim=ref("qcancel"),
            m_indication=ref("qbusy"),
            m_waitingPanelObj=ref("qwait"),
            m_arrPlayerCountObjs=[ref(f"qmark{k}") for k in range(1, 4)],
        ),
        id_="lobby",
        position=(1500, 0, 0),
        children=[
            camera(0, LAYERS[L], clear=CLEAR_SOLID_COLOR, id_="lcam"),
            quad("Table", f"{M}/table", (11.4, 6.41), position=(0, -0.2, 0)),
            quad("Banner", f"{M}/banner", (3.9, 0.77), position=(0, 0.2, -2.7)),
            *cards,
            solo,
            button("Village", f"{M}/btn_village", (1.4, 0.55), position=(-3.55, 0.4, -2.7), id_="village"),
            obj(
                "Boards",
                component(
                    "Orvek_UI_NetworkRoom",
                    m_difficultyScript=ref("switcher", "Orvek_UI_NetworkRoomDifficulty"),
                    m_previewScript=ref("switcher", "Orvek_UI_NetworkRoomPreview"),
                    m_waitScript=ref("switcher", "Orvek_UI_NetworkRoomWait"),
                    m_maskObj=ref("lmask"),
                ),
                preview_c,
                difficulty_c,
                wait_c,
                id="switcher",
                children=[
                    quad("Mask", f"{M}/mask", (14, 8), position=(0, 0.9, 0), id_="lmask", collider=True, active=False),
                    preview,
                    difficulty,
                    wait,
                ],
            ),
            quick_wait,
            busy("qbusy"),
        ],
    )
    return scene("Orvek_UI_Network", [on_layer(root, L)], clear=(0.1, 0.07, 0.05, 1))


def bake(out):
    paint_all(out)
    out.json("scenes/Orvek_UI_Network.json", lobby())
