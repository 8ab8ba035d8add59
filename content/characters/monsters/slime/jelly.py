"""Jellies: a glossy dome that squashes as it lands and stretches as it springs, with big eyes
near the top, cross brows and a wobbly mouth. The slime, the slime king and the ancient slime are
one jelly with different sizes, colours and crowns."""

from dataclasses import dataclass

import numpy as np

from kit.creature import beats, blob_rig, cycle, on_off, squash
from kit.mesh import box, hull, lathe, merge  # noqa: F401 (merge is used by the kings too)
from kit.palette import shift


@dataclass
class Jelly:
    radius: float = 0.5
    height: float = 0.7
    color: str = "#5cc8f0"
    eye: str = "#1a1030"
    mouth: str = "#20304a"
    sides: int = 14
    voice: str = "Monster/Slime"  # sound events: _Hop, _Attack, _Death
    pace: float = 1.0  # how much slower than the slime its attack winds up


def skeleton(j: Jelly):
    return blob_rig(j.radius, j.height)


def bones():
    """The jelly follows its crown, its four sides and, at the bottom, the root."""
    return ["Bip01", "Bip01 Head", "Bip01 L Side", "Bip01 R Side", "Bip01 F Side", "Bip01 B Side"]


def body(j: Jelly, seed=0):
    r, h = j.radius, j.height
    dome = lathe(
        [
            (r * 0.7, 0.0),
            (r * 0.98, h * 0.1),
            (r, h * 0.3),
            (r * 0.88, h * 0.58),
            (r * 0.58, h * 0.84),
            (r * 0.2, h * 0.98),
            (0.0, h),
        ],
        sides=j.sides,
    ).paint(j.color, 0.05, seed)
    # A glossy highlight on the upper front-left, and a darker rim where it meets the ground.
    cols = dome.colors.copy()
    c = dome.tris.mean(axis=1)
    shine = (c[:, 1] > h * 0.6) & (c[:, 0] > 0) & (c[:, 2] > 0)
    cols[shine] = np.minimum(cols[shine] * 1.6 + 0.15, 1)
    low = c[:, 1] < h * 0.12
    cols[low] *= 0.7
    dome.colors = cols
    y, z = h * 0.62, r * 0.78
    face = []
    for x in (-1, 1):
        face += [
            box((r * 0.24, r * 0.3, 0.04), r * 0.05, "#ffffff").move(x * r * 0.25, y, z),
            box((r * 0.12, r * 0.16, 0.04), 0, j.eye).move(x * r * 0.23, y - r * 0.02, z + 0.02),
            box((r * 0.3, r * 0.06, 0.05), 0, shift(j.color, val=0.4))
            .turn(z=x * 30)
            .move(x * r * 0.24, y + r * 0.22, z - 0.02),
        ]
    face.append(box((r * 0.3, r * 0.07, 0.04), r * 0.02, j.mouth).move(0, h * 0.38, r * 0.94))
    return merge(dome, merge(*face).bind("Bip01 Head", "Bip01 Spine", "Bip01 F Side")).bind(*bones())


def crown(j: Jelly, color="#f2c230", gem="#e0306a", points=5):
    """A little gold crown sitting askew on the top of the jelly."""
    r, h = j.radius * 0.6, j.height
    ring = lathe([(r, 0), (r * 1.05, r * 0.4), (r * 1.0, r * 0.45)], sides=points * 2, cap_ends=False).paint(color)
    spikes = [
        hull(
            [
                (r * np.sin(a) * 0.9, r * 0.4, r * np.cos(a) * 0.9),
                (r * np.sin(a + 0.4), r * 0.4, r * np.cos(a + 0.4)),
                (r * np.sin(a - 0.4), r * 0.4, r * np.cos(a - 0.4)),
                (r * np.sin(a), r * 0.95, r * np.cos(a)),
            ]
        ).paint(color)
        for a in np.linspace(0, 2 * np.pi, points, endpoint=False)
    ]
    jewel = box((r * 0.3, r * 0.3, r * 0.15), r * 0.05, gem).move(0, r * 0.25, r * 1.02)
    return merge(ring, *spikes, jewel).turn(z=8).move(0, h * 0.93, 0).bind("Bip01 Head")


# Motion


def sq(j: Jelly, amount, lift=0.0, lean=0.0, turn=0.0):
    p = squash(amount, lift, j.height, j.radius)
    p["Bip01 Spine"] = (lean, turn, 0)
    return p


