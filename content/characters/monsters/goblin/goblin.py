"""The goblin: a stooped, moss-green little raider, knee-high to the hero's shoulder, with bat-wing
ears, a hooked nose, a rust-red jerkin, a notched cleaver and a round plank shield it hides behind.

Its leap crouches, springs and lands with the hit; its shield goes up and stays up while it lasts.
"""

from kit import brawl
from kit.creature import (
    bake_elemental,
    head,
    humanoid,
    in_hand,
    Look,
    monster_template,
    on_off,
    retimed,
    scaled_proportions,
    takes,
)
from kit.gltf import Model
from kit.mesh import box, extrude, hull, lathe, merge
from kit.palette import shift

FOLDER = "FBX/Character/Goblin/"
MODEL = FOLDER + "Goblin_pfb"
SKIN = "#7fae3a"
JERKIN = "#b04a26"
CLOTH = "#5a3b22"
WOOD = "#8a5a2e"
IRON = "#8c959e"
LOOK = Look(skin=SKIN, shirt=JERKIN, trousers=CLOTH, boots="#3a2a1c", brow="#2c3a10", head_scale=1.35, girth=1.05)
P = scaled_proportions(0.66)
ATTACK_RECOVERY = 0.6  # seconds before the goblin may swing again
LEAP = 1.5  # the leap's running time
SHIELD = 2.0  # how long the shield stays up


def ears_nose(look=LOOK, ear_span=0.42, p=P):
    k = look.head_scale
    y = p.head + (p.top - p.head) * k * 0.55
    ear = hull(
        [(0.17 * k, y + 0.03, 0), (0.17 * k, y - 0.05, 0.0), (0.2 * k, y, -0.05), (ear_span * k, y + 0.1, -0.08)]
    )
    ear = ear.paint(shift(look.skin, val=0.9), 0.05, 3)
    inner = hull(
        [(0.2 * k, y + 0.01, 0.012), (0.36 * k, y + 0.08, -0.05), (0.22 * k, y - 0.02, 0.0), (0.21 * k, y, 0.0)]
    )
    inner = inner.paint("#d07a6a").move(0, 0, 0.01)
    nose = hull(
        [(-0.035, y - 0.02, 0.2 * k), (0.035, y - 0.02, 0.2 * k), (0, y + 0.04, 0.2 * k), (0, y - 0.07, 0.3 * k)]
    )
    mouth = box((0.12 * k, 0.02, 0.02), 0, "#2a1208").move(0, y - 0.12 * k, 0.19 * k)
    tooth = hull(
        [
            (0.03, y - 0.12 * k, 0.2 * k),
            (0.05, y - 0.12 * k, 0.2 * k),
            (0.04, y - 0.08 * k, 0.2 * k),
            (0.04, y - 0.11 * k, 0.22 * k),
        ]
    ).paint("#f4ecd0")
    tuft = hull([(-0.05, p.top + 0.08, 0), (0.05, p.top + 0.08, 0), (0, p.top + 0.22, -0.12), (0, p.top + 0.06, -0.08)])
    parts = [
        ear,
        inner,
        ear.mirrored(0),
        inner.mirrored(0),
        nose.paint(shift(look.skin, val=0.8)),
        mouth,
        tooth,
        tuft.paint("#2b2014"),
    ]
    return merge(*parts).bind("Bip01 Head")


def cleaver():
    grip = lathe([(0.02, -0.06), (0.022, 0.0), (0.02, 0.1)], sides=5).paint(WOOD)
    blade = extrude([(-0.03, 0.08), (0.09, 0.1), (0.11, 0.42), (0.05, 0.5), (-0.03, 0.44)], 0.025, IRON, bevel=0.006)
    notch = box((0.03, 0.03, 0.03), 0, shift(IRON, val=0.6)).move(0.1, 0.3, 0)
    return merge(grip, blade.paint(IRON, 0.06, 5), notch)


def shield():
    plank = lathe([(0.0, -0.02), (0.2, -0.02), (0.21, 0.0), (0.2, 0.02), (0.0, 0.02)], sides=8).paint(WOOD, 0.08, 6)
    boss = lathe([(0.06, 0.02), (0.05, 0.045), (0.0, 0.06)], sides=6).paint(IRON)
    rim = box((0.42, 0.03, 0.03), 0, shift(IRON, val=0.7)).move(0, 0.03, 0)
    return merge(plank, boss, rim).turn(x=90).move(0, 0.0, 0.06)


def body(skel, look=LOOK, gear=None, ear_span=0.42, hat=None, p=P):
    """The goblin kin's body: skirt and belt, the big-eared head, a hat if any, and what it carries."""
    k = p.hip / P.hip * look.girth  # belt and skirt grow with the body
    belt = box((0.36 * k, 0.06, 0.28 * k), 0.02, "#3a2412").move(0, p.hip + 0.02, 0.01)
    skirt = hull([(x * k, y, z * k) for x in (-0.2, 0.2) for y in (p.hip + 0.02, p.hip - 0.14) for z in (-0.15, 0.17)])
    skirt = skirt.paint(shift(look.shirt, val=0.75), 0.06, 9)
    if gear is None:
        gear = [in_hand(cleaver().scaled(1.35), skel, "R"), in_hand(shield().turn(y=90), skel, "L", 0.02)]
    return merge(
        humanoid(p, look, seed=1),
        merge(belt, skirt).bind("Bip01 Pelvis", "Bip01 Spine"),
        head(p, look, seed=2, width=1.1),
        ears_nose(look, ear_span, p),
        hat,
        *gear,
    )


