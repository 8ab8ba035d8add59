"""The goblin chieftain: a goblin grown to the hero's height, dark moss-green, in a horned bull's
skull helm and a bone-plated hide jerkin, with a long barbed spear. The Torch chieftain paints
himself red and carries a burning brand in his off hand.

Every skill is wound up for long enough to be read: the stab draws back before it lunges, the
roar fills the chest, and the whirlwind crouches before it spins across the ground.
"""

import numpy as np

from kit import brawl
from kit.biped import biped
from kit.creature import Look, boss_takes, monster_template, on_off, scaled_proportions
from kit.gltf import Model
from kit.mesh import blob, box, hull, lathe, merge

from characters.monsters.goblin import goblin

USES = ["characters/monsters/goblin"]
FOLDER = "FBX/Character/GoblinBoss/"
P = scaled_proportions(1.2)
TIMERS = {"Prink": 2.5, "Roar": 4.0, "Wind": 5.5}  # each skill's running time
ATTACK_RECOVERY = 0.6
BONE = "#efe6cc"

CHIEFS = {
    "GoblinBoss_pfb": dict(
        look=Look(
            skin="#4f8a2a",
            shirt="#6a4024",
            trousers="#3a2a1c",
            boots="#241a10",
            brow="#1a2a08",
            head_scale=1.3,
            girth=1.3,
            belly=1.1,
            hands=1.3,
        ),
        paint="#e8e0c0",
        torch=False,
    ),
    "GoblinBossTorch_pfb": dict(
        look=Look(
            skin="#6a8a2a",
            shirt="#3a2018",
            trousers="#2a1a14",
            boots="#1a1008",
            brow="#2a0a04",
            head_scale=1.3,
            girth=1.3,
            belly=1.1,
            hands=1.3,
        ),
        paint="#d8321a",
        torch=True,
    ),
}


def helm(look):
    k = look.head_scale
    top = P.head + (P.top - P.head) * k
    skull = lathe([(0.2 * k, top - 0.2), (0.23 * k, top - 0.1), (0.18 * k, top), (0.0, top + 0.05)], sides=8)
    skull = skull.paint(BONE, 0.05, 41)
    horns = []
    for x in (-1, 1):
        horns.append(
            hull(
                [
                    (x * 0.17, top - 0.1, -0.02),
                    (x * 0.2, top - 0.14, 0.06),
                    (x * 0.22, top - 0.05, 0.03),
                    (x * 0.5, top + 0.05, 0.05),
                    (x * 0.58, top + 0.3, 0.0),
                ]
            ).paint("#c8b890")
        )
    sockets = merge(*[box((0.06, 0.05, 0.03), 0, "#2a1a10").move(x * 0.07, top - 0.06, 0.2 * k) for x in (-1, 1)])
    return merge(skull, *horns, sockets).bind("Bip01 Head")


def armour(look, paint):
    g = look.girth
    plates = [
        box((0.16 * g, 0.1, 0.04), 0.02, BONE).move(x * 0.08 * g, y, 0.15 * g)
        for x in (-1, 1)
        for y in (P.spine + 0.05, P.chest)
    ]
    stripes = [box((0.04, 0.18, 0.02), 0, paint).move(x * 0.05, P.head + 0.15, 0.24) for x in (-1, 1)]
    necklace = [
        box((0.05, 0.07, 0.04), 0.01, BONE).move(
            0.18 * np.sin(a), P.neck - 0.02 - 0.05 * np.cos(a), 0.12 * np.cos(a) + 0.05
        )
        for a in np.linspace(-1.2, 1.2, 5)
    ]
    return merge(merge(*plates, *necklace).bind("Bip01 Spine1"), merge(*stripes).bind("Bip01 Head"))


def spear():
    shaft = lathe([(0.03, -0.5), (0.035, 0.0), (0.03, 1.2)], sides=5).paint("#6a4020", 0.06, 42)
    head = hull([(-0.06, 1.2, 0), (0.06, 1.2, 0), (0, 1.2, 0.02), (0, 1.2, -0.02), (0, 1.5, 0)]).paint("#b8c0c8")
    barbs = merge(
        *[
            hull([(x * 0.05, 1.25, 0), (x * 0.05, 1.3, 0.01), (x * 0.05, 1.3, -0.01), (x * 0.11, 1.2, 0)]).paint(
                "#b8c0c8"
            )
            for x in (-1, 1)
        ]
    )
    tassel = box((0.06, 0.15, 0.06), 0.01, "#c02a1a").move(0, 1.12, 0)
    return merge(shaft, head, barbs, tassel)


