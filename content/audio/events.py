"""The sound palette the game's effects are layered from, and the sound-event templates that play them.

Each layer is a small physical picture: a knock is a wooden body struck once, a ring a metal bar with its
inharmonic partials, a clink a thin glass wall, a rustle many tiny crinkles of paper, a rattle a run of
chain links. Effects mix two to four of them and are levelled to one loudness, so a menu click sits as
loud as a chest opening and the source's volume alone sets how far forward it plays.
"""

import numpy as np

from kit import sound as s
from kit.music import fold_tail
from kit.scene import component, obj, template

LOUDNESS = -15.0  # dBFS at the loudest 50 ms of every effect made here
VARIANTS = 3  # sounds that repeat get this many takes


def seconds(x):
    return len(x) / s.RATE


def at(x, t):
    """The layer x starting t seconds in."""
    return s.delay(x, t)


def knock(freq, duration=0.12, seed=0, hollow=0.35):
    """A wooden body struck once: a low mode and a hollow upper one, with a short crack of noise."""
    body = s.tone(freq, duration, partials=((1, 1.0), (2.45, hollow), (4.1, 0.12)), decay=duration / 3, seed=seed)
    body = s.fade_edges(body, 0.0005, 0)
    n = int(duration * s.RATE)
    crack = s.bandpass(s.noise(duration, seed + 1), 1500, 7000) * s.envelope(n, 0.0005, 0.015, curve=6)
    return s.mix(body, 0.45 * crack)


def ring(freq, duration=0.8, seed=0, bright=0.5):
    """A struck steel bar or bell: inharmonic partials, the high ones dying first."""
    partials = ((1, 1.0), (2.76, 0.5 * bright + 0.1), (5.4, 0.3 * bright), (8.93, 0.15 * bright))
    strike = s.bandpass(s.noise(0.02, seed + 2), 3000, 12000) * s.envelope(int(0.02 * s.RATE), 0.0003, 0.006, 6)
    return s.mix(s.tone(freq, duration, partials=partials, decay=duration / 2.5, seed=seed, detune=0.004), 0.3 * strike)


def clink(freq, seed=0):
    """A thin glass wall tapped: high, bright, very short, with a second tap close behind."""
    tap = s.tone(freq, 0.25, partials=((1, 1.0), (2.32, 0.45), (4.25, 0.2)), decay=0.09, seed=seed, detune=0.01)
    return s.mix(tap, at(0.45 * s.tone(freq * 1.06, 0.2, ((1, 1.0), (2.3, 0.3)), decay=0.06, seed=seed + 3), 0.045))


def whoosh(f0, f1, duration, seed=0, q=2.0, peak=0.5):
    """Air pushed past: a resonant band of pink noise gliding from f0 to f1, swelling and falling."""
    n = int(duration * s.RATE)
    air = s.noise(duration, seed + 4, "pink")
    return s.sweep_band(air, f0, f1, q=q) * s.swell(n, peak, 1.6)


def thud(freq=70, duration=0.3, seed=0):
    """A heavy soft landing: a low sagging sine under a puff of brown noise."""
    t = s.seconds(duration)
    sag = np.sin(2 * np.pi * np.cumsum(freq * (1 - 0.35 * t / duration)) / s.RATE) * np.exp(-t / (duration / 4))
    n = len(t)
    puff = s.lowpass(s.noise(duration, seed + 5, "brown"), 500) * s.envelope(n, 0.002, duration / 2, 4)
    return s.mix(sag, 1.5 * puff)


def rustle(duration, density=120, seed=0, low=1800, high=9000):
    """Paper or cloth handled: a run of tiny crinkles, thickest in the middle."""
    rng = np.random.default_rng(seed)
    n = int(duration * s.RATE)
    out = np.zeros(n)
    for t in rng.uniform(0, duration, int(density * duration)):
        i = int(t * s.RATE)
        m = min(int(rng.uniform(0.002, 0.012) * s.RATE), n - i)
        out[i : i + m] += rng.normal(size=m) * np.exp(-np.arange(m) / (m / 3 + 1)) * rng.uniform(0.3, 1)
    return s.bandpass(out, low, high) * s.swell(n, 0.4, 0.7)


def rattle(duration, rate=18, seed=0, pitch=3200, fall=0.0):
    """Chain links knocking one after another; `fall` lowers each link a little, a chain running down."""
    rng = np.random.default_rng(seed)
    out = np.zeros(int(duration * s.RATE) + s.RATE // 4)
    t = 0.0
    k = 0
    while t < duration:
        f = pitch * rng.uniform(0.85, 1.15) * (1 - fall * t / duration)
        link = s.mix(ring(f, 0.12, seed + k, bright=0.8), 0.6 * knock(f / 9, 0.05, seed + k))
        i = int(t * s.RATE)
        out[i : i + len(link)] += link[: len(out) - i] * rng.uniform(0.5, 1.0)
        t += rng.uniform(0.6, 1.4) / rate
        k += 1
    return out


def chime(freqs, step=0.08, duration=0.9, seed=0, bright=0.35):
    """Bells struck in turn: an arpeggio of rings."""
    return s.mix(*[at(ring(f, duration, seed + i, bright), i * step) for i, f in enumerate(freqs)])


def shimmer(duration, f0=2000, f1=6000, seed=0):
    """A glittering haze: many tiny high bell grains rising from f0 to f1."""
    rng = np.random.default_rng(seed)
    out = np.zeros(int((duration + 0.3) * s.RATE))
    for k, t in enumerate(np.sort(rng.uniform(0, duration, int(40 * duration)))):
        f = f0 * (f1 / f0) ** (t / duration) * rng.uniform(0.9, 1.1)
        grain = s.tone(f, 0.25, ((1, 1.0), (2.0, 0.2)), decay=0.06, seed=seed + k)
        i = int(t * s.RATE)
        out[i : i + len(grain)] += grain[: len(out) - i] * rng.uniform(0.2, 0.6)
    return out


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def finish(x, fade_out=0.03, loudness=LOUDNESS):
    """Levelled, then faded at both ends so that it starts and stops on silence."""
    return s.fade_edges(s.level(x, loudness), 0.0008, fade_out)


def finish_loop(x, period, loudness=LOUDNESS):
    """A sound that loops every `period` seconds: whatever rings past the end is laid back over the start,
    where it sounds when the loop comes round, so the end runs straight into the start."""
    return s.level(fold_tail(x, int(round(period * s.RATE))), loudness)


def sound_event(name, clips, volume=1.0, loop=False):
    """The template a sound kind instantiates: a source and the player that picks one of its clips."""
    source = component("AudioSource", clip=clips[0], volume=volume, playOnAwake=False, loop=loop)
    return template(obj(name, source, component("AudioManager", m_AudioClips=clips)))


def bake_events(out, events):
    """events: name -> (make(variant) -> samples, number of variants, volume, loops)."""
    for name, (make, variants, volume, loop) in events.items():
        clips = []
        for v in range(variants):
            # Vorbis for one-shots; a loop stays PCM, so its join is exactly the samples that were made.
            path = f"Audio/Effects/{name}_{v + 1:02d}.{'wav' if loop else 'ogg'}"
            (out.wav if loop else out.effect)(path, make(v))
            clips.append(path)
        out.json(f"SoundEvent/{name}.json", sound_event(name, clips, volume, loop))
