"""The warrior hero's body and base gear: a chunky four-heads-tall fighter, blue tunic, steel
pauldrons and a red-plumed cap, a broad sword. Facing +z; his left is +x."""

import numpy as np

from kit import biped
from kit.mesh import blob, box, extrude, hull, lathe, loft, merge
from kit.palette import shift

SKIN = "#f0b088"
HAIR = "#8a3b1a"
EYE_WHITE = "#fbf5e6"
EYE = "#2b1a10"
BROW = "#4a200e"
TUNIC = "#2d5db8"
TUNIC_DARK = shift(TUNIC, val=0.7)
LEATHER = "#7a4a26"
LEATHER_DARK = "#4f2e18"
TROUSERS = "#4b3a5e"
STEEL = "#b8c2cc"
STEEL_DARK = "#7d8894"
GOLD = "#e6b448"
PLUME = "#d83a26"
BLADE = "#dde5ee"

P = biped.Proportions()
L = "Bip01 L "


def both(make):
    """A left part and its mirror on the right, bones renamed."""
    left = make()
    return merge(left, left.mirror_rename(biped.mirror_name))


def head():
    skull = loft(
        [
            ((0, 1.30, 0.04), 0.10, 0.10),
            ((0, 1.35, 0.02), 0.17, 0.165),
            ((0, 1.45, 0.0), 0.215, 0.195),
            ((0, 1.56, 0.0), 0.22, 0.20),
            ((0, 1.66, -0.01), 0.19, 0.18),
            ((0, 1.72, -0.01), 0.10, 0.10),
        ],
        sides=12,
        power=2.3,
    ).paint(SKIN, 0.03, seed=1)
    eyes = both(
        lambda: merge(
            box((0.07, 0.08, 0.03), 0.012, EYE_WHITE).move(0.078, 1.505, 0.192),
            box((0.036, 0.052, 0.03), 0, EYE).move(0.072, 1.50, 0.205),
            box((0.095, 0.03, 0.035), 0, BROW).turn(z=-16).move(0.08, 1.575, 0.19),
            box((0.04, 0.07, 0.05), 0, SKIN).move(0.215, 1.48, 0.0),
        )
    )
    nose = hull(
        [
            (-0.03, 1.43, 0.19),
            (0.03, 1.43, 0.19),
            (0, 1.49, 0.2),
            (0, 1.44, 0.235),
            (-0.02, 1.46, 0.19),
            (0.02, 1.46, 0.19),
        ],
        shift(SKIN, val=0.95),
    )
    beard = hull(
        [
            (x * s, y, z)
            for s in (-1, 1)
            for x, y, z in [
                (0.19, 1.44, 0.06),
                (0.17, 1.36, 0.12),
                (0.1, 1.30, 0.18),
                (0.03, 1.26, 0.2),
                (0.12, 1.40, 0.19),
                (0.04, 1.40, 0.215),
                (0.15, 1.33, 0.02),
            ]
        ],
        HAIR,
    ).paint(HAIR, 0.06, seed=3)
    moustache = both(lambda: box((0.1, 0.03, 0.04), 0, shift(HAIR, val=0.85)).turn(z=14).move(0.05, 1.415, 0.215))
    hair = (
        blob(0.22, detail=1, lumpiness=0.12, seed=4, squash=(1.03, 0.75, 0.95))
        .move(0, 1.53, -0.05)
        .paint(HAIR, 0.08, 5)
    )
    return merge(skull, eyes, nose, beard, moustache, hair).bind("Bip01 Head")


def neck():
    return (
        loft([((0, 1.22, 0), 0.09, 0.08), ((0, 1.36, 0.01), 0.085, 0.08)], sides=8)
        .paint(SKIN)
        .bind("Bip01 Neck", "Bip01 Head", "Bip01 Spine1")
    )


