"""The skeleton boss: a crowned bone king a head taller than the hero, in a tattered crimson robe,
cold blue fire in his eye sockets, leaning on a long staff topped with a blue crystal.

He is slow and deliberate: the staff comes down after a long lift, the spin sweeps round after
the staff is raised, the roar draws a breath first, and the Hold gathers power for seconds with
his arms raised before it bursts, so the hero always has time to get clear.
"""

import numpy as np

from kit import brawl
from kit.biped import biped
from kit.creature import Look, boss_takes, head, humanoid, monster_template, retimed, scaled_proportions
from kit.gltf import Model
from kit.mesh import box, hull, lathe, merge

from characters.monsters.goblin import goblin

USES = ["characters/monsters/goblin"]
FOLDER = "FBX/Character/SkeletonBoss/"
MODEL = FOLDER + "SkeletonBoss_pfb"
P = scaled_proportions(1.5)
BONE = "#ece4cc"
ROBE = "#8a1a2a"
FLAME = "#5ad0ff"
LOOK = Look(
    skin=BONE,
    shirt=ROBE,
    trousers="#3a1a24",
    boots=BONE,
    eye="#5ad0ff",
    eye_white="#101828",
    brow="#2a2420",
    head_scale=1.05,
    girth=0.7,
    belly=0.8,
    hands=1.1,
)
ATTACK_RECOVERY = 3.0
TIMERS = {
    "RoundAttack": 2.6,
    "Hold": 6.0,
    "HoldAttack": 1.3,
    "Roar": 2.9,
    "RoarAttack": 2.0,
}  # the Hold charges, then bursts


def ribs_and_crown():
    ribs = [box((0.32 - 0.04 * i, 0.025, 0.03), 0, BONE).move(0, P.chest - 0.06 * i, 0.14) for i in range(4)]
    spine = box((0.04, 0.35, 0.03), 0, shift_bone()).move(0, P.chest - 0.1, 0.15)
    k = LOOK.head_scale
    top = P.head + (P.top - P.head) * k
    crown = lathe([(0.19, top - 0.1), (0.2, top - 0.03)], sides=8, cap_ends=False).paint("#d0a030")
    points = [
        hull(
            [(0.19 * np.sin(a) + d, top - 0.04, 0.19 * np.cos(a)) for d in (-0.04, 0.04)]
            + [(0.2 * np.sin(a), top - 0.02, 0.2 * np.cos(a) + 0.02), (0.21 * np.sin(a), top + 0.14, 0.21 * np.cos(a))]
        ).paint("#d0a030")
        for a in np.linspace(0, 2 * np.pi, 6, endpoint=False)
    ]
    jaw = box((0.2, 0.05, 0.06), 0.01, BONE).move(0, P.head + 0.08, 0.16)
    teeth = merge(
        *[box((0.025, 0.03, 0.02), 0, "#fffaf0").move(x, P.head + 0.11, 0.19) for x in np.linspace(-0.07, 0.07, 5)]
    )
    return merge(merge(*ribs, spine).bind("Bip01 Spine1"), merge(crown, *points, jaw, teeth).bind("Bip01 Head"))


def shift_bone():
    from kit.palette import shift

    return shift(BONE, val=0.8)


def staff():
    rod = lathe([(0.03, -0.9), (0.035, 0.0), (0.03, 0.9)], sides=5).paint("#3a2a40", 0.06, 51)
    claw = merge(
        *[
            hull(
                [
                    (0.03 * np.sin(a), 0.88, 0.03 * np.cos(a)),
                    (0.05 * np.sin(a), 0.9, 0.05 * np.cos(a)),
                    (0.04 * np.sin(a + 0.3), 0.9, 0.04 * np.cos(a + 0.3)),
                    (0.1 * np.sin(a), 1.1, 0.1 * np.cos(a)),
                ]
            ).paint(BONE)
            for a in (0, 2.1, 4.2)
        ]
    )
    gem = hull(
        [(0, 0.95, 0), (0.07, 1.05, 0), (-0.07, 1.05, 0), (0, 1.05, 0.07), (0, 1.05, -0.07), (0, 1.18, 0)]
    ).paint(FLAME)
    return merge(rod, claw, gem)


