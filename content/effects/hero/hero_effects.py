"""Every effect the warrior shows: his hit sparks and shield push, the twelve skills' slashes,
shock rings, dust and light, the whirlwind, the trail lights of each weapon family, the level-up
column, rage, stun stars, the potion's glow, the mission banner and the chest's light.

Each is a template at the path the game loads it from. Effects the game leaves in place end
themselves; the rest the game removes on time.
"""

import math

from kit.scene import component, obj, template

from .looks import Shaped, bake_pieces, burst, fade, flow

WHITE = (1.0, 1.0, 1.0)
GOLD = (1.0, 0.72, 0.28)
VIOLET = (0.72, 0.38, 1.0)
RED = (1.0, 0.3, 0.18)
FIRE = (1.0, 0.5, 0.15)
ICE = (0.45, 0.8, 1.0)
LIGHT = (1.0, 0.95, 0.55)
POISON = (0.5, 1.0, 0.3)
CYAN = (0.35, 0.95, 1.0)
EARTH = (0.62, 0.5, 0.36)
DUST = [(0.75, 0.65, 0.5, 0.0), (0.72, 0.62, 0.48, 0.7), (0.7, 0.6, 0.46, 0.35), (0.7, 0.6, 0.46, 0.0)]


def ends_after(seconds):
    return component("Orvek_S_AutoDestroy", timeToDestroy=seconds)


def sparks(name, rgb, count=(10, 14), speed=5.0, size=(0.18, 0.36), emit=True):
    return burst(
        name,
        fade(rgb) + [(1, 1, 1, 0)],
        count,
        (0.16, 0.34),
        size,
        (speed, speed * 0.8, speed),
        up=1.5,
        force=(0, -9, 0),
        grow=-2.0,
        emit=emit,
    )


def dust_burst(name, count=(10, 14), speed=2.5, size=(0.5, 0.9), up=0.6):
    return burst(
        name,
        DUST,
        count,
        (0.5, 0.9),
        size,
        (speed, 0.6, speed),
        up=up,
        force=(0, -0.5, 0),
        grow=1.2,
        spread=0.3,
        texture="Dust",
    )


def debris(name, count=(8, 12), up=4.0):
    chips = [(0.55, 0.45, 0.35, 1.0), (0.5, 0.42, 0.32, 1.0), (0.45, 0.38, 0.3, 0.0)]
    return burst(
        name, chips, count, (0.5, 0.8), (0.1, 0.2), (2.5, 1.5, 2.5), up=up, force=(0, -14, 0), grow=0.0, texture="Dust"
    )


class Effects:
    def __init__(self, out):
        self.out = out

    def put(self, path, root):
        name = path.rsplit("/", 1)[1]
        root = dict(root, name=name)
        self.out.json(path + ".json", template(root))

    def shaped(self, path, length, pieces, extra=(), ends=None, wrap="once"):
        """A template of flat pieces animated by one clip; `pieces` are Shaped.add's arguments."""
        name = path.rsplit("/", 1)[1]
        s = Shaped(name, length)
        for args, kw in pieces:
            s.add(*args, **kw)
        root = s.build(path.rsplit("/", 1)[0], self.out, extra, wrap=wrap)
        if ends:
            root.setdefault("components", []).append(ends_after(ends))
        self.put(path, root)


def piece(kind, child, scale_from, scale_to, rgb, **kw):
    return ((kind, child, scale_from, scale_to, rgb), kw)


def ring(child, radius, rgb, **kw):
    return piece("Ring", child, (0.3, 1, 0.3), (2 * radius, 1, 2 * radius), rgb, **kw)


def slash(child, width, rgb, **kw):
    return piece("Crescent", child, (width * 0.5, 1, width * 0.3), (width, 1, width * 0.6), rgb, **kw)


def flash(child, size, rgb, **kw):
    return piece("Glow", child, (size * 0.3, 1, size * 0.3), (size, 1, size), rgb, **kw)


