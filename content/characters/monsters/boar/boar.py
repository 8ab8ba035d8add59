"""The boar: a barrel-bodied chestnut hog, low and wide, with a black bristle crest standing up
along its spine, a heavy snout, two curling ivory tusks and little angry eyes.

It butts with a short lunge, and its charge paws the ground, lowers the head and gallops; the dust
comes on and goes off with the gallop, and the tusks strike again and again while it runs.
"""

import numpy as np

from kit.creature import bake_elemental, beats, blend, cycle, monster_template, on_off, quadruped, retimed, takes
from kit.gltf import Model
from kit.mesh import box, hull, loft, merge
from kit.palette import shift

FOLDER = "FBX/Character/Boar/"
MODEL = FOLDER + "Boar_pfb"
HIDE = "#8a5230"
BELLY = "#c08a5a"
BRISTLE = "#2a1a12"
TUSK = "#f4ead0"
SNOUT = "#d88a78"
HIP, LENGTH = 0.5, 0.95
CHARGE = 5.8  # the charge's running time
ATTACK_RECOVERY = 0.6


def skeleton():
    return quadruped(hip=HIP, shoulder=0.56, length=LENGTH, hip_width=0.17, neck=(0, 0.62, 0.55), head=(0, 0.55, 0.72))


def body():
    z0, z1 = -LENGTH / 2 - 0.02, LENGTH / 2 + 0.05
    barrel = loft(
        [
            ((0, 0.5, z0), 0.14, 0.12),
            ((0, 0.52, z0 + 0.12), 0.27, 0.26),
            ((0, 0.54, 0.0), 0.3, 0.3),
            ((0, 0.58, z1 - 0.15), 0.31, 0.33),
            ((0, 0.57, z1), 0.22, 0.24),
        ],
        sides=8,
    ).paint(HIDE, 0.07, 1)
    barrel = barrel.bind("Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1")
    belly = box((0.34, 0.1, 0.7), 0.05, BELLY).move(0, 0.3, 0.02).bind("Bip01 Spine")
    crest = []
    for z in np.linspace(-0.3, 0.45, 7):
        y = 0.8 + 0.1 * (z + 0.3)  # the back rises toward the shoulders
        tip = (0, y + 0.2 - 0.15 * abs(z - 0.15), z - 0.1)
        crest.append(hull([(-0.05, y, z - 0.07), (0.05, y, z - 0.07), (0, y, z + 0.07), tip]))
    crest = merge(*crest).paint(BRISTLE, 0.1, 2).bind("Bip01 Spine", "Bip01 Spine1")
    tail = loft([((0, 0.55, z0), 0.03, 0.03), ((0, 0.38, z0 - 0.12), 0.015, 0.015)], sides=4).paint(BRISTLE)
    return merge(barrel, belly, crest, tail.bind("Bip01 Tail"), head(), *legs())


def head():
    skull = loft(
        [
            ((0, 0.58, 0.5), 0.2, 0.2),
            ((0, 0.54, 0.72), 0.18, 0.16),
            ((0, 0.46, 0.9), 0.11, 0.1),
            ((0, 0.42, 1.0), 0.09, 0.08),
        ],
        sides=8,
    ).paint(HIDE, 0.06, 3)
    disc = box((0.17, 0.14, 0.04), 0.03, SNOUT).move(0, 0.42, 1.01)
    nostrils = merge(*[box((0.03, 0.04, 0.02), 0, "#4a2018").move(x, 0.42, 1.03) for x in (-0.04, 0.04)])
    tusks = []
    for x in (-1, 1):
        tusks.append(
            loft(
                [
                    ((x * 0.09, 0.38, 0.9), 0.025, 0.025),
                    ((x * 0.15, 0.44, 0.97), 0.02, 0.02),
                    ((x * 0.14, 0.55, 0.95), 0.005, 0.005),
                ],
                sides=4,
            ).paint(TUSK)
        )
    eyes = merge(
        *[
            merge(
                box((0.06, 0.04, 0.04), 0.005, "#fbe6b0").move(x * 0.12, 0.62, 0.76),
                box((0.03, 0.03, 0.03), 0, "#1a0a04").move(x * 0.13, 0.62, 0.78),
                box((0.09, 0.025, 0.04), 0, BRISTLE).turn(z=-x * 25).move(x * 0.11, 0.67, 0.76),
            )
            for x in (-1, 1)
        ]
    )
    ears = merge(
        *[
            hull([(x * 0.1, 0.72, 0.6), (x * 0.16, 0.72, 0.58), (x * 0.13, 0.72, 0.64), (x * 0.2, 0.86, 0.54)]).paint(
                shift(HIDE, val=0.8)
            )
            for x in (-1, 1)
        ]
    )
    return merge(skull, disc, nostrils, *tusks, eyes, ears).bind("Bip01 Head")


