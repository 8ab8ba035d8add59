"""The monsters' voices and the sounds of their skills, three variants each.

A voice is a buzzing throat (a pitch that glides, with a wobble and a rasp) shaped by two mouth
resonances and a breath of noise: high and quick for goblins, low and long for giants, wet and
bubbling for jellies. Impacts are layered thumps, cracks and grit, like the hero's own effects.
"""

from dataclasses import dataclass

import numpy as np

from kit import sound as s
from kit.scene import component, obj, template

VARIANTS = 3


def count(duration):
    return int(duration * s.RATE)


@dataclass
class Voice:
    pitch: tuple  # start and end in Hz
    length: float
    formants: tuple = (700, 1200)  # mouth resonances in Hz
    rasp: float = 0.3  # share of noise
    wobble: float = 0.04  # pitch vibrato depth
    rate: float = 7.0  # vibrato in Hz
    bubble: float = 0.0  # amplitude flutter for jellies
    loud: float = -14.0


def throat(v: Voice, seed):
    n = count(v.length)
    t = np.arange(n) / s.RATE
    k = 1 + 0.06 * (seed - 1)
    f = np.geomspace(v.pitch[0] * k, v.pitch[1] * k, n) * (1 + v.wobble * np.sin(2 * np.pi * v.rate * t + seed))
    phase = np.cumsum(f) / s.RATE
    buzz = 2 * (phase % 1.0) - 1  # a saw: rich in harmonics for the mouth to shape
    noise = s.noise(v.length, seed + 60, "pink")[:n]
    src = (1 - v.rasp) * buzz + v.rasp * noise * 2
    mouth = s.mix(*[s.bandpass(src, fm * 0.8 * k, fm * 1.25 * k) * (1.0 / (i + 1)) for i, fm in enumerate(v.formants)])
    if v.bubble:
        mouth = mouth * (0.6 + 0.4 * np.sin(2 * np.pi * v.bubble * t + seed) ** 2)
    env = s.swell(n, 0.25, 1.5)
    return s.level(s.fade_edges(mouth * env, 0.005, 0.05), v.loud)


def thump(seed, low=70, length=0.6, grit=0.6, loud=-10):
    boom = s.tone(low + 6 * seed, length, partials=((1, 1), (1.6, 0.5), (2.4, 0.2)), decay=length * 0.3, seed=seed)
    crack = s.bandpass(s.noise(0.3, seed + 70), 300, 3000) * s.envelope(count(0.3), 0.001, 0.08, 5)
    rumble = s.lowpass(s.noise(length, seed + 80, "brown"), 200) * s.envelope(count(length), 0.005, length * 0.4)
    return s.level(s.fade_edges(s.mix(1.2 * boom, grit * crack, rumble), 0.001, 0.05), loud)


def creak(seed, f0=300, f1=900, length=0.5, loud=-16):
    x = s.sweep_band(s.noise(length, seed + 90), f0 + 20 * seed, f1, q=8)
    clicks = (np.random.default_rng(seed).random(count(length)) > 0.997) * 0.8
    return s.level(s.fade_edges(x * s.swell(count(length), 0.6) + s.bandpass(clicks, 800, 4000), 0.01, 0.05), loud)


def twang(seed):
    string = s.tone(180 + 15 * seed, 0.5, partials=((1, 1), (2, 0.5), (3, 0.3), (4.1, 0.2)), decay=0.12, seed=seed)
    whoosh = s.sweep_band(s.noise(0.25, seed + 100), 2500, 800, q=3) * s.envelope(count(0.25), 0.002, 0.1)
    return s.level(s.fade_edges(s.mix(string, 0.6 * whoosh), 0.001, 0.03), -14)


def splat(seed, length=0.4, loud=-13):
    wet = s.sweep_band(s.noise(length, seed + 110), 1800, 300, q=2.5) * s.envelope(count(length), 0.002, length * 0.4)
    plop = s.tone(140 + 20 * seed, length, partials=((1, 1), (1.5, 0.3)), decay=0.06, seed=seed)
    return s.level(s.fade_edges(s.mix(wet, 0.8 * plop), 0.001, 0.03), loud)


def rattle(seed):
    x = np.zeros(count(0.3))
    for i, at in enumerate((0.0, 0.08, 0.15, 0.21)):
        tick = s.tone(2400 + 300 * ((i + seed) % 3), 0.06, partials=((1, 1), (2.7, 0.4)), decay=0.015, seed=seed + i)
        j = count(at)
        x[j : j + len(tick)] += tick[: len(x) - j]
    return s.level(s.fade_edges(x, 0.001, 0.02), -18)


