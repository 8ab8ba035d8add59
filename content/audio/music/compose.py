"""How the game's pieces are put together from a few written lines.

A piece names its key, mode and pace, its instruments, and writes two four-bar tunes in scale steps: the
theme and its answer, each over its own chords. The form plays the theme, the theme again an octave up
on the second voice with the first holding under it, the answer, the answer again with the second voice
leading, and round again until the loop is long enough; the last bar always leads back into the first
chord. Under the tune run the harmony (held, broken into eighths, or struck off the beat), the bass
(roots and fifths, walking, or a driving pulse) and the drums in the piece's own pattern, with a fill at
the end of every fourth bar. Every piece is levelled to the same loudness, and its event fades in as it
is created.
"""

from dataclasses import dataclass

import numpy as np

from kit import music
from kit.music import DRUMS, Track
from kit.scene import component, obj, template

MODES = {
    "major": (0, 2, 4, 5, 7, 9, 11),
    "minor": (0, 2, 3, 5, 7, 8, 10),
    "harmonic": (0, 2, 3, 5, 7, 8, 11),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
    "phrygian": (0, 1, 3, 5, 7, 8, 10),
    "mixolydian": (0, 2, 4, 5, 7, 9, 10),
}
MIN_SECONDS = 46
LOUDNESS = -19.0  # dBFS, the mean power of the whole loop
PEAK = -1.0  # dBFS
VOLUME = 0.7  # the music source's volume once faded in
FADE_CLIPS = ["Audio/Music/FadeIn", "Audio/Music/FadeOut"]

# General MIDI percussion
KICK, SNARE, RIM, CLAP, HAT, OPEN_HAT, CRASH, RIDE = 36, 38, 37, 39, 42, 46, 49, 51
TOM_LOW, TOM_MID, TOM_HIGH, FLOOR_TOM = 45, 47, 50, 41
BONGO_HIGH, BONGO_LOW, CONGA_MUTE, CONGA_OPEN, CONGA_LOW = 60, 61, 62, 63, 64
TAMBOURINE, COWBELL, SHAKER, CLAVES, WOOD_HIGH, WOOD_LOW, TRIANGLE = 54, 56, 70, 75, 76, 77, 81

# One bar of each drum style: (beat, drum, velocity); "fill" ends every fourth bar.
GROOVES = {
    "march": [(0, KICK, 90), (1, SNARE, 70), (2, KICK, 80), (2.5, SNARE, 50), (3, SNARE, 76), (3.5, SNARE, 54)],
    "village": [(0, CONGA_LOW, 86), (1, TAMBOURINE, 60), (1.5, CONGA_MUTE, 70), (2, CONGA_OPEN, 80)]
    + [(2.5, CLAVES, 56), (3, TAMBOURINE, 62), (3.5, CONGA_MUTE, 66)],
    "story": [(0, TRIANGLE, 58), (1, SHAKER, 44), (2, SHAKER, 50), (2.5, SHAKER, 38), (3, SHAKER, 46)],
    "dusk": [(0, FLOOR_TOM, 76), (2, TOM_LOW, 56), (3.5, FLOOR_TOM, 50)],
    "clock": [(0, WOOD_LOW, 74), (1, WOOD_HIGH, 56), (2, WOOD_LOW, 66), (3, WOOD_HIGH, 56), (3.5, BONGO_HIGH, 48)],
    "anthem": [(0, KICK, 86), (0, CRASH, 60), (1, SNARE, 64), (2, KICK, 80), (3, SNARE, 70), (3.5, SNARE, 50)],
    "war": [(0, KICK, 110), (0.5, TOM_LOW, 80), (1, SNARE, 96), (1.5, KICK, 90), (2, KICK, 104)]
    + [(2.5, TOM_MID, 84), (3, SNARE, 100), (3.75, TOM_HIGH, 80)]
    + [(b / 2, HAT, 60 if b % 2 else 74) for b in range(8)],
    "charge": [(b / 2, KICK if b % 4 == 0 else TOM_LOW, 100 if b % 4 == 0 else 76) for b in range(8)]
    + [(1, SNARE, 100), (3, SNARE, 104), (1.75, SNARE, 56), (3.5, CLAP, 70)]
    + [(b / 2, RIDE, 64) for b in range(8)],
    "lament": [(0, FLOOR_TOM, 62), (3, FLOOR_TOM, 40)],
}
FILLS = {
    "march": [(2, SNARE, 70), (2.25, SNARE, 60), (2.5, SNARE, 74), (2.75, SNARE, 64), (3, SNARE, 90), (3.5, CRASH, 70)],
    "village": [(2, BONGO_HIGH, 80), (2.5, BONGO_LOW, 76), (3, CONGA_OPEN, 86), (3.5, CONGA_LOW, 90)],
    "story": [(3, TRIANGLE, 64), (3.5, TRIANGLE, 50)],
    "dusk": [(2, TOM_LOW, 60), (2.5, TOM_MID, 58), (3, TOM_LOW, 64), (3.5, FLOOR_TOM, 70)],
    "clock": [(3, BONGO_HIGH, 64), (3.25, BONGO_LOW, 58), (3.5, BONGO_HIGH, 70)],
    "anthem": [(2, SNARE, 72), (2.5, SNARE, 76), (3, TOM_MID, 80), (3.5, TOM_LOW, 86)],
    "war": [(2, TOM_HIGH, 100), (2.25, TOM_HIGH, 90), (2.5, TOM_MID, 100), (2.75, TOM_MID, 92)]
    + [(3, TOM_LOW, 108), (3.25, FLOOR_TOM, 104), (3.5, CRASH, 96)],
    "charge": [(2, SNARE, 100), (2.25, SNARE, 90), (2.5, TOM_HIGH, 100), (3, TOM_MID, 104), (3.5, CRASH, 100)],
    "lament": [(2, FLOOR_TOM, 50), (3, FLOOR_TOM, 56)],
}