def torch():
    club = lathe([(0.035, -0.1), (0.04, 0.3), (0.07, 0.45), (0.06, 0.55)], sides=6).paint("#5a3418", 0.06, 43)
    flame = merge(
        blob(0.1, detail=0, lumpiness=0.3, seed=44, squash=(1, 1.6, 1)).move(0, 0.65, 0).paint("#ff9a2a"),
        blob(0.06, detail=0, lumpiness=0.2, seed=45, squash=(1, 1.5, 1)).move(0, 0.72, 0.02).paint("#fff0a0"),
    )
    return merge(club, flame)


def skull_shield():
    disc = lathe([(0.0, -0.03), (0.3, -0.03), (0.3, 0.03), (0.0, 0.03)], sides=8).paint("#7a5030", 0.06, 46)
    face = merge(
        box((0.2, 0.18, 0.06), 0.04, BONE).move(0, 0.03, 0.0),
        *[box((0.05, 0.05, 0.05), 0, "#2a1a10").move(x, 0.06, 0.04) for x in (-0.05, 0.05)],
    )
    return merge(disc, face.turn(x=-90)).turn(x=90).move(0, 0, 0.06)


def clips(s, voice="Monster/Chieftain"):
    w = brawl.arms
    # The spear rests forward in the right hand; jabbing drives the fist forward past the front foot.
    back = w(((-0.4, -0.3, -0.85), (-0.2, -0.1, -0.97), (-0.1, 0.0, -1)), (0, 0.1, 1), s.left)
    jab = w(((-0.15, -0.05, 1), (-0.05, -0.05, 1), (0.0, -0.1, 1)), (0, -0.1, 1), s.left)
    after = w(((-0.25, -0.3, 0.9), (-0.15, -0.4, 0.9), (-0.1, -0.4, 0.9)), (0, -0.3, 1), s.left)
    attack = brawl.strike(
        s,
        "Attack01",
        0.6,
        0.38,
        0.5,
        back,
        jab,
        after,
        lunge=0.2,
        twist=35,
        events=[
            (0.05, "PlayAudio", "Monster/Goblin_Attack"),
            (0.43, "PlayAudio", "fx_sword_swing"),
            (0.5, "OnHit_Attack"),
        ],
    )
    prink = brawl.strike(
        s,
        "Skill_Prink",
        TIMERS["Prink"],
        0.9,
        1.1,
        back,
        jab,
        after,
        lunge=0.45,
        twist=45,
        events=[
            (0.1, "PlayAudio", voice + "_Roar"),
            (1.0, "PlayAudio", "fx_sword_swing"),
            (1.1, "OnSkillParticle_Prink"),
            (1.1, "OnSkillHit_Prink"),
        ],
    )
    return brawl.locomotion(s, run_sound="mat_footstep_dirt_reg") + [
        attack,
        prink,
        roar(s, voice),
        whirlwind(s, voice),
        brawl.death(s, 1.5, P.hip, [(0.0, "PlayAudio", voice + "_Death"), (0.9, "PlayAudio", "Monster/Ground_Slam")]),
    ]


def roar(s, voice):
    """The chest fills, the head goes back, and the bellow blasts out ahead three times."""
    w = brawl.arms
    wide = w(
        ((-0.9, 0.3, 0.2), (-0.6, 0.7, 0.3), (-0.5, 0.8, 0.3)),
        (0, 0.3, 1),
        ((0.9, 0.3, 0.2), (0.6, 0.7, 0.3), (0.5, 0.8, 0.3)),
    )
    ready = brawl.pose(s, brawl.crouched(s, s.crouch), brawl.torso(lean=s.lean))
    fill = brawl.pose(s, brawl.crouched(s, 0.02), brawl.torso(lean=-18, head=-20), arm=wide)
    blast = brawl.pose(s, brawl.crouched(s, 0.1), brawl.torso(lean=25, head=10), arm=wide)
    blast2 = brawl.pose(s, brawl.crouched(s, 0.12), brawl.torso(lean=30, head=14), arm=wide)
    keys = [(0, ready, "smooth"), (0.8, fill, "smooth"), (1.0, blast, "out")]
    for t in (1.4, 1.8, 2.2, 2.6, 3.0):
        keys.append((t, blast2 if int(t * 10) % 4 == 2 else blast, "smooth"))
    keys += [(3.5, blast, "smooth"), (TIMERS["Roar"], ready, "smooth")]
    events = [(0.95, "PlayAudio", voice + "_Roar")] + on_off("OnSkillParticle_Roar", 1.0, 3.4)
    events += [(t, "OnSkillHit_Roar") for t in (1.05, 2.0, 3.0)]
    return brawl.with_props(brawl.beats("Skill_Roar", TIMERS["Roar"], keys, events=events, skel=s.skel))