def hits(fx):
    """The hero's own spark emitters, fired by the game on each hit: none, fire, ice, light, poison;
    and the shield push's three puffs."""
    for i, rgb in enumerate((GOLD, FIRE, ICE, LIGHT, POISON)):
        fx.put(f"Prefabs/Hero/Hits/hit_{i:02d}_pfb", sparks("spark", rgb, emit=False))
    for i in range(3):
        puff = burst(
            "puff", fade(ICE, 0.8), (6, 8), (0.25, 0.4), (0.3, 0.5), (1.5, 0.8, 1.5), texture="Glow", emit=False
        )
        fx.put(f"Prefabs/Hero/Hits/defense_{i:02d}_pfb", puff)


def demon_slash(fx):
    base = "Prefabs/halfMoon"
    gather = flow("gather", fade(VIOLET), 30, (0.3, 0.5), (0.15, 0.3), speed=(0.6, 0.6, 0.6), up=0.8)
    fx.shaped(
        f"{base}/halfMoon_01/halfMoon_01_pfb", 0.65, [flash("glow", 1.4, VIOLET), flash("core", 0.6, WHITE)], [gather]
    )
    fx.shaped(f"{base}/halfMoon_02/halfMoon_02_pfb", 0.5, [slash("moon", 6.0, VIOLET, ease="out")], ends=1.0)
    fx.shaped(
        f"{base}/halfMoon_06/halfMoon_06_pfb",
        0.7,
        [ring("shock", 4.5, VIOLET, ease="out")],
        [sparks("sparks", VIOLET, (16, 20), 7)],
    )
    rotations = {
        1: (280.44, 306.926, 52.266),
        2: (280.729, 347.531, 52.913),
        3: (286.821, 11.551, 57.861),
        4: (288.706, 53.144, 53.929),
    }
    for k in rotations:
        fx.shaped(
            f"{base}/halfMoon_03/halfMoon_03_0{k}/halfMoon_03_0{k}_pfb",
            0.4,
            [slash("cut", 2.4, WHITE, ease="out")],
            [sparks("sparks", VIOLET, (5, 7))],
        )
    linger = flow(
        "mist",
        [(*VIOLET, 0.0), (*VIOLET, 0.45), (*VIOLET, 0.0)],
        14,
        (0.6, 0.9),
        (0.6, 1.0),
        up=0.3,
        spread=(2.0, 0.1, 2.0),
        texture="Dust",
    )
    fx.put(f"{base}/halfMoon_05/halfMoon_05_pfb", obj("halfMoon_05_pfb", ends_after(1.4), children=[linger]))


def leap(fx):
    base = "Prefabs/skill_JumpHit"
    fx.shaped(
        f"{base}/flash/flash_jump", 0.3, [flash("flash", 3.0, LIGHT, ease="out")], [sparks("sparks", GOLD, (14, 18), 6)]
    )
    fx.shaped(
        f"{base}/air/air_01/air_01_pfb",
        0.55,
        [ring("shock", 3.2, GOLD, ease="out")],
        [dust_burst("dust", (12, 16), 4.0)],
    )
    fx.put(
        f"{base}/air/air_02/air_02_pfb",
        obj("air_02_pfb", children=[debris("stones"), dust_burst("cloud", (6, 8), 1.5, up=1.2)]),
    )


def shield_break(fx):
    base = "Prefabs/shieldbreak"
    fx.shaped(f"{base}/alllight/alllight_pfb", 0.45, [flash("glow", 1.6, GOLD), flash("core", 0.7, WHITE)])
    fx.shaped(f"{base}/air/air_pfb", 0.5, [ring("wave", 1.6, LIGHT, ease="out")])
    tube = piece("Column", "Tube01", (0.6, 0.4, 0.6), (1.0, 3.2, 1.0), GOLD, ease="out")
    fx.shaped(f"{base}/light/light_pfb", 0.8, [tube])
    fx.put(f"{base}/stone/stone_pfb", obj("stone_pfb", children=[debris("chips", (10, 14), 2.0)]))
    rush = flow(
        "rush",
        fade(LIGHT, 0.8),
        40,
        (0.15, 0.25),
        (0.4, 0.7),
        speed=(0.3, 0.3, 0.3),
        up=0.0,
        texture="Streak",
        localVelocity=[0.0, 6.0, 0.0],
    )
    fx.put(f"{base}/Rush/rush_pfb", obj("rush_pfb", children=[rush]))


