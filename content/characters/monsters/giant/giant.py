"""The giant: half again the hero's height and three times his bulk, sun-tanned and pot-bellied,
with a rust-red beard, a shaggy fur mantle over the shoulders and an iron-banded maul.

Everything it does is slow to start and heavy to land: the swing winds up for most of a second,
the barrage marches forward slamming the maul down, the smash lunges, the stun pounds the ground.
The giant boss is this body in armour, with a great sword, as a set of parameters.
"""

from dataclasses import dataclass, field

import numpy as np

from kit import brawl
from kit.biped import biped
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
    shaded,
    takes,
)
from kit.gltf import Model
from kit.mesh import blob, box, hull, lathe, merge, refined
from kit.palette import shift

FOLDER = "FBX/Character/Giant/"
ATTACK_RECOVERY = 2.3  # seconds before the giant may swing again
TIMERS = {"MaulBarrage": 5.2, "Smash": 3.0, "StunAttack": 3.0}  # each skill's running time


@dataclass
class Kin:
    name: str = "Giant_pfb"
    folder: str = FOLDER
    scale: float = 1.45
    look: Look = field(
        default_factory=lambda: Look(
            skin="#d09060",
            shirt="#6a4a30",
            trousers="#4a3a5a",
            boots="#3a2a1a",
            brow="#7a2a10",
            head_scale=1.0,
            girth=1.7,
            belly=1.35,
            hands=1.7,
        )
    )
    beard: str = "#a83a18"
    mantle: str = "#8a6a48"
    weapon: str = "maul"  # or "sword"
    metal: str = "#8c959e"
    armour: str | None = None  # a breastplate, pauldrons and a horned helm in this colour
    glow: str | None = None  # eyes that glow in this colour
    voice: str = "Monster/Giant"
    controller: str = "Orvek_EnemyCom_Small_Giant"
    triangles: int = 0  # above 0: the body is refined to about this many triangles
    rush_dust: bool = True  # the charge switches a dust effect on and off


def maul(k: Kin):
    haft = lathe([(0.04, -0.15), (0.045, 0.0), (0.05, 0.75)], sides=6).paint("#7a4a22", 0.05, 21)
    head_ = lathe([(0.16, 0.7), (0.2, 0.78), (0.2, 1.05), (0.16, 1.12)], sides=8).paint("#8a5a2e", 0.08, 22)
    bands = merge(*[lathe([(0.21, y), (0.21, y + 0.05)], sides=8).paint(k.metal) for y in (0.76, 1.02)])
    studs = merge(
        *[
            box((0.06, 0.06, 0.06), 0, k.metal).move(0.2 * np.sin(a), 0.9, 0.2 * np.cos(a))
            for a in np.linspace(0, 6.28, 6, endpoint=False)
        ]
    )
    return merge(haft, head_, bands, studs)


def sword(k: Kin):
    grip = lathe([(0.035, -0.2), (0.04, 0.0), (0.035, 0.12)], sides=6).paint("#3a2410")
    guard = box((0.4, 0.07, 0.1), 0.02, k.metal).move(0, 0.14, 0)
    blade = hull(
        [
            (-0.1, 0.18, -0.02),
            (0.1, 0.18, -0.02),
            (-0.1, 0.18, 0.02),
            (0.1, 0.18, 0.02),
            (-0.08, 1.3, 0),
            (0.08, 1.3, 0),
            (0, 1.5, 0),
        ]
    )
    return merge(grip, guard, blade.paint("#d8dee6", 0.05, 23))


