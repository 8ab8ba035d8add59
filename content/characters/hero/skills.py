"""The warrior's twelve weapon skills. Each enters the skill on its first frame and leaves it on its
last; strikes land on the frame of contact, and the effects and shakes come with them.

Charges rush behind the shield (steps 0 and 1), then finish with the weapon's own blow (steps 2
and 3); the whirlwinds spin one turn every 0.4 s and strike once a turn.
"""

from .moves import (
    BOTH_HIGH,
    BOTH_LOW,
    SHIELD_PUSH,
    SHIELD_UP,
    Beat,
    chop,
    held,
    move,
    out_wide,
    overhead,
    planted_low,
    skill_events,
    sweep_left,
    wound_right,
)

CROSS_CUT = ((-0.1, -0.2, 1), (0.25, -0.15, 1), (0.2, -0.9, 0.3), (0.3, 0.05, 0.95))  # the blade ahead, sweeping
THRUST = ((-0.05, -0.1, 1), (0.0, 0.0, 1), (0.0, -0.95, 0.25), (0.0, 0.0, 1.0))  # arm straight out, point first
SWORD_BACK = dict(
    upper=(-0.55, -0.75, -0.35), fore=(-0.3, -0.45, -0.85), fist=(-0.2, -0.5, -0.85), blade=(-0.1, 0.7, -0.7)
)
TUCK_L, TUCK_R = (0.13, 0.3, 0.16), (-0.14, 0.26, -0.02)  # feet drawn up in a leap


def defense_hit():
    beats = [
        held(0.0),
        held(0.14, twist=-25, dip=0.06, **SHIELD_UP),
        held(0.25, twist=30, lean=12, dip=0.09, ease="in", **SHIELD_PUSH, **SWORD_BACK),
        held(0.45, twist=12, lean=10, dip=0.08, ease="out", **SHIELD_PUSH, **SWORD_BACK),
        held(0.75),
    ]
    c = move("Warrior_DefenseHit", 0.75, beats)
    c.event(0.2, "PlayAudio", "fx_skill_shield")
    return skill_events(c, [(0.25, 1)])


def leap_attack():
    beats = [
        held(0.0),
        overhead(0.18, dip=0.16, lean=12),
        overhead(0.32, air=0.45, lean=-8, left=TUCK_L, right=TUCK_R, ease="out", **BOTH_HIGH),
        overhead(0.44, air=0.55, lean=-14, left=TUCK_L, right=TUCK_R, **BOTH_HIGH),
        planted_low(0.55, dip=0.17, lean=30, ease="in", **BOTH_LOW),
        planted_low(0.8, dip=0.13, lean=26, **BOTH_LOW),
        held(1.1),
    ]
    c = move("Warrior_LeapAttack", 1.1, beats)
    c.event(0.2, "OnSkillLerpStart")
    c.event(0.2, "PlayAudio", "fx_skill_leap")
    c.event(0.55, "OnParticle_LeapAttack", 1)
    c.event(0.55, "PlayAudio", "fx_skill_slam")
    return skill_events(c, [(0.55, 1)])


def demon_slash():
    beats = [
        held(0.0),
        overhead(0.35, twist=-20, lean=-12, dip=0.03),
        overhead(0.62, twist=-32, lean=-16, dip=0.05),
        wound_right(0.72, twist=-55, dip=0.09),
        Beat(0.8, *CROSS_CUT, twist=18, lean=10, dip=0.13, ease="in"),
        sweep_left(0.98, twist=62, lean=12, dip=0.13, ease="out"),
        sweep_left(1.15, twist=55, lean=10, dip=0.1),
        held(1.4),
    ]
    c = move("Warrior_DemonSlash", 1.4, beats)
    c.event(0.1, "OnParticle_DemonSlash", 1)
    c.event(0.1, "PlayAudio", "fx_skill_gather")
    c.event(0.74, "PlayAudio", "fx_heavy_swing")
    c.event(0.8, "OnParticle_DemonSlash", 2)
    return skill_events(c, [(0.8, 1)])


RUSH = (0.12, 0.72)  # the hero is carried forward behind his shield


def rush_beats():
    return [
        held(0.0),
        held(0.12, twist=-10, lean=14, dip=0.08, **SHIELD_UP),
        held(0.3, twist=-6, lean=20, dip=0.1, **SHIELD_PUSH),
        held(0.62, twist=-6, lean=20, dip=0.1, **SHIELD_PUSH),
    ]


def charge(name, finish, length, particle=None, lerp=None):
    """A shield rush finished by a blow; `finish` gives the finishing beats and the contact time."""
    beats, contact = finish
    c = move(name, length, rush_beats() + beats + [held(length)], running=RUSH)
    c.event(RUSH[0], "OnSkillMoveStart")
    c.event(RUSH[1], "OnSkillMoveEnd")
    c.event(RUSH[0], "PlayAudio", "fx_skill_shield")
    if particle:
        c.event(RUSH[0], particle, 1)
        c.event(contact, particle, 2)
        if particle != "OnParticle_Charge_Hammer":
            c.event(round(contact + 0.12, 3), particle, 3)
    else:
        c.event(RUSH[0], "OnParticle_Charge")
    if lerp is not None:
        c.event(lerp, "OnSkillLerpStart")
    c.event(round(contact - 0.08, 3), "PlayAudio", "fx_heavy_swing")
    return skill_events(c, [(0.32, 0), (0.55, 1), (contact, 2), (round(contact + 0.1, 3), 3)])