def clips(s, voice="Monster/Skeleton"):
    w = brawl.arms
    up = w(
        ((-0.3, 0.9, -0.2), (-0.1, 0.6, -0.8), (-0.1, 0.5, -0.85)),
        (0, 0.8, -0.5),
        ((0.3, 0.9, -0.1), (0.1, 0.7, -0.6), (0.1, 0.6, -0.7)),
    )
    down = w(
        ((-0.15, -0.1, 1), (-0.05, -0.5, 0.85), (0, -0.6, 0.8)),
        (0, -0.5, 0.9),
        ((0.3, -0.4, 0.85), (0.1, -0.6, 0.8), (0.1, -0.6, 0.8)),
    )
    after = w(((-0.1, -0.7, 0.7), (0.1, -0.9, 0.4), (0.1, -0.9, 0.3)), (0, -1, 0.2), s.left)
    attack = brawl.strike(
        s,
        "Attack01",
        3.1,
        1.0,
        1.25,
        up,
        down,
        after,
        lunge=0.2,
        twist=20,
        events=[(0.1, "PlayAudio", voice + "_Roar"), (1.15, "PlayAudio", "fx_sword_swing"), (1.25, "OnHit_Attack")],
    )
    round_ = spin(s, voice)
    roar_blow = brawl.strike(
        s,
        "Skill_RoarAttack",
        TIMERS["RoarAttack"],
        0.6,
        0.75,
        up,
        down,
        after,
        lunge=0.4,
        twist=25,
        events=[(0.05, "PlayAudio", voice + "_Roar"), (0.6, "OnSkillParticle_Roar", 2), (0.75, "OnBuffAttackHit_Roar")],
    )
    return brawl.locomotion(s, run_sound="mat_footstep_dirt_reg") + [
        attack,
        round_,
        *hold(s, voice),
        roar(s, voice),
        roar_blow,
        brawl.death(s, 1.6, P.hip, [(0.0, "PlayAudio", voice + "_Death")]),
    ]


def spin(s, voice):
    """The staff goes up and whirls round him twice at arm's length."""
    w = brawl.arms
    ready = brawl.pose(s, brawl.crouched(s, s.crouch), brawl.torso(lean=s.lean))
    lift = brawl.pose(
        s,
        brawl.crouched(s, s.crouch),
        brawl.torso(lean=-5, twist=40),
        arm=w(((-0.6, 0.7, -0.2), (-0.5, 0.8, 0.1), (-0.5, 0.8, 0.1)), (-0.5, 0.5, -0.7), s.left),
    )
    keys = [(0, ready, "smooth"), (0.6, lift, "smooth")]
    t, angle = 0.8, 0.0
    while t <= 2.0 + 1e-6:
        a = np.radians(angle)
        d = (np.sin(a) * -0.95, 0.0, np.cos(a) * 0.95)
        p = brawl.pose(
            s,
            brawl.crouched(s, 0.1),
            brawl.torso(lean=12),
            arm=w((d, d, d), (np.sin(a + 1.57) * -1, 0, np.cos(a + 1.57)), s.left),
        )
        keys.append((round(t, 3), p, "linear"))
        t += 0.1
        angle += 60
    keys.append((TIMERS["RoundAttack"], ready, "smooth"))
    events = [
        (0.1, "PlayAudio", voice + "_Roar"),
        (0.5, "OnSkillParticle_RoundAttack", 1),
        (0.8, "OnSkillParticle_RoundAttack", 2),
    ]
    events += [
        (1.0, "OnSkillHit_RoundAttack"),
        (1.6, "OnSkillHit_RoundAttack"),
        (0.95, "PlayAudio", "fx_sword_swing"),
        (1.55, "PlayAudio", "fx_sword_swing"),
    ]
    return brawl.with_props(brawl.beats("Skill_RoundAttack", TIMERS["RoundAttack"], keys, events=events, skel=s.skel))