def slam(fx):
    pieces = [ring("shock", 3.6, GOLD, ease="out"), ring("inner", 2.0, WHITE, ease="out"), flash("flash", 2.6, LIGHT)]
    fx.shaped(
        "Prefabs/bang/bang/bang_new_pfb",
        0.6,
        pieces,
        [dust_burst("dust", (14, 18), 4.5), debris("stones", (10, 14), 5.0)],
    )


def charges(fx):
    base = "Prefabs/shieldRush"
    trail = flow(
        "dust",
        DUST,
        26,
        (0.4, 0.7),
        (0.4, 0.7),
        speed=(0.5, 0.2, 0.5),
        up=0.4,
        grow=1.0,
        spread=(0.3, 0.05, 0.3),
        texture="Dust",
    )
    fx.put(f"{base}/shieldRush_01/shieldRush_01_pfb", obj("shieldRush_01_pfb", children=[trail]))
    fx.shaped(f"{base}/shieldRush_02/shieldRush_02_pfb", 0.7, [flash("shield", 1.3, GOLD)])
    lines = flow(
        "lines",
        fade(WHITE, 0.7),
        30,
        (0.12, 0.2),
        (0.5, 0.8),
        speed=(0.6, 0.6, 0.2),
        up=0.0,
        texture="Streak",
        localVelocity=[0.0, 0.0, -5.0],
    )
    fx.put(f"{base}/shieldRush_04/shieldRush_04_01/shieldRush_04_01_pfb", obj("shieldRush_04_01_pfb", children=[lines]))
    fx.shaped(
        f"{base}/shieldRush_04/shieldRush_04_02/shieldRush_04_02_pfb", 0.35, [slash("flash", 1.6, LIGHT, ease="out")]
    )
    axe = f"{base}/shieldRush_axe"
    fx.put(
        f"{axe}/shieldRush_axe_dust/shieldRush_axe_dust_pfb",
        obj("shieldRush_axe_dust_pfb", children=[dust_burst("dust", (12, 16), 3.0)]),
    )
    fx.shaped(f"{axe}/shieldRush_axe_light/shieldRush_axe_light_pfb", 0.4, [slash("cleave", 3.0, FIRE, ease="out")])
    crack = piece("Glow", "crack", (0.3, 1, 0.5), (0.6, 1, 3.4), FIRE, ease="out")
    fx.shaped(
        f"{axe}/shieldRush_axe_split/shieldRush_axe_split_pfb", 0.7, [crack], [sparks("embers", FIRE, (10, 14), 3)]
    )
    fx.put(
        f"{axe}/shieldRush_axe_stone/shieldRush_axe_stone_pfb",
        obj("shieldRush_axe_stone_pfb", children=[debris("rocks", (12, 16), 5.0)]),
    )
    sinker = f"{base}/shieldRush_sinker"
    fx.shaped(
        f"{sinker}/shieldRush_sinker_01/shieldRush_sinker_01_pfb",
        0.6,
        [ring("quake", 3.4, ICE, ease="out"), flash("flash", 2.0, WHITE)],
    )
    fx.put(
        f"{sinker}/shieldRush_sinker_02/shieldRush_sinker_02_pfb",
        obj("shieldRush_sinker_02_pfb", children=[dust_burst("dust", (16, 20), 5.0)]),
    )
    sword = f"{base}/shieldRush_Sword"
    for k in (1, 2):
        fx.shaped(
            f"{sword}/shieldRush_Sword_0{k}/shieldRush_Sword_0{k}_pfb",
            0.35,
            [slash("cut", 2.2, CYAN, ease="out")],
            [sparks("sparks", CYAN, (6, 9))],
        )