def legs():
    out = []
    for s, x in (("L", 1), ("R", -1)):
        for upper, lower, foot, z in (
            ("Thigh", "Calf", "Foot", -LENGTH / 2),
            ("UpperArm", "Forearm", "Hand", LENGTH / 2),
        ):
            leg = loft(
                [
                    ((x * 0.17, HIP - 0.02, z), 0.09, 0.1),
                    ((x * 0.17, HIP * 0.5, z + 0.02), 0.06, 0.06),
                    ((x * 0.17, 0.08, z), 0.05, 0.05),
                ],
                sides=6,
            ).paint(HIDE, 0.06, 4)
            hoof = box((0.09, 0.08, 0.11), 0.02, BRISTLE).move(x * 0.17, 0.04, z + 0.02)
            b = f"Bip01 {s} "
            out += [leg.bind(b + upper, b + lower, b + foot), hoof.bind(b + foot)]
    return out


def gait(u, swing, lift, bob=0.02, lean=0.0, head=0.0):
    """Diagonal pairs: the left hind leg with the right foreleg."""
    a = np.sin(2 * np.pi * u)
    up_a = max(0.0, np.cos(2 * np.pi * u))
    up_b = max(0.0, -np.cos(2 * np.pi * u))
    return {
        "Bip01 L Thigh": (-swing * a, 0, 0),
        "Bip01 R UpperArm": (-swing * a, 0, 0),
        "Bip01 R Thigh": (swing * a, 0, 0),
        "Bip01 L UpperArm": (swing * a, 0, 0),
        "Bip01 L Calf": (lift * up_a, 0, 0),
        "Bip01 R Forearm": (-lift * up_a, 0, 0),
        "Bip01 R Calf": (lift * up_b, 0, 0),
        "Bip01 L Forearm": (-lift * up_b, 0, 0),
        "Bip01 Spine": (lean, 0, 0),
        "Bip01 Head": (head + 3 * a, 0, 0),
        "Bip01 Tail": (20 * a, 0, 0),
        "root": (0, -bob * abs(np.cos(2 * np.pi * u)), 0),
    }


def stand(breath=0.0, head=0.0, crouch=0.0):
    return {
        "Bip01 Spine": (-2 * breath, 0, 0),
        "Bip01 Head": (head - 3 * breath, 0, 0),
        "Bip01 L Thigh": (crouch * 30, 0, 0),
        "Bip01 R Thigh": (crouch * 30, 0, 0),
        "Bip01 L Calf": (-crouch * 40, 0, 0),
        "Bip01 R Calf": (-crouch * 40, 0, 0),
        "Bip01 Tail": (10 * breath, 0, 0),
        "root": (0, -0.01 * breath - crouch * 0.08, 0),
    }


