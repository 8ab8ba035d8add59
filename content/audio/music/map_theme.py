"""The maps' music: a pan-flute theme over marimba, plucked bass, soft strings and hand drums, in
D dorian at an easy walking pace. Twenty bars, about 48 seconds, looping from the last bar's C
chord back into D minor. The second version is the same tune a tone lower and slower, with the
marimba and flute trading parts, so that the map music is not always the same."""

from audio.music.compose import levelled, music_event
from kit import music
from kit.music import DRUMS, Track

BPM = 100
BAR = 4
D, E, F, G, A, B, C = 62, 64, 65, 67, 69, 71, 72  # the octave above middle C's D

CHORDS = {
    "Dm": (D, F, A),
    "C": (C - 12, E, G),
    "Bb": (B - 1 - 12, D, F),
    "Am": (A - 12, C - 12, E),
    "G": (G - 12, B - 12, D),
}
FORM = ["Dm", "C", "Bb", "C"] * 2 + ["Dm", "Am", "Bb", "C", "Dm", "G", "Bb", "C"] + ["Dm", "C", "Bb", "C"]

# The theme, a bar at a time: (beat, pitch, beats). A rests where the marimba answers.
THEME = [
    [(0, A, 1), (1, D + 12, 0.5), (1.5, C, 0.5), (2, A, 1.5), (3.5, G, 0.5)],
    [(0, E, 1), (1, G, 1), (2, A, 0.5), (2.5, G, 0.5), (3, E, 1)],
    [(0, F, 1.5), (1.5, G, 0.5), (2, A, 1), (3, D + 12, 1)],
    [(0, C, 2), (2, B, 0.5), (2.5, A, 0.5), (3, G, 1)],
]
ANSWER = [
    [(0, D + 12, 0.5), (0.5, C, 0.5), (1, A, 1), (2, F, 1), (3, A, 1)],
    [(0, G, 1.5), (1.5, E, 0.5), (2, C, 2)],
    [(0, D, 0.5), (0.5, F, 0.5), (1, A, 0.5), (1.5, B - 1, 0.5), (2, A, 2)],
    [(0, G, 1), (1, A, 0.5), (1.5, C, 0.5), (2, E + 12, 2)],
]


def arrange(transpose=0, swap=False):
    flute = Track("Flute", 75, 0, volume=100, pan=70)
    marimba = Track("Marimba", 12, 1, volume=90, pan=48)
    bass = Track("Bass", 32, 2, volume=105, pan=64)
    strings = Track("Strings", 48, 3, volume=62, pan=80)
    drums = Track("Drums", 0, DRUMS, volume=92, pan=60)
    for bar, chord in enumerate(FORM):
        t0 = bar * BAR
        root, third, fifth = CHORDS[chord]
        section = "A" if bar < 8 or bar >= 16 else "B"
        phrase = THEME if section == "A" else ANSWER
        lead = flute if (section == "A") != swap else marimba
        for beat, pitch, beats in phrase[bar % 4]:
            lift = 12 if section == "B" else 0
            lead.note(t0 + beat, pitch + lift + transpose, beats, 96 if beat == 0 else 84)
        if (section == "B") != swap:  # the flute holds long notes under the marimba's answer
            flute.note(t0, fifth + transpose, 3.5, 60)
        for i, step in enumerate((0, 2, 1, 2, 0, 2, 1, 2)):  # the marimba walks the chord in eighths
            if section == "A" or i % 2:
                marimba.note(t0 + i * 0.5, (root, third, fifth)[step] + 12 + transpose, 0.5, 70 if i % 2 else 80)
        bass.note(t0, root - 24 + transpose, 1.5, 100)
        bass.note(t0 + 1.5, fifth - 24 + transpose, 0.5, 80)
        bass.note(t0 + 2, root - 12 + transpose, 1, 90)
        bass.note(t0 + 3, fifth - 24 + transpose, 0.75, 84)
        for p in (root, third, fifth):
            strings.note(t0, p + transpose, BAR, 52)
        for i in range(8):
            drums.note(t0 + i * 0.5, 70, 0.25, 56 if i % 2 else 72)  # shaker
        for beat, pitch in ((0, 64), (1.5, 63), (2, 63), (2.5, 64), (3.5, 62)):
            drums.note(t0 + beat, pitch, 0.25, 92 if beat == 0 else 76)
        if bar % 4 == 3:
            drums.note(t0 + 3, 65, 0.5, 88)  # a timbale at the turn of each phrase
    return [flute, marimba, bass, strings, drums]


VERSIONS = {"Map_01": dict(bpm=BPM), "Map_02": dict(bpm=92, transpose=-2, swap=True)}


def bake(out):
    for name, v in VERSIONS.items():
        samples = music.loop(arrange(v.get("transpose", 0), v.get("swap", False)), v["bpm"], len(FORM) * BAR, gain=0.45)
        clip = f"Audio/Music/{name}.ogg"
        out.ogg(clip, levelled(samples))
        out.json(f"MusicEvent/{name}.json", music_event(name, clip))
