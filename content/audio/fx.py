"""The sword's sounds and the hero's footsteps, three variants each so repeats do not drone.

A hit is a meaty thump, a bright steel ring and a short crunch of noise; a swing is a whoosh of
filtered noise gliding up and down; a footstep is a dull knock with grit.
"""

import numpy as np

from kit import sound as s
from kit.scene import component, obj, template

VARIANTS = 3


def hit(seed):
    thump = s.tone(
        110 + 12 * seed,
        0.35,
        partials=((1, 1.0), (1.5, 0.4), (2.3, 0.2)),
        decay=0.08,
        seed=seed,
    )
    ring = s.tone(
        2350 + 180 * seed,
        0.5,
        partials=((1, 0.5), (2.76, 0.25), (5.4, 0.12)),
        decay=0.12,
        seed=seed + 10,
        detune=0.01,
    )
    crunch = s.bandpass(s.noise(0.2, seed), 600, 5000) * s.envelope(int(0.2 * s.RATE), 0.001, 0.05, curve=5)
    body = s.lowpass(s.noise(0.25, seed + 20, "brown"), 400) * s.envelope(int(0.25 * s.RATE), 0.002, 0.1)
    x = s.mix(1.3 * thump, 0.35 * ring, 0.9 * crunch, 1.2 * body)
    return s.fade_edges(s.level(x, -10), 0.0005, 0.05)


def swing(seed):
    n = int((0.32 + 0.03 * seed) * s.RATE)
    air = s.noise(n / s.RATE, seed + 30, "pink")
    up = s.sweep_band(air, 380 + 40 * seed, 1900 + 200 * seed, q=2.5)
    x = (up + 0.3 * s.highpass(air, 3000)) * s.swell(n, 0.55 + 0.05 * seed, 1.6)
    return s.fade_edges(s.level(x, -14), 0.003, 0.03)


def footstep(seed, wet=False):
    knock = s.tone(85 + 9 * seed, 0.12, partials=((1, 1), (2.1, 0.3)), decay=0.03, seed=seed)
    grit = s.bandpass(s.noise(0.12, seed + 40), 1200, 6000) * s.envelope(int(0.12 * s.RATE), 0.001, 0.04, 5)
    layers = [knock, 0.5 * grit]
    if wet:
        splash = s.sweep_band(s.noise(0.25, seed + 50), 2200, 700, q=3) * s.envelope(int(0.25 * s.RATE), 0.004, 0.12, 4)
        layers = [0.6 * knock, 0.9 * splash]
    return s.fade_edges(s.level(s.mix(*layers), -20), 0.0005, 0.02)


def sound_event(name, clips, volume=1.0):
    """The template a clip event or a sound kind instantiates: a source and the random player."""
    return template(
        obj(
            name,
            component(
                "AudioSource",
                clip=clips[0],
                volume=volume,
                playOnAwake=False,
                loop=False,
            ),
            component("AudioManager", m_AudioClips=clips),
        )
    )


EFFECTS = {
    "fx_sharp_hit_flesh": (hit, 1.0),
    "fx_sword_swing": (swing, 0.8),
    "mat_footstep_dirt_reg": (lambda v: footstep(v), 0.5),
    "mat_footstep_water_reg": (lambda v: footstep(v, wet=True), 0.5),
}


def bake(out):
    for name, (make, volume) in EFFECTS.items():
        clips = []
        for v in range(VARIANTS):
            path = f"Audio/Effects/{name}_{v + 1:02d}.ogg"
            x = make(v)
            assert np.max(np.abs(x)) < 1.0
            out.effect(path, x)
            clips.append(path)
        out.json(f"SoundEvent/{name}.json", sound_event(name, clips, volume))
