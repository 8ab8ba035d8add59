"""The boards of the screen flow: the entry scene, the title, options, credits, loading, pause, result and
defeat boards and the dialogs. Each screen stands at a world spot of its own under its own camera."""

from kit.scene import CLEAR_SOLID_COLOR, component, obj, ref, scene, template

from kit import paint
from screens import art, parts
from screens.parts import button, camera, group, quad, text

from world.layers import LAYERS  # noqa: E402

ART = "FBX/Map/PFB/Art"


def on_layer(o, layer):
    o["layer"] = layer
    for c in o.get("children", ()):
        on_layer(c, layer)
    return o


def shaded_view(depth, layer):
    """A board's own camera and the dark shade it lays over the game beneath."""
    return [camera(depth, LAYERS[layer]), quad("Shade", mat("shade"), (14, 8), position=(0, -1, 0))]


def mat(name):
    return f"{ART}/{name}"


def paint_all(out):
    """Every picture the boards use, each as a texture and a UI material."""
    P = parts.picture
    parts.drawn(
        out,
        mat("hero_shadow"),
        paint.radial(128, [(0.0, (30, 40, 18, 150)), (0.6, (30, 40, 18, 90)), (1.0, (30, 40, 18, 0))]),
    )
    P(out, mat("title_sky"), art.sky(1280, 720), 1280, 720, scale=1)
    P(out, mat("title_clouds"), art.clouds(1280, 360), 1280, 360, scale=1)
    P(out, mat("logo"), art.logo(900, 260), 900, 260)
    P(out, mat("board_title"), art.wood_board(420, 380, planks=4), 420, 380)
    P(out, mat("board_options"), art.wood_board(500, 520, "Options", planks=5, seed=1), 500, 520)
    P(out, mat("board_pause"), art.wood_board(420, 520, "Paused", planks=5, seed=2), 420, 520)
    P(out, mat("board_defeat"), art.wood_board(440, 400, "Defeated", planks=4, seed=3), 440, 400)
    P(
        out,
        mat("plank_defeat"),
        art.parchment(520, 130, "Your strength fails you...", title_size=0.3, title_y=0.6),
        520,
        130,
    )
    P(out, mat("parchment_credits"), art.parchment(1200, 660), 1200, 660, scale=1)
    # At its own size, as the credits' sheet: it opens with the village's and the tutorial's first pictures.
    P(out, mat("parchment_dialog"), art.parchment(700, 290), 700, 290, scale=1)
    P(
        out,
        mat("parchment_result"),
        # The labels as tall as the figures' capitals beside them, their middles on the figures' middles.
        art.parchment(
            520,
            360,
            "Mission Complete",
            lines=[("Time", 0.46), ("Kills", 0.66), ("Potions", 0.86)],
            line_size=0.11,
        ),
        520,
        360,
    )
    P(out, mat("board_stars"), art.wood_board(520, 170, planks=2, seed=1), 520, 170)
    P(out, mat("star"), art.star(True), 160, 160)
    P(out, mat("star_socket"), art.star(False), 160, 160)
    P(out, mat("chain"), art.chain(40, 320), 40, 320)
    P(out, mat("shade"), art.solid("#120a04", 0.55), 8, 8, scale=1)
    P(out, mat("cover"), art.solid("#140c06", 1.0), 8, 8, scale=1)
    P(out, mat("coin"), art.round_button(lambda s: "", rim=("#fff0a0", "#b8860b"), face="#e0a526", size=96), 96, 96)
    P(
        out,
        mat("crystal"),
        art.round_button(
            lambda s: f'<polygon points="{s*0.5},{s*0.22} {s*0.72},{s*0.48} {s*0.5},{s*0.8} {s*0.28},{s*0.48}" '
            f'fill="#5fd3f0" stroke="#1b4f6b" stroke-width="6"/>',
            size=96,
        ),
        96,
        96,
    )
    for key, label in {
        "play": "Play",
        "options": "Options",
        "records": "Records",
        "back": "Back",
        "review": "Review",
        "support": "Support",
        "credits": "Credits",
        "erase": "Erase Save",
        "music_on": "Music: Off",
        "music_off": "Music: On",
        "sound_on": "Sound: Off",
        "sound_off": "Sound: On",
        "resume": "Resume",
        "mainmenu": "Main Menu",
        "abandon": "Abandon",
        "yes": "Yes",
        "no": "No",
        "ok": "OK",
        "close": "Close",
        "retry": "Retry",
        "ankh": "Use Ankh",
        "map": "World Map",
        "loading": "Loading...",
    }.items():
        # The title's third button has no action.
        parts.button_picture(out, mat(f"btn_{key}"), label, idle=key == "records")