def bash_finish():
    return [
        held(0.72, twist=-20, dip=0.06, **SHIELD_UP),
        held(0.84, twist=20, lean=14, dip=0.1, ease="in", **SHIELD_PUSH),
    ], 0.84


def sword_finish():
    return [
        wound_right(0.74, twist=-40, dip=0.08),
        Beat(0.86, *THRUST, twist=10, lean=18, dip=0.14, ease="in"),
        Beat(1.0, *THRUST, twist=6, lean=14, dip=0.12),
    ], 0.86


def axe_finish():
    return [
        overhead(0.76, twist=-12, lean=-12, **BOTH_HIGH),
        chop(0.9, lean=26, dip=0.15, ease="in", **BOTH_LOW),
        planted_low(1.1, lean=28, dip=0.15, **BOTH_LOW),
    ], 0.9


def hammer_finish():
    return [
        overhead(0.78, lean=-16, air=0.1, **BOTH_HIGH),
        planted_low(0.92, lean=32, dip=0.18, ease="in", **BOTH_LOW),
        planted_low(1.15, lean=28, dip=0.15, **BOTH_LOW),
    ], 0.92


def whirlwind(index, length):
    turn = 0.4
    spin_from, spin_to = 0.25, length - 0.35
    beats = [held(0.0), out_wide(spin_from, twist=-40, dip=0.1, lean=6)]
    n = int((spin_to - spin_from) / turn) * 4  # whole turns, so he ends facing where he started
    for i in range(1, n + 1):
        beats.append(out_wide(spin_from + i * turn / 4, twist=-20, dip=0.1, lean=6, yaw=90 * i, ease="linear"))
    beats += [planted_low(length - 0.2, lean=22, dip=0.14, yaw=90 * n, **BOTH_LOW), held(length, yaw=90 * n)]
    c = move(f"Warrior_Whirlwind0{index}", length, beats)
    c.event(spin_from, "OnSkillMoveStart")
    c.event(spin_from, f"OnParticle_Whirlwind", index)
    end = spin_from + n * turn / 4
    c.event(round(end, 3), "OnSkillMoveEnd")
    c.event(round(length - 0.2, 3), "OnParticle_WhirlWind", 1)
    hits = [(round(spin_from + k * turn, 3), 1) for k in range(1, int((end - spin_from) / turn) + 1)]
    for t, _ in hits:
        c.event(round(t - 0.2, 3), "PlayAudio", "fx_skill_whirl")
    return skill_events(c, hits)


def slam():
    beats = [
        held(0.0),
        overhead(0.3, lean=-15, air=0.12, **BOTH_HIGH),
        planted_low(0.48, lean=32, dip=0.18, ease="in", **BOTH_LOW),
        planted_low(0.75, lean=28, dip=0.15, **BOTH_LOW),
        held(1.1),
    ]
    c = move("Warrior_Slam", 1.1, beats)
    c.event(0.4, "PlayAudio", "fx_heavy_swing")
    c.event(0.48, "OnParticle_Slam", 1)
    c.event(0.48, "PlayAudio", "fx_skill_slam")
    return skill_events(c, [(0.48, 1)])


def shield_break():
    beats = [
        held(0.0),
        held(0.25, twist=-35, lean=-4, dip=0.06, **SHIELD_UP),
        held(0.45, twist=32, lean=16, dip=0.12, ease="in", **SHIELD_PUSH, **SWORD_BACK),
        held(0.9, twist=16, lean=14, dip=0.11, **SHIELD_PUSH, **SWORD_BACK),
        held(1.4),
    ]
    c = move("Warrior_ShieldBreak", 1.4, beats)
    c.event(0.2, "OnParticle_ShieldBreak", 1)
    c.event(0.2, "PlayAudio", "fx_skill_gather")
    c.event(0.45, "OnParticle_ShieldBreak", 2)
    c.event(0.45, "PlayAudio", "fx_skill_shield")
    return skill_events(c, [(0.45, 0), (0.55, 1), (0.65, 2), (0.75, 3)])


def all_skills():
    return [
        defense_hit(),
        leap_attack(),
        demon_slash(),
        charge("Warrior_Charge", bash_finish(), 1.15),
        charge("Warrior_Charge_Sword", sword_finish(), 1.3, "OnParticle_Charge_Sword", lerp=0.74),
        charge("Warrior_Charge_Axe", axe_finish(), 1.4, "OnParticle_Charge_Axe"),
        charge("Warrior_Charge_Hammer", hammer_finish(), 1.4, "OnParticle_Charge_Hammer", lerp=0.74),
        whirlwind(1, 2.4),
        whirlwind(2, 3.4),
        whirlwind(3, 4.4),
        slam(),
        shield_break(),
    ]