def arm():
    sh = np.array((P.shoulder_width, P.shoulder, 0))
    el = np.array(P.elbow)
    wr = np.array(P.wrist)
    sleeve = loft(
        [
            (sh + (0.0, 0.03, 0), 0.075, 0.075),
            (sh + (el - sh) * 0.5, 0.07, 0.07),
            (el, 0.064, 0.064),
        ],
        sides=8,
    ).paint(TUNIC, 0.04, seed=7)
    forearm = loft(
        [
            (el - (el - sh) * 0.08, 0.058, 0.058),
            (el + (wr - el) * 0.45, 0.064, 0.064),
            (wr, 0.056, 0.056),
        ],
        sides=8,
    ).paint(SKIN, 0.03, seed=8)
    bracer = loft(
        [(el + (wr - el) * 0.35, 0.071, 0.071), (wr - (wr - el) * 0.02, 0.068, 0.068)],
        sides=8,
    ).paint(LEATHER, 0.05, seed=9)
    return merge(
        sleeve.bind(L + "Clavicle", L + "UpperArm", L + "Forearm"),
        forearm.bind(L + "UpperArm", L + "Forearm", L + "Hand"),
        bracer.bind(L + "Forearm"),
    )


def fist(open_hand=False):
    """A big hand around the grip point, its knuckles along the forearm and its thumb forward."""
    core = box((0.115, 0.12, 0.12), 0.03, SKIN)
    thumb = box((0.05, 0.075, 0.05), 0.015, SKIN).turn(x=30).move(0.0, 0.02, 0.07)
    fingers = merge(
        *[box((0.03, 0.04, 0.05), 0, shift(SKIN, val=0.93)).move(0.035 * (i - 1.5), -0.06, 0.035) for i in range(4)]
    )
    if open_hand:
        fingers = box((0.11, 0.09, 0.045), 0.015, shift(SKIN, val=0.95)).move(0, -0.09, 0.0)
    hand = merge(core, thumb, fingers).paint(SKIN, 0.04, seed=11).scaled(1.2)
    wr = np.array(P.wrist)
    d = wr - P.elbow
    return hand.aim(-d, frm=(0, 1, 0)).move(*(wr + d / np.linalg.norm(d) * 0.06)).bind(L + "Hand")


def leg():
    top = np.array((P.hip_width, P.hip + 0.02, 0))
    knee = np.array((P.hip_width, P.knee, 0.01))
    ankle = np.array((P.hip_width, P.ankle + 0.04, 0))
    return (
        loft(
            [
                (top, 0.105, 0.1),
                ((top + knee) / 2, 0.095, 0.09),
                (knee, 0.078, 0.08),
                ((knee + ankle) / 2, 0.072, 0.072),
                (ankle, 0.06, 0.06),
            ],
            sides=8,
        )
        .paint(TROUSERS, 0.04, seed=12)
        .bind("Bip01 Pelvis", L + "Thigh", L + "Calf")
    )


def body():
    return merge(head(), neck(), both(arm), both(lambda: fist(open_hand=False)), both(leg))


def plastron():
    torso = loft(
        [
            ((0, 0.58, 0.0), 0.225, 0.165),
            ((0, 0.70, 0.0), 0.2, 0.145),
            ((0, 0.84, 0.0), 0.185, 0.13),
            ((0, 0.98, 0.01), 0.225, 0.155),
            ((0, 1.10, 0.015), 0.265, 0.165),
            ((0, 1.20, 0.01), 0.255, 0.155),
            ((0, 1.27, 0.0), 0.13, 0.105),
        ],
        sides=12,
        power=2.6,
    ).paint(TUNIC, 0.035, seed=21)
    hem = loft([((0, 0.56, 0), 0.232, 0.172), ((0, 0.62, 0), 0.218, 0.16)], sides=12, power=2.6).paint(
        TUNIC_DARK, 0.03, 22
    )
    belt = loft([((0, 0.76, 0), 0.198, 0.142), ((0, 0.83, 0), 0.19, 0.137)], sides=12, power=2.6).paint(
        LEATHER, 0.04, 23
    )
    buckle = box((0.08, 0.07, 0.03), 0.01, GOLD).move(0, 0.795, 0.145)
    strap = box((0.06, 0.42, 0.03), 0.01, LEATHER_DARK).turn(z=-38).move(0.02, 1.02, 0.158)
    strap_back = box((0.06, 0.42, 0.03), 0.01, LEATHER_DARK).turn(z=38).move(0.02, 1.02, -0.158)
    emblem = box((0.07, 0.07, 0.02), 0.012, GOLD).turn(z=45).move(-0.1, 1.1, 0.172)
    torso_bones = ("Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1", "Bip01 Neck")
    pads = both(
        lambda: merge(
            lathe(
                [(0.14, -0.03), (0.15, 0.0), (0.13, 0.05), (0.09, 0.085), (0.0, 0.1)],
                sides=10,
            ).paint(STEEL, 0.03, 24),
            lathe(
                [(0.155, -0.045), (0.16, -0.025), (0.0, -0.025)],
                sides=10,
                cap_ends=False,
            ).paint(GOLD, 0.03, 25),
            box((0.04, 0.05, 0.04), 0.01, GOLD).move(0, 0.1, 0),
        )
        .turn(z=-22)
        .move(P.shoulder_width + 0.03, P.shoulder + 0.06, 0)
        .bind(L + "UpperArm")
    )
    return merge(
        merge(torso, hem, belt, buckle, strap, strap_back, emblem).bind(*torso_bones),
        pads,
    )


