"""The warrior's other actions: the kick, opening a chest, a stagger, a stun, the weapon switch, a
potion, his death, talking to himself, and the village walk and kick with each way of carrying the weapon."""

import numpy as np

from kit import biped
from kit.pose import Clip

from .clips import LEFT_FOOT, RIGHT_FOOT, planted, run
from .moves import BOTH_LOW, Beat, held, move, skill_events  # noqa: F401

HANG = dict(off_upper=(0.3, -0.95, 0.0), off_fore=(0.15, -0.95, 0.2))  # the free arm loose at the side

# How the weapon rides in the village, by the clip suffix: a sword in hand, a great blade on the
# shoulder, a long weapon trailing low.
CARRY = {
    "": dict(upper=(-0.3, -0.95, 0.1), fore=(-0.1, -0.8, 0.6), fist=(-0.05, -0.7, 0.7), blade=(-0.05, 0.5, 0.85)),
    "_wandao": dict(upper=(-0.6, 0.3, 0.75), fore=(0.3, 0.8, -0.4), fist=(0.35, 0.6, -0.7), blade=(-0.1, 0.2, -1.0)),
    "_weapon0306": dict(
        upper=(-0.35, -0.95, -0.05), fore=(-0.15, -0.6, -0.75), fist=(-0.1, -0.3, -0.95), blade=(0, -0.8, -0.6)
    ),
}


def kick(name="Kick01", carry=None, village=False):
    """The right boot driven straight ahead at belt height, the body leaning back to balance it."""
    arms = CARRY[carry] if carry is not None else {}
    beats = [
        held(0.0, **arms),
        held(0.2, lean=-4, twist=-10, right=(-0.13, 0.24, -0.2), **arms),
        held(0.35, lean=-14, twist=8, right=(-0.08, 0.52, 0.48), ease="in", **arms),
        held(0.5, lean=-8, twist=4, right=(-0.1, 0.3, 0.2), ease="out", **arms),
        held(0.7, right=RIGHT_FOOT, **arms),
        held(0.9, **arms),
    ]
    c = move(name, 0.9, beats)
    c.event(0.24, "PlayAudio", "fx_sword_swing")
    if village:
        c.event(0.35, "OnKick")
        c.event(0.82, "OnKickOver")  # before the lock of 0.8 s runs out in the game's next steps
    else:
        c.event(0.22, "OnAttackTrail")
        c.event(0.35, "OnAttackHit")
    return c


def unlock():
    """Down on one knee, working at a lock with both hands."""
    c = Clip("Unlock01", 1.0, wrap="loop")
    for t, w in ((0.0, 0.0), (0.25, 1.0), (0.5, 0.0), (0.75, 1.0)):
        c.key(t, {"Bip01 Spine": (18, 0, 0), "Bip01 Spine1": (12, 6 * w, 0), "Bip01 Head": (14, 0, 0)})
        c.shift(t, "Bip01", (0, -0.2, 0.02))
        c.aim(
            t,
            {
                "Bip01 R UpperArm": ((-0.2, -0.6, 0.75), (0, 1, 0.2)),
                "Bip01 R Forearm": ((0.25, -0.3 + 0.2 * w, 0.9), (0, 1, 0)),
                "Bip01 R Hand": ((0.2, -0.5 + 0.3 * w, 0.8), (0, 0.8, 0.5)),
                "Bip01 L UpperArm": ((0.25, -0.6, 0.75), (0, 1, 0.2)),
                "Bip01 L Forearm": ((-0.2, -0.2 - 0.1 * w, 0.95), (0, 1, 0)),
                "Bip01 L Hand": ((-0.2, -0.3, 0.9), (0, 1, 0)),
            },
        )
    return planted(c, (0.14, 0.09, 0.26), (-0.14, 0.09, -0.28))


