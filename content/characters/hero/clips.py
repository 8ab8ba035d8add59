"""The warrior's clips: a breathing idle, an in-place run whose planted feet move at run speed, and
three combo swings, each with a wind-up, a fast strike and a follow-through.

Directions are in model space: forward is +z, his right is -x, up is +y.
"""

from dataclasses import dataclass

import numpy as np

from kit import biped, pose
from kit.pose import Clip

RUN_SPEED = 3.0  # the hero's base run speed, units per second: planted feet travel back at it
RUN_CYCLE = 0.44  # seconds for a left and a right step: short legs take quick steps
STANCE = 0.27  # share of the cycle a foot is planted
STRIDE = RUN_SPEED * STANCE * RUN_CYCLE

LEFT_FOOT = (0.13, 0.09, 0.07)  # fighting stance: left foot ahead, right behind
RIGHT_FOOT = (-0.14, 0.09, -0.08)

READY = {
    "Bip01 R UpperArm": ((-0.35, -0.9, 0.2), (0, 0, 1)),
    "Bip01 R Forearm": ((-0.12, -0.45, 0.88), (0, 1, 0.3)),
    "Bip01 R Hand": ((-0.1, -0.4, 0.9), (-0.1, 0.75, 0.55)),
    "Bip01 L UpperArm": ((0.38, -0.9, 0.05), (0, 0, 1)),
    "Bip01 L Forearm": ((0.25, -0.85, 0.45), (0, 0.3, 1)),
    "Bip01 L Hand": ((0.2, -0.8, 0.55), (0, 0.3, 1)),
}


def planted(clip, left=LEFT_FOOT, right=RIGHT_FOOT):
    """Keeps both feet still on the ground whatever the body does."""
    clip.then(
        pose.two_bone_ik(
            "Bip01 L Thigh",
            "Bip01 L Calf",
            "Bip01 L Foot",
            lambda t: left,
            pole=(0.3, 0, 1),
        )
    )
    clip.then(
        pose.two_bone_ik(
            "Bip01 R Thigh",
            "Bip01 R Calf",
            "Bip01 R Foot",
            lambda t: right,
            pole=(-0.3, 0, 1),
        )
    )
    return finish(clip)


def finish(clip):
    clip.then(level_feet)
    for p in biped.held_props():
        clip.then(p)
    return clip


def level_feet(t, p):
    for s in ("L", "R"):
        p.set_world_rotation(f"Bip01 {s} Foot", np.array([1.0, 0, 0, 0]))


def idle():
    c = Clip("Idle01", 2.0, wrap="loop")
    for t, breath in ((0.0, 0.0), (1.0, 1.0)):
        c.key(
            t,
            {
                "Bip01 Spine": (3 + 1.5 * breath, -8, 0),
                "Bip01 Spine1": (2 - 2.5 * breath, -6, 0),
                "Bip01 Neck": (-3 + breath, 6, 0),
                "Bip01 Head": (-2 + breath, 8, 0),
                "Bip01 L Clavicle": (0, 0, 3 * breath),
                "Bip01 R Clavicle": (0, 0, -3 * breath),
            },
        )
        c.shift(t, "Bip01", (0, -0.05 + 0.012 * breath, 0))
        lift = 0.04 * breath
        c.aim(
            t,
            dict(
                READY,
                **{
                    "Bip01 R Hand": (
                        (-0.1, -0.4 + lift, 0.9),
                        (-0.1, 0.75 + lift, 0.55),
                    ),
                    "Bip01 L UpperArm": ((0.38 + lift, -0.9, 0.05), (0, 0, 1)),
                },
            ),
        )
    return planted(c, (0.13, 0.09, 0.05), (-0.13, 0.09, -0.05))