def helmet():
    cap = lathe(
        [
            (0.232, 1.61),
            (0.236, 1.64),
            (0.222, 1.685),
            (0.18, 1.735),
            (0.1, 1.77),
            (0.0, 1.785),
        ],
        sides=10,
    ).paint(STEEL, 0.03, 31)
    rim = lathe([(0.247, 1.603), (0.25, 1.632), (0.0, 1.632)], sides=10, cap_ends=False).paint(STEEL_DARK, 0.03, 32)
    rivets = merge(
        *[
            box((0.025, 0.025, 0.025), 0, GOLD).move(0.245 * np.sin(a), 1.618, 0.245 * np.cos(a))
            for a in np.linspace(0, 2 * np.pi, 8, endpoint=False)
        ]
    )
    crest = plume()
    ridge = box((0.03, 0.04, 0.36), 0.01, GOLD).move(0, 1.77, -0.02)
    return merge(cap, rim, rivets, crest, ridge).bind("Bip01 Head")


def plume(width=0.1):
    """A brush crest in an arc from brow to nape, thickest over the crown: red, so the hero's
    outline reads from the play camera."""
    arc = np.radians(np.linspace(-62, 78, 8))  # from the front over the top to the back
    centre, radius = np.array((0, 1.64, -0.02)), 0.19
    parts = []
    for i, (a0, a1) in enumerate(zip(arc, arc[1:])):
        pts = []
        for a in (a0, a1):
            out = np.array((0, np.cos(a), np.sin(a) * -1))
            tall = 0.11 + 0.07 * np.cos(a * 1.3)
            for r in (radius, radius + tall):
                for x in (-width / 2, width / 2):
                    pts.append(centre + out * r + (x * (1 - 0.3 * abs(a)), 0, 0))
        parts.append(hull(pts).paint(shift(PLUME, val=1.0 - 0.07 * (i % 2)), 0.04, 33 + i))
    return merge(*parts)


def boot():
    x = P.hip_width
    shaft = loft(
        [
            ((x, P.ankle - 0.02, -0.01), 0.08, 0.085),
            ((x, P.knee - 0.06, 0.0), 0.085, 0.085),
        ],
        sides=8,
    ).paint(LEATHER, 0.04, 41)
    cuff = loft(
        [((x, P.knee - 0.08, 0.0), 0.1, 0.1), ((x, P.knee + 0.01, 0.01), 0.105, 0.105)],
        sides=8,
    ).paint(LEATHER_DARK, 0.04, 42)
    foot = hull(
        [
            (x + dx, y, z)
            for dx, y, z in [
                (-0.075, 0.0, -0.08),
                (0.075, 0.0, -0.08),
                (-0.08, 0.0, 0.16),
                (0.08, 0.0, 0.16),
                (-0.07, 0.1, -0.08),
                (0.07, 0.1, -0.08),
                (-0.06, 0.08, 0.15),
                (0.06, 0.08, 0.15),
                (0.0, 0.06, 0.2),
                (0.0, 0.0, 0.2),
            ]
        ],
        LEATHER,
    ).paint(LEATHER, 0.05, 43)
    sole = box((0.17, 0.025, 0.29), 0.008, LEATHER_DARK).move(x, 0.012, 0.055)
    return merge(
        merge(shaft, cuff).bind(L + "Calf", L + "Foot"),
        merge(foot, sole).bind(L + "Foot", L + "Toe0"),
    )


