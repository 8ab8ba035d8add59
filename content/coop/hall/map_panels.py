"""The world map's co-op panels, which hang over the map's mask when a co-op mission's Quick Game or Rooms
button is pressed: the quick game's search and waiting board, the room browser with its scrolling list of
hosts, and the room hall with its members, their levels, the start button and a kick button beside every
member but the host. The map's own scene places them (content/screens/world_map.py)."""

from coop.fight import waves as fight_waves
from kit.scene import component, obj, ref

from screens import art, parts
from screens.parts import button, group, quad, text

M = "FBX/Map/MINIMAP/MAP01/Coop"
LIST_SPOT = (0.0, 0.0, 40.0)  # the browser's rows lie here, out of the map camera's sight
ROWS = 10  # the page the browser asks for
ROW_GAP = 0.6
Y = 1.6  # above the map's mask and quest panel
LOBBY_SIGN = (-4.5, 0.3, 2.0)  # on the island's south-east, among the co-op gates
LOBBY_QUEST = "NetworkLobby"


def hero_marks(k):
    """k of three helmets lit: how many heroes are in the room."""
    heads = []
    for i in range(3):
        x = 70 + i * 90
        lit = i < k
        fill, rim = ("#e8b64a", "#5e3a1c") if lit else ("#5a4a3a", "#2b1f14")
        heads.append(
            f'<path d="M{x - 30} 100 Q{x - 32} 40 {x} 36 Q{x + 32} 40 {x + 30} 100 L{x + 18} 100 L{x + 18} 78 '
            f'L{x - 18} 78 L{x - 18} 100 z" fill="{fill}" stroke="{rim}" stroke-width="6"/>'
            f'<rect x="{x - 4}" y="20" width="8" height="22" rx="3" fill="{"#c0392b" if lit else "#3a2a20"}"/>'
        )
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 150">'
        + "".join(heads)
        + art.label(160, 140, f"{k} / 3", 30)
        + "</svg>"
    )


def hourglass():
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 120"><circle cx="60" cy="60" r="54" '
        'fill="#2b1a0e" stroke="#b9b3a6" stroke-width="6"/><path d="M38 28 h44 l-18 32 l18 32 h-44 l18 -32 z" '
        'fill="#f2c14e" stroke="#5e3a1c" stroke-width="5"/></svg>'
    )


def _bar():
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 320"><rect x="12" y="6" width="16" height="308" '
        'rx="8" fill="#3a2616" stroke="#1a1008" stroke-width="4"/></svg>'
    )


def _ball():
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 60"><circle cx="30" cy="30" r="24" '
        'fill="#d8c9a6" stroke="#4a3a28" stroke-width="6"/></svg>'
    )


def highlight():
    """The bar that marks a chosen row of a list."""
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 50"><rect x="3" y="3" width="594" height="44" '
        'rx="14" fill="#f2c14e" fill-opacity="0.45" stroke="#8a5a1c" stroke-width="4"/></svg>'
    )


def paint_all(out):
    P = parts.picture
    P(out, f"{M}/board_wait", art.wood_board(560, 330, "Gathering Heroes", planks=4, seed=2), 560, 330)
    P(out, f"{M}/board_rooms", art.wood_board(760, 560, planks=6, seed=1), 760, 560)
    P(out, f"{M}/board_hall", art.wood_board(760, 460, "Room", planks=5, seed=3), 760, 460)
    P(out, f"{M}/sheet_list", art.parchment(640, 300), 640, 300, scale=1)
    P(out, f"{M}/sheet_members", art.parchment(660, 230), 660, 230, scale=1)
    for k in range(1, 4):
        P(out, f"{M}/marks{k}", hero_marks(k), 320, 150)
    P(out, f"{M}/hourglass", hourglass(), 120, 120)
    P(out, f"{M}/bar", _bar(), 40, 320)
    P(out, f"{M}/ball", _ball(), 60, 60)
    P(out, f"{M}/highlight", highlight(), 600, 50)
    for key, label in {
        "cancel": "Cancel",
        "create": "Create",
        "join": "Join",
        "back": "Back",
        "start": "Start",
        "kick": "Kick",
    }.items():
        parts.button_picture(out, f"{M}/btn_{key}", label)
    P(out, f"{M}/war_table", _war_table(), 260, 200)


def _war_table():
    """The lobby's sign on the island: a hanging board with three helmets round a table and its name."""
    helmets = "".join(
        f'<path d="M{x - 22} 112 Q{x - 24} 66 {x} 62 Q{x + 24} 66 {x + 22} 112 L{x + 13} 112 L{x + 13} 96 '
        f'L{x - 13} 96 L{x - 13} 112 z" fill="{c}" stroke="#2b1a0e" stroke-width="5"/>'
        for x, c in ((80, "#c9ced6"), (130, "#e8b64a"), (180, "#b9855a"))
    )
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 260 200">'
        '<path d="M70 8 L100 40 M190 8 L160 40" stroke="#2b1a0e" stroke-width="7"/>'
        '<rect x="14" y="36" width="232" height="150" rx="16" fill="#6b3b17" stroke="#2a160a" stroke-width="6"/>'
        '<rect x="26" y="48" width="208" height="126" rx="10" fill="#8a5326"/>'
        '<ellipse cx="130" cy="120" rx="92" ry="16" fill="#4a2c17"/>'
        + helmets
        + art.label(130, 162, "War Table", 30)
        + "</svg>"
    )


