"""The warrior's own sounds: heavy swings, the shield's clang, the leap and the slam's boom, the
whirlwind, his voice when hurt, stunned or dying, his fall, the weapon switch, a potion, blunt hits,
the level-up fanfare, coming back to life, unlocking and the reward chest. Three variants where they
repeat, one where they are rare.

Voices are a buzzing throat through vowel resonances; metal is struck partials; impacts are a low
thump with a gritty crunch.
"""

import numpy as np

from kit import sound as s
from kit.scene import component, obj, template

FORMANTS = {"a": (750, 1150, 2600), "o": (500, 850, 2500), "u": (350, 700, 2400), "e": (450, 1800, 2550)}


def voice(pitch, duration, vowel, seed, glide=0.8, breath=0.25):
    """A short shout or groan: a glottal buzz gliding in pitch, shaped by the vowel's resonances."""
    n = int(duration * s.RATE)
    f = pitch * np.linspace(1.0, glide, n) * (1 + 0.015 * np.sin(np.linspace(0, 30 * duration, n) + seed))
    phase = np.cumsum(f) / s.RATE
    buzz = 2 * (phase % 1.0) - 1  # a bright sawtooth, like vocal folds
    buzz = buzz + breath * s.noise(duration, seed + 3)[:n]
    out = sum(s.bandpass(buzz, fc * 0.85, fc * 1.15) * g for fc, g in zip(FORMANTS[vowel], (1.0, 0.6, 0.25)))
    return out * s.envelope(n, 0.02, duration * 0.6, curve=3)


def impact(freq, duration, seed, grit=0.6):
    thump = s.tone(freq, duration, partials=((1, 1.0), (1.6, 0.4)), decay=duration * 0.3, seed=seed)
    n = int(duration * s.RATE)
    crunch = s.bandpass(s.noise(duration, seed + 7), 300, 3500) * s.envelope(n, 0.001, duration * 0.25, curve=5)
    rumble = s.lowpass(s.noise(duration, seed + 9, "brown"), 220) * s.envelope(n, 0.004, duration * 0.7)
    return s.mix(1.2 * thump, grit * crunch, 1.4 * rumble)


def whoosh(duration, f0, f1, seed, peak=0.55):
    n = int(duration * s.RATE)
    air = s.noise(duration, seed, "pink")
    return s.sweep_band(air, f0, f1, q=2.2) * s.swell(n, peak, 1.5)


def heavy_swing(v):
    return s.level(s.fade_edges(whoosh(0.42 + 0.03 * v, 220 + 30 * v, 1100, v + 40), 0.003, 0.04), -13)


def shield(v):
    clang = s.tone(
        620 + 45 * v, 0.6, partials=((1, 0.6), (2.4, 0.35), (4.1, 0.2), (6.3, 0.1)), decay=0.16, seed=v, detune=0.01
    )
    return s.level(s.fade_edges(s.mix(impact(95 + 8 * v, 0.35, v + 50, grit=0.9), 0.5 * clang), 0.0005, 0.05), -10)


def leap(v):
    up = whoosh(0.35, 300, 900, v + 60, peak=0.3)
    grunt = voice(150 + 8 * v, 0.22, "a", v, glide=0.9)
    return s.level(s.fade_edges(s.mix(up, 0.5 * grunt), 0.002, 0.04), -14)


def slam(v):
    boom = impact(55 + 5 * v, 0.9, v + 70, grit=1.0)
    debris = s.bandpass(s.noise(0.7, v + 80), 1500, 7000) * s.envelope(int(0.7 * s.RATE), 0.03, 0.3, curve=4)
    return s.level(s.fade_edges(s.mix(boom, 0.35 * s.delay(debris, 0.05)), 0.0005, 0.1), -9)


def gather(v):
    n = int(0.6 * s.RATE)
    hum = s.tone(180, 0.6, partials=((1, 0.5), (2, 0.3), (3, 0.2)), decay=1.0, seed=v) * s.swell(n, 0.85, 1.2)
    shimmer = s.sweep_band(s.noise(0.6, v + 90), 1200, 5200, q=6) * s.swell(n, 0.9, 2.0)
    return s.level(s.fade_edges(s.mix(hum, 0.6 * shimmer), 0.01, 0.05), -15)


def whirl(v):
    return s.level(s.fade_edges(whoosh(0.4, 500 + 60 * v, 1500, v + 100, peak=0.5), 0.003, 0.03), -15)


def hurt(v):
    return s.level(s.fade_edges(voice(175 + 15 * v, 0.3, ("u", "o", "a")[v], v + 110, glide=0.75), 0.003, 0.04), -14)


def death(v):
    cry = voice(190, 0.8, "a", v + 130, glide=0.55, breath=0.35)
    return s.level(s.fade_edges(cry, 0.005, 0.15), -13)


def body_fall(v):
    return s.level(
        s.fade_edges(
            s.mix(impact(70, 0.5, v + 140, grit=0.5), 0.4 * s.delay(impact(90, 0.3, v + 141), 0.12)), 0.0005, 0.08
        ),
        -12,
    )