def boots():
    return both(boot)


def armour_torso():
    """The shell of a breastplate over the tunic, from the hips to the collar, before it is painted."""
    return loft(
        [
            ((0, 0.57, 0.0), 0.232, 0.17),
            ((0, 0.70, 0.0), 0.205, 0.15),
            ((0, 0.84, 0.0), 0.19, 0.135),
            ((0, 0.98, 0.012), 0.232, 0.162),
            ((0, 1.10, 0.018), 0.272, 0.172),
            ((0, 1.20, 0.012), 0.262, 0.16),
            ((0, 1.27, 0.0), 0.135, 0.108),
        ],
        sides=12,
        power=2.6,
    )


def armour_foot(x):
    """The armoured shoe over the boot of the leg at `x`, toe forward, before it is painted."""
    return hull(
        [
            (x + dx, y, z)
            for dx, y, z in [
                (-0.08, 0.0, -0.085),
                (0.08, 0.0, -0.085),
                (-0.085, 0.0, 0.17),
                (0.085, 0.0, 0.17),
                (-0.075, 0.11, -0.085),
                (0.075, 0.11, -0.085),
                (-0.065, 0.085, 0.16),
                (0.065, 0.085, 0.16),
                (0.0, 0.06, 0.215),
            ]
        ]
    )


def on_shoulder(pad):
    """A shoulder piece built round the origin, tilted out and set on the left shoulder, riding the upper arm."""
    return pad.turn(z=-22).move(P.shoulder_width + 0.04, P.shoulder + 0.07, 0).bind(L + "UpperArm", L + "Clavicle")


def sword(length=1.05, width=0.13):
    """A broad sword along +y from the grip at the origin, its guard across x."""
    grip = lathe([(0.024, -0.08), (0.026, 0.0), (0.024, 0.075)], sides=8).paint(LEATHER_DARK, 0.05, 51)
    pommel = blob(0.042, detail=1, lumpiness=0.0, squash=(1, 0.9, 1)).move(0, -0.115, 0).paint(GOLD, 0.04, 52)
    guard = merge(
        box((0.32, 0.05, 0.07), 0.015, GOLD).move(0, 0.095, 0),
        box((0.05, 0.06, 0.07), 0.012, PLUME).move(0, 0.095, 0),
    )
    blade = extrude(
        [
            (-width / 2, 0.12),
            (width / 2, 0.12),
            (width * 0.46, length * 0.7),
            (0, length),
            (-width * 0.46, length * 0.7),
        ],
        0.038,
        BLADE,
        bevel=0.01,
    ).paint(BLADE, 0.05, 53)
    fuller = box((0.026, length * 0.55, 0.042), 0.004, STEEL_DARK).move(0, 0.12 + length * 0.3, 0)
    return merge(grip, pommel, guard, blade, fuller)


def held_sword(skel):
    return held(skel, sword())


def held(skel, weapon):
    """A weapon (built along +y from its grip) placed in the right fist at rest: the blade forward,
    the guard along the forearm."""
    from kit import mathx

    grip = skel["Bip01 Prop1"].head
    hand = skel["Bip01 R Hand"]
    along = mathx.normalize(hand.tail - hand.head)
    blade = mathx.normalize(np.array((0, 0, 1.0)) - along * along[2])
    guard = mathx.normalize(np.cross(blade, np.cross(along, blade)))
    basis = np.stack([guard, blade, np.cross(guard, blade)], axis=1)
    m = np.eye(4)
    m[:3, :3] = basis
    m[:3, 3] = grip
    # Skinned to the hand itself, so that it never drifts from the fist between keyed frames;
    # the weapon prop follows the same grip for the effects that hang from it.
    return weapon.apply(m).bind("Bip01 R Hand")