def chains(layer_x=1.6, top=-3.6, length=2.2):
    return [
        quad(f"chain{i}", mat("chain"), (0.22, length), position=(x, -0.05, top + length / 2))
        for i, x in enumerate((layer_x, -layer_x))
    ]


def sound_switches(size, x, y, z):
    """The music and sound switches of the options and pause boards: each pair's two buttons share a place, the
    game shows the one that turns the switch the other way."""
    return [
        button(f"MINIMAP_AUDIO_{kind}{state}", mat(f"btn_{kind.lower()}_{state.lower()}"), size, (sx, y, z), id_=key)
        for kind, sx in (("Music", x), ("Sound", -x))
        for state, key in (("On", f"{kind[0].lower()}on"), ("Off", f"{kind[0].lower()}off"))
    ]


SWITCH_FIELDS = {
    "musicOnObj": ref("mon"),
    "musicOffObj": ref("moff"),
    "soundOnObj": ref("son"),
    "soundOffObj": ref("soff"),
}


def hanging(name, id_, clips, children, chain=None, auto=None):
    """A board that waits above the screen, where its clips swing it in from; `chain` is (x, top, length) of the
    pair it hangs on, if it has one."""
    return group(
        name,
        id_=id_,
        position=(0, 0, -9),
        clips=clips,
        auto=auto,
        children=[*(chains(*chain) if chain else ()), *children],
    )


def board_scene(scene_name, root_name, comp, x, layer, spots, tag=None):
    """A board's scene: its root at its own world spot under its own camera, shading the game beneath."""
    root = group(root_name, comp, tag=tag, position=(x, 0, 0), children=[*shaded_view(20, layer), *spots])
    return scene(scene_name, [on_layer(root, layer)])


def entry():
    return scene(
        "Orvek_Entry",
        [
            # The lifecycle monitor and the advertisement facade live from here to the end of the game.
            obj("ApplicationMonitor", component("Orvek_S_ApplicationMonitor")),
            obj("PavoroEasy", component("PavoroEasy")),
            obj(
                "Entry",
                component("Orvek_TimerInstance"),
                component("Orvek_UI_Logo"),
                children=[
                    obj(
                        "Camera",
                        component(
                            "Camera",
                            depth=-10,
                            clearFlags=CLEAR_SOLID_COLOR,
                            backgroundColor=[0.08, 0.05, 0.03, 1],
                            cullingMask=0,
                        ),
                    )
                ],
            ),
        ],
        clear=(0.08, 0.05, 0.03, 1),
    )


def title():
    L = "MiniMapSign"
    board = hanging(
        "TITLE",
        "board",
        ("Anim_in05", "Anim_out01"),
        [
            quad("TITLE_board", mat("board_title"), (4.0, 3.4)),
            button("SELECT_TITLE_button03", mat("btn_play"), (2.6, 0.92), position=(0, 0.2, -0.95)),
            button("SELECT_TITLE_button01", mat("btn_options"), (2.6, 0.92), position=(0, 0.2, 0.05)),
            button("SELECT_TITLE_button02", mat("btn_records"), (2.6, 0.92), position=(0, 0.2, 1.05)),
            # The logo hangs in front of the chains and swings out with the board, so that none of it peeks
            # over the taller options board.
            quad("Logo", mat("logo"), (5.6, 1.62), position=(0, 0.8, -3.25)),
        ],
        chain=(1.75, -3.9, 2.4),
    )
    # The options board brings the title board back by its path "SELECT_TITLE/TITLE", so the board hangs
    # straight under the root; the camera looks a little above it, so it hangs low on the screen.
    view = -0.95
    cam = camera(0, LAYERS[L], clear=CLEAR_SOLID_COLOR)
    cam["position"][2] = view
    root = group(
        "SELECT_TITLE",
        component("Orvek_UI_Select", cmr=ref("cmr"), boardObj=ref("board"), environmentAudios=[]),
        position=(1000, 0, 0),
        children=[
            cam,
            quad("Sky", mat("title_sky"), (12.8, 7.2), position=(0, -3, view)),
            quad(
                "Clouds",
                mat("title_clouds"),
                (12.8, 3.6),
                position=(0, -2.9, view - 1.8),
                clips=("clouds",),
                auto="clouds",
            ),
            # The warrior stands on the hills at the board's right, upright to the camera that looks down on
            # the boards, and idles, on a soft shadow of his own.
            quad("HeroShadow", mat("hero_shadow"), (1.7, 0.42), position=(-3.3, -1.8, view + 2.5)),
            obj(
                "Hero",
                component("Orvek_PlayerComInSelect"),
                template="FBX/Character/Hero/MainCharacter_Torvan_Select_pfb",
                position=(-3.3, -1.5, view + 2.45),
                rotation=(-90, 0, 0),
                scale=(1.55, 1.55, 1.55),
            ),
            board,
        ],
    )
    # The board and its buttons answer touches; the sky and the logo are scenery on the same layer.
    return scene("Orvek_Scene_Select", [on_layer(root, L)], clear=(0.3, 0.5, 0.7, 1))