@dataclass
class Piece:
    name: str
    bpm: int
    key: int  # MIDI pitch of the tonic in the octave the tune starts from
    mode: str
    lead: int  # General MIDI instruments, 0-based
    second: int
    harmony: tuple  # (instrument, "pad" | "arp" | "stab")
    bass: tuple  # (instrument, "root" | "walk" | "pulse")
    drums: str
    theme: list  # four bars of (beat, scale step, beats); step 0 is the tonic
    answer: list
    chords: tuple  # scale step of each bar's chord under the theme
    bridge: tuple  # and under the answer
    colour: tuple | None = None  # (instrument, style): a second harmony voice
    swing: float = 0.0  # eighths played long-short by this fraction of a beat

    def pitch(self, step, octave=0):
        scale = MODES[self.mode]
        return self.key + 12 * (step // 7 + octave) + scale[step % 7]

    def chord(self, step, octave=0):
        return [self.pitch(step + k, octave) for k in (0, 2, 4)]


def sections(piece):
    bar_seconds = 4 * 60 / piece.bpm
    order = ["A", "A2", "B", "B2"]
    form = []
    while len(form) < 4 or len(form) * 4 * bar_seconds < MIN_SECONDS:
        form.append(order[len(form) % 4])
    return form


def arrange(piece):
    lead = Track("Lead", piece.lead, 0, volume=104, pan=58)
    second = Track("Second", piece.second, 1, volume=94, pan=76)
    harmony = Track("Harmony", piece.harmony[0], 2, volume=72, pan=44)
    bass = Track("Bass", piece.bass[0], 3, volume=100, pan=64)
    colour = Track("Colour", piece.colour[0], 4, volume=70, pan=86) if piece.colour else None
    drums = Track("Drums", 0, DRUMS, volume=88, pan=62)
    form = sections(piece)
    bars = 4 * len(form)
    for s_i, section in enumerate(form):
        tune = piece.theme if section.startswith("A") else piece.answer
        chords = piece.chords if section.startswith("A") else piece.bridge
        up = section.endswith("2")
        voice, holder = (second, lead) if up else (lead, second)
        for b in range(4):
            bar = s_i * 4 + b
            t0 = bar * 4
            root = chords[b]
            strong = 92 if up or section.startswith("B") else 84
            for beat, step, beats in tune[b]:
                v = strong if beat == 0 else strong - 10
                voice.note(t0 + _swung(beat, piece.swing), piece.pitch(step, 1 if up else 0), beats * 0.95, v)
            if up:
                holder.note(t0, piece.pitch(root + 2, 0), 3.8, 58)
            _harmony(harmony, piece.chord(root, -1), piece.harmony[1], t0, piece.swing)
            if colour:
                _harmony(colour, piece.chord(root, 0), piece.colour[1], t0, piece.swing, soft=True)
            nxt = chords[(b + 1) % 4] if b < 3 else (piece.bridge if section.startswith("A") else piece.chords)[0]
            if bar == bars - 1:
                nxt = piece.chords[0]
            _bass(bass, piece, root, nxt, piece.bass[1], t0)
            hits = FILLS[piece.drums] if b == 3 else []
            cut = min((h[0] for h in hits), default=4)
            for beat, drum, vel in GROOVES[piece.drums]:
                if beat < cut:
                    drums.note(t0 + _swung(beat, piece.swing), drum, 0.25, vel - (8 if not strong > 84 else 0))
            for beat, drum, vel in hits:
                drums.note(t0 + beat, drum, 0.25, vel)
    tracks = [lead, second, harmony, bass, drums] + ([colour] if colour else [])
    return tracks, bars * 4


def _swung(beat, swing):
    return beat + swing if swing and (beat * 2) % 2 == 1 else beat


def _harmony(track, chord, style, t0, swing, soft=False):
    v = 44 if soft else 56
    if style == "pad":
        for p in chord:
            track.note(t0, p, 4, v)
    elif style == "arp":
        order = [chord[0], chord[1], chord[2], chord[0] + 12, chord[2], chord[1], chord[2], chord[1]]
        for i, p in enumerate(order):
            track.note(t0 + _swung(i / 2, swing), p, 0.5, v + (8 if i % 2 == 0 else 0))
    elif style == "stab":
        for beat in (1, 3) if not soft else (0.5, 1.5, 2.5, 3.5):
            for p in chord:
                track.note(t0 + beat, p, 0.4, v + 10)
    else:
        raise ValueError(f"unknown harmony style {style!r}")


def _bass(track, piece, root, nxt, style, t0):
    low = -2
    if style == "root":
        track.note(t0, piece.pitch(root, low), 1.9, 96)
        track.note(t0 + 2, piece.pitch(root + 4, low), 1.4, 84)
        track.note(t0 + 3.5, piece.pitch(nxt + 1, low) if nxt > root else piece.pitch(nxt - 1, low), 0.5, 74)
    elif style == "walk":
        for i, step in enumerate((root, root + 2, root + 4, nxt + (1 if nxt <= root else -1))):
            track.note(t0 + i, piece.pitch(step, low), 0.9, 92 if i == 0 else 80)
    elif style == "pulse":
        for i in range(8):
            step = root if i < 6 else root + 4
            track.note(t0 + i / 2, piece.pitch(step, low), 0.45, 100 if i % 2 == 0 else 84)
    else:
        raise ValueError(f"unknown bass style {style!r}")


def render(piece):
    tracks, beats = arrange(piece)
    x = music.loop(tracks, piece.bpm, beats, gain=0.5)
    return levelled(x)


def levelled(x):
    """Scales a loop to the shared loudness, lowered where its peaks would pass PEAK."""
    gain = 10 ** ((LOUDNESS - mean_loudness_db(x)) / 20)
    gain = min(gain, 10 ** (PEAK / 20) / np.max(np.abs(x)))
    return x * gain


def mean_loudness_db(x):
    return 10 * np.log10(np.mean(np.asarray(x, dtype=np.float64) ** 2))


def music_event(name, clip):
    """A music object: it plays its loop as soon as it is made, fading in, and can be faded out."""
    source = component("AudioSource", clip=clip, volume=0.0, playOnAwake=True, loop=True)
    fades = component("Animation", clips=FADE_CLIPS, playAutomatically=True, defaultClip="FadeIn")
    return template(obj(name, source, component("AudioManager", m_AudioClips=[clip]), fades))


def bake_piece(out, piece):
    clip = f"Audio/Music/{piece.name}.ogg"
    out.ogg(clip, render(piece))
    out.json(f"MusicEvent/{piece.name}.json", music_event(piece.name, clip))
