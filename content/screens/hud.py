"""The six HUD templates the hero carries: dungeon and village layouts for the three screen shapes. Bars and
the energy ball at the top left, the mission counter at the top centre, the menu buttons at the top right,
the wheel at the bottom left and the action buttons at the bottom right. Keys stand in for fingers on a
machine with no touch screen."""

import functools

from kit.scene import component, obj, ref, template

from screens import art, parts
from screens.flow_boards import LAYERS, on_layer
from screens.parts import camera, group, quad

UI = "FBX/Map/UIMain"
R4 = f"{UI}/Retina4"
HALF_WIDTH = {"1136": 5.68, "960": 4.8, "1024": 4.27}
KEYS = ["J:attack", "K:skill", "L:weaponChange", "H:bloodBottle", "E:key", "P:pause", "I:equip", "O:passiveSkill"]

ICONS = {
    "attack": lambda s: (
        f'<path d="M{s*.3} {s*.72} L{s*.66} {s*.28} L{s*.74} {s*.26} L{s*.72} {s*.34} '
        f'L{s*.36} {s*.78} z" fill="#e8e4da" stroke="#2a160a" stroke-width="5"/>'
        f'<path d="M{s*.26} {s*.6} L{s*.42} {s*.76} M{s*.28} {s*.76} L{s*.36} {s*.68}" '
        f'stroke="#c9992e" stroke-width="10" stroke-linecap="round"/>'
    ),
    "weaponChange": lambda s: (
        f'<path d="M{s*.3} {s*.45} A{s*.22} {s*.22} 0 0 1 {s*.7} {s*.42} M{s*.7} {s*.55} '
        f'A{s*.22} {s*.22} 0 0 1 {s*.3} {s*.58}" stroke="#f3e2b8" stroke-width="11" '
        f'fill="none"/><path d="M{s*.62} {s*.3} L{s*.74} {s*.44} L{s*.58} {s*.46} z '
        f'M{s*.38} {s*.7} L{s*.26} {s*.56} L{s*.42} {s*.54} z" fill="#f3e2b8"/>'
    ),
    "pause": lambda s: (
        f'<rect x="{s*.36}" y="{s*.3}" width="{s*.1}" height="{s*.4}" rx="4" fill="#f3e2b8"/>'
        f'<rect x="{s*.54}" y="{s*.3}" width="{s*.1}" height="{s*.4}" rx="4" fill="#f3e2b8"/>'
    ),
    "back": lambda s: (
        f'<path d="M{s*.5} {s*.26} L{s*.74} {s*.48} L{s*.66} {s*.48} L{s*.66} {s*.72} '
        f'L{s*.34} {s*.72} L{s*.34} {s*.48} L{s*.26} {s*.48} z" fill="#f3e2b8" stroke="#2a160a" '
        f'stroke-width="4"/><rect x="{s*.46}" y="{s*.58}" width="{s*.08}" height="{s*.14}" '
        f'fill="#6b3b17"/>'
    ),
    # The hero sheet is his gear and his backpack: a satchel, so that it is not taken for the armour shop's helmet.
    "equip": lambda s: (
        f'<path d="M{s*.41} {s*.36} Q{s*.41} {s*.24} {s*.5} {s*.24} Q{s*.59} {s*.24} {s*.59} {s*.36}" '
        f'fill="none" stroke="#2a160a" stroke-width="7"/>'
        f'<rect x="{s*.28}" y="{s*.35}" width="{s*.44}" height="{s*.39}" rx="{s*.08}" fill="#b8793a" '
        f'stroke="#2a160a" stroke-width="5"/>'
        f'<path d="M{s*.28} {s*.47} Q{s*.5} {s*.58} {s*.72} {s*.47} L{s*.72} {s*.43} Q{s*.72} {s*.35} {s*.64} '
        f'{s*.35} L{s*.36} {s*.35} Q{s*.28} {s*.35} {s*.28} {s*.43} z" fill="#8a5424" stroke="#2a160a" '
        f'stroke-width="5"/>'
        f'<rect x="{s*.46}" y="{s*.5}" width="{s*.08}" height="{s*.09}" rx="2" fill="#f2c14e" stroke="#2a160a" '
        f'stroke-width="3"/>'
    ),
    "passiveSkill": lambda s: art.star(True, s)[art.star(True, s).index("<polygon") : -6].replace(
        'points="', f'transform="translate({s*.2} {s*.2}) scale(0.6)" points="'
    ),
    "key": lambda s: (
        f'<circle cx="{s*.38}" cy="{s*.42}" r="{s*.1}" fill="none" stroke="#f2c14e" '
        f'stroke-width="9"/><path d="M{s*.45} {s*.49} L{s*.68} {s*.72} M{s*.6} {s*.64} L{s*.66} '
        f'{s*.58} M{s*.66} {s*.7} L{s*.72} {s*.64}" stroke="#f2c14e" stroke-width="9" '
        f'stroke-linecap="round"/>'
    ),
    "aidkit": lambda s: (
        f'<rect x="{s*.43}" y="{s*.28}" width="{s*.14}" height="{s*.44}" fill="#e23b2e"/>'
        f'<rect x="{s*.28}" y="{s*.43}" width="{s*.44}" height="{s*.14}" fill="#e23b2e"/>'
    ),
    "blank": lambda s: "",
    "bottle": lambda s: (
        f'<path d="M{s*.44} {s*.26} h{s*.12} v{s*.12} l{s*.12} {s*.14} v{s*.22} q0 {s*.06} '
        f'-{s*.06} {s*.06} h-{s*.24} q-{s*.06} 0 -{s*.06} -{s*.06} v-{s*.22} l{s*.12} -{s*.14} z" '
        f'fill="none" stroke="#f3e2b8" stroke-opacity="0.45" stroke-width="6"/>'
    ),
}