def hop(j: Jelly, name, length, height, lean=0.0, side=0.0, events=()):
    """Squash, spring up stretched, fly, land squashed and settle."""

    def at(u):
        if u < 0.2:  # gathering
            return sq(j, 0.35 * np.sin(np.pi * u / 0.4), 0, lean * 0.5)
        if u < 0.7:  # in the air
            v = (u - 0.2) / 0.5
            return dict(
                sq(j, -0.25 * (1 - v) + 0.05 * v, height * np.sin(np.pi * v), lean, 0), **{"Bip01": (0, 0, side)}
            )
        v = (u - 0.7) / 0.3
        return sq(j, 0.4 * np.sin(np.pi * min(1.0, v * 1.4)) * (1 - 0.3 * v), 0, lean * 0.5)

    return cycle(name, length, at, steps=12, events=events)


def clips(j: Jelly, breath_effect=True, talk=None):
    voice = j.voice
    out = [
        cycle("Idle01", 1.6, lambda u: sq(j, 0.08 * np.sin(2 * np.pi * u))),
        cycle("Idle02", 2.0, lambda u: sq(j, 0.06 * np.sin(4 * np.pi * u), turn=25 * np.sin(2 * np.pi * u))),
        hop(j, "Walk01", 1.0, j.height * 0.35, lean=6, events=[(0.7, "PlayAudio", voice + "_Hop")]),
        hop(j, "Run01", 0.6, j.height * 0.5, lean=12, events=[(0.42, "PlayAudio", voice + "_Hop")]),
        cycle("CombatStandby01", 0.9, lambda u: sq(j, 0.12 + 0.1 * np.sin(2 * np.pi * u), lean=6)),
        hop(j, "Walk_Left01", 1.0, j.height * 0.25, side=8),
        hop(j, "Walk_Right01", 1.0, j.height * 0.25, side=-8),
    ]
    ready = sq(j, 0.12, lean=6)
    coil = sq(j, 0.45, 0, lean=-10)
    leap = sq(j, -0.35, j.height * 0.5, lean=25)
    slam = sq(j, 0.55, 0, lean=30)
    k = j.pace
    out.append(
        beats(
            "Attack01",
            0.7 * k,
            [
                (0, ready, "smooth"),
                (0.22 * k, coil, "smooth"),
                (0.34 * k, leap, "out"),
                (0.44 * k, slam, "in"),
                (0.7 * k, ready, "smooth"),
            ],
            events=[(0.05, "PlayAudio", voice + "_Attack"), (round(0.44 * k, 3), "OnHit_Attack")],
        )
    )
    out.append(
        beats("Damage01", 0.4, [(0, ready, "smooth"), (0.08, sq(j, 0.5, lean=-20), "out"), (0.4, ready, "smooth")])
    )
    out.append(
        cycle("Faint01", 1.4, lambda u: sq(j, 0.3 + 0.1 * np.sin(4 * np.pi * u), lean=10 * np.sin(2 * np.pi * u)))
    )
    puddle = sq(j, 1.2, 0)
    out.append(
        beats(
            "Death01",
            1.2,
            [
                (0, ready, "smooth"),
                (0.2, sq(j, -0.3, j.height * 0.15), "out"),
                (0.55, puddle, "in"),
                (0.7, sq(j, 0.9), "out"),
                (0.85, puddle, "in"),
                (1.2, puddle, "smooth"),
            ],
            wrap="hold",
            events=[(0.0, "PlayAudio", voice + "_Death")],
        )
    )
    if talk:
        out.append(talk)
    return out


def breath(j: Jelly, name, length, hits, voice):
    """Swell, then belch a cone of vapour in front for a while, shaking, and shrink back."""
    ready = sq(j, 0.12, lean=6)
    swell = sq(j, -0.25, 0, lean=-15)
    keys = [(0, ready, "smooth"), (0.5, swell, "smooth")]
    on, off = 0.6, length - 0.4
    t = on
    k = 0
    while t < off:
        keys.append((t, sq(j, 0.05 + 0.06 * (k % 2), 0, lean=20 + 4 * (k % 2)), "smooth"))
        t += 0.25
        k += 1
    keys += [(off + 0.1, sq(j, 0.2, lean=8), "smooth"), (length, ready, "smooth")]
    events = [(0.1, "PlayAudio", voice + "_Attack")] + on_off(f"OnSkillParticle_{name}", on, off)
    events += [(round(on + (off - on) * (i + 0.5) / hits, 2), f"OnSkillHit_{name}") for i in range(hits)]
    return beats(f"Skill_{name}", length, keys, events=events)