def options():
    L = "UI4"
    board = hanging(
        "OPTION_BOARD",
        "board",
        ("Animation04", "Anim_out01"),
        [
            quad("OPTION_board", mat("board_options"), (5.0, 5.2)),
            *sound_switches((2.1, 0.8), 1.15, 0.2, -1.25),
            button("MINIMAP_BUTTON_Review", mat("btn_review"), (2.1, 0.8), position=(1.15, 0.2, -0.25)),
            button("MINIMAP_BUTTON_Support", mat("btn_support"), (2.1, 0.8), position=(-1.15, 0.2, -0.25)),
            button("MINIMAP_BUTTON_Credits", mat("btn_credits"), (2.1, 0.8), position=(1.15, 0.2, 0.75)),
            button("MINIMAP_BUTTON_Reset", mat("btn_erase"), (2.1, 0.8), position=(-1.15, 0.2, 0.75)),
            button("MINIMAP_BUTTON_Cancel", mat("btn_back"), (2.3, 0.86), position=(0, 0.2, 1.8)),
        ],
        chain=(1.9, -4.4, 2.2),
    )
    root = group(
        "OPTIONS",
        component(
            "Orvek_UI_Option",
            cmr=ref("cmr"),
            optionObj=ref("board"),
            **SWITCH_FIELDS,
        ),
        position=(1100, 0, 0),
        children=[camera(5, LAYERS[L]), group("SPOT", children=[board])],
    )
    return scene("Orvek_UI_Options", [on_layer(root, L)])


CREDITS = [
    ("Skarnvale", True),
    ("A storybook adventure", False),
    ("", False),
    ("Built with", True),
    ("SDL2 and SDL2_mixer", False),
    ("OpenGL ES 3.0", False),
    ("GLM", False),
    ("tinygltf and stb", False),
    ("pugixml", False),
    ("nlohmann-json", False),
    ("Asio", False),
    ("zlib and libcurl", False),
    ("fmt and spdlog", False),
    ("CLI11", False),
    ("GoogleTest and Google Benchmark", False),
    ("", False),
    ("Font", True),
    ("Vollkorn by Friedrich Althausen", False),
    ("", False),
    ("Sound font", True),
    ("FluidR3 Mono GM", False),
    ("", False),
    ("Thank you for playing!", True),
]


def credits():
    L = "UI1"
    lines, titles, names = [], [], []
    z = -2.4
    for i, (s, heading) in enumerate(CREDITS):
        if s:
            oid = f"line{i}"
            lines.append(text(s, position=(0, 0.1, z), id_=oid))
            (titles if heading else names).append(ref(oid))
        z += 0.6
    root = group(
        "CREDITS",
        component(
            "Orvek_UI_V_Credits",
            cmr=ref("cmr"),
            boardTrs=ref("scroll"),
            titlesObj=titles,
            namesObj=names,
            zMin=-8,
            zMax=0.5,
        ),
        position=(1200, 0, 0),
        children=[
            camera(6, LAYERS[L]),
            quad("Backdrop", mat("parchment_credits"), (12.0, 6.6), position=(0, -0.5, 0)),
            # The drag cover is the middle of the sheet; a tap beside it closes the credits.
            obj("Credits_Collider_Move", component("BoxCollider", size=[6.5, 0.3, 6.6])),
            group("SCROLL", id_="scroll", children=lines),
        ],
    )
    return scene("Orvek_UI_Credits", [on_layer(root, L)])


