"""The villagers: Natalie the blacksmith in her leather apron, Harry the round potion seller, the
enchanter in his starry robe and hat, and the old sage with his staff. Each is a chunky figure
about four heads tall on the hero's biped, with its own outline, and two clips: "Idle01", which
breathes, and "Talk01", a loop of gestures that the village plays while the hero is near."""

from dataclasses import dataclass

import numpy as np

from kit import brawl
from kit.biped import biped
from kit.creature import Look, cycle, head, humanoid, scaled_proportions, shaded, with_props
from kit.gltf import Model
from kit.mesh import blob, box, hull, lathe, loft, merge
from kit.palette import shift

FOLDER = "FBX/Character/Village/"


@dataclass
class Villager:
    name: str
    look: Look
    size: float  # of the hero's proportions
    hunch: float
    gesture: float  # how wide the talking arms swing
    extras: object  # (proportions, look) -> the mesh of hair, clothes and props


def skirt(p, look, top, bottom, width, depth, color, seed):
    return hull([(x * width, y, z * depth) for x in (-1, 1) for y in (top, bottom) for z in (-1, 1.1)]).paint(
        color, 0.06, seed
    )


def natalie(p, look):
    """Red hair in a high bun, a leather apron to the knees and a hammer on her belt."""
    k = look.head_scale
    hy = p.head + (p.top - p.head) * k
    hair = merge(
        blob(0.22 * k, 1, 0.12, 3, "#b8401e", squash=(1.05, 0.75, 1.05)).move(0, hy - 0.1 * k, -0.03),
        blob(0.12 * k, 1, 0.1, 4, "#a8361a").move(0, hy + 0.06, -0.12),
        box((0.3 * k, 0.06, 0.04), 0.01, "#e8c040").move(0, hy - 0.02, -0.1),
    ).bind("Bip01 Head")
    apron = skirt(p, look, p.chest, p.knee - 0.02, 0.2, 0.13, "#6a3e20", 21).bind("Bip01 Pelvis", "Bip01 Spine1")
    belt = box((0.4, 0.07, 0.3), 0.02, "#2a1a0c").move(0, p.hip + 0.04, 0).bind("Bip01 Pelvis")
    hammer = merge(
        box((0.04, 0.32, 0.04), 0.01, "#8a5a30").move(0.22, p.hip - 0.1, 0.08),
        box((0.14, 0.08, 0.08), 0.02, "#5a5c64").move(0.22, p.hip + 0.06, 0.08),
    ).bind("Bip01 Pelvis")
    return merge(hair, apron, belt, hammer)


def harry(p, look):
    """A bald crown with a fringe and a walrus moustache, a green waistcoat over a big belly and a
    row of potion bottles on his belt."""
    k = look.head_scale
    hy = p.head + (p.top - p.head) * k
    eye_y = p.head + (hy - p.head) * 0.52
    tache = merge(
        *[
            hull(
                [
                    (0, eye_y - 0.07 * k, 0.2 * k),
                    (s * 0.13 * k, eye_y - 0.12 * k, 0.18 * k),
                    (s * 0.05, eye_y - 0.05 * k, 0.21 * k),
                    (s * 0.1 * k, eye_y - 0.15 * k, 0.15 * k),
                ]
            ).paint("#5a3a1a")
            for s in (-1, 1)
        ]
    )
    fringe = (
        lathe([(0.215 * k, eye_y), (0.22 * k, eye_y + 0.09 * k), (0.19 * k, eye_y + 0.12 * k)], sides=9, cap_ends=False)
        .paint("#6a4422", 0.05, 5)
        .move(0, 0, -0.02)
    )
    nose = blob(0.055 * k, 0, 0.1, 7, "#e89a80").move(0, eye_y - 0.035 * k, 0.21 * k)
    vest = skirt(p, look, p.shoulder - 0.02, p.hip - 0.06, 0.23, 0.19, "#3a7a3a", 22).bind(
        "Bip01 Spine", "Bip01 Spine1"
    )
    bottles = merge(
        *[
            lathe([(0.035, 0), (0.04, 0.06), (0.015, 0.1)], sides=6).paint(c).move(x, p.hip - 0.05, 0.19)
            for x, c in ((-0.12, "#e0402a"), (0.0, "#3a8ad8"), (0.12, "#5ac85a"))
        ]
    ).bind("Bip01 Pelvis")
    return merge(merge(tache, fringe, nose).bind("Bip01 Head"), vest, bottles)


