"""Handling things: items lifted and set down on the screens, loot picked up in the field, the storage
chest, the slot machine and the coins.

Each kind of item has its own material: a potion is a glass bottle that clinks and sloshes, a wooden
weapon knocks, a steel one rings as it leaves the rack, armour is leather and mail that shifts and chinks.
Lifting is quicker and brighter than setting down, which ends on a soft landing.
"""

import numpy as np

from audio.events import VARIANTS, at, bake_events, chime, clink, finish, finish_loop, knock, note, rattle, ring
from audio.events import rustle, shimmer, thud, whoosh
from kit import sound as s


def slosh(duration, seed=0):
    """Liquid moving in a bottle: a burbling band of noise wobbling in pitch."""
    n = int(duration * s.RATE)
    t = np.arange(n) / s.RATE
    wobble = 1 + 0.5 * np.sin(2 * np.pi * 9 * t + seed)
    return s.sweep_band(s.noise(duration, seed + 60, "pink"), 500, 900, q=6) * wobble * s.swell(n, 0.35, 1.2)


MATERIALS = {
    # lifted: a bright touch of the material; set down: its body landing
    "drug": (
        lambda v: s.mix(clink(2300 + 150 * v, v), 0.8 * slosh(0.3, v)),
        lambda v: s.mix(clink(1700 + 120 * v, v), at(0.9 * knock(420, 0.1, v, 0.6), 0.01), 0.6 * slosh(0.25, v)),
    ),
    "woodweapon": (
        lambda v: s.mix(knock(300 + 25 * v, 0.18, v, 0.5), 0.5 * whoosh(400, 1200, 0.2, v)),
        lambda v: s.mix(knock(190 + 20 * v, 0.25, v, 0.3), at(0.6 * knock(260, 0.12, v + 1), 0.07)),
    ),
    "weapon": (
        lambda v: s.mix(0.7 * ring(1900 + 140 * v, 0.6, v, 0.7), 0.7 * whoosh(900, 4000, 0.25, v, q=4)),
        lambda v: s.mix(0.6 * ring(1300 + 90 * v, 0.5, v, 0.5), at(1.0 * knock(170, 0.2, v, 0.3), 0.0)),
    ),
    "armor": (
        lambda v: s.mix(0.7 * rustle(0.25, 160, v, 900, 5000), 0.6 * rattle(0.15, 40, v, 4200)),
        lambda v: s.mix(
            0.6 * rustle(0.2, 140, v + 5, 700, 4000), 0.5 * rattle(0.12, 45, v + 2, 3500), 1.1 * thud(110, 0.25, v)
        ),
    ),
}


def lift(kind):
    return lambda v: finish(MATERIALS[kind][0](v))


def put(kind):
    return lambda v: finish(MATERIALS[kind][1](v))


def chest_open(v):
    t = s.seconds(0.6)
    creak = np.sin(2 * np.pi * np.cumsum(160 + 60 * np.sin(2 * np.pi * 3 * t) + 40 * t) / s.RATE)
    creak = s.bandpass(np.sign(creak) * np.abs(creak) ** 0.3, 300, 3000) * s.swell(len(t), 0.5, 1)
    latch = s.mix(knock(520, 0.08, v, 0.6), 0.5 * ring(2400, 0.2, v, 0.9))
    lid = knock(130, 0.3, v + 1, 0.25)
    return finish(s.mix(latch, at(0.5 * creak, 0.06), at(1.3 * lid, 0.6)))


def slot_start(v):
    lever = s.mix(knock(380, 0.12, v, 0.5), at(0.6 * rattle(0.3, 35, v, 2800), 0.05))
    return finish(s.mix(lever, at(1.1 * knock(150, 0.2, v + 1, 0.3), 0.35), 0.5 * whoosh(600, 300, 0.4, v)))


def slot_roll(v):
    """Reels spinning: a steady clatter of detents over a low drum hum, looping for as long as they roll."""
    beat = 1 / 24
    clicks = [at(knock(1200 + 300 * (i % 3), 0.03, i, 0.7) * (1.0 if i % 4 else 1.4), i * beat) for i in range(48)]
    period = 48 * beat
    hum = s.fade_edges(s.lowpass(s.noise(period + 0.25, v + 80, "brown"), 200), 0.25, 0.25)
    return finish_loop(s.mix(*clicks, 0.5 * hum), period)


def slot_stop(pitch):
    def make(v):
        clunk = s.mix(knock(160, 0.25, v, 0.3), 0.7 * knock(600, 0.06, v + 1, 0.6))
        return finish(s.mix(clunk, at(0.7 * ring(note(pitch), 0.6, v, 0.5), 0.03)))

    return make


def coin(v):
    """A coin caught: two bright pings of gold and a tiny sparkle."""
    return finish(s.mix(ring(3600 + 250 * v, 0.4, v, 0.9), at(0.5 * ring(4700 + 200 * v, 0.3, v + 1, 0.9), 0.05)))


def get_potion(v):
    return finish(
        s.mix(
            clink(2600 + 100 * v, v),
            at(0.8 * slosh(0.35, v), 0.03),
            at(0.5 * chime([note(19), note(24)], 0.07, 0.5, v), 0.08),
        )
    )


def get_weapon(v):
    return finish(
        s.mix(
            ring(1500 + 120 * v, 0.9, v, 0.6),
            0.7 * whoosh(700, 3500, 0.3, v, q=4),
            at(0.4 * shimmer(0.4, 3000, 6000, v), 0.1),
        )
    )


EVENTS = {
    **{f"item_pickup_{k}": (lift(k), VARIANTS, 0.8, False) for k in MATERIALS},
    **{f"item_put_{k}": (put(k), VARIANTS, 0.8, False) for k in MATERIALS},
    "item_open_chest": (chest_open, 1, 0.9, False),
    "item_slotstart": (slot_start, 1, 0.9, False),
    "item_slotloop": (slot_roll, 1, 0.7, True),
    "item_slotstop01": (slot_stop(12), 2, 0.9, False),
    "item_slotstop02": (slot_stop(19), 2, 0.9, False),
    "item_get_drug": (get_potion, 2, 0.9, False),
    "item_get_weapon": (get_weapon, 2, 0.9, False),
    "item_get_gold": (coin, VARIANTS, 0.6, False),
}


def bake(out):
    bake_events(out, EVENTS)