def extras(k: Kin, p):
    lk = k.look
    hs = lk.head_scale
    top = p.head + (p.top - p.head) * hs
    parts = []
    beard = hull(
        [
            (x * s, y, z)
            for s in (-1, 1)
            for x, y, z in [
                (0.2 * hs, p.head + 0.2, 0.08),
                (0.15, p.head - 0.05, 0.2),
                (0.05, p.head - 0.15, 0.22),
                (0.18, p.head + 0.08, 0.18),
            ]
        ]
    )
    parts.append(beard.paint(k.beard, 0.08, 31).bind("Bip01 Head"))
    parts.append(
        hull(
            [
                (-0.08, p.head + 0.22, 0.2 * hs),
                (0.08, p.head + 0.22, 0.2 * hs),
                (0, p.head + 0.3, 0.2 * hs),
                (0, p.head + 0.16, 0.3 * hs),
            ]
        )
        .paint(shift(lk.skin, val=0.85))
        .bind("Bip01 Head")
    )
    if k.armour:
        plate = hull(
            [
                (x, y, z)
                for x in (-0.34 * lk.girth * 0.6, 0.34 * lk.girth * 0.6)
                for y in (p.spine, p.shoulder + 0.05)
                for z in (-0.05, 0.26)
            ]
        )
        parts.append(plate.paint(k.armour, 0.06, 32).bind("Bip01 Spine1"))
        for s, x in (("L", 1), ("R", -1)):
            pad = blob(0.2, detail=0, seed=33, squash=(1.1, 0.7, 1.0)).move(
                x * (p.shoulder_width + 0.05), p.shoulder + 0.08, 0
            )
            spike = hull(
                [
                    (x * (p.shoulder_width + 0.05) + d, p.shoulder + 0.15, e)
                    for d in (-0.05, 0.05)
                    for e in (-0.05, 0.05)
                ]
                + [(x * (p.shoulder_width + 0.15), p.shoulder + 0.45, 0)]
            )
            parts.append(merge(pad.paint(k.armour, 0.05, 34), spike.paint("#e8e0d0")).bind(f"Bip01 {s} UpperArm"))
        helm = lathe(
            [(0.23 * hs, top - 0.22), (0.24 * hs, top - 0.1), (0.18 * hs, top + 0.02), (0.0, top + 0.06)], sides=8
        ).paint(k.armour, 0.05, 35)
        horns = merge(
            *[
                hull(
                    [
                        (x * 0.18, top - 0.1, -0.02),
                        (x * 0.22, top - 0.12, 0.05),
                        (x * 0.2, top - 0.02, 0.02),
                        (x * 0.45, top + 0.3, -0.1),
                    ]
                ).paint("#e8e0d0")
                for x in (-1, 1)
            ]
        )
        parts.append(merge(helm, horns).bind("Bip01 Head"))
    else:
        mantle = blob(0.42, detail=1, lumpiness=0.25, seed=36, squash=(1.4, 0.45, 0.9)).move(
            0, p.shoulder + 0.02, -0.02
        )
        parts.append(mantle.paint(k.mantle, 0.12, 37).bind("Bip01 Spine1", "Bip01 Neck"))
    if k.glow:
        y = p.head + (p.top - p.head) * hs * 0.52
        parts.append(
            merge(*[box((0.08, 0.05, 0.03), 0, k.glow).move(x * 0.075, y, 0.21 * hs) for x in (-1, 1)]).bind(
                "Bip01 Head"
            )
        )
    return parts


def body(k: Kin, skel, p):
    weapon = (maul(k) if k.weapon == "maul" else sword(k)).scaled(k.scale / 1.45)
    return merge(
        humanoid(p, k.look, seed=4),
        head(p, k.look, seed=5, width=1.15, jaw=1.2),
        *extras(k, p),
        in_hand(weapon, skel, "R", 0.1),
    )


def style(skel):
    return brawl.Style(walk=1.4, run=0.8, stride=24, bob=0.05, crouch=0.08, lean=8, hunch=8, skel=skel)


def overhead(s):
    w = brawl.arms
    up = w(
        ((-0.3, 0.85, -0.3), (-0.1, 0.5, -0.85), (-0.1, 0.4, -0.9)),
        (0, 0.7, -0.6),
        ((0.3, 0.8, -0.3), (0.1, 0.5, -0.8), (0.1, 0.5, -0.8)),
    )
    down = w(
        ((-0.15, -0.2, 1), (-0.05, -0.6, 0.8), (0, -0.7, 0.7)),
        (0, -0.6, 0.8),
        ((0.2, -0.3, 1), (0.05, -0.6, 0.8), (0.05, -0.6, 0.8)),
    )
    after = w(
        ((-0.1, -0.7, 0.7), (0.1, -0.95, 0.3), (0.1, -0.95, 0.2)),
        (0, -1, 0.1),
        ((0.3, -0.6, 0.7), (0.2, -0.9, 0.4), (0.2, -0.9, 0.4)),
    )
    return up, down, after


def sweep(s):
    w = brawl.arms
    back = w(((-0.9, 0.3, -0.3), (-0.6, 0.2, -0.8), (-0.5, 0.2, -0.85)), (-0.7, 0.1, -0.7), s.left)
    through = w(((-0.2, 0.0, 1), (0.3, 0.0, 0.95), (0.4, 0.0, 0.9)), (0.2, 0.0, 1), s.left)
    after = w(((0.6, -0.1, 0.8), (0.9, -0.1, 0.3), (0.9, -0.1, 0.2)), (1, -0.1, -0.2), s.left)
    return back, through, after


