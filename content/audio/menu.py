"""The screens' sounds: carved wooden boards, riveted iron chains and parchment.

A click is a small wooden peg pressed home; opening a board is a swish of air and a knock as it lands,
closing it the same falling away. Buying rattles coins onto the counter, throwing away drops a bundle in a
bin. The score counts up with a fast ticking ratchet and each star rings a bell. Enchanting starts with a
rising glitter; success blooms into a bright major chord, failure cracks and sinks. The pause board's chains
run down and up.
"""

import numpy as np

from audio.events import (
    VARIANTS,
    at,
    bake_events,
    chime,
    finish,
    finish_loop,
    knock,
    note,
    rattle,
    ring,
    rustle,
    shimmer,
    thud,
    whoosh,
)
from kit import sound as s


def click(v):
    peg = knock(900 + 70 * v, 0.09, seed=v, hollow=0.5)
    tick = s.bandpass(s.noise(0.01, 10 + v), 3000, 9000) * np.linspace(1, 0, int(0.01 * s.RATE))
    return finish(s.mix(peg, 0.5 * tick))


def board_open(v):
    air = whoosh(300, 1400, 0.32, seed=v)
    return finish(s.mix(air, at(1.2 * knock(240 + 15 * v, 0.2, seed=v), 0.24), at(0.5 * rattle(0.12, 30, v), 0.26)))


def board_close(v):
    air = whoosh(1500, 260, 0.28, seed=v + 20)
    return finish(s.mix(0.8 * air, at(1.4 * knock(180 + 12 * v, 0.22, seed=v + 3, hollow=0.2), 0.2)))


def coins_on_counter(v):
    rng = np.random.default_rng(v)
    coins = [
        at(ring(rng.uniform(3800, 5200), 0.35, seed=i + 10 * v, bright=0.9), t)
        for i, t in enumerate(np.sort(rng.uniform(0, 0.22, 6)))
    ]
    return finish(s.mix(*coins, at(0.6 * knock(320, 0.1, seed=v), 0.0)))


def discard(v):
    return finish(s.mix(0.7 * rustle(0.25, 180, seed=v), at(1.3 * thud(90 + 10 * v, 0.3, seed=v), 0.14)))


def score_count(v):
    """A ratchet of fast ticks that loops for as long as the numbers count."""
    beat = 0.05
    bars = [at(knock(1400 + (i % 2) * 220, 0.04, seed=i, hollow=0.6), i * beat) for i in range(16)]
    return finish_loop(s.mix(*bars), 16 * beat)


def star(v):
    return finish(s.mix(chime([note(15), note(19), note(22)], 0.06, 1.1, seed=v), 0.4 * shimmer(0.5, 3000, 7000, v)))


def paper(v):
    return finish(
        s.mix(rustle(0.45, 700, seed=v + 30), 0.5 * rustle(0.45, 90, seed=v + 31), whoosh(800, 2500, 0.4, seed=v))
    )


def enchant_start(v):
    rise = whoosh(200, 2200, 1.0, seed=v, q=5, peak=0.8)
    hum = s.tone(note(-9), 1.0, ((1, 1.0), (2, 0.5), (3, 0.25)), decay=2.0) * s.swell(int(s.RATE), 0.8, 1.2)
    return finish(s.mix(rise, 0.5 * hum, 0.8 * shimmer(0.9, 1500, 6000, v)), fade_out=0.1)


def enchant_good(v):
    chord = chime([note(3), note(7), note(10), note(15)], 0.05, 1.4, seed=v, bright=0.3)
    return finish(s.mix(chord, 0.7 * shimmer(0.8, 2500, 8000, v + 1), 0.6 * whoosh(400, 3000, 0.5, v)), fade_out=0.2)


def enchant_bad(v):
    crack = s.bandpass(s.noise(0.15, v + 40), 800, 5000) * s.envelope(int(0.15 * s.RATE), 0.0005, 0.05, 5)
    t = s.seconds(0.9)
    sink = np.sin(2 * np.pi * np.cumsum(220 * 2 ** (-1.5 * t)) / s.RATE) * np.exp(-t / 0.35)
    return finish(
        s.mix(crack, 0.8 * sink, 1.2 * thud(60, 0.5, v), at(0.4 * ring(note(-2), 0.6, v, 0.2), 0.05)), fade_out=0.2
    )


def chain(fall):
    def make(v):
        links = rattle(0.55, 24, seed=v + (50 if fall else 70), pitch=2600, fall=0.25 if fall else -0.2)
        stop = knock(110, 0.25, seed=v, hollow=0.2)
        return finish(s.mix(links, at(1.3 * stop, 0.55 if fall else 0.5), at(0.5 * ring(700, 0.5, v, 0.6), 0.56)))

    return make


EVENTS = {
    "menu_click": (click, VARIANTS, 0.8, False),
    "menu_open": (board_open, 2, 0.8, False),
    "menu_close": (board_close, 2, 0.8, False),
    "menu_buy": (coins_on_counter, 2, 0.8, False),
    "menu_discard": (discard, 2, 0.8, False),
    "menu_score1": (score_count, 1, 0.6, True),
    "menu_score2": (star, 1, 0.8, False),
    "menu_paper": (paper, 2, 0.7, False),
    "menu_enchantstart": (enchant_start, 1, 0.8, False),
    "menu_enchantgood": (enchant_good, 1, 0.9, False),
    "menu_enchantbad": (enchant_bad, 1, 0.9, False),
    "menu_pause": (chain(fall=True), 1, 0.8, False),
    "menu_pause01": (chain(fall=False), 1, 0.8, False),
}


def bake(out):
    bake_events(out, EVENTS)