def whirlwind(fx):
    """A spinning funnel of pale rings with dust round its foot, for as long as the game keeps it."""
    pieces = [
        piece(
            "Ring",
            f"ring{k}",
            (1.6 + 0.5 * k, 1, 1.6 + 0.5 * k),
            (1.7 + 0.5 * k, 1, 1.7 + 0.5 * k),
            (0.8, 0.9, 1.0),
            position=(0, -0.6 + 0.45 * k, 0),
            spin=360 * (1 if k % 2 else -1),
        )
        for k in range(3)
    ]
    s = Shaped("skill_cyclone_01_pfb", 0.4)
    for p in pieces:
        s.add(*p[0], **p[1])
    for c in s.curves:  # a steady glow: the loop must not flicker at its seam
        if c["property"] == "color":
            c["keys"] = [[0.0, [0.8, 0.9, 1.0, 0.8]], [0.4, [0.8, 0.9, 1.0, 0.8]]]
    dust = flow(
        "dust", DUST, 30, (0.4, 0.7), (0.5, 0.8), speed=(2.5, 0.3, 2.5), up=0.2, spread=(1.2, 0.05, 1.2), texture="Dust"
    )
    path = "Prefabs/skill_cyclone/skill_cyclone_01/skill_cyclone_01_pfb"
    fx.put(path, s.build(path.rsplit("/", 1)[0], fx.out, [dust], wrap="loop"))


def buffs(fx):
    fervor = flow("aura", fade(GOLD), 40, (0.4, 0.6), (0.2, 0.35), speed=(0.8, 0.4, 0.8), up=1.5)
    fx.shaped("Prefabs/overlord/overlord_pfb", 0.8, [ring("halo", 1.2, GOLD, ease="out")], [fervor])
    rage = flow(
        "rage", fade(RED, 0.8), 24, (0.5, 0.8), (0.3, 0.5), speed=(0.3, 0.2, 0.3), up=1.2, spread=(0.35, 0.5, 0.35)
    )
    embers = flow(
        "embers", fade(FIRE), 12, (0.6, 0.9), (0.08, 0.14), speed=(0.5, 0.3, 0.5), up=1.6, spread=(0.4, 0.6, 0.4)
    )
    fx.put("Prefabs/lastwar/lastwar_pfb", obj("lastwar_pfb", children=[rage, embers], position=(0, 0.8, 0)))
    # The game lays this on its side: the stars circle in the object's x-y plane, over his head.
    stars = Shaped("qualm_pfb", 1.0)
    for k in range(3):
        stars.add(
            "Glow",
            f"star{k}",
            (0.35, 1, 0.35),
            (0.35, 1, 0.35),
            LIGHT,
            position=(0, 0, -1.95),
            rotation=(90, 0, 0),
            spin=0,
        )
    for c in stars.curves:
        if c["property"] == "color":
            c["keys"] = [[0.0, [1.0, 0.95, 0.5, 1.0]], [1.0, [1.0, 0.95, 0.5, 1.0]]]
    orbit = []
    for k in range(3):
        keys = []
        for i in range(9):
            a = 2 * math.pi * (i / 8 + k / 3)
            keys.append([i / 8, [0.35 * math.cos(a), 0.35 * math.sin(a), -1.95]])
        orbit.append({"path": f"star{k}", "property": "position", "ease": "linear", "keys": keys})
    stars.curves += orbit
    fx.put("Prefabs/mainbuff/qualm/qualm_pfb", stars.build("Prefabs/mainbuff/qualm", fx.out, wrap="loop"))
    heal = flow(
        "heal",
        fade((1.0, 0.35, 0.45)),
        40,
        (0.5, 0.8),
        (0.15, 0.3),
        speed=(0.6, 0.2, 0.6),
        up=1.8,
        spread=(0.45, 0.1, 0.45),
    )
    fx.shaped("Prefabs/bloodsucking/bloodsucking_pfb", 1.2, [ring("glow", 0.9, (1.0, 0.4, 0.5))], [heal])
    # Under the camera rig at a tenth of its size, just below the camera's view centre.
    banner = [
        piece("Glow", "band", (10, 1, 2), (60, 1, 6), GOLD, ease="out"),
        piece("Crescent", "flourish", (12, 1, 6), (36, 1, 16), WHITE, ease="out"),
    ]
    stars_burst = burst(
        "stars", fade(LIGHT), (14, 18), (0.8, 1.2), (2.0, 3.5), (20, 10, 4), up=4.0, force=(0, -10, 0), texture="Star"
    )
    fx.shaped("Prefabs/missionstart/missionstart_pfb", 1.6, banner, [stars_burst])


