"""The humanoid monsters' clip set on the biped: idles that breathe, a wander, a run, a guarded
stand, strafes, a strike with wind-up and follow-through, a flinch, a daze and a heavy fall.

Legs and the spine are keyed as Euler degrees, arms aimed in model space (forward +z, the
monster's right -x). A weapon held in the right hand points along that hand's `front`.
"""

from dataclasses import dataclass, field

import numpy as np

from .creature import add, beats, cycle, with_props

R, L = "Bip01 R ", "Bip01 L "


@dataclass
class Style:
    walk: float = 1.0  # seconds for two steps
    run: float = 0.5
    stride: float = 28.0  # thigh swing in degrees
    bob: float = 0.03  # root bob in metres
    crouch: float = 0.04  # how low the guard sits
    lean: float = 8.0  # forward lean of the guard
    hunch: float = 0.0  # a permanent stoop added to every pose
    # Arms at rest: (upper, fore, hand) aims, and how the hand's weapon points.
    right: tuple = ((-0.35, -0.9, 0.2), (-0.15, -0.5, 0.85), (-0.15, -0.45, 0.88))
    right_front: tuple = (0.0, 0.8, 0.5)
    left: tuple = ((0.4, -0.9, 0.1), (0.3, -0.7, 0.6), (0.3, -0.6, 0.7))
    left_front: tuple = (0.0, 0.3, 1.0)
    extra: dict = field(default_factory=dict)  # bones to add to every beat (a tail, ears)
    skel: object = None  # the skeleton, for the rest aims of bones a beat leaves out


def arms(right, right_front, left, left_front=(0, 0.3, 1)):
    return {
        R + "UpperArm": (right[0], (0, 0, 1)),
        R + "Forearm": (right[1], (0, 1, 0.3)),
        R + "Hand": (right[2], right_front),
        L + "UpperArm": (left[0], (0, 0, 1)),
        L + "Forearm": (left[1], (0, 1, 0.3)),
        L + "Hand": (left[2], left_front),
    }


def rest_arms(s: Style, lift=0.0):
    r = tuple(np.asarray(v) + (0, lift, 0) for v in s.right)
    return arms(r, s.right_front, s.left, s.left_front)


def legs(left=0.0, right=0.0, knee_l=0.0, knee_r=0.0, side_l=0.0, side_r=0.0):
    """Thigh swings in degrees (positive forward), knee bends, and sideways spreads."""
    return {
        L + "Thigh": (-left, 0, side_l),
        R + "Thigh": (-right, 0, -side_r),
        L + "Calf": (knee_l, 0, 0),
        R + "Calf": (knee_r, 0, 0),
        L + "Foot": (left - knee_l, 0, 0),
        R + "Foot": (right - knee_r, 0, 0),
    }


def torso(lean=0.0, twist=0.0, head=0.0, side=0.0):
    return {
        "Bip01 Spine": (lean * 0.5, twist * 0.4, side * 0.5),
        "Bip01 Spine1": (lean * 0.5, twist * 0.6, side * 0.5),
        "Bip01 Head": (head - lean * 0.5, -twist * 0.4, -side * 0.5),
    }


def crouched(s: Style, depth):
    """Knees bent so that the root sinks by `depth` with the feet flat."""
    a = np.degrees(np.arccos(np.clip(1 - depth * 2.2, -1, 1)))
    return add(legs(a, a, a * 2, a * 2), {"root": (0, -depth, 0)})


def pose(s: Style, *parts, arm=None):
    p = add(torso(lean=s.hunch), s.extra, *parts)
    p.update(arm if arm is not None else rest_arms(s))
    return p


def idle(s: Style, name="Idle01", length=2.4, look=0.0):
    """Breathing on the spot; Idle02 glances about."""

    def at(u):
        b = 0.5 - 0.5 * np.cos(2 * np.pi * u)
        glance = look * np.sin(2 * np.pi * u)
        return pose(
            s,
            crouched(s, 0.01 + 0.012 * b),
            torso(lean=2 - 3 * b, twist=glance * 0.5, head=-2 * b),
            {"Bip01 Neck": (0, glance, 0)},
            arm=rest_arms(s, lift=0.04 * b),
        )

    return with_props(cycle(name, length, at, steps=8, skel=s.skel))


def stepping(s: Style, name, length, swing, lean, bob, arm_swing, sideways=0.0, events=()):
    """A two-step loop: legs swing forward (or sideways for a strafe), the body bobs twice."""

    def at(u):
        c = np.cos(2 * np.pi * u)
        lift_l = max(0.0, np.sin(2 * np.pi * u))
        lift_r = max(0.0, -np.sin(2 * np.pi * u))
        if sideways:
            lg = legs(0, 0, 30 * lift_l, 30 * lift_r, side_l=sideways * c, side_r=-sideways * c)
        else:
            lg = legs(swing * c, -swing * c, 10 + 45 * lift_l, 10 + 45 * lift_r)
        a = rest_arms(s)
        r_up, r_dir = a[R + "UpperArm"]
        l_up, l_dir = a[L + "UpperArm"]
        a[R + "UpperArm"] = (np.asarray(r_up) + (0, 0, arm_swing * c), r_dir)
        a[L + "UpperArm"] = (np.asarray(l_up) + (0, 0, -arm_swing * c), l_dir)
        return pose(
            s,
            lg,
            torso(lean=lean, twist=-6 * c if not sideways else 0),
            {"root": (0, -s.crouch * 0.5 - bob * np.cos(4 * np.pi * u) ** 2, 0), "Bip01 Pelvis": (0, 8 * c, 0)},
            arm=a,
        )

    return with_props(cycle(name, length, at, steps=8, events=events, skel=s.skel))


