"""The armour makers: one helmet, pair of spaulders, breastplate, pair of gauntlets and pair of
boots for any suit, shaped by the suit's palette and outline (helmet form, crest, shoulder growth)
and richer with its level: more bands, more spikes, bigger crests. Pieces are skinned to the
warrior's bones by name, like the pieces he is drawn with."""

import numpy as np

from characters.hero import look
from characters.hero.look import P, both
from kit.mesh import blob, box, hull, lathe, loft, merge
from kit.palette import shift

L = "Bip01 L "


class Look:
    def __init__(self, main, trim, accent, lv=1, helmet="round", crest="none", shoulders="plates"):
        self.main, self.trim, self.accent = main, trim, accent
        self.dark = shift(main, val=0.68)
        self.lv = lv
        self.helmet, self.crest, self.shoulders = helmet, crest, shoulders
        self.rich = min(4, 1 + lv // 14)  # 1 to 4: how much each piece carries; 4 from level 42, the top of the suits


def _horn(curl=70, size=1.0, colour="#efe3c4"):
    rings = []
    for u in np.linspace(0, 1, 6):
        a = np.radians(10 + curl * u)
        centre = (0.22 + 0.13 * size * np.sin(a), 1.62 + 0.18 * size * u * u, 0.02 - 0.05 * u)
        r = (0.05 * (1 - u) + 0.008) * size
        rings.append((centre, r, r))
    return loft(rings, sides=6).paint(colour, 0.04, 61)


def _spike(length, radius, colour, seed=0):
    return lathe([(radius, 0.0), (0.0, length)], sides=5).paint(colour, 0.04, seed)


def _fin(colour, length=0.36, height=0.12, seed=0):
    """A blade-like fin along the crown, front to back."""
    pts = [(-0.015, 0, -length / 2), (0.015, 0, -length / 2), (-0.015, 0, length / 2), (0.015, 0, length / 2)]
    pts += [(0, height, -length * 0.3), (0, height * 0.6, length * 0.35)]
    return hull(pts).paint(colour, 0.04, seed)


def _feather(colour, tip, length, width, seed=0):
    """A flat gilded feather standing along +y, its broad face to the front, its tip another colour."""
    t = 0.012
    vane = hull(
        [(x, 0, z) for x in (-width * 0.3, width * 0.3) for z in (-t, t)]
        + [(x, length * 0.55, z) for x in (-width / 2, width / 2) for z in (-t, t)]
        + [(0, length * 0.8, 0)]
    )
    end = hull(
        [(x, length * 0.72, z) for x in (-width * 0.32, width * 0.32) for z in (-t * 1.2, t * 1.2)] + [(0, length, 0)]
    )
    return merge(vane.paint(colour, 0.04, seed), end.paint(tip, 0.03, seed + 1))


def helmet(k: Look):
    shapes = {
        "round": [(0.236, 1.6), (0.242, 1.645), (0.226, 1.695), (0.18, 1.745), (0.09, 1.78), (0.0, 1.79)],
        "tall": [(0.236, 1.6), (0.24, 1.66), (0.215, 1.74), (0.15, 1.82), (0.06, 1.86), (0.0, 1.865)],
        "pointed": [(0.238, 1.6), (0.24, 1.65), (0.2, 1.73), (0.11, 1.83), (0.03, 1.92), (0.0, 1.95)],
        "skull": [(0.24, 1.6), (0.25, 1.65), (0.24, 1.71), (0.19, 1.77), (0.1, 1.8), (0.0, 1.805)],
        "crown": [(0.236, 1.6), (0.242, 1.645), (0.226, 1.695), (0.18, 1.745), (0.09, 1.775), (0.0, 1.78)],
        "open": [(0.238, 1.62), (0.242, 1.66), (0.224, 1.705), (0.175, 1.75), (0.09, 1.78), (0.0, 1.79)],
    }
    # a skull is the suit's palest colour, whichever of its own that is
    bone = max((k.main, k.accent), key=lambda c: sum(int(c[i : i + 2], 16) for i in (1, 3, 5)))
    cap = lathe(shapes[k.helmet], sides=10).paint(bone if k.helmet == "skull" else k.main, 0.03, 62)
    parts = [cap]
    parts.append(
        lathe([(0.252, 1.595), (0.256, 1.635), (0.0, 1.635)], sides=10, cap_ends=False).paint(k.trim, 0.03, 63)
    )
    if k.helmet in ("round", "tall", "pointed"):
        parts.append(box((0.04, 0.13, 0.03), 0.01, k.trim).move(0, 1.58, 0.235))  # nasal
    if k.helmet == "open":
        parts.append(box((0.3, 0.05, 0.05), 0.01, k.trim).move(0, 1.56, 0.2))  # chin bar
        parts += [box((0.05, 0.16, 0.08), 0.01, k.trim).move(s * 0.2, 1.57, 0.12) for s in (-1, 1)]
    if k.helmet == "skull":
        # deep sockets and a nose hole on the brow, where the play camera sees them, and teeth over the rim
        parts += [box((0.1, 0.07, 0.05), 0.015, "#201010").move(s * 0.085, 1.69, 0.235) for s in (-1, 1)]
        parts.append(box((0.04, 0.04, 0.04), 0.01, "#201010").move(0, 1.645, 0.25))
        parts += [
            box((0.032, 0.05, 0.03), 0.006, shift(bone, val=0.92)).move(-0.1 + 0.04 * i, 1.6, 0.25) for i in range(6)
        ]
    if k.helmet == "crown":
        for i, a in enumerate(np.linspace(0, 2 * np.pi, 6 + 2 * k.rich, endpoint=False)):
            parts.append(
                _spike(0.09 + 0.02 * (i % 2), 0.03, k.trim, 65 + i).move(0.22 * np.sin(a), 1.74, 0.22 * np.cos(a))
            )
        parts.append(blob(0.035, detail=1, lumpiness=0).paint(k.accent, 0.02, 66).move(0, 1.7, 0.235))
    if k.crest == "horns":
        parts.append(both(lambda: _horn(70 + 15 * k.rich, 0.9 + 0.2 * k.rich, k.accent)))
    elif k.crest == "ridge":
        parts.append(_fin(k.trim, 0.38, 0.06 + 0.03 * k.rich, 67).move(0, shapes[k.helmet][-1][1] - 0.03, -0.02))
    elif k.crest == "plume":
        parts.append(
            look.plume(0.08 + 0.02 * k.rich).paint(k.accent, 0.04, 68).move(0, shapes[k.helmet][-1][1] - 1.79, 0)
        )
    elif (
        k.crest == "wings" and k.rich >= 4
    ):  # the top suits' wings: fans of feathers swept up and back, a gem on the brow
        fan = merge(
            *[
                _feather(k.accent, k.trim, 0.3 + 0.08 * i, 0.09, 90 + 2 * i)
                .turn(z=-28 - 18 * i)
                .move(0.2, 1.66 - 0.02 * i, -0.02 - 0.05 * i)
                for i in range(3)
            ]
        )
        parts += [fan, fan.mirrored(0)]
        parts.append(
            hull([(0, 0.05, 0), (0, -0.05, 0), (0.035, 0, 0), (-0.035, 0, 0), (0, 0, 0.03)])
            .paint(k.accent, 0.02, 96)
            .move(0, 1.7, 0.235)
        )
    elif k.crest == "wings":
        for s in (-1, 1):
            wing = hull(
                [
                    (0.0, 0.0, 0.05),
                    (0.0, 0.0, -0.08),
                    (0.06 + 0.04 * k.rich, 0.2 + 0.05 * k.rich, -0.14),
                    (0.02, 0.08, 0.0),
                ]
            )
            parts.append(
                wing.paint(k.accent, 0.04, 69).move(0.22, 1.67, 0).mirrored(0)
                if s < 0
                else wing.paint(k.accent, 0.04, 69).move(0.22, 1.67, 0)
            )
    elif k.crest == "crest":
        parts.append(_fin(k.accent, 0.42, 0.14 + 0.03 * k.rich, 70).move(0, shapes[k.helmet][-1][1] - 0.02, -0.03))
    elif k.crest == "blades":
        for i in range(1 + k.rich):
            parts.append(
                _fin(k.trim, 0.1, 0.16 + 0.04 * i, 71 + i)
                .turn(y=90)
                .move(0, shapes[k.helmet][-1][1] - 0.05 - 0.02 * i, 0.08 - 0.07 * i)
            )
    return merge(*parts).bind("Bip01 Head")


def epaulets(k: Look):
    def pad():
        layers = []
        for i in range(k.rich):  # stacked lames, widest at the bottom
            r = 0.17 - 0.025 * i
            layers.append(
                lathe(
                    [(r, -0.04 - 0.035 * i), (r + 0.01, 0.0), (r * 0.85, 0.06), (r * 0.5, 0.1), (0.0, 0.115)], sides=10
                )
                .paint(k.main if i % 2 == 0 else k.dark, 0.03, 65 + i)
                .move(0, -0.02 * i, 0)
            )
        rim = lathe([(0.178, -0.055), (0.181, -0.03), (0.0, -0.03)], sides=10, cap_ends=False).paint(k.trim, 0.03, 66)
        grow = []
        n = 2 + k.rich
        if k.shoulders == "spikes":
            grow = [
                _spike(0.1 + 0.03 * k.rich, 0.03, k.accent, 67 + i).turn(z=-20 - 18 * i).move(0.04 * i, 0.08, 0)
                for i in range(n)
            ]
        elif k.shoulders == "bones":
            grow = [
                blob(0.05, detail=1, lumpiness=0.1, seed=i, squash=(0.7, 1.3, 0.7))
                .paint(k.accent, 0.03, 67 + i)
                .turn(z=-30 - 14 * i)
                .move(0.05 * i - 0.03, 0.1, -0.02 + 0.02 * i)
                for i in range(n)
            ]
        elif k.shoulders == "blades":
            grow = [
                _fin(k.trim, 0.16, 0.1 + 0.03 * i, 67 + i).turn(z=-40 - 10 * i).move(0.04 * i, 0.09, -0.04 + 0.04 * i)
                for i in range(n - 1)
            ]
        elif k.shoulders == "feathers":  # a fan of gilded feathers rising behind the shoulder, like folded wings
            grow = [
                _feather(k.trim, k.accent, 0.42 - 0.08 * i, 0.1, 67 + 2 * i)
                .turn(x=-12, z=12 - 24 * i)
                .move(-0.06 + 0.06 * i, 0.06, -0.08 - 0.015 * i)
                for i in range(n - 2)
            ]
            grow.append(box((0.04, 0.08 + 0.03 * k.rich, 0.26), 0.01, k.trim).move(-0.09, 0.1, 0))
        else:  # plates: a raised guard rising at the neck
            grow = [box((0.04, 0.08 + 0.03 * k.rich, 0.26), 0.01, k.trim).move(-0.09, 0.1, 0)]
        return look.on_shoulder(merge(*layers, rim, *grow))

    return both(pad)


def plastron(k: Look):
    torso = look.armour_torso().paint(k.main, 0.035, 71)
    skirt = loft([((0, 0.5, 0), 0.25, 0.19), ((0, 0.64, 0), 0.222, 0.165)], sides=12, power=2.6).paint(k.dark, 0.04, 72)
    belt = loft([((0, 0.76, 0), 0.205, 0.148), ((0, 0.84, 0), 0.196, 0.142)], sides=12, power=2.6).paint(
        k.trim, 0.04, 73
    )
    emblem = (
        lathe([(0.07 + 0.01 * k.rich, 0.0), (0.05, 0.03), (0.0, 0.04)], sides=8).paint(k.accent, 0.03, 74).turn(x=90)
    )
    ribs = merge(
        *[box((0.3 - 0.04 * i, 0.025, 0.03), 0.008, k.trim).move(0, 1.0 + 0.07 * i, 0.17) for i in range(k.rich + 1)]
    )
    extra = []
    if k.shoulders == "bones":
        extra = [box((0.04, 0.2, 0.03), 0.01, k.accent).move(0.06 * s, 1.02, 0.17) for s in (-1, 0, 1)]
    elif k.shoulders in ("spikes", "blades"):
        extra = [_spike(0.06, 0.02, k.accent, 75 + i).turn(x=90).move(-0.12 + 0.12 * i, 1.12, 0.16) for i in range(3)]
    bones = ("Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1", "Bip01 Neck")
    return merge(torso, skirt, belt, emblem.move(0, 1.08, 0.17), ribs, *extra).bind(*bones)


def gloves(k: Look):
    def glove():
        wr, el = np.array(P.wrist), np.array(P.elbow)
        cuff = loft([(el + (wr - el) * 0.4, 0.078, 0.078), (wr + (wr - el) * 0.05, 0.09, 0.09)], sides=8).paint(
            k.main, 0.04, 75
        )
        band = loft([(wr - (wr - el) * 0.05, 0.094, 0.094), (wr + (wr - el) * 0.06, 0.094, 0.094)], sides=8).paint(
            k.trim, 0.04, 76
        )
        d = (wr - el) / np.linalg.norm(wr - el)
        # an armoured mitten over the fist, plates across the knuckles
        mitten = loft(
            [
                (wr + d * 0.02, 0.075, 0.07),
                (wr + d * (P.hand * 0.6), 0.08, 0.072),
                (wr + d * (P.hand + 0.02), 0.06, 0.055),
            ],
            sides=8,
        ).paint(k.dark, 0.04, 78)
        knuckles = merge(
            *[
                loft(
                    [(wr + d * (P.hand * t), 0.084, 0.076), (wr + d * (P.hand * t + 0.022), 0.084, 0.076)], sides=8
                ).paint(k.trim, 0.03, 79)
                for t in (0.35, 0.75)
            ]
        )
        parts = [
            cuff.bind(L + "Forearm"),
            band.bind(L + "Forearm", L + "Hand"),
            merge(mitten, knuckles).bind(L + "Hand"),
        ]
        if k.shoulders in ("spikes", "blades", "bones"):
            d = (wr - el) / np.linalg.norm(wr - el)
            for i in range(k.rich):
                at = el + (wr - el) * (0.5 + 0.15 * i) + np.array((0.07, 0.02, 0))
                parts.append(_spike(0.07, 0.02, k.accent, 77 + i).aim((d[1], -d[0], 0)).move(*at).bind(L + "Forearm"))
        return merge(*parts)

    return both(glove)


def boots(k: Look):
    def boot():
        x = P.hip_width
        greave = loft(
            [((x, P.ankle + 0.02, 0.0), 0.09, 0.094), ((x, P.knee - 0.02, 0.01), 0.096, 0.096)], sides=8
        ).paint(k.main, 0.04, 77)
        knee = (
            blob(0.06 + 0.008 * k.rich, detail=1, lumpiness=0, squash=(1, 0.8, 0.7))
            .move(x, P.knee + 0.01, 0.07)
            .paint(k.trim, 0.03, 78)
        )
        foot = look.armour_foot(x).paint(k.dark, 0.05, 79)
        cap = box((0.15, 0.04, 0.1), 0.015, k.trim).move(x, 0.07, 0.13)
        shin = []
        if k.rich >= 2:
            shin.append(box((0.05, 0.12, 0.03), 0.01, k.accent).move(x, (P.ankle + P.knee) / 2, 0.1))
        if k.shoulders in ("spikes", "blades"):
            shin.append(_spike(0.07, 0.022, k.accent, 80).turn(x=70).move(x, P.knee + 0.01, 0.11))
        return merge(
            merge(greave, knee, *shin).bind(L + "Calf", L + "Foot"), merge(foot, cap).bind(L + "Foot", L + "Toe0")
        )

    return both(boot)


MAKERS = {"helmet": helmet, "epaulet": epaulets, "plastron": plastron, "gloves": gloves, "boots": boots}
