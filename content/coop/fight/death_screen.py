"""The co-op death screen, "Orvek_UI_GameOverMulti", loaded over the dungeon when the member's hero
falls: the defeat board on its chains, a parchment over it that says help may come, a bar of the minute
left for it, the ankh button with the number of ankhs in the backpack, a button to give up and leave,
and the way to the world map. When the minute is up the parchment, the bar and both waiting buttons go."""

from kit.scene import component, obj, ref, scene
from screens import art, parts
from screens.flow_boards import chains, mat, on_layer, shaded_view
from screens.parts import button, group, quad, text

USES = ["screens"]
NAME = "Orvek_UI_GameOverMulti"
ART = "FBX/Map/PFB/Coop/Art"
BAR_WIDTH = 3.6

ANKH = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96">
  <g stroke="#3a2410" stroke-width="7" stroke-linejoin="round" fill="#ffd25a">
    <ellipse cx="48" cy="24" rx="15" ry="18" fill="none" stroke="#3a2410" stroke-width="17"/>
    <ellipse cx="48" cy="24" rx="15" ry="18" fill="none" stroke="#ffd25a" stroke-width="8"/>
    <path d="M20 42 L76 42 L76 52 L54 52 L54 90 L42 90 L42 52 L20 52 Z"/>
  </g>
</svg>"""
BAR_FRAME = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 380 48">
  <rect x="3" y="3" width="374" height="42" rx="14" fill="#2a1a0e" stroke="#c9924a" stroke-width="5"/>
  <rect x="12" y="12" width="356" height="24" rx="9" fill="#140c06"/>
</svg>"""
BAR_FILL = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 356 24">
  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#ffe27a"/><stop offset="0.55" stop-color="#f0a030"/>
    <stop offset="1" stop-color="#b8641a"/></linearGradient></defs>
  <rect x="0" y="0" width="356" height="24" rx="9" fill="url(#g)"/>
  <rect x="6" y="3" width="344" height="6" rx="3" fill="#fff6c8" opacity="0.6"/>
</svg>"""


def m(name):
    return f"{ART}/{name}"


def paint_all(out):
    parts.picture(out, m("board_fallen"), art.wood_board(460, 420, "Fallen", planks=4, seed=5), 460, 420)
    parts.picture(
        out,
        m("plank_wait"),
        art.parchment(560, 150, "A friend may still come...", title_size=0.26, title_y=0.6),
        560,
        150,
    )
    parts.picture(out, m("ankh_icon"), ANKH, 96, 96)
    parts.picture(out, m("bar_frame"), BAR_FRAME, 380, 48)
    parts.picture(out, m("bar_fill"), BAR_FILL, 356, 24)
    parts.button_picture(out, m("btn_leave"), "Give Up")


def board():
    L = "MiniMapSign"
    # The bar shrinks toward its left end, which is +x on a board (screen right is -x).
    fill = group(
        "BarFill",
        id_="bar",
        position=(BAR_WIDTH / 2 - 0.06, 0.05, 0),
        children=[quad("fill", m("bar_fill"), (BAR_WIDTH - 0.12, 0.22), position=(-(BAR_WIDTH - 0.12) / 2, 0, 0))],
    )
    chain1 = group(
        "CHAIN1",
        id_="c1",
        position=(0, 0, -9),
        clips=("Animation02",),
        auto="Animation02",  # it swings in as the screen opens, and again when the time is up
        children=[
            *chains(1.8, -4.7, 2.6),
            quad("FALLEN_board", m("board_fallen"), (4.6, 4.2)),
            group(
                "BarHolder",
                position=(0, 0.1, -0.75),
                children=[
                    quad("frame", m("bar_frame"), (BAR_WIDTH + 0.2, 0.5)),
                    fill,
                    # The promise of help hangs over the board only while the minute runs: it goes with the bar.
                    quad("WAIT_plank", m("plank_wait"), (5.4, 1.45), position=(0, 0.4, -2.2)),
                ],
            ),
            group(
                "ReviveSpot",
                position=(0, 0.2, 0.05),
                children=[
                    button(
                        "MINIMAP_GAMEOVERMULTI_ankh", mat("btn_ankh"), (2.3, 0.85), position=(0.4, 0, 0), id_="ankh"
                    ),
                    quad("AnkhIcon", m("ankh_icon"), (0.6, 0.6), position=(-1.05, 0.05, 0)),
                    text("AnkhCount", position=(-1.55, 0.1, 0.05), id_="count"),
                ],
            ),
            group(
                "WaitSpot",
                position=(0.95, 0.2, 1.05),
                children=[button("MINIMAP_GAMEOVERMULTI_leave", m("btn_leave"), (1.7, 0.7), id_="leave")],
            ),
            button("MINIMAP_GAMEOVERMULTI_map", mat("btn_map"), (1.7, 0.7), position=(-0.95, 0.2, 1.05), id_="map"),
        ],
    )
    chain2 = group(
        "CHAIN2",
        id_="c2",
        position=(0, 0, -9),
        clips=("Animation01",),
        auto="Animation01",
    )
    root = group(
        "GAMEOVERMULTI",
        component(
            "Orvek_UI_GameOverMulti",
            cmr=ref("cmr"),
            chain1=ref("c1"),
            chain2=ref("c2"),
            reliveBarTrs=ref("bar"),
            reliveButtonCol=ref("ankh"),
            waitingBackButtonCol=ref("leave"),
            toMapButtonCol=ref("map"),
            fnt_reliveCoinNumber=ref("count"),
        ),
        position=(1850, 0, 0),
        children=[
            *shaded_view(20, L),
            group("SPOT1", position=(0, 0, 0.5), children=[chain1]),
            group("SPOT2", position=(0, 0.5, -2.45), children=[chain2]),
        ],
    )
    return scene(NAME, [on_layer(root, L)])


def bake(out):
    paint_all(out)
    out.json(f"scenes/{NAME}.json", board())