def run(name="Run01", carry=None):
    """The run; `carry` holds the weapon arm still (upper, fore, fist, blade) as the village walk does."""
    c = Clip(name, RUN_CYCLE, wrap="loop")
    n = 4
    for i in range(n + 1):
        t = RUN_CYCLE * i / n
        u = 2 * np.pi * i / n  # 0: left foot lands ahead
        swing = np.cos(u)  # +1 with the left leg forward
        c.key(
            t,
            {
                "Bip01 Pelvis": (0, 10 * swing, 0),
                "Bip01 Spine": (3, -4 * swing, 0),  # the thighs hang from this bone: lean above it
                "Bip01 Spine1": (13, -12 * swing, 0),
                "Bip01 Head": (-10, 6 * swing, 0),
            },
            ease="linear",
        )
        arms = {
            "Bip01 L UpperArm": ((0.3, -0.8, -0.5 * swing), (0, 0, 1)),
            "Bip01 L Forearm": ((0.2, -0.3, 0.9 - 0.5 * swing), (0, 1, 0)),
            "Bip01 L Hand": ((0.2, -0.2, 0.95 - 0.5 * swing), (0, 1, 0)),
            "Bip01 R UpperArm": ((-0.35, -0.85, 0.25 * swing), (0, 0, 1)),
            "Bip01 R Forearm": ((-0.15, -0.2, 0.95 + 0.2 * swing), (0, 1, 0)),
            "Bip01 R Hand": ((-0.15, -0.1, 0.98), (0.1, 0.6, -0.8)),
        }
        if carry:
            k = Key(t, carry["upper"], carry["fore"], carry["fist"], carry["blade"])
            arms.update({b: v for b, v in k.arms().items() if " R " in b})
        c.aim(t, arms, ease="linear")

    def bob(t):
        # Lowest just after each landing, highest in the flight between steps.
        return (0, -0.045 - 0.025 * np.cos(2 * np.pi * (2 * t / RUN_CYCLE - STANCE)), 0)

    def body(t, p):
        p.off["Bip01"] = np.array(bob(t))

    c.then(body)

    def foot(offset, x):
        def at(t):
            phase = (t / RUN_CYCLE + offset) % 1.0
            if phase < STANCE:  # planted: slides back under the body at exactly the run speed
                z = STRIDE / 2 - RUN_SPEED * phase * RUN_CYCLE
                return (x, 0.09, z)
            u = (phase - STANCE) / (1 - STANCE)
            z = -STRIDE / 2 + STRIDE * (u * u * (3 - 2 * u))
            return (x, 0.09 + 0.2 * np.sin(np.pi * u) ** 1.5, z)

        return at

    c.then(
        pose.two_bone_ik(
            "Bip01 L Thigh",
            "Bip01 L Calf",
            "Bip01 L Foot",
            foot(0.0, 0.12),
            pole=(0.2, 0, 1),
        )
    )
    c.then(
        pose.two_bone_ik(
            "Bip01 R Thigh",
            "Bip01 R Calf",
            "Bip01 R Foot",
            foot(0.5, -0.12),
            pole=(-0.2, 0, 1),
        )
    )
    c.event(0.0, "PlayAudio", "mat_footstep_dirt_reg")
    c.event(RUN_CYCLE / 2, "PlayAudio", "mat_footstep_dirt_reg")
    return finish(c)


def swing(name, length, keys, hit, step):
    """A combo swing from key poses: the lunge starts with the clip, the trail lights up as the
    wind-up lets go, the swing sound leads the blade, and the hit lands on the frame of contact."""
    c = Clip(name, length, wrap="once")
    for k in keys:
        c.key(
            k.t,
            {
                "Bip01 Spine": (k.lean * 0.5, k.twist * 0.4, 0),
                "Bip01 Spine1": (k.lean * 0.5, k.twist * 0.6, 0),
                "Bip01 Head": (-k.lean * 0.6, -k.twist * 0.5, 0),
            },
            ease=k.ease,
        )
        c.shift(k.t, "Bip01", (0, -0.05 - k.dip, 0.02 * k.dip), ease=k.ease)
        c.aim(k.t, k.arms(), ease=k.ease)
    c.event(0.0, f"OnAttack0{step}MoveStart")
    c.event(round(hit - 0.09, 3), "OnAttackTrail")
    c.event(round(hit - 0.07, 3), "PlayAudio", "fx_sword_swing")
    c.event(hit, "OnAttackHit")
    return planted(c)


@dataclass
class Key:
    """A swing pose. Directions in model space; the blade stands across the fist's knuckles."""

    t: float
    upper: tuple  # sword arm: shoulder to elbow
    fore: tuple  # elbow to wrist
    fist: tuple  # wrist to knuckles
    blade: tuple  # where the blade points
    twist: float = -8  # torso turn in degrees, negative toward his right
    lean: float = 3  # torso lean forward in degrees
    dip: float = 0.0  # how far the body drops, metres
    off_upper: tuple = (0.38, -0.9, 0.05)  # the free arm balances the swing
    off_fore: tuple = (0.25, -0.85, 0.45)
    ease: str = "smooth"

    def arms(self):
        def front(d):
            return (0, 1, 0.2) if abs(d[1]) < 0.8 else (0, 0, 1)

        return {
            "Bip01 R UpperArm": (self.upper, front(self.upper)),
            "Bip01 R Forearm": (self.fore, front(self.fore)),
            "Bip01 R Hand": (self.fist, self.blade),
            "Bip01 L UpperArm": (self.off_upper, (0, 0, 1)),
            "Bip01 L Forearm": (self.off_fore, (0, 0.3, 1)),
            "Bip01 L Hand": (self.off_fore, (0, 0.3, 1)),
        }