def busy(id_, folder=M, height=0.4):
    """The hourglass that turns while a reply is awaited; hidden until then."""
    return quad(
        "Indication",
        f"{folder}/hourglass",
        (0.9, 0.9),
        position=(0, height, 0),
        clips=("pause_light",),
        auto="pause_light",
        id_=id_,
        active=False,
    )


def waiting_board(name, id_, mark_id, board, cancel, cancel_id=None, folder=M, position=(0, 0, 0), under=()):
    """A quick game's waiting board, hidden until a room is joined: the heroes in the room as lit helmets (marker
    k - 1 for k of them, ids `mark_id` 1 to 3) and the cancel button."""
    marks = [
        quad(
            f"Players{k}", f"{folder}/marks{k}", (2.6, 1.2), position=(0, 0.05, 0.1), id_=f"{mark_id}{k}", active=False
        )
        for k in range(1, 4)
    ]
    return group(
        name,
        id_=id_,
        active=False,
        position=position,
        children=[
            *under,
            quad("Board", board, (5.6, 3.3)),
            *marks,
            button(cancel, f"{folder}/btn_cancel", (2.2, 0.82), position=(0, 0.1, 1.15), id_=cancel_id),
        ],
    )


def quick_game():
    """The search mark and the waiting board."""
    wait = waiting_board(
        "QuickGameWait", "qg_wait", "qg_mark", f"{M}/board_wait", "SM_MINIMAP_MAP01_BUTTON_quickGameCancel"
    )
    return group("QuickGame", position=(0, Y, 0), children=[wait, busy("qg_busy")])


def browser():
    """The board with its headings and buttons; the list itself is drawn by its own camera from the rows
    lying at LIST_SPOT, through a window over the board's parchment."""
    lx, ly, lz = LIST_SPOT
    rows = []
    for i in range(ROWS):
        n = f"{i + 1:02d}"
        rows.append(
            obj(
                f"SM_MINIMAP_MAP01_Network_RoomInfo_Collider{n}",
                component("BoxCollider", size=[4.4, 0.2, 0.52]),
                component("RoomInfoBar", hostName=ref(f"host{n}"), playerNumber=ref(f"players{n}")),
                id=f"row{n}",
                position=(lx, ly, lz - 1.2 + ROW_GAP * i),
                children=[
                    text("Host", position=(1.2, 0.05, 0.2), id_=f"host{n}"),
                    text("Players", position=(-1.2, 0.05, 0.2), id_=f"players{n}"),
                ],
            )
        )
    bar = quad(
        "SM_MINIMAP_MAP01_Network_room_rollingBar",
        f"{M}/bar",
        (0.3, 3.2),
        position=(-2.3, -1.4, 0.1),
        collider=True,
        children=[],
    )
    ball = quad("rollBall", f"{M}/ball", (0.32, 0.32), position=(-2.3, -1.38, -1.9))
    # The list camera: its holder moves along z to scroll; the lens under it looks straight down.
    lens = obj(
        "Lens",
        component(
            "Camera",
            orthographic=True,
            orthographicSize=1.6,
            nearClipPlane=0.05,
            farClipPlane=4,
            depth=2,
            clearFlags=3,
            rect=[0.28, 0.31, 0.44, 0.381],
            cullingMask=(1 << 29) | 1,
        ),
        rotation=(90, 180, 0),
    )
    list_camera = obj(
        "ListCamera",
        id="list_cmr",
        position=(lx, ly + 1.5, lz),
        children=[lens, obj("Rail", position=(0, 0, 0), children=[bar, ball])],
    )
    highlight = quad(
        "SelectBar", f"{M}/highlight", (4.4, 0.5), position=(lx, ly - 0.05, lz), id_="select", active=False
    )
    board = group(
        "RoomBrowser",
        id_="rooms",
        active=False,
        children=[
            quad("Board", f"{M}/board_rooms", (8.4, 6.2), position=(0, 0, -0.1)),
            quad("List", f"{M}/sheet_list", (6.6, 3.6), position=(0, 0.05, 0.0)),
            text("RoomsTitle", position=(0, 0.1, -2.75), id_="fnt_rooms"),
            text("HostHeading", position=(1.2, 0.1, -2.05), id_="fnt_host"),
            text("PlayersHeading", position=(-1.2, 0.1, -2.05), id_="fnt_players"),
            button("SM_MINIMAP_MAP01_BUTTON_room_back", f"{M}/btn_back", (1.9, 0.72), position=(2.5, 0.15, 2.45)),
            button("SM_MINIMAP_MAP01_BUTTON_room_newRoom", f"{M}/btn_create", (1.9, 0.72), position=(0, 0.15, 2.45)),
            button("SM_MINIMAP_MAP01_BUTTON_room_join", f"{M}/btn_join", (1.9, 0.72), position=(-2.5, 0.15, 2.45)),
        ],
    )
    listing = group("RoomList", layer="UI2", children=[list_camera, highlight, *rows])
    return group("RoomBrowserPanel", position=(0, Y + 0.3, 0), children=[board]), listing