def enchanter(p, look):
    """A tall pointed violet hat with a brim and golden stars, a long white beard and a robe to the
    ground."""
    k = look.head_scale
    hy = p.head + (p.top - p.head) * k
    brim = lathe([(0.36 * k, hy - 0.1), (0.36 * k, hy - 0.07)], sides=10).paint("#4a2a7a")
    cone = lathe([(0.25 * k, hy - 0.08), (0.17 * k, hy + 0.2), (0.06, hy + 0.5), (0.0, hy + 0.64)], sides=9)
    cone = cone.paint("#5a3a9a", 0.05, 8).turn(x=-12).move(0, 0, -0.05)
    stars = merge(
        *[
            blob(0.025, 0, 0, 9, "#ffe07a").move(0.16 * k * np.sin(a), hy + 0.05 + 0.1 * i, 0.16 * k * np.cos(a))
            for i, a in enumerate((0.4, 1.6, -0.8))
        ]
    )
    eye_y = p.head + (hy - p.head) * 0.52
    beard = hull(
        [
            (-0.14 * k, eye_y - 0.06, 0.16 * k),
            (0.14 * k, eye_y - 0.06, 0.16 * k),
            (0, eye_y - 0.5, 0.2),
            (-0.1 * k, eye_y - 0.2, 0.05),
            (0.1 * k, eye_y - 0.2, 0.05),
        ]
    ).paint("#f2efe6", 0.04, 10)
    robe = skirt(p, look, p.shoulder, 0.02, 0.25, 0.2, "#4a2a7a", 23).bind("Bip01 Pelvis", "Bip01 Spine1")
    sash = box((0.5, 0.07, 0.42), 0.02, "#e8c040").move(0, p.hip + 0.05, 0.01).bind("Bip01 Pelvis")
    return merge(merge(brim, cone, stars, beard).bind("Bip01 Head"), robe, sash)


def sage(p, look):
    """A bent old man: bald and wrinkled, a long grey beard, a brown hooded cloak and a knotted staff."""
    k = look.head_scale
    hy = p.head + (p.top - p.head) * k
    eye_y = p.head + (hy - p.head) * 0.52
    beard = hull(
        [
            (-0.15 * k, eye_y - 0.05, 0.15 * k),
            (0.15 * k, eye_y - 0.05, 0.15 * k),
            (0, eye_y - 0.42, 0.18),
            (-0.12 * k, eye_y - 0.2, 0.04),
            (0.12 * k, eye_y - 0.2, 0.04),
        ]
    ).paint("#c8c4bc", 0.05, 11)
    hood = (
        lathe([(0.24 * k, eye_y - 0.1), (0.26 * k, eye_y + 0.05)], sides=9, cap_ends=False)
        .paint("#6a4a2a")
        .move(0, 0, -0.08)
    )
    cloak = skirt(p, look, p.shoulder + 0.02, 0.06, 0.24, 0.2, "#7a5a34", 24).bind("Bip01 Pelvis", "Bip01 Spine1")
    hand = p.wrist
    staff = merge(
        loft([((0, 0, 0), 0.025, 0.025), ((0, 0.9, 0), 0.022, 0.022), ((0.02, 1.5, 0), 0.03, 0.03)], sides=5).paint(
            "#8a5a2e", 0.08, 12
        ),
        blob(0.06, 0, 0.3, 13, "#6a4422").move(0.02, 1.52, 0),
        blob(0.05, 0, 0.1, 14, "#7ad8e8").move(0.02, 1.62, 0),
    ).move(-abs(hand[0]) - 0.1, 0.0, hand[2] + 0.15)
    return merge(merge(beard, hood).bind("Bip01 Head"), cloak, staff.bind("Bip01 Pelvis"))


