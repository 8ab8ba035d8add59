"""Whole-body key poses: the swing keys of the combo plus the body leaving the ground, spinning,
tilting and the feet stepping, for the skills and the hero's other actions.

A beat's feet are targets on the ground in model space; the body's spin turns them with it, and
its height lifts them, so a leap leaves the ground and a whirlwind pivots on its feet.
"""

from dataclasses import dataclass

import numpy as np

from kit import biped, mathx, pose
from kit.pose import Clip

from .clips import LEFT_FOOT, READY, RIGHT_FOOT, RUN_CYCLE, RUN_SPEED, STANCE, STRIDE, Key

SHIELD_UP = dict(off_upper=(0.45, -0.5, 0.6), off_fore=(-0.35, 0.55, 0.75))  # shield drawn in before the face
SHIELD_PUSH = dict(off_upper=(0.15, 0.1, 1.0), off_fore=(-0.05, 0.15, 1.0))  # arm thrown straight out
BOTH_HIGH = dict(off_upper=(0.1, 0.95, -0.1), off_fore=(-0.5, 0.4, -0.75))  # left hand joins the grip overhead
BOTH_LOW = dict(off_upper=(0.05, -0.4, 0.9), off_fore=(-0.45, -0.5, 0.7))  # and low in front


@dataclass
class Beat(Key):
    air: float = 0.0  # body and feet off the ground, metres
    yaw: float = 0.0  # the whole body's turn, degrees (spins)
    pitch: float = 0.0  # the whole body's tilt forward, degrees
    left: tuple = LEFT_FOOT
    right: tuple = RIGHT_FOOT


def held(t, **kw):
    """The ready pose at time t, with any field changed."""
    r = READY
    base = dict(
        upper=r["Bip01 R UpperArm"][0],
        fore=r["Bip01 R Forearm"][0],
        fist=r["Bip01 R Hand"][0],
        blade=r["Bip01 R Hand"][1],
    )
    base.update(kw)
    return Beat(t, **base)


def overhead(t, **kw):
    """The blade high over the helmet, pointing back."""
    return Beat(t, (-0.25, 0.95, -0.1), (-0.1, 0.35, -0.95), (-0.1, -0.2, -0.98), (0.0, 1.0, 0.15), **kw)


def chop(t, **kw):
    """Arms down in front, the blade ahead: the contact of a downward blow."""
    return Beat(t, (-0.1, -0.15, 1), (-0.05, -0.45, 0.9), (0.0, -0.95, 0.3), (0.0, -0.1, 1.0), **kw)


def planted_low(t, **kw):
    """The blade driven into the ground before him."""
    return Beat(t, (-0.15, -0.55, 0.8), (-0.1, -0.85, 0.5), (0.0, -0.9, -0.4), (0.0, -0.6, 0.8), **kw)


def wound_right(t, **kw):
    """The sword drawn back past his right hip for a flat cut."""
    return Beat(t, (-0.85, -0.15, -0.5), (-0.6, 0.35, -0.7), (-0.5, 0.3, -0.8), (0.25, 0.3, -0.9), **kw)


def sweep_left(t, **kw):
    """The flat cut carried through to his left."""
    return Beat(t, (0.55, -0.25, 0.75), (0.9, -0.15, 0.3), (0.9, -0.1, 0.2), (0.45, 0.05, -0.9), **kw)


def out_wide(t, **kw):
    """The arm out to his right, the blade level: a spin's reach."""
    return Beat(t, (-0.95, -0.2, 0.2), (-1.0, 0.0, 0.1), (-0.3, -0.9, 0.1), (-0.95, 0.0, 0.3), **kw)


def _turn(v, yaw):
    return tuple(mathx.transform_points(mathx.trs(q=mathx.quat_euler((0, yaw, 0))), np.array([v]))[0])