def standby(s: Style, length=1.2):
    """The guard: knees bent, weight forward, a slow sway."""

    def at(u):
        b = np.sin(2 * np.pi * u)
        return pose(s, crouched(s, s.crouch + 0.01 * b), torso(lean=s.lean, side=2 * b), arm=rest_arms(s, 0.06))

    return with_props(cycle("CombatStandby01", length, at, steps=6, skel=s.skel))


def strike(s: Style, name, length, windup, hit, arm_windup, arm_strike, arm_follow, events=(), lunge=0.1, twist=30):
    """Wind-up, a fast strike that lands at `hit`, a follow-through and the way back to the guard."""
    ready = pose(s, crouched(s, s.crouch), torso(lean=s.lean), arm=rest_arms(s, 0.06))
    up = pose(s, crouched(s, s.crouch * 0.6), torso(lean=-s.lean, twist=twist, head=8), arm=arm_windup)
    up["root"] = (0, -s.crouch * 0.6, -lunge * 0.4)
    down = pose(s, crouched(s, s.crouch * 1.8), torso(lean=s.lean * 2.5, twist=-twist * 0.6), arm=arm_strike)
    down["root"] = (0, -s.crouch * 1.8, lunge)
    after = pose(s, crouched(s, s.crouch * 1.6), torso(lean=s.lean * 2, twist=-twist * 0.8), arm=arm_follow)
    after["root"] = (0, -s.crouch * 1.6, lunge * 0.9)
    follow = min(hit + (length - hit) * 0.35, length - 0.05)
    keys = [
        (0, ready, "smooth"),
        (windup, up, "smooth"),
        (hit, down, "in"),
        (follow, after, "out"),
        (length, ready, "smooth"),
    ]
    return with_props(beats(name, length, keys, events=events, skel=s.skel))


def damage(s: Style, length=0.4):
    """A flinch: the head snaps back, the body gives, and it recovers."""
    ready = pose(s, crouched(s, s.crouch), torso(lean=s.lean))
    hit = pose(s, crouched(s, s.crouch * 1.5), torso(lean=-18, head=-15, side=6), arm=rest_arms(s, 0.25))
    hit["root"] = (0, -s.crouch * 1.5, -0.06)
    keys = [(0, ready, "smooth"), (0.08, hit, "out"), (length, ready, "smooth")]
    return with_props(beats("Damage01", length, keys, skel=s.skel))


def faint(s: Style, length=1.6):
    """Dazed: swaying in a circle, arms hanging, head lolling."""

    def at(u):
        a, b = np.sin(2 * np.pi * u), np.cos(2 * np.pi * u)
        return pose(
            s,
            crouched(s, s.crouch * 1.5),
            torso(lean=12 + 6 * b, side=10 * a, head=10 - 10 * b),
            {"Bip01 Neck": (8 * b, 0, 14 * a)},
            arm=rest_arms(s, -0.1),
        )

    return with_props(cycle("Faint01", length, at, steps=8, skel=s.skel))


def death(s: Style, length=1.3, height=0.7, events=(), lie=0.36):
    """Knees buckle, it topples backwards gathering speed, lands with a bounce and lies still.

    `height` is the hip height; lying, the hips rest `lie` of it above the ground, the legs out
    straight and the arms flung wide along the ground.
    """
    flung = arms(
        ((-0.9, 0.05, -0.2), (-0.9, 0.1, 0.2), (-0.9, 0.1, 0.3)),
        (0, 0.1, 1),
        ((0.9, 0.05, -0.2), (0.9, 0.1, 0.2), (0.9, 0.1, 0.3)),
        (0, 0.1, 1),
    )
    stand = pose(s, crouched(s, s.crouch), torso(lean=s.lean))
    buckle = pose(s, crouched(s, 0.18 * height), torso(lean=20, head=-10), arm=rest_arms(s, 0.3))
    down = pose(s, legs(8, -4, 10, 6), torso(lean=-s.hunch - 6, head=40), arm=flung)  # chin on the chest
    down["root"] = (0, -(1 - lie) * height - 0.02, -height * 0.55)
    down["Bip01"] = (-86, 0, 0)
    bounce = dict(down, root=(0, -(1 - lie) * height + 0.05 * height, -height * 0.6), Bip01=(-78, 0, 0))
    keys = [
        (0, stand, "smooth"),
        (0.25, buckle, "out"),
        (0.7, down, "in"),
        (0.82, bounce, "out"),
        (1.0, down, "in"),
        (length, down, "smooth"),
    ]
    return with_props(beats("Death01", length, keys, wrap="hold", events=events, skel=s.skel))


def locomotion(s: Style, walk_sound=None, run_sound=None):
    """The shared set: idles, wander, run, guard, strafes, flinch, daze."""
    steps = lambda snd, n: [(n * i / 2, "PlayAudio", snd) for i in range(2)] if snd else []
    return [
        idle(s),
        idle(s, "Idle02", 2.8, look=35),
        stepping(s, "Walk01", s.walk, s.stride, s.hunch + 4, s.bob, 0.25, events=steps(walk_sound, s.walk)),
        stepping(s, "Run01", s.run, s.stride * 1.5, s.hunch + 15, s.bob * 1.8, 0.5, events=steps(run_sound, s.run)),
        standby(s),
        stepping(s, "Walk_Left01", s.walk, 0, s.lean, s.bob, 0.1, sideways=14),
        stepping(s, "Walk_Right01", s.walk, 0, s.lean, s.bob, 0.1, sideways=-14),
        damage(s),
        faint(s),
    ]
