"""The reward chest of a finished mission: a banded treasure chest with a domed lid that drops in
beside the hero, bounces, rattles, throws its lid open in a burst of light and gives the reward.

Its clips: "Fall01" plays on creation and hands over to "Open01" on its last frame; "Open01" lights
up as the lid stands open and ends the chest on its last frame.
"""

import numpy as np

from kit import shade
from kit.gltf import Model
from kit.mesh import box, merge
from kit.palette import shift
from kit.pose import Clip
from kit.rig import Skeleton
from kit.scene import component, obj, template

PATH = "FBX/Character/Treasurebox/Rewardbox_pfb"
MODEL = "FBX/Character/Treasurebox/Rewardbox"
MATERIAL = "FBX/Character/Treasurebox/MAT_Rewardbox"
WOOD = "#a0522d"
WOOD_DARK = "#6b3419"
IRON = "#4a4f5a"
GOLD = "#f0c040"
INSIDE = "#ffd870"
WIDTH, DEPTH, HEIGHT = 1.0, 0.7, 0.5  # the body; the lid adds a dome of 0.25
HINGE = (0.0, HEIGHT, -DEPTH / 2)


def skeleton():
    s = Skeleton()
    s.add("Box", None, (0, 0, 0), (0, HEIGHT, 0))
    s.add("Lid", "Box", HINGE, (0, HEIGHT + 0.25, 0))
    return s


def body():
    planks = merge(
        *[
            box((WIDTH, HEIGHT / 3 - 0.01, DEPTH), 0.02, shift(WOOD, val=1 - 0.06 * (k % 2))).move(
                0, HEIGHT / 6 + k * HEIGHT / 3, 0
            )
            for k in range(3)
        ]
    ).paint(WOOD, 0.05, 1)
    glow = box((WIDTH - 0.1, 0.02, DEPTH - 0.1), 0, INSIDE).move(0, HEIGHT - 0.02, 0)
    bands = merge(
        *[box((0.08, HEIGHT + 0.02, DEPTH + 0.03), 0.01, IRON).move(x, HEIGHT / 2, 0) for x in (-0.36, 0.36)],
        box((WIDTH + 0.03, 0.07, DEPTH + 0.03), 0.01, IRON).move(0, 0.04, 0),
    ).paint(IRON, 0.04, 2)
    feet = merge(
        *[box((0.12, 0.06, 0.12), 0.02, WOOD_DARK).move(x, 0.0, z) for x in (-0.42, 0.42) for z in (-0.28, 0.28)]
    )
    lock = merge(
        box((0.16, 0.18, 0.05), 0.02, GOLD).move(0, HEIGHT - 0.08, DEPTH / 2 + 0.02),
        box((0.05, 0.07, 0.02), 0, "#2a1a08").move(0, HEIGHT - 0.1, DEPTH / 2 + 0.05),
    )
    return merge(planks, glow, bands, feet, lock).bind("Box")


def lid():
    arc = []
    for k in range(6):  # a barrel lid from staves along x
        a0, a1 = np.pi * k / 6, np.pi * (k + 1) / 6
        mid = (a0 + a1) / 2
        stave = box((WIDTH, 0.04, DEPTH * np.pi / 12 + 0.01), 0.01, shift(WOOD, val=1 - 0.07 * (k % 2)))
        stave = stave.turn(x=-np.degrees(mid) + 90).move(0, HEIGHT + np.sin(mid) * 0.25, -np.cos(mid) * DEPTH / 2)
        arc.append(stave)
    bands = merge(
        *[
            box((0.08, 0.05, DEPTH * np.pi / 12 + 0.02), 0.01, IRON)
            .turn(x=-np.degrees(np.pi * (k + 0.5) / 6) + 90)
            .move(x, HEIGHT + np.sin(np.pi * (k + 0.5) / 6) * 0.26, -np.cos(np.pi * (k + 0.5) / 6) * (DEPTH / 2 + 0.01))
            for k in range(6)
            for x in (-0.36, 0.36)
        ]
    )
    gem = box((0.1, 0.1, 0.06), 0.02, "#e03a3a").turn(z=45).move(0, HEIGHT + 0.22, 0.14)
    return merge(merge(*arc).paint(WOOD, 0.05, 3), bands.paint(IRON, 0.04, 4), gem).bind("Lid")


def fall():
    """From three metres up it drops, hits with a squash, bounces once and settles."""
    c = Clip("Fall01", 0.9, wrap="once")
    keys = [  # time, height, tilt, squash, ease
        (0.0, 3.0, 8, 1.0, "in"),
        (0.32, 0.0, 0, 1.0, "in"),
        (0.38, 0.0, 0, 0.8, "out"),
        (0.52, 0.28, -4, 1.05, "out"),
        (0.66, 0.0, 0, 1.0, "in"),
        (0.72, 0.0, 2, 0.92, "out"),
        (0.9, 0.0, 0, 1.0, "smooth"),
    ]
    for t, y, tilt, squash, ease in keys:
        c.shift(t, "Box", (0, y - 0.5 * (1 - squash) * HEIGHT, 0), ease=ease)
        c.key(t, {"Box": (tilt, 0, 0), "Lid": (0, 0, 0)}, ease=ease)
    c.event(0.32, "PlayAudio", "fx_rewardbox1")
    c.event(0.9, "OnFallOver")
    return c


def open_():
    """It rattles as something inside pushes, the lid bursts open, light pours out, and it sighs shut
    a little before the reward spills."""
    c = Clip("Open01", 1.6, wrap="once")
    for t, lid, shake in (
        (0.0, 0, 0),
        (0.1, -6, 3),
        (0.2, 0, -3),
        (0.3, -8, 3),
        (0.4, 0, 0),
        (0.55, -115, 0),
        (0.68, -100, 0),
        (1.6, -104, 0),
    ):
        c.key(t, {"Lid": (lid, 0, 0), "Box": (0, 0, shake)}, ease="out" if t == 0.55 else "smooth")
        c.shift(t, "Box", (0, 0, 0))
    c.event(0.0, "PlayAudio", "fx_rewardbox2")
    c.event(0.6, "OnOpenMidLight")
    c.event(1.6, "OnOpenEnd")
    return c


def bake(out):
    skel = skeleton()
    mesh = shade.bake(merge(body(), lid()), ground=0.0, height=0.8, ground_dark=0.65, occlusion=0.4, radius=0.08)
    model = Model("Rewardbox", skel).add("Rewardbox_Mesh", mesh, material=MATERIAL)
    model.clips = [fall(), open_()]
    out.glb(MODEL + ".glb", model)
    out.material(MATERIAL + ".json", shader="Lit")
    chest = obj(
        "Rewardbox",
        component("Animation", playAutomatically=True, defaultClip="Fall01"),
        component("Orvek_S_AutoQuestReward"),
        template=MODEL,
    )
    out.json(PATH + ".json", template(obj("Rewardbox_pfb", children=[chest])))
