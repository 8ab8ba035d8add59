"""The hero's big moments: a level gained, a reward chest bursting, coming back to life, the last
strength unlocked, fainting, and the dull blow of a club or hammer.

A level-up is a rising run of bells over a swell of air and glitter. The reward chests pop their lid and
spill sparkle, the second one richer. Coming back to life swells from low to high like a held breath let
go. Unlocking winds up and snaps free. Fainting sags: a groan of a falling tone and a body hitting the
ground. A blunt hit is a deep thump with a crunch, three takes.
"""

import numpy as np

from audio.events import VARIANTS, at, bake_events, chime, finish, knock, note, ring, shimmer, thud, whoosh
from kit import sound as s


def glide(f0, f1, duration, partials=((1, 1.0), (2, 0.4), (3, 0.2)), vibrato=0.0):
    """A held tone sliding from f0 to f1, its loudness a slow swell."""
    t = s.seconds(duration)
    f = f0 * (f1 / f0) ** (t / duration) * (1 + vibrato * np.sin(2 * np.pi * 5.5 * t))
    phase = 2 * np.pi * np.cumsum(f) / s.RATE
    x = sum(level * np.sin(k * phase) for k, level in partials)
    return x * s.swell(len(t), 0.6, 1.3)


def level_up(v):
    run = chime([note(n) for n in (3, 7, 10, 15, 19, 22)], 0.07, 1.3, seed=v, bright=0.4)
    return finish(
        s.mix(run, 0.7 * whoosh(200, 3000, 0.7, v, q=3, peak=0.8), at(0.8 * shimmer(0.8, 3000, 8000, v), 0.3)),
        fade_out=0.3,
    )


def reward(rich):
    def make(v):
        pop = s.mix(knock(200, 0.2, v, 0.3), 0.5 * whoosh(500, 3000, 0.25, v))
        bells = chime([note(n) for n in ((10, 14, 17, 22) if rich else (10, 17))], 0.06, 1.0, v + 1, 0.4)
        sparkle = shimmer(1.0 if rich else 0.6, 2500, 8000, v + 2)
        return finish(s.mix(1.2 * pop, at(bells, 0.08), at(0.8 * sparkle, 0.1)), fade_out=0.3)

    return make


def relive(v):
    swell = glide(note(-14), note(-2), 1.4, ((1, 1.0), (1.5, 0.5), (2, 0.4), (3, 0.15)), vibrato=0.004)
    air = whoosh(150, 2500, 1.4, v, q=2, peak=0.75)
    return finish(
        s.mix(0.6 * swell, 0.8 * air, at(chime([note(10), note(17), note(22)], 0.09, 1.0, v, 0.3), 1.1)), fade_out=0.3
    )


def unlock(v):
    wind = glide(note(-21), note(-5), 0.7, ((1, 1.0), (2, 0.6), (3, 0.4), (5, 0.2)))
    snap = s.mix(knock(700, 0.08, v, 0.6), 0.8 * ring(1800, 0.5, v, 0.8))
    return finish(s.mix(0.5 * wind, 0.8 * whoosh(200, 1800, 0.7, v, q=4, peak=0.9), at(1.3 * snap, 0.68)), fade_out=0.2)


def faint(v):
    groan = glide(note(-26), note(-33), 0.7, ((1, 1.0), (2, 0.7), (3, 0.5), (4, 0.3)), vibrato=0.02)
    groan = s.bandpass(groan, 150, 2500)
    return finish(
        s.mix(0.5 * groan, at(1.5 * thud(65, 0.45, v), 0.55), at(0.6 * knock(140, 0.2, v, 0.2), 0.57)), fade_out=0.2
    )


def blunt_hit(v):
    body = thud(75 + 10 * v, 0.35, v)
    smack = s.lowpass(s.noise(0.08, v + 90), 2500) * s.envelope(int(0.08 * s.RATE), 0.0005, 0.03, 5)
    crunch = s.bandpass(s.noise(0.12, v + 91), 500, 3000) * s.envelope(int(0.12 * s.RATE), 0.001, 0.05, 4)
    return finish(s.mix(1.4 * body, 0.8 * smack, 0.5 * crunch, 0.5 * knock(160 + 15 * v, 0.15, v, 0.2)))


EVENTS = {
    "fx_levelup": (level_up, 1, 1.0, False),
    "fx_rewardbox1": (reward(rich=False), 1, 0.9, False),
    "fx_rewardbox2": (reward(rich=True), 1, 0.9, False),
    "fx_relive": (relive, 1, 1.0, False),
    "char_warrior_unlock": (unlock, 1, 0.9, False),
    "char_warrior_faint01": (faint, 1, 0.9, False),
    "fx_blunt_hit_flesh": (blunt_hit, VARIANTS, 1.0, False),
}


def bake(out):
    bake_events(out, EVENTS)