def damage():
    """Knocked back a step: the chest snaps back, the head follows, then he squares up again."""
    beats = [
        held(0.0),
        held(
            0.07,
            upper=(-0.8, -0.3, -0.45),
            fore=(-0.7, 0.2, -0.6),
            lean=-30,
            twist=26,
            dip=0.09,
            ease="out",
            off_upper=(0.75, -0.2, -0.5),
            off_fore=(0.6, 0.3, -0.6),
        ),
        held(0.2, lean=-16, twist=12, dip=0.1),
        held(0.45),
    ]
    c = move("Damage01", 0.45, beats)
    c.event(0.0, "PlayAudio", "char_warrior_hurt")
    return c


def faint():
    """Stunned: he sways on his feet, head lolling, the sword hanging."""
    length = 1.6
    beats = []
    for i, t in enumerate(np.linspace(0, length, 5)):
        sway = np.sin(2 * np.pi * t / length)
        beats.append(
            held(
                t,
                upper=(-0.3, -0.95, 0.1),
                fore=(-0.2, -0.95, 0.25),
                fist=(-0.1, -0.9, 0.4),
                blade=(-0.1, -0.3, 0.95),
                lean=8 + 4 * np.cos(2 * np.pi * t / length),
                twist=12 * sway,
                dip=0.08,
                **HANG,
            )
        )
    c = move("Faint01", length, beats, wrap="loop")
    for k in range(5):
        t = k * length / 4
        c.key(t, {"Bip01 Head": (18, 0, 14 * np.sin(2 * np.pi * t / length + 1.0))})
    return c


def shift_weapon():
    """The hand goes over the right shoulder to the back, takes the next weapon and brings it round."""
    beats = [
        held(0.0),
        held(0.28, upper=(-0.5, 0.85, -0.1), fore=(0.2, 0.6, -0.75), fist=(0.3, 0.3, -0.9), blade=(0, 1, 0), twist=-12),
        held(0.4, upper=(-0.5, 0.85, -0.1), fore=(0.2, 0.6, -0.75), fist=(0.3, 0.3, -0.9), blade=(0, 1, 0), twist=-14),
        held(0.7),
    ]
    c = move("Shiftweapon01", 0.7, beats)
    c.event(0.3, "OnPlayerAttack_ChangeWeapon")
    c.event(0.28, "PlayAudio", "fx_weapon_change")
    return c


def take_medicine():
    """The left hand brings the bottle to his mouth, his head tips back to drink."""
    lift = dict(off_upper=(0.25, -0.2, 0.95), off_fore=(-0.5, 0.7, 0.3))
    beats = [
        held(0.0),
        held(0.3, lean=-4, **lift),
        held(0.62, lean=-8, **lift),
        held(0.9),
    ]
    c = move("Takemedicine01", 0.9, beats)
    for t, tip in ((0.0, 0), (0.3, -10), (0.62, -22), (0.9, 0)):
        c.key(t, {"Bip01 Head": (tip, 0, 0)})
    c.event(0.4, "OnPlayerAttack_TakeMedicine")
    c.event(0.36, "PlayAudio", "fx_potion_drink")
    return c


def discursive():
    """Lost and talking to himself: he looks over his left shoulder with the free hand held out, palm up,
    then back past the front, head tipped, and over his right shoulder, the hand dropping to his hip."""
    ask = dict(off_upper=(0.7, -0.55, 0.3), off_fore=(0.35, 0.2, 0.9))  # the free hand out to the side, open
    hip = dict(off_upper=(0.55, -0.8, -0.1), off_fore=(-0.35, -0.2, 0.4))
    beats = [
        held(0.0, **HANG),
        held(0.8, twist=12, lean=1, ease="smooth", **ask),
        held(1.5, twist=10, lean=0, ease="smooth", **ask),
        held(2.1, twist=0, lean=2, ease="smooth", **hip),
        held(2.9, twist=-12, lean=1, ease="smooth", **hip),
        held(3.6, **HANG),
    ]
    c = move("Discursive01", 3.6, beats, wrap="loop")
    # The head turns further than the body and tips as he wonders: its keys replace those the beats gave it.
    c.rot["Bip01 Head"] = []
    for t, turn, tip, roll in ((0.0, 0, -2, 0), (0.8, 26, 4, 6), (1.5, 22, -4, 8), (2.1, 0, 0, -10), (2.9, -28, 3, -4)):
        c.key(t, {"Bip01 Head": (tip, turn, roll)})
    c.key(3.6, {"Bip01 Head": (-2, 0, 0)})
    return c


