"""The maggot: a fat, ringed grub as long as the hero is tall, lilac-pink with mustard spots and a
row of dark spines, a horny brown head with pincer jaws and four beady eyes.

It crawls in a wave from tail to head, rears up to bite and lunges, and rears higher still to
spit a ball of venom."""

import numpy as np

from kit.creature import bake_elemental, beats, cycle, monster_template, retimed, takes, worm, worm_bones
from kit.gltf import Model
from kit.mesh import box, hull, loft, merge

FOLDER = "FBX/Character/Maggot/"
MODEL = FOLDER + "Maggot_pfb"
VENOM = FOLDER + "Venom_pfb"
FLESH = "#d890c8"
BAND = "#a85c9c"
SPOT = "#e8c040"
SPINE = "#3a2030"
HEAD = "#7a4a2a"
SEGMENTS, LENGTH, HEIGHT = 5, 1.3, 0.28
SPRAY = 1.2  # the spit's running time
BONES = worm_bones(SEGMENTS)


def body():
    z = np.linspace(-LENGTH / 2 - 0.05, LENGTH / 2, 11)
    radius = [0.1, 0.2, 0.24, 0.27, 0.28, 0.28, 0.27, 0.25, 0.23, 0.2, 0.17]
    rings = [((0, HEIGHT + 0.02 * np.sin(i), zz), r, r * 0.95) for i, (zz, r) in enumerate(zip(z, radius))]
    trunk = loft(rings, sides=8).paint(FLESH, 0.05, 1)
    cols = trunk.colors.copy()
    c = trunk.tris.mean(axis=1)
    banded = (np.floor((c[:, 2] + 1) * 7.5) % 2) == 0
    cols[banded] = cols[banded] * 0.75
    trunk.colors = cols
    spots, spines = [], []
    for i, zz in enumerate(z[2:-2]):
        r = radius[i + 2]
        for x in (-1, 1):
            spots.append(box((0.08, 0.05, 0.08), 0, SPOT).move(x * r * 0.75, HEIGHT + r * 0.55, zz))
        spines.append(
            hull(
                [
                    (-0.03, HEIGHT + r - 0.02, zz - 0.04),
                    (0.03, HEIGHT + r - 0.02, zz - 0.04),
                    (0, HEIGHT + r - 0.02, zz + 0.04),
                    (0, HEIGHT + r + 0.14, zz - 0.06),
                ]
            ).paint(SPINE)
        )
    return merge(trunk, *spots, *spines).bind(*BONES)


def head():
    z0 = LENGTH / 2
    cap = hull(
        [(x, y, z) for x in (-0.17, 0.17) for y in (HEIGHT - 0.14, HEIGHT + 0.16) for z in (z0 - 0.05, z0 + 0.1)]
        + [(0, HEIGHT + 0.02, z0 + 0.2)]
    ).paint(HEAD, 0.06, 2)
    eyes = merge(
        *[
            box((0.045, 0.045, 0.03), 0.01, "#101010").move(x, y, z0 + 0.12)
            for x in (-0.1, 0.1)
            for y in (HEIGHT + 0.08, HEIGHT + 0.0)
        ]
    )
    glints = merge(
        *[box((0.015, 0.015, 0.01), 0, "#ffffff").move(x + 0.01, HEIGHT + 0.09, z0 + 0.14) for x in (-0.1, 0.1)]
    )
    jaws = merge(
        *[
            hull(
                [
                    (x * 0.06, HEIGHT - 0.08, z0 + 0.12),
                    (x * 0.12, HEIGHT - 0.08, z0 + 0.1),
                    (x * 0.09, HEIGHT - 0.04, z0 + 0.12),
                    (x * 0.02, HEIGHT - 0.1, z0 + 0.3),
                ]
            ).paint("#2a1810")
            for x in (-1, 1)
        ]
    )
    return merge(cap, eyes, glints, jaws).bind("Bip01 Head")


def wave(u, amp=14.0, lift=0.0, rear=0.0, yaw=0.0):
    """A crawl wave running from the tail to the head; `rear` lifts the front off the ground."""
    p = {}
    for i, b in enumerate(BONES[1:]):
        phase = 2 * np.pi * (u - i * 0.18)
        front = max(0, i - 1) / (SEGMENTS - 2)
        p[b] = (amp * np.sin(phase) - rear * front + (rear * 0.5 if b == "Bip01 Head" else 0), yaw * (i / SEGMENTS), 0)
    p["root"] = (0, lift, 0)
    return p


def rear_pose(height, jaw=0.0, yaw=0.0):
    return {
        "Bip01 Spine": (0, yaw * 0.3, 0),
        "Bip01 Spine1": (-height * 0.25, yaw * 0.3, 0),
        "Bip01 Spine2": (-height * 0.5, yaw * 0.4, 0),
        "Bip01 Spine3": (-height * 0.3, 0, 0),
        "Bip01 Head": (height * 0.7 + jaw, 0, 0),
    }