def hall():
    rows = []
    for i in range(3):
        n = f"{i + 1:02d}"
        z = -0.55 + 0.6 * i
        kids = [
            text("User", position=(3.4, 0.05, z + 0.2), id_=f"user{n}"),
            text("Level", position=(1.1, 0.05, z + 0.2), id_=f"level{n}"),
            text("Gear", position=(-1.7, 0.05, z + 0.2), id_=f"gear{n}"),
        ]
        if i > 0:  # the host's own row has no kick
            kids.append(
                button(
                    f"SM_MINIMAP_MAP01_Network_room_newRoom_Info{n}",
                    f"{M}/btn_kick",
                    (1.1, 0.5),
                    position=(-4.4, 0.05, z),
                )
            )
        rows.append(
            obj(
                f"Member{n}",
                component(
                    "RoomInfoBar", userName=ref(f"user{n}"), playerLevel=ref(f"level{n}"), gearLevel=ref(f"gear{n}")
                ),
                id=f"member{n}",
                children=kids,
            )
        )
    board = group(
        "RoomHall",
        id_="hall",
        active=False,
        children=[
            quad("Board", f"{M}/board_hall", (10.6, 4.8), position=(0, 0, -0.1)),
            quad("Members", f"{M}/sheet_members", (9.8, 2.3), position=(0, 0.05, 0.0)),
            text("UserHeading", position=(3.4, 0.1, -1.3), id_="fnt_user"),
            text("LevelHeading", position=(1.1, 0.1, -1.3), id_="fnt_level"),
            text("GearHeading", position=(-1.7, 0.1, -1.3), id_="fnt_gear"),
            *rows,
            button(
                "SM_MINIMAP_MAP01_BUTTON_room_newRoom_back", f"{M}/btn_back", (1.9, 0.72), position=(1.5, 0.15, 1.75)
            ),
            button(
                "SM_MINIMAP_MAP01_BUTTON_room_newRoom_start",
                f"{M}/btn_start",
                (1.9, 0.72),
                position=(-1.5, 0.15, 1.75),
                id_="hall_start",
            ),
        ],
    )
    return group("RoomHallPanel", position=(0, Y + 0.6, 0), children=[board, busy("hall_busy")])


def lobby_sign():
    """The war table on the island, the way into the co-op lobby: released, it follows the lobby quest's map
    link from the map. A first run's map does not show it."""
    gate = component(
        "CoopLobbyGate",
        lobbyQuest=f"Quests/{LOBBY_QUEST}",
        equipmentForQuestReward="Tables/EquipmentAtlas",
    )
    sign = button("SM_MINIMAP_MAP01_BUTTON_lobby", f"{M}/war_table", (1.5, 1.15), position=LOBBY_SIGN)
    sign["components"].append(gate)
    return sign


def objects(mask_id, at, waves=fight_waves.DOCUMENT):
    """The panels and the object carrying their three behaviours, for the map's root at `at`, and the
    browser's list, which stands apart on its own layer; `mask_id` is the map's mask, which the quick
    game lifts when it ends."""
    panel, listing = browser()
    listing["position"] = [float(v) for v in at]
    extra = {"cfgScene": waves} if waves else {}
    behaviours = obj(
        "CoopPanels",
        component(
            "Orvek_Network_QuickGame",
            **extra,
            indicationObj=ref("qg_busy"),
            blackMaskObj=ref(mask_id),
            waitPannelObj=ref("qg_wait"),
            m_arrPlayerCountObjs=[ref(f"qg_mark{k}") for k in range(1, 4)],
        ),
        component(
            "Orvek_Network_Room",
            roomHallObj=ref("rooms"),
            cmr=ref("list_cmr"),
            selectBar=ref("select"),
            fnt_ROOMS=ref("fnt_rooms"),
            fnt_Host=ref("fnt_host"),
            fnt_Players=ref("fnt_players"),
            infoBars=[ref(f"row{i + 1:02d}", "RoomInfoBar") for i in range(ROWS)],
        ),
        component(
            "Orvek_Network_Room_NewRoom",
            **extra,
            scriptRoom=ref("coop_panels", "Orvek_Network_Room"),
            roomCreateHallObj=ref("hall"),
            fnt_USER=ref("fnt_user"),
            fnt_Level=ref("fnt_level"),
            fnt_GearLevel=ref("fnt_gear"),
            btnStartObj=ref("hall_start"),
            indicationObj=ref("hall_busy"),
            infoBars=[ref(f"member{i + 1:02d}", "RoomInfoBar") for i in range(3)],
        ),
        id="coop_panels",
    )
    return [lobby_sign(), behaviours, quick_game(), panel, hall()], listing


def bake(out):
    paint_all(out)