def svg(w, h, body, defs=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>'


def paint_all(out):
    # At their own size, as large as the HUD shows them or larger: the first picture of every scene that brings
    # the HUD decodes and uploads them all, and at twice the size that took a village's load some 20 ms.
    P = functools.partial(parts.picture, scale=1)
    for name, icon in ICONS.items():
        P(out, f"{UI}/Art/btn_{name}", art.round_button(icon), 200, 200)
    # The pause button's own material names what it does; the way home replaces it.
    P(out, f"{UI}/Mat_Pause", art.round_button(ICONS["pause"]), 200, 200)
    P(out, f"{R4}/Mat_Back", art.round_button(ICONS["back"], rim=("#ffe08a", "#a8701a")), 200, 200)
    parts.drawn(out, f"{UI}/Mat_Null")
    for n in range(1, 7):
        P(out, f"{R4}/Mat_EnergyNum{n}", svg(100, 100, art.label(50, 78, str(n), 80)), 100, 100)
    P(
        out,
        f"{UI}/Art/bar_frame",
        svg(
            360,
            64,
            f'<rect x="2" y="2" width="356" height="60" rx="14" fill="#2b1a0e" stroke="{art.IRON[1]}" stroke-width="5"/>'
            + art.rivets(360, 64, 12, 5),
        ),
        360,
        64,
    )
    P(
        out,
        f"{UI}/Art/bar_hp",
        svg(
            320,
            30,
            '<rect width="320" height="30" rx="8" fill="url(#g)"/><rect y="3" width="320" height="7" rx="3" '
            'fill="#ffb0a0" fill-opacity="0.5"/>',
            '<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f0503c"/>'
            '<stop offset="1" stop-color="#8c1a12"/></linearGradient>',
        ),
        320,
        30,
    )
    P(out, f"{UI}/Art/bar_exp", svg(320, 12, '<rect width="320" height="12" rx="5" fill="#f0c548"/>'), 320, 12)
    P(
        out,
        f"{UI}/Art/heart",
        svg(
            80,
            80,
            '<path d="M40 70 C10 48 6 28 20 18 C30 11 38 16 40 24 C42 16 50 11 60 18 C74 28 70 48 40 70 z" '
            'fill="#e23b2e" stroke="#2a160a" stroke-width="5"/>',
        ),
        80,
        80,
    )
    P(out, f"{UI}/Art/ball_bg", art.round_button(ICONS["blank"], face="#1d2230"), 200, 200)
    P(
        out,
        f"{UI}/Art/ball_fill",
        svg(
            100,
            100,
            '<rect width="100" height="100" rx="50" fill="url(#e)"/>',
            '<radialGradient id="e" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#ffe9a8"/>'
            '<stop offset="0.5" stop-color="#f59a23"/><stop offset="1" stop-color="#a23c0c"/></radialGradient>',
        ),
        100,
        100,
    )
    P(
        out,
        f"{UI}/Art/glow",
        svg(
            100,
            100,
            '<circle cx="50" cy="50" r="48" fill="url(#l)"/>',
            '<radialGradient id="l"><stop offset="0" stop-color="#fff3b0" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#ffb020" stop-opacity="0"/></radialGradient>',
        ),
        100,
        100,
        shader="Additive",
    )
    P(
        out,
        f"{UI}/Art/wheel_base",
        svg(
            240,
            240,
            f'<circle cx="120" cy="120" r="112" fill="#2b1a0e" fill-opacity="0.45" stroke="{art.IRON[0]}" '
            f'stroke-opacity="0.8" stroke-width="8"/>'
            + "".join(
                f'<path d="M120 22 l14 18 h-28 z" fill="#f3e2b8" fill-opacity="0.8" transform="rotate({a} 120 120)"/>'
                for a in (0, 90, 180, 270)
            ),
        ),
        240,
        240,
    )
    P(out, f"{UI}/Art/wheel_knob", art.round_button(ICONS["blank"], face="#8a5a2e"), 200, 200)
    P(out, f"{UI}/Art/mission_bar", art.wood_board(300, 72, planks=1), 300, 72)
    P(out, f"{UI}/Art/cover", art.solid("#000000"), 8, 8, scale=1)


def button(name, icon, size, x, z, children=(), id_=None, active=True):
    """A HUD control: its collider named as the HUD expects, its picture below it."""
    return obj(
        name,
        component("BoxCollider", size=[size, 0.3, size]),
        id=id_ or name,
        position=(x, 0, z),
        active=active,
        children=[quad("face", icon, (size, size)), *children],
    )


VILLAGE_IDLE = ("weaponChange", "skill", "bloodBottle", "key", "aidkit")


def hud(shape, village):
    hw = HALF_WIDTH[shape]
    L = LAYERS["Invisible"]
    A = f"{UI}/Art"
    top = -3.2
    kids = [
        camera(10, L),
        # Bars and the energy ball.
        quad("Bar", f"{A}/bar_frame", (3.5, 0.62), position=(hw - 3.1, 0, top + 0.6), id_="bar"),
        quad("BloodBar", f"{A}/bar_hp", (3.1, 0.26), position=(hw - 3.12, 0.05, top + 0.52), id_="blood"),
        quad("ExpBar", f"{A}/bar_exp", (3.1, 0.09), position=(hw - 3.12, 0.05, top + 0.77), id_="exp"),
        quad("Heart", f"{A}/heart", (0.5, 0.5), position=(hw - 1.45, 0.1, top + 0.58), id_="heart"),
        quad("EnergyBallBG", f"{A}/ball_bg", (1.3, 1.3), position=(hw - 0.8, 0, top + 0.8), id_="ballbg"),
        quad("EnergyBall", f"{A}/ball_fill", (0.82, 0.82), position=(hw - 0.8, 0.05, top + 0.8), id_="ball"),
        quad(
            "EnergyBallPtl",
            f"{A}/glow",
            (1.6, 1.6),
            position=(hw - 0.8, 0.08, top + 0.8),
            id_="ballptl",
            clips=("ui_light",),
        ),
        quad("EnergyBallNum", f"{UI}/Mat_Null", (0.5, 0.5), position=(hw - 0.8, 0.12, top + 0.8), id_="ballnum"),
        # Menu buttons.
        quad(
            "BackHomePtl",
            f"{A}/glow",
            (1.5, 1.5),
            position=(-(hw - 0.65), -0.05, top + 0.65),
            id_="homeptl",
            clips=("pause_light",),
        ),
        button("pause", f"{UI}/Mat_Pause", 0.95, -(hw - 0.65), top + 0.65),
        button("equip", f"{A}/btn_equip", 0.95, -(hw - 1.75), top + 0.65),
        button("passiveSkill", f"{A}/btn_passiveSkill", 0.95, -(hw - 2.85), top + 0.65),
        # The wheel: its collider reaches past the base so a thumb that slides off still steers.
        obj(
            "WheelBG",
            id="wheelbg",
            position=(hw - 1.55, 0, 1.65),
            children=[
                quad("base", f"{A}/wheel_base", (2.0, 2.0)),
                quad("WheelSub", f"{A}/wheel_knob", (0.85, 0.85), position=(0, 0.1, 0), id_="knob"),
            ],
        ),
        obj("wheelCollider", component("BoxCollider", size=[2.9, 0.3, 2.9]), position=(hw - 1.55, 0.2, 1.65)),
        # Actions.
        button("attack", f"{A}/btn_attack", 1.55, -(hw - 1.2), 1.9),
        button("weaponChange", f"{A}/btn_weaponChange", 0.85, -(hw - 0.85), 0.55),
        button(
            "skill",
            f"{A}/btn_blank",
            1.05,
            -(hw - 2.65),
            2.35,
            children=[quad("SkillIcon", f"{UI}/Mat_Null", (0.7, 0.7), position=(0, 0.1, 0), id_="skillicon")],
        ),
        button(
            "bloodBottle",
            f"{A}/btn_bottle",
            0.95,
            -(hw - 2.55),
            1.05,
            children=[
                quad("BottleIcon", f"{UI}/Mat_Null", (0.62, 0.62), position=(0, 0.1, 0), id_="bottleicon"),
                obj("BottleNum", id="bottlenum", position=(-0.3, 0.2, 0.3)),
            ],
        ),
        button("key", f"{A}/btn_key", 1.0, -(hw - 2.2), -0.45),
        button(
            "aidkit",
            f"{A}/btn_aidkit",
            0.95,
            -(hw - 3.75),
            2.35,
            children=[quad("AidkitMark", f"{A}/glow", (1.2, 1.2), position=(0, -0.05, 0))],
        ),
        quad("BlackCover", f"{A}/cover", (14, 8), position=(0, 3, 0), id_="cover"),
    ]
    if village:
        # In the village the one action is the attack button, which talks, kicks and opens; weapons, skills,
        # potions, chests and aid kits have nothing to act on there, so their buttons are left out.
        kids = [k for k in kids if k["name"] not in VILLAGE_IDLE]
    # The glows rest shrunk to nothing; their clips swell them when the ball fills or the way home opens.
    for k in kids:
        if k["name"] in ("EnergyBallPtl", "BackHomePtl"):
            k["scale"] = [0.001, 1.0, 0.001]
    fields = dict(
        cmr=ref("cmr"),
        barObj=ref("bar"),
        bloodBarObj=ref("blood"),
        energyBallBGObj=ref("ballbg"),
        energyBallPtl=ref("ballptl"),
        energyBallObj=ref("ball"),
        energyBallNumObj=ref("ballnum"),
        bloodObj=ref("heart"),
        expObj=ref("exp"),
        equipObj=ref("equip"),
        passiveSkillObj=ref("passiveSkill"),
        pauseObj=ref("pause"),
        backHomePtl=ref("homeptl"),
        keyObj=ref("key"),
        aidkitObj=ref("aidkit"),
        wheelBGObj=ref("wheelbg"),
        wheelSubObj=ref("knob"),
        attackObj=ref("attack"),
        weaponChangeObj=ref("weaponChange"),
        bloodBottleBGObj=ref("bloodBottle"),
        bottleIconObj=ref("bottleicon"),
        bottleNumObj=ref("bottlenum"),
        skillBGObj=ref("skill"),
        skillIconObj=ref("skillicon"),
        blackCoverObj=ref("cover"),
        wheel_radius=0.36,
        keyFingers=KEYS,
    )
    if village:
        for field in ("keyObj", "aidkitObj", "weaponChangeObj", "bloodBottleBGObj", "bottleIconObj", "bottleNumObj"):
            del fields[field]
        del fields["skillBGObj"], fields["skillIconObj"]
        fields["keyFingers"] = [k for k in KEYS if k.split(":")[1] not in VILLAGE_IDLE]
    if not village:
        # Between the health bar and the menu buttons where the screen is wide enough, else under the buttons.
        mx, mz = (-0.68, top + 0.55) if hw > 5 else (-(hw - 1.85), top + 1.62)
        kids += [
            quad("MissionBar", f"{A}/mission_bar", (3.0, 0.72), position=(mx, 0, mz), id_="mbar"),
            quad("MissionAimIcon", f"{UI}/Mat_Null", (0.6, 0.6), position=(mx + 1.1, 0.1, mz), id_="micon"),
            obj("MissionAimNum", id="mnum", position=(mx - 1.15, 0.1, mz)),
        ]
        fields.update(missionBarObj=ref("mbar"), missionAimIconObj=ref("micon"), missionAimNumObj=ref("mnum"))
    name = f"UI_MAIN_{'Village_' if village else ''}{shape}_pfb"
    root = obj(name, component("Orvek_UI_V_Main", **fields), position=(2000, 0, 0), children=kids)
    return name, template(on_layer(root, "Invisible"))


def bake(out):
    paint_all(out)
    for shape in HALF_WIDTH:
        for village in (False, True):
            name, t = hud(shape, village)
            out.json(f"{UI}/{name}.json", t)