def clips():
    step = "mat_footstep_dirt_reg"
    out = [
        cycle("Idle01", 2.2, lambda u: stand(0.5 - 0.5 * np.cos(2 * np.pi * u), head=4)),
        cycle(
            "Idle02", 2.6, lambda u: dict(stand(0.5 - 0.5 * np.cos(2 * np.pi * u), head=15 * np.sin(np.pi * u) ** 2))
        ),
        cycle("Walk01", 0.8, lambda u: gait(u, 18, 30)),
        cycle(
            "Run01",
            0.4,
            lambda u: gait(u, 32, 50, bob=0.05, lean=4, head=8),
            events=[(0.0, "PlayAudio", step), (0.2, "PlayAudio", step)],
        ),
        cycle("CombatStandby01", 1.0, lambda u: stand(0.5 + 0.5 * np.sin(2 * np.pi * u), head=14, crouch=0.3)),
        cycle("Walk_Left01", 0.8, lambda u: dict(gait(u, 12, 30, lean=0, head=14), **{"Bip01 Pelvis": (0, 0, 8)})),
        cycle("Walk_Right01", 0.8, lambda u: dict(gait(u, 12, 30, lean=0, head=14), **{"Bip01 Pelvis": (0, 0, -8)})),
    ]
    guard = stand(0.5, head=14, crouch=0.3)
    back = dict(stand(0, head=-15, crouch=0.6), root=(0, -0.05, -0.08))
    butt = dict(stand(0, head=30, crouch=0.1), root=(0, 0, 0.12))
    out.append(
        beats(
            "Attack01",
            0.7,
            [
                (0, guard, "smooth"),
                (0.25, back, "smooth"),
                (0.38, butt, "in"),
                (0.48, butt, "out"),
                (0.7, guard, "smooth"),
            ],
            events=[(0.05, "PlayAudio", "Monster/Boar_Grunt"), (0.28, "OnAttackLerp"), (0.38, "OnHit_Attack")],
        )
    )
    flinch = dict(stand(0, head=-25, crouch=0.4), root=(0, -0.03, -0.06))
    out.append(beats("Damage01", 0.4, [(0, guard, "smooth"), (0.08, flinch, "out"), (0.4, guard, "smooth")]))
    out.append(
        cycle(
            "Faint01",
            1.6,
            lambda u: dict(stand(0, head=-20, crouch=0.5), **{"Bip01 Spine": (0, 0, 8 * np.sin(2 * np.pi * u))}),
        )
    )
    lying = dict(stand(0), root=(0.0, -0.28, 0), Bip01=(0, 0, 88))
    lying.update({"Bip01 L Thigh": (-20, 0, 10), "Bip01 L UpperArm": (20, 0, 10), "Bip01 Head": (-10, 0, 0)})
    bounce = dict(lying, root=(0.0, -0.22, 0), Bip01=(0, 0, 80))
    out.append(
        beats(
            "Death01",
            1.3,
            [
                (0, guard, "smooth"),
                (0.3, dict(stand(0, head=-20, crouch=0.8), Bip01=(0, 0, 15)), "out"),
                (0.7, lying, "in"),
                (0.82, bounce, "out"),
                (1.0, lying, "in"),
                (1.3, lying, "smooth"),
            ],
            wrap="hold",
            events=[(0.0, "PlayAudio", "Monster/Boar_Death")],
        )
    )
    out.append(charge())
    return out


def charge():
    """Paw the ground twice, lower the tusks, gallop with the dust up, skid to a stop."""
    paw = [
        stand(0.5, head=20, crouch=0.4),
        dict(stand(0.5, head=22, crouch=0.4), **{"Bip01 R UpperArm": (-35, 0, 0), "Bip01 R Forearm": (60, 0, 0)}),
    ]
    keys = [(0, paw[0], "smooth")]
    for i, t in enumerate((0.2, 0.4, 0.6, 0.8)):
        keys.append((t, paw[(i + 1) % 2], "smooth"))
    run_start, run_end = 1.0, 5.0
    n = int((run_end - run_start) / 0.4)
    for i in range(n * 4 + 1):
        u = i / 4
        keys.append((run_start + 0.4 * u, gait(u % 1.0, 34, 55, bob=0.05, lean=6, head=22), "linear"))
    skid = dict(stand(0, head=10, crouch=0.6), root=(0, -0.04, -0.05))
    keys += [(5.3, skid, "out"), (CHARGE, stand(0.5, head=14, crouch=0.3), "smooth")]
    hits = [(t, "OnSkillHit_Smash") for t in np.arange(run_start + 0.3, run_end, 0.6).round(2)]
    events = (
        [(0.1, "PlayAudio", "Monster/Boar_Grunt"), (0.95, "PlayAudio", "Monster/Boar_Squeal")]
        + on_off("OnSkillMove_Smash", run_start, run_end)
        + on_off("OnSkillParticle_Smash", run_start, run_end + 0.2)
        + hits
    )
    return beats("Skill_Smash", CHARGE, keys, events=events)


def bake(out):
    model = Model("Boar_Model", skeleton())
    model.add("Boar", **takes(body, height=1.0), material=FOLDER + "MAT_Boar")
    model.clips = [retimed(c, ATTACK_RECOVERY) if c.name == "Attack01" else c for c in clips()]
    out.glb(FOLDER + "Boar_Model.glb", model)
    out.json(MODEL + ".json", monster_template("Boar_pfb", FOLDER, "Orvek_EnemyCom_Small_Boar"))
    bake_elemental(out, model, FOLDER, "Boar", "Orvek_EnemyCom_Small_Boar", ("Frost", "Storm"))
    out.material(FOLDER + "MAT_Boar.json", shader="Lit")
    out.note(f"boar: {model.triangles()} triangles")