STYLE = brawl.Style(walk=0.9, run=0.42, stride=30, bob=0.025, crouch=0.05, lean=8, hunch=4)


def clips(s):
    w = brawl.arms
    left = s.left
    attack = retimed(
        brawl.strike(
            s,
            "Attack01",
            0.72,
            windup=0.3,
            hit=0.42,
            arm_windup=w(((-0.35, 0.8, -0.3), (-0.1, 0.4, -0.9), (-0.1, 0.3, -0.95)), (0, 0.8, -0.5), left),
            arm_strike=w(((-0.2, -0.1, 1), (-0.05, -0.55, 0.85), (0, -0.6, 0.8)), (0, -0.4, 1), left),
            arm_follow=w(((-0.05, -0.8, 0.6), (0.3, -0.9, 0.3), (0.35, -0.9, 0.2)), (0.2, -1, 0.2), left),
            events=[
                (0.05, "PlayAudio", "Monster/Goblin_Attack"),
                (0.36, "PlayAudio", "fx_sword_swing"),
                (0.42, "OnHit_Attack"),
            ],
        ),
        ATTACK_RECOVERY,
    )
    return brawl.locomotion(s, walk_sound=None, run_sound="mat_footstep_dirt_reg") + [
        attack,
        leap(s),
        guard(s),
        brawl.death(s, height=P.hip, events=[(0.0, "PlayAudio", "Monster/Goblin_Death")]),
    ]


def leap(s):
    """Crouch, spring (the controller carries it forward from OnSkillLerp), chop on landing."""
    w = brawl.arms
    ready = brawl.pose(s, brawl.crouched(s, s.crouch), brawl.torso(lean=s.lean))
    coil = brawl.pose(
        s,
        brawl.crouched(s, 0.16),
        brawl.torso(lean=30, head=-15),
        arm=w(((-0.4, -0.5, -0.7), (-0.2, -0.2, -0.95), (-0.2, -0.1, -0.97)), (0, 0.6, -0.6), s.left),
    )
    air = brawl.pose(
        s,
        brawl.legs(30, -10, 70, 40),
        brawl.torso(lean=-10, head=10),
        {"root": (0, 0.35, 0)},
        arm=w(((-0.3, 0.9, -0.2), (-0.1, 0.5, -0.85), (-0.1, 0.4, -0.9)), (0, 0.9, -0.4), s.left),
    )
    land = brawl.pose(
        s,
        brawl.crouched(s, 0.14),
        brawl.torso(lean=35, head=-20),
        arm=w(((-0.2, -0.3, 1), (0, -0.8, 0.6), (0, -0.9, 0.4)), (0, -0.7, 0.7), s.left),
    )
    keys = [
        (0, ready, "smooth"),
        (0.35, coil, "smooth"),
        (0.55, air, "out"),
        (0.78, land, "in"),
        (1.1, land, "smooth"),
        (LEAP, ready, "smooth"),
    ]
    events = [
        (0.1, "PlayAudio", "Monster/Goblin_Attack"),
        (0.4, "OnSkillLerp"),
        (0.78, "OnSkillParticle_BuckJump"),
        (0.78, "PlayAudio", "fx_sword_swing"),
        (0.78, "OnSkillHit_BuckJump"),
    ]
    return brawl.with_props(brawl.beats("Skill_BuckJump", LEAP, keys, events=events, skel=s.skel))


def guard(s):
    """The shield snaps up before the face and the goblin braces behind it until told to stop."""
    w = brawl.arms
    ready = brawl.pose(s, brawl.crouched(s, s.crouch), brawl.torso(lean=s.lean))
    braced_arm = w(s.right, s.right_front, ((0.25, -0.2, 0.95), (-0.3, 0.5, 0.8), (-0.3, 0.6, 0.7)), (-1, 0.2, 0.2))
    braced = brawl.pose(s, brawl.crouched(s, 0.12), brawl.torso(lean=22, twist=-15, head=-5), arm=braced_arm)
    breathe = dict(braced, root=(0, -0.13, 0))
    keys = [(0, ready, "smooth"), (0.22, braced, "out"), (1.1, breathe, "smooth"), (SHIELD, braced, "smooth")]
    events = [(0.22, "OnSkillParticle_SteelShield"), (0.22, "PlayAudio", "Monster/Shield_Up")]
    return brawl.with_props(brawl.beats("Skill_SteelShield", SHIELD, keys, wrap="hold", events=events, skel=s.skel))


def bake(out):
    from kit.biped import biped

    skel = biped(P)
    s = brawl.Style(**{**STYLE.__dict__, "skel": skel})
    model = Model("Goblin_Model", skel)
    model.add("Goblin", **takes(lambda: body(skel), height=1.2), material="FBX/Character/Goblin/MAT_Goblin")
    model.clips = clips(s)
    out.glb(FOLDER + "Goblin_Model.glb", model)
    out.json(MODEL + ".json", monster_template("Goblin_pfb", FOLDER, "Orvek_EnemyCom_Small_Goblin"))
    bake_elemental(out, model, FOLDER, "Goblin", "Orvek_EnemyCom_Small_Goblin", ("Fire", "Frost"))
    out.material("FBX/Character/Goblin/MAT_Goblin.json", shader="Lit")
    out.note(f"goblin: {model.triangles()} triangles")