GOBLIN = dict(formants=(900, 1900), rasp=0.35, wobble=0.06, rate=9)
GIANT = dict(formants=(350, 800), rasp=0.4, wobble=0.03, rate=4, loud=-11)
JELLY = dict(formants=(500, 1400), rasp=0.15, wobble=0.1, rate=12, bubble=14)
SOUNDS = {
    "Goblin_Attack": lambda v: throat(Voice((420, 300), 0.35, **GOBLIN), v),
    "Goblin_Death": lambda v: throat(Voice((520, 180), 0.7, **GOBLIN), v),
    "Giant_Grunt": lambda v: throat(Voice((110, 85), 0.5, **GIANT), v),
    "Giant_Roar": lambda v: throat(Voice((95, 130), 1.0, **GIANT), v),
    "Giant_Death": lambda v: throat(Voice((120, 50), 1.3, **GIANT), v),
    "Boar_Grunt": lambda v: throat(Voice((160, 120), 0.3, formants=(500, 1000), rasp=0.6, rate=20, wobble=0.2), v),
    "Boar_Squeal": lambda v: throat(Voice((700, 1100), 0.5, formants=(1500, 2800), rasp=0.3, rate=15), v),
    "Boar_Death": lambda v: throat(Voice((900, 250), 0.8, formants=(1200, 2400), rasp=0.4, rate=18), v),
    "Slime_Hop": lambda v: splat(v, 0.25, -18),
    "Slime_Attack": lambda v: throat(Voice((300, 420), 0.35, **JELLY), v),
    "Slime_Burst": lambda v: splat(v, 0.7, -10),
    "Slime_Death": lambda v: throat(Voice((380, 120), 0.8, **JELLY), v),
    "Maggot_Hiss": lambda v: throat(Voice((200, 180), 0.5, formants=(3000, 6000), rasp=0.9), v),
    "Maggot_Spit": lambda v: splat(v, 0.3, -14),
    "Maggot_Death": lambda v: throat(Voice((260, 90), 0.8, formants=(900, 2600), rasp=0.7, rate=25), v),
    "Bow_Draw": lambda v: creak(v, 400, 1200, 0.3),
    "Bow_Loose": twang,
    "Shield_Up": lambda v: thump(v, 160, 0.25, 0.9, -14),
    "Ground_Slam": lambda v: thump(v, 55, 0.9, 0.8, -9),
    "Chest_Open": lambda v: creak(v, 200, 600, 0.8),
    "Lock_Rattle": rattle,
    "Chieftain_Roar": lambda v: throat(Voice((260, 200), 1.0, formants=(700, 1500), rasp=0.45, wobble=0.05, rate=6), v),
    "Chieftain_Death": lambda v: throat(Voice((320, 100), 1.2, formants=(700, 1500), rasp=0.45), v),
    "Skeleton_Roar": lambda v: throat(Voice((140, 160), 1.2, formants=(600, 2400), rasp=0.7, wobble=0.08, rate=5), v),
    "Skeleton_Death": lambda v: s.mix(rattle(v), 0.6 * thump(v, 90, 0.5, 1.0, -14)),
    "Guardian_Grunt": lambda v: throat(Voice((85, 70), 0.6, **GIANT), v),
    "Guardian_Roar": lambda v: throat(Voice((75, 110), 1.3, **GIANT), v),
    "Guardian_Death": lambda v: throat(Voice((95, 40), 1.6, **GIANT), v),
    "SlimeKing_Hop": lambda v: splat(v, 0.4, -12),
    "SlimeKing_Attack": lambda v: throat(Voice((180, 260), 0.5, **JELLY), v),
    "SlimeKing_Burst": lambda v: splat(v, 0.9, -9),
    "SlimeKing_Death": lambda v: throat(Voice((220, 60), 1.4, **JELLY), v),
}


# Events the code asks for by a name of its own, and the sound each one plays.
ALIASES = {"crea_ancientslime_skill03_1": "Slime_Burst"}


def sound_event(name, clips, volume=1.0):
    return template(
        obj(
            name,
            component("AudioSource", clip=clips[0], volume=volume, playOnAwake=False, loop=False),
            component("AudioManager", m_AudioClips=clips),
        )
    )


def bake(out):
    for name, make in SOUNDS.items():
        clips = []
        for v in range(VARIANTS):
            x = make(v)
            peak = float(np.max(np.abs(x)))
            if peak >= 1.0:
                x = x * (0.89 / peak)
            path = f"Audio/Monsters/{name}_{v + 1:02d}.ogg"
            out.effect(path, x)
            clips.append(path)
        out.json(f"SoundEvent/Monster/{name}.json", sound_event(name, clips))
        for alias, sound in ALIASES.items():
            if sound == name:
                out.json(f"SoundEvent/{alias}.json", sound_event(alias, clips))