def clips():
    out = [
        cycle("Idle01", 2.0, lambda u: wave(u, amp=3)),
        cycle(
            "Idle02",
            2.4,
            lambda u: dict(wave(u, amp=3), **rear_pose(20 * np.sin(np.pi * u) ** 2, yaw=25 * np.sin(2 * np.pi * u))),
        ),
        cycle("Walk01", 1.0, lambda u: wave(u, 12)),
        cycle("Run01", 0.5, lambda u: wave(u, 18)),
        cycle("CombatStandby01", 1.0, lambda u: rear_pose(22 + 5 * np.sin(2 * np.pi * u))),
        cycle("Walk_Left01", 1.0, lambda u: wave(u, 8, yaw=20)),
        cycle("Walk_Right01", 1.0, lambda u: wave(u, 8, yaw=-20)),
    ]
    guard = rear_pose(22)
    up = rear_pose(45)
    bite = dict(rear_pose(-10, jaw=20), root=(0, 0, 0.15))
    out.append(
        beats(
            "Attack01",
            0.7,
            [
                (0, guard, "smooth"),
                (0.25, up, "smooth"),
                (0.38, bite, "in"),
                (0.5, bite, "out"),
                (0.7, guard, "smooth"),
            ],
            events=[(0.05, "PlayAudio", "Monster/Maggot_Hiss"), (0.26, "OnAttackLerp"), (0.38, "OnHit_Attack")],
        )
    )
    out.append(
        beats("Damage01", 0.4, [(0, guard, "smooth"), (0.08, rear_pose(55, jaw=-20), "out"), (0.4, guard, "smooth")])
    )
    out.append(cycle("Faint01", 1.6, lambda u: dict(wave(u, 4), **rear_pose(8, yaw=30 * np.sin(2 * np.pi * u)))))
    flop = {b: (0, 0, 0) for b in BONES[1:]}
    over = dict(flop, Bip01=(0, 0, 100), root=(0, 0.03, 0))  # rolled onto its side
    curl = dict(over, **{b: (12, 0, 0) for b in BONES[2:]})  # curled up
    out.append(
        beats(
            "Death01",
            1.3,
            [
                (0, guard, "smooth"),
                (0.3, rear_pose(60), "out"),
                (0.7, dict(flop, Bip01=(0, 0, 80)), "in"),
                (0.85, over, "out"),
                (1.3, curl, "smooth"),
            ],
            wrap="hold",
            events=[(0.0, "PlayAudio", "Monster/Maggot_Death")],
        )
    )
    spit = dict(rear_pose(15, jaw=25), root=(0, 0, 0.05))
    out.append(
        beats(
            "Skill_Spray",
            SPRAY,
            [
                (0, guard, "smooth"),
                (0.45, rear_pose(70, jaw=-15), "smooth"),
                (0.6, spit, "in"),
                (0.75, spit, "out"),
                (SPRAY, guard, "smooth"),
            ],
            events=[
                (0.1, "PlayAudio", "Monster/Maggot_Hiss"),
                (0.6, "OnSkillParticle_Spray"),
                (0.6, "OnSkillHit_Spray"),
                (0.6, "PlayAudio", "Monster/Maggot_Spit"),
            ],
        )
    )
    return out


def venom():
    """A glob of venom: a lumpy green ball with a brighter core."""
    from kit.mesh import blob

    return merge(
        blob(0.14, detail=1, lumpiness=0.15, seed=3).paint("#8ad040", 0.1, 4),
        blob(0.08, detail=0, seed=4).paint("#e8ff90").move(0.03, 0.05, 0.04),
    )


def bake(out):
    from kit.scene import component, obj, template

    model = Model("Maggot_Model", worm(SEGMENTS, LENGTH, HEIGHT))
    model.add("Maggot", **takes(lambda: merge(body(), head()), height=0.6), material=FOLDER + "MAT_Maggot", blend=0.12)
    model.clips = [retimed(c, 0.6) if c.name == "Attack01" else c for c in clips()]  # the base recovery
    out.glb(FOLDER + "Maggot_Model.glb", model)
    out.json(MODEL + ".json", monster_template("Maggot_pfb", FOLDER, "Orvek_EnemyCom_Small_Maggot"))
    bake_elemental(out, model, FOLDER, "Maggot", "Orvek_EnemyCom_Small_Maggot", ("Venom", "Storm"))
    out.material(FOLDER + "MAT_Maggot.json", shader="Lit")
    out.note(f"maggot: {model.triangles()} triangles")
    out.glb(FOLDER + "Venom_Model.glb", Model("Venom_Model").add("Venom", venom(), False, FOLDER + "MAT_Maggot"))
    trail = component(
        "ParticleEmitter",
        materials=["Materials/Effects/Monster_Glow_M"],
        emit=True,
        oneShot=False,
        minEmission=20,
        maxEmission=24,
        minLifetime=0.2,
        maxLifetime=0.4,
        minSize=0.1,
        maxSize=0.2,
        randomVelocity=[0.3, 0.3, 0.3],
        worldVelocity=[0.0, 0.0, 0.0],
        force=[0.0, -2.0, 0.0],
        sizeGrow=-0.3,
        ellipsoid=[0.05, 0.05, 0.05],
        colorOverLife=[[0.8, 1, 0.4, 0.9], [0.4, 0.8, 0.2, 0.5], [0.2, 0.4, 0.1, 0]],
        maxParticles=16,
    )
    out.json(
        VENOM + ".json",
        template(
            obj(
                "Venom_pfb",
                component("Orvek_S_Parabola_Arrow"),
                children=[obj("Venom", template=FOLDER + "Venom_Model"), obj("Trail", trail)],
            )
        ),
    )
