"""Old Brannoc the pedlar: a round, white-bearded travelling merchant in a plum coat and a wide straw hat,
a towering pack of pots and rolls strapped to his back and a walking staff in his right hand. He is known
at a glance by the pack's outline. He breathes and shifts his weight (Idle01) and talks with his free
hand, nodding (Talk01)."""

import numpy as np

from kit import brawl
from kit.biped import biped
from kit.creature import Look, cycle, head, humanoid, scaled_proportions, shaded
from kit.gltf import Model
from kit.mesh import box, lathe, merge
from kit.palette import shift

FOLDER = "FBX/Story/Tutorial/Merchant/"
MODEL = FOLDER + "Merchant_Model"
MATERIAL = FOLDER + "MAT_Merchant"
COAT = "#6b2d5c"
STRAW = "#e0c070"
BEARD = "#f2ece0"
PACK = "#8a5a2e"
LOOK = Look(skin="#e9b48a", shirt=COAT, trousers="#4a3a2a", boots="#3a2414", head_scale=1.15, girth=1.25, belly=1.5)
P = scaled_proportions(0.95)
STYLE = brawl.Style(hunch=6, lean=4)


def hat(p=P):
    brim = lathe([(0.0, 0.0), (0.36, 0.0), (0.38, 0.02), (0.0, 0.03)], sides=12).paint(STRAW, 0.06, 4)
    crown = lathe([(0.16, 0.0), (0.15, 0.14), (0.1, 0.2), (0.0, 0.21)], sides=10).paint(shift(STRAW, val=0.9), 0.05, 5)
    band = lathe([(0.165, 0.01), (0.165, 0.05)], sides=10, cap_ends=False).paint("#8a2a2a")
    y = p.top - 0.02
    return merge(brim, crown, band).move(0, y, 0).bind("Bip01 Head")


def beard(p=P):
    k = LOOK.head_scale
    y = p.head + (p.top - p.head) * k * 0.35
    tuft = lathe([(0.0, 0.0), (0.13, 0.08), (0.15, 0.2), (0.1, 0.28)], sides=8).paint(BEARD, 0.04, 6)
    return tuft.turn(x=180).move(0, y + 0.26, 0.13).bind("Bip01 Head")


def pack(p=P):
    """The pack that makes his outline: a tall frame of crates, a rolled blanket, pots and a lantern."""
    z = -0.3
    frame = box((0.5, 0.9, 0.3), 0.04, PACK).paint(PACK, 0.08, 7).move(0, p.chest + 0.05, z)
    roll = lathe([(0.11, -0.3), (0.11, 0.3)], sides=8).paint("#3f7a8a", 0.05, 8).turn(z=90).move(0, p.chest + 0.6, z)
    pot = lathe([(0.0, 0.0), (0.12, 0.02), (0.14, 0.12), (0.08, 0.2), (0.09, 0.24)], sides=8).paint("#b06a3a", 0.05, 9)
    pots = [pot.move(0.18, p.chest + 0.68, z - 0.05), pot.scaled(0.8).move(-0.16, p.chest + 0.7, z - 0.08)]
    lantern = box((0.1, 0.14, 0.1), 0.02, "#f2c14e").move(0.3, p.chest - 0.2, z)
    straps = [box((0.05, 0.5, 0.05), 0, "#3a2412").move(s * 0.14, p.chest - 0.02, 0.02) for s in (-1, 1)]
    return merge(frame, roll, *pots, lantern, *straps).bind("Bip01 Spine1")


def staff(skel):
    hand = skel["Bip01 R Hand"]
    pole = lathe([(0.025, -0.9), (0.03, 0.5), (0.05, 0.56), (0.0, 0.6)], sides=6).paint("#6a4422", 0.05, 10)
    return pole.move(*hand.head).bind("Bip01 R Hand")


def clips(s):
    def idle(u):
        b = 0.5 - 0.5 * np.cos(2 * np.pi * u)
        return brawl.pose(
            s,
            brawl.crouched(s, 0.01 + 0.015 * b),
            brawl.torso(lean=3 - 3 * b, side=2 * np.sin(2 * np.pi * u), head=-3 * b),
            arm=brawl.rest_arms(s, lift=0.03 * b),
        )

    def talk(u):
        w = np.sin(2 * np.pi * u)
        nod = np.sin(4 * np.pi * u)
        left = ((0.5, -0.3 + 0.25 * w, 0.6), (0.3, 0.5 + 0.3 * w, 0.8), (0.2, 0.6 + 0.3 * w, 0.75))
        arm = brawl.arms(s.right, s.right_front, left, (0, 0.8, 0.6))
        return brawl.pose(s, brawl.torso(lean=-4, twist=6 * w, head=6 * nod), arm=arm)

    return [
        cycle("Idle01", 2.6, idle, steps=8, skel=s.skel),
        cycle("Talk01", 1.6, talk, steps=8, skel=s.skel),
    ]


def write(out):
    skel = biped(P)
    s = brawl.Style(**{**STYLE.__dict__, "skel": skel})
    body = merge(humanoid(P, LOOK, seed=3), head(P, LOOK, seed=4), hat(), beard(), pack(), staff(skel))
    model = Model("Merchant_Model", skel)
    model.add("Merchant", shaded(body, height=1.8), material=MATERIAL)
    model.clips = clips(s)
    out.glb(MODEL + ".glb", model)
    out.material(MATERIAL + ".json", shader="Lit")
    out.note(f"merchant: {model.triangles()} triangles")
