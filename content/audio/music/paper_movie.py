"""The first picture story's music: an oboe telling a quiet tale in F major, harp and strings behind it,
a bass that only marks the chords, a triangle and shaker like turning pages. Unhurried: the theme rises
a step at a time and rests; the answer reaches a little further each time."""

from audio.music.compose import Piece, bake_piece

PIECE = Piece(
    name="PaperMovie",
    bpm=76,
    key=65,
    mode="major",
    lead=68,  # oboe
    second=73,  # flute
    harmony=(46, "arp"),  # harp
    colour=(49, "pad"),  # slow strings
    bass=(43, "root"),
    drums="story",
    theme=[
        [(0, 0, 1), (1, 1, 1), (2, 2, 2)],
        [(0, 4, 1.5), (1.5, 3, 0.5), (2, 2, 1), (3, 1, 1)],
        [(0, 2, 1), (1, 3, 1), (2, 4, 1), (3, 5, 1)],
        [(0, 4, 3), (3, 2, 1)],
    ],
    answer=[
        [(0, 5, 1.5), (1.5, 4, 0.5), (2, 5, 1), (3, 7, 1)],
        [(0, 6, 2), (2, 5, 1), (3, 4, 1)],
        [(0, 3, 1), (1, 4, 1), (2, 5, 1), (3, 2, 1)],
        [(0, 1, 2), (2, -1, 1), (3, 1, 1)],
    ],
    chords=(0, 3, 5, 4),
    bridge=(3, 0, 1, 4),
)


def bake(out):
    bake_piece(out, PIECE)