def slams(s, name, length, slam_times, move=None, particle_each=False, voice="Monster/Giant"):
    """One clip of overhead slams at the given contact times; the advance switches on and off."""
    up, down, after = overhead(s)
    guard = brawl.pose(s, brawl.crouched(s, s.crouch), brawl.torso(lean=s.lean), arm=brawl.rest_arms(s, 0.06))
    keys = [(0, guard, "smooth")]
    for t in slam_times:
        keys.append(
            (
                t - 0.45,
                brawl.pose(s, brawl.crouched(s, s.crouch * 0.5), brawl.torso(lean=-10, head=8), arm=up),
                "smooth",
            )
        )
        keys.append(
            (
                t,
                brawl.pose(
                    s,
                    brawl.crouched(s, s.crouch * 2),
                    brawl.torso(lean=25),
                    {"root": (0, -s.crouch * 2, 0.1)},
                    arm=down,
                ),
                "in",
            )
        )
        keys.append(
            (
                t + 0.2,
                brawl.pose(
                    s,
                    brawl.crouched(s, s.crouch * 1.8),
                    brawl.torso(lean=22),
                    {"root": (0, -s.crouch * 1.8, 0.1)},
                    arm=after,
                ),
                "out",
            )
        )
    keys.append((length, guard, "smooth"))
    events = [(0.05, "PlayAudio", voice + "_Roar")]
    for t in slam_times:
        events += [(t, f"OnSkillHit_{name}"), (t, "PlayAudio", "Monster/Ground_Slam")]
        if particle_each:
            events.append((t, f"OnSkillParticle_{name}"))
    if move:
        events += on_off(f"OnSkillMove_{name}", *move)
    return brawl.with_props(brawl.beats(f"Skill_{name}", length, keys, events=events, skel=s.skel))


def clips(k: Kin, s, p):
    up, down, after = overhead(s)
    attack = brawl.strike(
        s,
        "Attack01",
        2.4,
        windup=0.85,
        hit=1.05,
        arm_windup=up,
        arm_strike=down,
        arm_follow=after,
        lunge=0.2,
        twist=20,
        events=[(0.1, "PlayAudio", k.voice + "_Grunt"), (0.95, "PlayAudio", "fx_sword_swing"), (1.05, "OnHit_Attack")],
    )
    barrage = slams(
        s,
        "MaulBarrage",
        TIMERS["MaulBarrage"],
        [1.1, 2.0, 2.9, 3.8],
        move=(0.6, 4.2),
        particle_each=True,
        voice=k.voice,
    )
    smash = slams(s, "Smash", TIMERS["Smash"], [1.3], move=(0.85, 1.35), voice=k.voice)
    if k.rush_dust:  # the boss's charge raises dust while it runs, and lays it down after
        for e in on_off("OnSkillParticle_Smash", 0.85, 1.6):
            smash.event(*e)
    else:
        smash.event(1.3, "OnSkillParticle_Smash")
    back, through, after_sweep = sweep(s)
    stun = brawl.strike(
        s,
        "Skill_StunAttack",
        TIMERS["StunAttack"],
        windup=1.1,
        hit=1.4,
        arm_windup=back,
        arm_strike=through,
        arm_follow=after_sweep,
        lunge=0.15,
        twist=50,
        events=[
            (0.1, "PlayAudio", k.voice + "_Roar"),
            (1.3, "PlayAudio", "fx_sword_swing"),
            (1.4, "OnSkillHit_StunAttack"),
            (1.4, "OnSkillParticle_StunAttack"),
        ],
    )
    for c in (smash,):
        c.events.sort(key=lambda e: e.time)
    return brawl.locomotion(s, walk_sound="mat_footstep_dirt_reg", run_sound="mat_footstep_dirt_reg") + [
        attack,
        barrage,
        smash,
        stun,
        brawl.death(
            s,
            length=1.6,
            height=p.hip,
            lie=0.44,
            events=[(0.0, "PlayAudio", k.voice + "_Death"), (1.0, "PlayAudio", "Monster/Ground_Slam")],
        ),
    ]


def build(k: Kin):
    p = scaled_proportions(k.scale)
    skel = biped(p)
    s = style(skel)
    model = Model(k.name.replace("_pfb", "_Model"), skel)
    material = k.folder + "MAT_" + k.name.replace("_pfb", "")
    name = k.name.replace("_pfb", "")
    if k.triangles:  # a guardian, refined to its budget, is big on the screen at any distance
        model.add(name, shaded(refined(body(k, skel, p), k.triangles, seed=5), height=p.top * 1.1), material=material)
    else:
        model.add(name, **takes(lambda: body(k, skel, p), height=p.top * 1.1), material=material)
    model.clips = [retimed(c, ATTACK_RECOVERY) if c.name == "Attack01" else c for c in clips(k, s, p)]
    return model, material


def bake(out):
    k = Kin()
    model, material = build(k)
    out.glb(k.folder + k.name.replace("_pfb", "_Model") + ".glb", model)
    out.json(k.folder + k.name + ".json", monster_template(k.name, k.folder, k.controller))
    bake_elemental(out, model, k.folder, "Giant", k.controller, ("Frost", "Fire"))
    out.material(material + ".json", shader="Lit")
    out.note(f"giant: {model.triangles()} triangles")