def loading():
    L = "UI"
    root = group(
        "LOADING",
        component("Orvek_UI_Loading"),
        clips=("fade",),
        position=(1800, 0, 0),
        children=[
            camera(50, LAYERS[L]),
            quad("Cover", mat("cover"), (14, 8)),
            # Inside the narrowest screen (4:3) too.
            quad("Label", mat("btn_loading"), (2.4, 0.9), position=(-2.85, 0.2, 2.4)),
        ],
    )
    return scene("Orvek_UI_Loading", [on_layer(root, L)])


def pause():
    L = "UI1"
    B = (3.2, 1.1)
    buttons = group(
        "BUTTONS",
        position=(0, 0.1, -1.15),
        scale=(0.68, 1, 0.68),
        children=[
            *sound_switches((2.6, 1.0), 1.45, 0.1, -0.4),
            button("MINIMAP_BUTTON_Resume", mat("btn_resume"), B, position=(0, 0.25, 0.81), id_="resume"),
            button("MINIMAP_BUTTON_MainMenu", mat("btn_mainmenu"), B, position=(0, 0.25, 2.26), id_="menu"),
            button("MINIMAP_BUTTON_Exit", mat("btn_abandon"), B, position=(0, 0.25, 3.71), id_="exit"),
        ],
    )
    board = hanging(
        "PAUSE_BOARD",
        "board",
        ("Anim_in05", "Anim_out01"),
        [quad("PAUSE_board", mat("board_pause"), (4.2, 5.2)), buttons],
        chain=(1.6, -4.6, 2.2),
    )
    return board_scene(
        "Orvek_UI_Pause",
        "PAUSE",
        component(
            "Orvek_UI_Pause",
            cmr=ref("cmr"),
            board=ref("board"),
            **SWITCH_FIELDS,
            resumeObj=ref("resume"),
            mainmenuObj=ref("menu"),
            exitObj=ref("exit"),
        ),
        1400,
        L,
        [group("SPOT", children=[board])],
    )


def complete():
    L = "MiniMapSign"
    board1 = hanging(
        "BOARD01",
        "b1",
        ("Animation03",),
        [
            quad("RESULT_sheet", mat("parchment_result"), (5.2, 3.6)),
            # The counts stand clear of the longest label, "Potions".
            text("TIME", position=(0.5, 0.1, -0.24), id_="time"),
            text("KILLS", position=(0.5, 0.1, 0.48), id_="kills"),
            text("POTIONS", position=(0.5, 0.1, 1.2), id_="potions"),
        ],
        chain=(1.9, -4.3, 2.4),
        auto="Animation03",
    )
    stars = []
    for i, x in enumerate((1.3, 0, -1.3)):
        stars.append(quad(f"STAR{i + 1}", mat("star"), (1.0, 1.0), position=(x, 0.2, -0.3), id_=f"star{i}"))
    board2 = hanging(
        "BOARD02",
        "b2",
        ("Animation04",),
        [
            quad("STARS_board", mat("board_stars"), (5.2, 1.7)),
            *[
                quad(f"SOCKET{i + 1}", mat("star_socket"), (0.9, 0.9), position=(x, 0.1, -0.3))
                for i, x in enumerate((1.3, 0, -1.3))
            ],
            *stars,
            button("MINIMAP_COMPLETE01_cancel", mat("btn_close"), (1.8, 0.68), position=(0, 0.3, 0.5), id_="quit"),
        ],
        auto="Animation04",
    )
    return board_scene(
        "Orvek_UI_Complete",
        "COMPLETE",
        component(
            "Orvek_UI_Complete",
            cmr=ref("cmr"),
            board01Obj=ref("b1"),
            board02Obj=ref("b2"),
            quitButtonObj=ref("quit"),
            starObjs=[ref(f"star{i}") for i in range(3)],
            timeFontObj=ref("time"),
            killedFontObj=ref("kills"),
            goldFontObj=ref("potions"),
        ),
        1500,
        L,
        [
            group("SPOT1", position=(0, 0, -0.9), children=[board1]),
            group("SPOT2", position=(0, 0.5, 1.75), children=[board2]),
        ],
        tag="tagUI",
    )


