"""The warrior's first suit, the Guardian's (teal enamel, bronze trim, a horned helm and spiked
pauldrons), his round shield and a weapon of each family: the short sword, the bearded axe and the
war hammer. Each is skinned to the body's bones by name, as the game puts pieces on one by one."""

import numpy as np

from kit.mesh import blob, box, extrude, hull, lathe, loft, merge
from kit.palette import shift

from . import look
from .look import GOLD, LEATHER, LEATHER_DARK, P, STEEL, STEEL_DARK, both

L = "Bip01 L "
ENAMEL = "#1f8a86"
ENAMEL_DARK = shift(ENAMEL, val=0.68)
BRONZE = "#c7842f"
BONE = "#efe3c4"
WOOD = "#8a5a2e"
WOOD_DARK = "#5e3a1c"
SHIELD_FACE = "#b8322a"


def horn():
    """A curled horn from the side of the helm, out and up."""
    rings = []
    for i, u in enumerate(np.linspace(0, 1, 6)):
        a = np.radians(10 + 70 * u)
        centre = (0.22 + 0.13 * np.sin(a), 1.62 + 0.16 * u * u, 0.02 - 0.05 * u)
        r = 0.05 * (1 - u) + 0.008
        rings.append((centre, r, r))
    return loft(rings, sides=6).paint(BONE, 0.04, 61)


def guardian_helmet():
    cap = lathe(
        [(0.236, 1.6), (0.242, 1.645), (0.226, 1.695), (0.18, 1.745), (0.09, 1.78), (0.0, 1.79)], sides=10
    ).paint(ENAMEL, 0.03, 62)
    brow = lathe([(0.252, 1.595), (0.256, 1.635), (0.0, 1.635)], sides=10, cap_ends=False).paint(BRONZE, 0.03, 63)
    nasal = box((0.04, 0.13, 0.03), 0.01, BRONZE).move(0, 1.58, 0.235)
    spike = lathe([(0.03, 1.78), (0.0, 1.86)], sides=6).paint(BRONZE, 0.03, 64)
    return merge(cap, brow, nasal, spike, both(horn)).bind("Bip01 Head")


def guardian_epaulets():
    def pad():
        shell = lathe([(0.16, -0.04), (0.17, 0.0), (0.145, 0.06), (0.09, 0.1), (0.0, 0.115)], sides=10).paint(
            ENAMEL, 0.03, 65
        )
        rim = lathe([(0.175, -0.055), (0.178, -0.03), (0.0, -0.03)], sides=10, cap_ends=False).paint(BRONZE, 0.03, 66)
        spikes = merge(
            *[
                lathe([(0.03, 0.0), (0.0, 0.11)], sides=5)
                .paint(BONE, 0.04, 67 + i)
                .turn(z=-25 - 20 * i)
                .move(0.05 * i, 0.08, 0)
                for i in range(3)
            ]
        )
        return look.on_shoulder(merge(shell, rim, spikes))

    return both(pad)


def guardian_plastron():
    torso = look.armour_torso().paint(ENAMEL, 0.035, 71)
    skirt = loft([((0, 0.5, 0), 0.25, 0.19), ((0, 0.64, 0), 0.222, 0.165)], sides=12, power=2.6).paint(
        ENAMEL_DARK, 0.04, 72
    )
    belt = loft([((0, 0.76, 0), 0.205, 0.148), ((0, 0.84, 0), 0.196, 0.142)], sides=12, power=2.6).paint(
        BRONZE, 0.04, 73
    )
    boss = lathe([(0.07, 0.0), (0.05, 0.03), (0.0, 0.04)], sides=8).paint(GOLD, 0.03, 74).turn(x=90)
    ribs = merge(*[box((0.3 - 0.04 * i, 0.025, 0.03), 0.008, BRONZE).move(0, 1.0 + 0.07 * i, 0.17) for i in range(3)])
    bones = ("Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1", "Bip01 Neck")
    return merge(torso, skirt, belt, boss.move(0, 0.8, 0.15), ribs).bind(*bones)


def guardian_gloves():
    def glove():
        wr = np.array(P.wrist)
        el = np.array(P.elbow)
        cuff = loft([(el + (wr - el) * 0.45, 0.078, 0.078), (wr + (wr - el) * 0.05, 0.086, 0.086)], sides=8).paint(
            ENAMEL, 0.04, 75
        )
        band = loft([(wr - (wr - el) * 0.05, 0.09, 0.09), (wr + (wr - el) * 0.06, 0.09, 0.09)], sides=8).paint(
            BRONZE, 0.04, 76
        )
        return merge(cuff.bind(L + "Forearm"), band.bind(L + "Forearm", L + "Hand"))

    return both(glove)


def guardian_boots():
    def boot():
        x = P.hip_width
        greave = loft(
            [((x, P.ankle + 0.02, 0.0), 0.088, 0.092), ((x, P.knee - 0.02, 0.01), 0.094, 0.094)], sides=8
        ).paint(ENAMEL, 0.04, 77)
        knee = (
            blob(0.06, detail=1, lumpiness=0, squash=(1, 0.8, 0.7)).move(x, P.knee + 0.01, 0.07).paint(BRONZE, 0.03, 78)
        )
        foot = look.armour_foot(x).paint(LEATHER_DARK, 0.05, 79)
        cap = box((0.15, 0.04, 0.1), 0.015, BRONZE).move(x, 0.07, 0.13)
        return merge(
            merge(greave, knee).bind(L + "Calf", L + "Foot"),
            merge(foot, cap).bind(L + "Foot", L + "Toe0"),
        )

    return both(boot)