def hold(s, voice):
    """Arms raised, trembling with gathered power for seconds; then both fists drive down."""
    w = brawl.arms
    raised = w(
        ((-0.4, 0.9, 0.1), (-0.2, 0.9, 0.3), (-0.2, 0.9, 0.3)),
        (0, 0.3, 1),
        ((0.4, 0.9, 0.1), (0.2, 0.9, 0.3), (0.2, 0.9, 0.3)),
    )
    slam = w(
        ((-0.3, -0.3, 0.9), (-0.1, -0.7, 0.7), (-0.1, -0.8, 0.6)),
        (0, -0.8, 0.6),
        ((0.3, -0.3, 0.9), (0.1, -0.7, 0.7), (0.1, -0.8, 0.6)),
    )
    ready = brawl.pose(s, brawl.crouched(s, s.crouch), brawl.torso(lean=s.lean))
    keys = [(0, ready, "smooth")]
    for i, t in enumerate(np.arange(0.8, 5.9, 0.25)):
        keys.append(
            (
                round(t, 2),
                brawl.pose(
                    s,
                    brawl.crouched(s, 0.02 + 0.01 * (i % 2)),
                    brawl.torso(lean=-12 - 2 * (i % 2), head=-15),
                    arm=raised,
                ),
                "smooth",
            )
        )
    keys.append((TIMERS["Hold"], keys[-1][1], "smooth"))
    events = [(0.2, "PlayAudio", voice + "_Roar"), (0.8, "OnSkillParticle_Hold", 1)]
    charge = brawl.with_props(brawl.beats("Skill_Hold", TIMERS["Hold"], keys, wrap="hold", events=events, skel=s.skel))
    # The burst that ends it: the raised fists drive down into the ground.
    burst = brawl.pose(s, brawl.crouched(s, 0.2), brawl.torso(lean=30), {"root": (0, -0.2, 0.1)}, arm=slam)
    keys = [
        (0, keys[-1][1], "smooth"),
        (0.5, burst, "in"),
        (0.8, burst, "smooth"),
        (TIMERS["HoldAttack"], ready, "smooth"),
    ]
    events = [(0.5, "OnSkillHit_Hold"), (0.5, "OnSkillParticle_Hold", 2), (0.5, "PlayAudio", "Monster/Ground_Slam")]
    return charge, brawl.with_props(
        brawl.beats("Skill_HoldAttack", TIMERS["HoldAttack"], keys, events=events, skel=s.skel)
    )


def roar(s, voice):
    w = brawl.arms
    wide = w(
        ((-0.9, 0.2, 0.2), (-0.7, 0.6, 0.3), (-0.6, 0.7, 0.3)),
        (0, 0.8, 0.5),
        ((0.9, 0.2, 0.2), (0.7, 0.6, 0.3), (0.6, 0.7, 0.3)),
    )
    ready = brawl.pose(s, brawl.crouched(s, s.crouch), brawl.torso(lean=s.lean))
    breath = brawl.pose(s, brawl.crouched(s, 0.02), brawl.torso(lean=-15, head=-25), arm=wide)
    shout = brawl.pose(s, brawl.crouched(s, 0.1), brawl.torso(lean=20, head=10), arm=wide)
    keys = [
        (0, ready, "smooth"),
        (0.7, breath, "smooth"),
        (0.9, shout, "out"),
        (2.2, shout, "smooth"),
        (TIMERS["Roar"], ready, "smooth"),
    ]
    events = [(0.85, "PlayAudio", voice + "_Roar"), (0.9, "OnSkillParticle_Roar", 1), (0.95, "OnSkillHit_Roar")]
    return brawl.with_props(brawl.beats("Skill_Roar", TIMERS["Roar"], keys, events=events, skel=s.skel))


def bake(out):
    skel = biped(P)
    s = brawl.Style(walk=1.2, run=0.6, stride=26, bob=0.03, crouch=0.05, lean=6, hunch=8, skel=skel)
    mesh = merge(
        humanoid(P, LOOK, seed=6),
        head(P, LOOK, seed=7, width=0.95, jaw=0.7),
        ribs_and_crown(),
        goblin.in_hand(staff().turn(z=90), skel, "R", 0.0),
    )
    model = Model("SkeletonBoss_Model", skel)
    takes = boss_takes(mesh, P.top * 1.1, seed=4)
    model.add("SkeletonBoss", **takes, material=FOLDER + "MAT_SkeletonBoss")
    model.clips = [retimed(c, ATTACK_RECOVERY) if c.name == "Attack01" else c for c in clips(s)]
    out.glb(FOLDER + "SkeletonBoss_Model.glb", model)
    out.json(MODEL + ".json", monster_template("SkeletonBoss_pfb", FOLDER, "Orvek_EnemyCom_Huge_SkeletonBoss"))
    out.material(FOLDER + "MAT_SkeletonBoss.json", shader="Lit")
    out.note(f"skeleton boss: {model.triangles()} triangles")