def game_over():
    L = "MiniMapSign"
    chain1 = hanging(
        "CHAIN1",
        "c1",
        ("Animation02",),
        [
            quad("DEFEAT_board", mat("board_defeat"), (4.4, 4.0)),
            button("MINIMAP_GAMEOVER01_retry", mat("btn_retry"), (2.6, 0.95), position=(0, 0.2, -0.5), id_="retry"),
            button("MINIMAP_GAMEOVER01_ankh", mat("btn_ankh"), (2.6, 0.95), position=(0, 0.2, -0.5), id_="ankh"),
            button("MINIMAP_GAMEOVER01_map", mat("btn_map"), (2.6, 0.95), position=(0, 0.2, 0.7)),
        ],
        chain=(1.7, -4.6, 2.6),
    )
    chain2 = hanging("CHAIN2", "c2", ("Animation01",), [quad("DEFEAT_plank", mat("plank_defeat"), (5.2, 1.3))])
    return board_scene(
        "Orvek_UI_GameOver",
        "GAMEOVER",
        component(
            "Orvek_UI_GameOver",
            cmr=ref("cmr"),
            chain1=ref("c1"),
            chain2=ref("c2"),
            retryObj=ref("retry"),
            ankhObj=ref("ankh"),
        ),
        1600,
        L,
        [
            group("SPOT1", position=(0, 0, 0.55), children=[chain1]),
            group("SPOT2", position=(0, 0.5, -2.35), children=[chain2]),
        ],
    )


def dialog(name, question):
    L = "UI2"
    kids = [
        *shaded_view(30, L),
        # The shade takes the touches that miss the buttons, so nothing under the dialog is reached.
        obj("DIALOG_Shade", component("BoxCollider", size=[14, 0.2, 8]), position=(0, -0.9, 0)),
        quad("DIALOG_board", mat("parchment_dialog"), (7.0, 2.9)),
        text("DIALOG_Content", position=(0, 0.1, -0.45), id_="content"),
    ]
    fields = {"cmr": ref("cmr"), "contentObj": ref("content")}
    if question:
        kids += [
            text("DIALOG_Price", position=(-0.25, 0.1, 0.25), id_="price"),
            quad("DIALOG_Gold", mat("coin"), (0.42, 0.42), position=(0.3, 0.1, 0.22), id_="gold"),
            quad("DIALOG_Diamond", mat("crystal"), (0.42, 0.42), position=(0.3, 0.1, 0.22), id_="diamond"),
            button("DIALOG_Yes", mat("btn_yes"), (1.7, 0.66), position=(1.2, 0.2, 0.85), id_="yes"),
            button("DIALOG_No", mat("btn_no"), (1.7, 0.66), position=(-1.2, 0.2, 0.85), id_="no"),
        ]
        fields.update(
            priceObj=ref("price"),
            goldIconObj=ref("gold"),
            diamondIconObj=ref("diamond"),
            buttonYesObj=ref("yes"),
            buttonNoObj=ref("no"),
        )
    else:
        kids.append(button("DIALOG_Ok", mat("btn_ok"), (1.7, 0.66), position=(0, 0.2, 0.85), id_="ok"))
        fields.update(buttonOkObj=ref("ok"))
    root = group(name, component("Orvek_UI_Dialog_Confirm", **fields), position=(1700, 0, 0), children=kids)
    return template(on_layer(root, L))


def bake(out):
    parts.bake_clips(out)
    paint_all(out)
    for s in (entry(), title(), options(), credits(), loading(), pause(), complete(), game_over()):
        out.json(f"scenes/{s['name']}.json", s)
    out.json("FBX/Map/PFB/MINIMAP_DIALOG_CONFIRM.json", dialog("MINIMAP_DIALOG_CONFIRM", True))
    out.json("FBX/Map/PFB/MINIMAP_DIALOG_CONFIRM_OK.json", dialog("MINIMAP_DIALOG_CONFIRM_OK", False))
    out.json("FBX/Map/PFB/NETWORK_DLG_DISCONNECTED.json", dialog("NETWORK_DLG_DISCONNECTED", False))