def shield():
    """A round shield on the left forearm, its face forward and outward."""
    face = lathe([(0.3, 0.0), (0.29, 0.04), (0.2, 0.07), (0.0, 0.085)], sides=12).paint(SHIELD_FACE, 0.04, 81)
    rim = lathe([(0.315, -0.02), (0.318, 0.03), (0.0, 0.03)], sides=12, cap_ends=False).paint(STEEL_DARK, 0.03, 82)
    boss = blob(0.075, detail=1, lumpiness=0, squash=(1, 0.6, 1)).move(0, 0.09, 0).paint(STEEL, 0.03, 83)
    cross = merge(
        box((0.07, 0.03, 0.5), 0.01, GOLD).move(0, 0.075, 0),
        box((0.5, 0.03, 0.07), 0.01, GOLD).move(0, 0.075, 0),
    )
    disc = merge(face, rim, boss, cross)
    wr, el = np.array(P.wrist), np.array(P.elbow)
    mid = el + (wr - el) * 0.55
    out = np.array((1.0, 0.0, 0.35))  # worn on the outside of the forearm
    return disc.aim(out).move(*(mid + out / np.linalg.norm(out) * 0.07)).bind(L + "Forearm")


def axe(length=0.95):
    """A bearded axe: a long haft, a broad crescent head on one side and a spike on the other."""
    haft = lathe([(0.028, -0.12), (0.03, 0.0), (0.026, length)], sides=8).paint(WOOD, 0.05, 91)
    wraps = merge(
        *[lathe([(0.034, y), (0.034, y + 0.03)], sides=8).paint(LEATHER_DARK, 0.04, 92) for y in (-0.06, 0.02)]
    )
    head = extrude(
        [
            (0.02, length - 0.2),
            (0.2, length - 0.32),
            (0.3, length - 0.12),
            (0.27, length + 0.08),
            (0.02, length - 0.02),
        ],
        0.045,
        STEEL,
        bevel=0.01,
    ).paint(STEEL, 0.05, 93)
    edge = extrude(
        [
            (0.27, length - 0.3),
            (0.32, length - 0.12),
            (0.29, length + 0.1),
            (0.26, length + 0.06),
            (0.28, length - 0.12),
        ],
        0.03,
        look.BLADE,
    )
    spike = hull(
        [
            (-0.02, length - 0.14, -0.02),
            (-0.02, length - 0.04, -0.02),
            (-0.02, length - 0.09, 0.025),
            (-0.15, length - 0.09, 0),
        ],
        STEEL_DARK,
    )
    return merge(haft, wraps, head, edge, spike).turn(y=90)


def hammer(length=0.85):
    """A war hammer: a stout haft and a big squared head with bronze bands."""
    haft = lathe([(0.03, -0.12), (0.034, 0.0), (0.03, length)], sides=8).paint(WOOD_DARK, 0.05, 95)
    grip = lathe([(0.038, -0.1), (0.038, 0.08)], sides=8).paint(LEATHER, 0.05, 96)
    head = box((0.36, 0.2, 0.2), 0.035, STEEL).move(0, length + 0.04, 0).paint(STEEL, 0.05, 97)
    bands = merge(
        box((0.05, 0.22, 0.22), 0.01, BRONZE).move(0.11, length + 0.04, 0),
        box((0.05, 0.22, 0.22), 0.01, BRONZE).move(-0.11, length + 0.04, 0),
    )
    faces = merge(
        box((0.04, 0.16, 0.16), 0.02, STEEL_DARK).move(0.2, length + 0.04, 0),
        box((0.04, 0.16, 0.16), 0.02, STEEL_DARK).move(-0.2, length + 0.04, 0),
    )
    return merge(haft, grip, head, bands, faces).turn(y=90)


SUIT = "0001"
ARMOUR = {
    "helmet": guardian_helmet,
    "epaulet": guardian_epaulets,
    "plastron": guardian_plastron,
    "gloves": guardian_gloves,
    "boots": guardian_boots,
}
SWORD, AXE, HAMMER = "0101", "0301", "0401"


def pieces(skel):
    """Every equipment mesh by its template path: the base pieces, the suit, the shield, the weapons."""
    out = {
        "FBX/Equipment/helmet/SM_helmet_warrior_0000": look.helmet(),
        "FBX/Equipment/plastron/SM_plastron_warrior_0000": look.plastron(),
        "FBX/Equipment/boots/SM_boots_warrior_0000": look.boots(),
    }
    for kind, make in ARMOUR.items():
        out[f"FBX/Equipment/{kind}/SM_{kind}_warrior_{SUIT}"] = make()
    out[f"FBX/Equipment/offhand/SM_offhand_warrior_{SUIT}"] = shield()
    for serial, make in ((SWORD, look.sword), (AXE, axe), (HAMMER, hammer)):
        out[f"FBX/Equipment/mainhand/SM_mainhand_warrior_{serial}"] = look.held(skel, make())
    return out