def whirlwind(s, voice):
    """Crouch with the spear swept back, spin across the ground two turns a second, then stagger
    about dizzy for the three seconds the controller leaves him open."""
    w = brawl.arms
    out_arm = w(
        ((-0.95, 0.0, 0.2), (-0.95, 0.0, 0.3), (-0.95, 0.0, 0.3)),
        (-0.3, 0, 1),
        ((0.9, -0.1, 0.2), (0.8, -0.3, 0.4), (0.8, -0.3, 0.4)),
    )
    ready = brawl.pose(s, brawl.crouched(s, s.crouch), brawl.torso(lean=s.lean))
    coil = brawl.pose(s, brawl.crouched(s, 0.14), brawl.torso(lean=20, twist=60), arm=out_arm)
    keys = [(0, ready, "smooth"), (0.6, coil, "smooth")]
    start, stop = 0.8, 2.5
    t, angle = start, 0.0
    while t <= stop + 1e-6:
        p = brawl.pose(s, brawl.crouched(s, 0.1), brawl.torso(lean=10, twist=-20), arm=out_arm)
        p["Bip01"] = (0, angle % 360, 0)
        keys.append((round(t, 3), p, "linear"))
        t += 0.1
        angle -= 72  # two turns a second
    for i, t in enumerate(np.arange(stop + 0.3, TIMERS["Wind"] - 0.3, 0.5)):
        side = 10 if i % 2 else -10
        keys.append(
            (round(t, 2), brawl.pose(s, brawl.crouched(s, 0.08), brawl.torso(lean=15, side=side, head=10)), "smooth")
        )
    keys.append((TIMERS["Wind"], ready, "smooth"))
    events = [
        (0.1, "PlayAudio", voice + "_Roar"),
        (start - 0.1, "OnSkillParticle_Wind", 1),
        (start + 0.2, "OnSkillParticle_Wind", 2),
    ]
    events += [(stop, "OnSkillParticle_Wind", 0)] + on_off("OnSkillMove_Wind", start, stop)
    events += [(round(x, 2), "OnSkillHit_Wind") for x in np.arange(start + 0.3, stop, 0.7)]
    events += [(round(x, 2), "PlayAudio", "fx_sword_swing") for x in np.arange(start + 0.2, stop, 0.7)]
    return brawl.with_props(brawl.beats("Skill_Wind", TIMERS["Wind"], keys, events=events, skel=s.skel))


def bake(out):
    skel = biped(P)
    s = brawl.Style(walk=1.0, run=0.46, stride=30, bob=0.03, crouch=0.06, lean=8, hunch=5, skel=skel)
    out.material(FOLDER + "MAT_GoblinBoss.json", shader="Lit")
    for name, c in CHIEFS.items():
        look = c["look"]
        off = (
            goblin.in_hand(torch(), skel, "L", 0.03)
            if c["torch"]
            else goblin.in_hand(skull_shield().turn(y=90), skel, "L", 0.02)
        )
        gear = [goblin.in_hand(spear(), skel, "R", 0.0), off, armour(look, c["paint"])]
        mesh = goblin.body(skel, look, gear=gear, ear_span=0.5, hat=helm(look), p=P)
        model = Model(name.replace("_pfb", "_Model"), skel)
        takes = boss_takes(mesh, P.top * 1.2, seed=3)
        model.add(name.replace("_pfb", ""), **takes, material=FOLDER + "MAT_GoblinBoss")
        model.clips = clips(s)
        out.glb(FOLDER + name.replace("_pfb", "_Model") + ".glb", model)
        out.json(FOLDER + name + ".json", monster_template(name, FOLDER, "Orvek_EnemyCom_Huge_GoblinBoss"))
        out.note(f"{name}: {model.triangles()} triangles")