def weapon_change(v):
    scrape = s.sweep_band(s.noise(0.3, v + 150), 2500, 6000, q=5) * s.envelope(int(0.3 * s.RATE), 0.02, 0.15)
    ring = s.tone(1700 + 100 * v, 0.35, partials=((1, 0.4), (2.7, 0.2)), decay=0.1, seed=v)
    return s.level(s.fade_edges(s.mix(scrape, s.delay(ring, 0.18)), 0.002, 0.05), -17)


def potion(v):
    glugs = []
    for k in range(3):
        n = int(0.12 * s.RATE)
        f = np.linspace(300 + 40 * k, 520 + 40 * k, n)
        bubble = np.sin(2 * np.pi * np.cumsum(f) / s.RATE) * s.envelope(n, 0.005, 0.08)
        glugs.append(s.delay(bubble, 0.14 * k))
    return s.level(s.fade_edges(s.mix(*glugs), 0.002, 0.05), -16)


def faint(v):
    groan = voice(120, 0.9, "o", v + 120, glide=0.7, breath=0.4)
    birds = sum(s.tone(2600 + 350 * k, 0.25, decay=0.08, seed=k) * 0.15 for k in range(3))
    return s.level(s.fade_edges(s.mix(groan, s.delay(birds, 0.4)), 0.01, 0.1), -16)


def chime_run(notes, gap, seed, bright=1.0):
    parts = []
    for k, midi in enumerate(notes):
        f = 440 * 2 ** ((midi - 69) / 12)
        bell = s.tone(f, 1.0, partials=((1, 0.8), (2, 0.3 * bright), (3, 0.15 * bright)), decay=0.35, seed=seed + k)
        parts.append(s.delay(bell, gap * k))
    return s.mix(*parts)


def level_up(v):
    run = chime_run([67, 71, 74, 79, 83], 0.09, v)
    swell = s.sweep_band(s.noise(1.2, v + 160), 600, 4000, q=3) * s.swell(int(1.2 * s.RATE), 0.6, 1.5)
    return s.level(s.fade_edges(s.mix(run, 0.25 * swell), 0.002, 0.2), -12)


def relive(v):
    return s.level(s.fade_edges(chime_run([60, 64, 67, 72, 76, 79], 0.12, v + 170, bright=0.6), 0.002, 0.2), -13)


def unlock(v):
    clicks = [s.delay(s.tone(2200 + 300 * k, 0.06, decay=0.015, seed=k), 0.11 * k) for k in range(3)]
    return s.level(s.fade_edges(s.mix(*clicks), 0.0005, 0.02), -18)


def blunt_hit(v):
    return s.level(s.fade_edges(impact(90 + 10 * v, 0.35, v + 180, grit=0.8), 0.0005, 0.05), -10)


def rewardbox_fall(v):
    wood = s.tone(160, 0.4, partials=((1, 1), (2.3, 0.5), (3.9, 0.25)), decay=0.07, seed=v)
    return s.level(s.fade_edges(s.mix(impact(65, 0.5, v + 190), 0.8 * wood), 0.0005, 0.08), -11)


def rewardbox_open(v):
    creak = s.sweep_band(s.noise(0.5, v + 200), 400, 900, q=9) * s.envelope(int(0.5 * s.RATE), 0.05, 0.3)
    sparkle = chime_run([79, 84, 88, 91], 0.07, v + 210)
    return s.level(s.fade_edges(s.mix(0.6 * creak, s.delay(sparkle, 0.25)), 0.002, 0.2), -12)


EFFECTS = {  # sound event: (maker, variants, volume)
    "fx_heavy_swing": (heavy_swing, 3, 0.9),
    "fx_skill_shield": (shield, 3, 0.9),
    "fx_skill_leap": (leap, 2, 0.8),
    "fx_skill_slam": (slam, 2, 1.0),
    "fx_skill_gather": (gather, 1, 0.7),
    "fx_skill_whirl": (whirl, 3, 0.7),
    "char_warrior_hurt": (hurt, 3, 0.8),
    "char_warrior_death": (death, 1, 0.9),
    "fx_body_fall": (body_fall, 1, 0.9),
    "fx_weapon_change": (weapon_change, 2, 0.7),
    "fx_potion_drink": (potion, 1, 0.7),
    "char_warrior_faint01": (faint, 1, 0.7),
    "fx_levelup": (level_up, 1, 0.9),
    "fx_relive": (relive, 1, 0.9),
    "char_warrior_unlock": (unlock, 1, 0.7),
    "fx_blunt_hit_flesh": (blunt_hit, 3, 1.0),
    "fx_rewardbox1": (rewardbox_fall, 1, 0.9),
    "fx_rewardbox2": (rewardbox_open, 1, 0.9),
}


def sound_event(name, clips, volume):
    """The template a clip event or a sound kind instantiates: a source and the random player."""
    source = component("AudioSource", clip=clips[0], volume=volume, playOnAwake=False, loop=False)
    return template(obj(name, source, component("AudioManager", m_AudioClips=clips)))


def bake(out):
    for name, (make, variants, volume) in EFFECTS.items():
        clips = []
        for v in range(variants):
            path = f"Audio/Effects/Hero/{name}_{v + 1:02d}.ogg"
            x = make(v)
            assert np.max(np.abs(x)) < 1.0, name
            out.effect(path, x)
            clips.append(path)
        out.json(f"SoundEvent/{name}.json", sound_event(name, clips, volume))