def death():
    """He reels, his knees give, and he falls flat on his back: the fall speeds up, the body lands
    with a jolt, the arms flop out and everything settles."""
    c = Clip("Death01", 1.7, wrap="hold")
    keys = [  # time, body tilt back, hip drop, knee bend, ease
        (0.0, 0, 0.0, 0, "smooth"),
        (0.25, -14, 0.06, 20, "out"),
        (0.5, -22, 0.22, 55, "smooth"),
        (0.86, -88, 0.52, 30, "in"),
        (0.96, -80, 0.49, 24, "out"),
        (1.1, -90, 0.53, 14, "smooth"),
        (1.7, -90, 0.53, 12, "smooth"),
    ]
    for t, tilt, drop, knee, ease in keys:
        c.key(
            t,
            {
                "Bip01": (tilt, 0, 0),
                "Bip01 Spine1": (-6 if t > 0.9 else 8, 0, 0),
                "Bip01 Head": (14 if 0.85 < t < 1.0 else -4, 10 if t > 1 else 0, 0),
                "Bip01 L Thigh": (-knee, 0, -8),
                "Bip01 R Thigh": (-knee * 0.6, 0, 10),
                "Bip01 L Calf": (knee * 1.6, 0, 0),
                "Bip01 R Calf": (knee * 1.2, 0, 0),
                "Bip01 L Foot": (-20 if t > 0.9 else 0, 0, 0),
                "Bip01 R Foot": (-20 if t > 0.9 else 0, 0, 0),
            },
            ease=ease,
        )
        c.shift(t, "Bip01", (0, -0.05 - drop, -0.25 * drop), ease=ease)
        flop = 1.0 if t >= 0.96 else 0.0
        c.aim(
            t,
            {
                "Bip01 R UpperArm": ((-0.6 - 0.3 * flop, -0.3 - 0.5 * flop, 0.4 - 0.3 * flop), (0, 0, 1)),
                "Bip01 R Forearm": ((-0.5 - 0.4 * flop, 0.1 - 0.5 * flop, 0.5), (0, 1, 0)),
                "Bip01 R Hand": ((-0.4, -0.3 - 0.3 * flop, 0.6), (0, 0.6, 0.5)),
                "Bip01 L UpperArm": ((0.6 + 0.3 * flop, -0.3 - 0.5 * flop, 0.4 - 0.3 * flop), (0, 0, 1)),
                "Bip01 L Forearm": ((0.5 + 0.4 * flop, 0.1 - 0.5 * flop, 0.5), (0, 1, 0)),
                "Bip01 L Hand": ((0.4, -0.3, 0.6), (0, 1, 0)),
            },
            ease=ease,
        )
    for p in biped.held_props():
        c.then(p)
    c.event(0.05, "PlayAudio", "char_warrior_death")
    c.event(0.86, "PlayAudio", "fx_body_fall")
    return c


def village_idle(suffix):
    length = 2.4
    beats = [
        held(t, lean=1, twist=-4 + 2 * b, dip=0.01 * (1 - b), **CARRY[suffix], **HANG)
        for t, b in ((0.0, 0.0), (1.2, 1.0), (2.4, 0.0))
    ]
    return move("Idle02" + suffix, length, beats, wrap="loop")


def village_run(suffix):
    return run("Run02" + suffix, CARRY[suffix])


def village_clips():
    clips = []
    for suffix in CARRY:
        clips += [village_idle(suffix), village_run(suffix), kick("Kick01" + suffix, suffix, village=True)]
    return clips


def dungeon_actions():
    return [kick(), unlock(), damage(), faint(), shift_weapon(), take_medicine(), death(), discursive()]