def _track(beats, t, value):
    """A beat value at time t, eased as the beats are."""
    if t <= beats[0].t:
        return np.asarray(value(beats[0]), dtype=np.float64)
    for a, b in zip(beats, beats[1:]):
        if t <= b.t:
            u = pose.EASES[b.ease]((t - a.t) / max(b.t - a.t, 1e-9))
            va, vb = np.asarray(value(a), dtype=np.float64), np.asarray(value(b), dtype=np.float64)
            return va + (vb - va) * u
    return np.asarray(value(beats[-1]), dtype=np.float64)


def run_stride(t, offset, window):
    """Where a running foot sits relative to its stance, between the window's start and end: the
    run clip's own cycle, faded in and out so the first and last steps land where the beats stand."""
    t0, t1 = window
    if not t0 < t < t1:
        return np.zeros(3)
    weight = min(1.0, (t - t0) / 0.08, (t1 - t) / 0.08)
    phase = ((t - t0) / RUN_CYCLE + offset) % 1.0
    if phase < STANCE:
        z = STRIDE / 2 - RUN_SPEED * phase * RUN_CYCLE
        return np.array((0, 0, z)) * weight
    u = (phase - STANCE) / (1 - STANCE)
    z = -STRIDE / 2 + STRIDE * (u * u * (3 - 2 * u))
    return np.array((0, 0.2 * np.sin(np.pi * u) ** 1.5, z)) * weight


def move(name, length, beats, wrap="once", feet=True, running=None):
    """A clip from beats; the feet stay where the beats put them, or run while the hero is carried
    forward between the two times of `running`."""
    c = Clip(name, length, wrap=wrap)
    for k in beats:
        c.key(
            k.t,
            {
                "Bip01": (k.pitch, k.yaw, 0),
                "Bip01 Spine": (k.lean * 0.5, k.twist * 0.4, 0),
                "Bip01 Spine1": (k.lean * 0.5, k.twist * 0.6, 0),
                "Bip01 Head": (-k.lean * 0.6, -k.twist * 0.5, 0),
            },
            ease=k.ease,
        )
        c.shift(k.t, "Bip01", (0, -0.05 - k.dip + k.air, 0.02 * k.dip), ease=k.ease)
        arms = {bone: (_turn(d, k.yaw), _turn(f, k.yaw)) for bone, (d, f) in k.arms().items()}
        c.aim(k.t, arms, ease=k.ease)
    if feet:
        for side, pole in (("L", (0.3, 0, 1)), ("R", (-0.3, 0, 1))):

            def target(t, side=side):
                at = _track(beats, t, lambda b: b.left if side == "L" else b.right)
                lift = _track(beats, t, lambda b: b.air)
                yaw = float(_track(beats, t, lambda b: b.yaw))
                if running:
                    at = at + run_stride(t, 0.0 if side == "L" else 0.5, running)
                return _turn(at + (0, float(lift), 0), yaw)

            def knee(t, pole=pole):
                return _turn(pole, float(_track(beats, t, lambda b: b.yaw)))

            c.then(_ik(side, target, knee))

        def flat(t, p):
            q = mathx.quat_euler((0, float(_track(beats, t, lambda b: b.yaw)), 0))
            for side in ("L", "R"):
                p.set_world_rotation(f"Bip01 {side} Foot", q)

        c.then(flat)
    return _props_only(c)


def _ik(side, target, knee):
    def run(t, p):
        pose.two_bone_ik(f"Bip01 {side} Thigh", f"Bip01 {side} Calf", f"Bip01 {side} Foot", target, pole=knee(t))(t, p)

    return run


def _props_only(c):
    for p in biped.held_props():
        c.then(p)
    return c


def skill_events(c, hits, end=None):
    """Every skill clip enters the skill on its first frame and leaves it on its last."""
    c.event(0.0, "OnSkillNumbStart")
    for t, step in hits:
        c.event(t, "OnSkillHit", step)
    c.event(c.length if end is None else end, "OnSkillNumbEnd")
    return c