VILLAGERS = [
    Villager(
        "Natalie",
        Look(
            skin="#f0c8a0",
            shirt="#d8d0b8",
            trousers="#4a3a2a",
            boots="#3a2414",
            brow="#8a2a10",
            head_scale=1.3,
            girth=1.15,
            hands=1.3,
        ),
        0.92,
        0.0,
        1.0,
        natalie,
    ),
    Villager(
        "Harry",
        Look(
            skin="#f2c09a",
            shirt="#e8dcc0",
            trousers="#5a4a7a",
            boots="#3a2414",
            brow="#5a3a1a",
            head_scale=1.32,
            girth=1.1,
            belly=1.45,
        ),
        0.9,
        0.0,
        1.2,
        harry,
    ),
    Villager(
        "Enchanter",
        Look(skin="#e8c0a0", shirt="#5a3a9a", trousers="#4a2a7a", boots="#2a1a3a", brow="#e8e4dc", head_scale=1.28),
        0.95,
        2.0,
        0.8,
        enchanter,
    ),
    Villager(
        "Sage",
        Look(
            skin="#e0b890",
            shirt="#8a6a44",
            trousers="#6a4a2a",
            boots="#3a2414",
            brow="#d8d4cc",
            head_scale=1.3,
            girth=0.95,
        ),
        0.86,
        14.0,
        0.6,
        sage,
    ),
]


def talk(s, gesture, length=2.6):
    """Two open-handed gestures and a nod in one loop."""
    gesture *= 1.6

    def at(u):
        a = np.sin(2 * np.pi * u)
        b = max(0.0, np.sin(4 * np.pi * u + 0.6))
        arm = brawl.rest_arms(s)
        r_up, r_dir = arm[brawl.R + "UpperArm"]
        r_fore, r_fdir = arm[brawl.R + "Forearm"]
        arm[brawl.R + "UpperArm"] = (np.asarray(r_up) + (0, 0.3 * gesture * b, 0.4 * gesture * b), r_dir)
        arm[brawl.R + "Forearm"] = (np.asarray(r_fore) + (0, 0.9 * gesture * b, 0.6 * gesture * b), r_fdir)
        l_up, l_dir = arm[brawl.L + "UpperArm"]
        l_fore, l_fdir = arm[brawl.L + "Forearm"]
        c = max(0.0, -a)
        arm[brawl.L + "UpperArm"] = (
            np.asarray(l_up) + (0.2 * gesture * c, 0.2 * gesture * c, 0.3 * gesture * c),
            l_dir,
        )
        arm[brawl.L + "Forearm"] = (
            np.asarray(l_fore) + (0.1 * gesture * c, 0.8 * gesture * c, 0.5 * gesture * c),
            l_fdir,
        )
        return brawl.pose(s, brawl.crouched(s, 0.012), brawl.torso(lean=2 + 2 * b, twist=6 * a, head=-6 * b), arm=arm)

    return with_props(cycle("Talk01", length, at, steps=12, skel=s.skel))


def model(v: Villager):
    p = scaled_proportions(v.size)
    skel = biped(p)
    s = brawl.Style(hunch=v.hunch, skel=skel)
    body = merge(humanoid(p, v.look, seed=3), head(p, v.look, seed=4, width=1.05), v.extras(p, v.look))
    m = Model(f"Villager_{v.name}", skel)
    m.add("Body", shaded(body, 1.8 * v.size), material=FOLDER + "MAT_Villager")
    m.clips = [brawl.idle(s, "Idle01", 3.0), talk(s, v.gesture)]
    return m


def bake(out):
    out.material(FOLDER + "MAT_Villager.json", shader="Lit")
    for v in VILLAGERS:
        m = model(v)
        out.glb(f"{FOLDER}Villager_{v.name}.glb", m)
        out.note(f"villager {v.name}: {m.triangles()} triangles")