def ready(t):
    r = READY
    return Key(t, r["Bip01 R UpperArm"][0], r["Bip01 R Forearm"][0], r["Bip01 R Hand"][0], r["Bip01 R Hand"][1])


def attack01():
    """A forehand cut from his right across to his left."""
    keys = [
        ready(0.0),
        Key(
            0.13,
            (-0.85, -0.15, -0.5),
            (-0.6, 0.35, -0.7),
            (-0.5, 0.3, -0.8),
            (0.25, 0.3, -0.9),
            twist=-40,
            lean=0,
            dip=0.02,
            off_upper=(0.3, -0.5, 0.8),
            off_fore=(0.2, -0.3, 0.9),
        ),
        Key(
            0.21,  # contact: the blade points straight ahead as it sweeps across
            (-0.1, -0.2, 1),
            (0.25, -0.15, 1),
            (0.2, -0.9, 0.3),
            (0.3, 0.05, 0.95),
            twist=15,
            lean=8,
            dip=0.06,
            off_upper=(0.45, -0.85, -0.2),
            ease="in",
        ),
        Key(
            0.33,
            (0.55, -0.25, 0.75),
            (0.9, -0.15, 0.3),
            (0.9, -0.1, 0.2),
            (0.45, 0.05, -0.9),
            twist=45,
            lean=10,
            dip=0.07,
            off_upper=(0.4, -0.8, -0.4),
            ease="out",
        ),
        ready(0.55),
    ]
    return swing("Attack01", 0.55, keys, hit=0.21, step=1)


def attack02():
    """An overhead chop straight down in front of him, the blade high over the helmet first."""
    keys = [
        ready(0.0),
        Key(
            0.17,
            (-0.25, 0.95, -0.1),
            (-0.1, 0.35, -0.95),
            (-0.1, -0.2, -0.98),
            (0.0, 1.0, 0.15),
            twist=-10,
            lean=-14,
            dip=-0.02,
            off_upper=(0.4, -0.3, 0.85),
            off_fore=(0.3, 0.2, 0.9),
        ),
        Key(
            0.26,
            (-0.1, -0.15, 1),
            (-0.05, -0.45, 0.9),
            (0.0, -0.95, 0.3),
            (0.0, -0.1, 1.0),
            twist=-4,
            lean=22,
            dip=0.1,
            off_upper=(0.4, -0.9, -0.2),
            ease="in",
        ),
        Key(
            0.38,
            (-0.15, -0.55, 0.8),
            (-0.1, -0.85, 0.5),
            (0.0, -0.9, -0.4),
            (0.0, -0.6, 0.8),
            twist=-4,
            lean=28,
            dip=0.12,
            off_upper=(0.4, -0.9, -0.2),
            ease="out",
        ),
        ready(0.65),
    ]
    return swing("Attack02", 0.65, keys, hit=0.26, step=2)


def attack03():
    """A rising backhand from low on his left up past his right shoulder."""
    keys = [
        ready(0.0),
        Key(
            0.19,
            (0.45, -0.6, 0.65),
            (0.8, -0.5, 0.3),
            (0.85, -0.45, 0.2),
            (0.5, -0.5, -0.7),
            twist=40,
            lean=12,
            dip=0.08,
            off_upper=(0.35, -0.6, -0.7),
            off_fore=(0.2, -0.9, -0.3),
        ),
        Key(
            0.28,  # contact: rising through the front, the blade ahead
            (-0.3, 0.25, 0.95),
            (-0.45, 0.4, 0.8),
            (-0.2, -0.95, 0.1),
            (-0.35, 0.25, 0.9),
            twist=-15,
            lean=4,
            dip=0.04,
            off_upper=(0.5, -0.6, 0.6),
            off_fore=(0.3, -0.4, 0.9),
            ease="in",
        ),
        Key(
            0.42,
            (-0.7, 0.6, 0.3),
            (-0.5, 0.8, -0.1),
            (-0.6, 0.2, 0.75),
            (-0.2, 0.9, -0.4),
            twist=-45,
            lean=-6,
            off_upper=(0.5, -0.6, 0.6),
            off_fore=(0.3, -0.4, 0.9),
            ease="out",
        ),
        ready(0.68),
    ]
    return swing("Attack03", 0.68, keys, hit=0.28, step=3)


def all_clips():
    """The dungeon hero's clips; the village hero's are in `actions.village_clips`."""
    from . import actions, skills

    return [idle(), run(), attack01(), attack02(), attack03()] + actions.dungeon_actions() + skills.all_skills()