def level_up(fx):
    column = piece("Column", "column", (0.9, 0.2, 0.9), (1.4, 3.0, 1.4), GOLD, position=(0, -1.57, 0), ease="out")
    rise = flow(
        "sparkles",
        fade(LIGHT),
        40,
        (0.7, 1.0),
        (0.12, 0.25),
        speed=(0.4, 0.3, 0.4),
        up=2.0,
        spread=(0.5, 0.3, 0.5),
        texture="Star",
    )
    fx.shaped("Prefabs/level up/level up_w/level up_w_pfb", 1.4, [column], [rise], ends=1.6)
    fx.shaped(
        "Prefabs/level up/level up_pfb",
        0.9,
        [ring("ring", 1.8, GOLD, ease="out"), ring("inner", 1.0, WHITE)],
        [sparks("sparks", GOLD, (16, 20), 3.5)],
    )


def chest_light(fx):
    column = piece("Column", "beam", (0.8, 0.5, 0.8), (1.1, 4.0, 1.1), LIGHT, ease="out")
    motes = flow(
        "motes",
        fade(GOLD),
        30,
        (0.8, 1.2),
        (0.1, 0.2),
        speed=(0.5, 0.3, 0.5),
        up=1.5,
        spread=(0.4, 0.2, 0.4),
        texture="Star",
    )
    fx.shaped("Prefabs/boxLight/boxlight_pfb", 1.8, [column, ring("glow", 1.2, GOLD)], [motes])


FAMILIES = {"A": (0.7, 0.9, 1.0), "B": GOLD, "C": FIRE, "D_E": (0.6, 1.0, 0.45), "F": VIOLET, "G": CYAN}
SWEEPS = {  # the arc the light sweeps, as rotations of its carrier from start to end (x, y, z degrees)
    "attack_01": ((10, -80, 0), (10, 80, 0)),
    "attack_02": ((-70, 0, 0), (60, 0, 0)),
    "attack_03": ((30, 70, -30), (-40, -70, 30)),
}


def sword_lights(fx):
    """Each family's trail lights: the light, set in its holder on the hero, sweeps the swing's arc
    with its trail lit from the clip's first frame to its last."""
    for attack, (a, b) in SWEEPS.items():
        for family, rgb in FAMILIES.items():
            folder = f"Prefabs/sword light/{attack}/{attack}_{family}"
            clip = {
                "name": "sword light",
                "length": 0.22,
                "wrap": "once",
                "curves": [
                    {"path": "", "property": "rotation", "ease": "smooth", "keys": [[0.0, list(a)], [0.22, list(b)]]}
                ],
                "events": [
                    {"time": 0.0, "function": "ShowTrail", "bool": True},
                    {"time": 0.22, "function": "ShowTrail", "bool": False},
                ],
            }
            fx.out.json(f"{folder}/sword light.anim.json", clip)
            trail = component("Orvek_EffectTrail_T", m_height=1.3, m_lastTime=0.18, m_endColor=[*rgb, 1.0])
            animation = component("Animation", clips=[f"{folder}/sword light"], playAutomatically=False)
            fx.put(f"{folder}/{attack}_{family}_pfb", obj("root", animation, trail, rotation=a))
    # The kick's light, for the hero's fourth holder.
    folder = "Prefabs/sword light/kick"
    clip = {
        "name": "sword light",
        "length": 0.18,
        "wrap": "once",
        "curves": [
            {"path": "", "property": "rotation", "ease": "smooth", "keys": [[0.0, [60, 0, 0]], [0.18, [-10, 0, 0]]]}
        ],
        "events": [
            {"time": 0.0, "function": "ShowTrail", "bool": True},
            {"time": 0.18, "function": "ShowTrail", "bool": False},
        ],
    }
    fx.out.json(f"{folder}/sword light.anim.json", clip)
    trail = component("Orvek_EffectTrail_T", m_height=0.8, m_lastTime=0.15, m_endColor=[1.0, 0.9, 0.7, 1.0])
    animation = component("Animation", clips=[f"{folder}/sword light"], playAutomatically=False)
    fx.put(f"{folder}/kick_pfb", obj("root", animation, trail))


def bake(out):
    bake_pieces(out)
    fx = Effects(out)
    for make in (
        hits,
        demon_slash,
        leap,
        shield_break,
        slam,
        charges,
        whirlwind,
        buffs,
        level_up,
        chest_light,
        sword_lights,
    ):
        make(fx)
