"""The mission's end: a trumpet fanfare in C major, brass stabs and strings, a tuba bass and a parade
drum with cymbals. The theme is a rising call in the notes of the chord; the answer struts down the
scale in dotted steps and lands on a bright cadence."""

from audio.music.compose import Piece, bake_piece

PIECE = Piece(
    name="Win",
    bpm=116,
    key=60,
    mode="major",
    lead=56,  # trumpet
    second=60,  # French horn
    harmony=(61, "stab"),  # brass section
    colour=(48, "pad"),
    bass=(58, "root"),  # tuba
    drums="march",
    theme=[
        [(0, 0, 0.75), (0.75, 0, 0.25), (1, 2, 1), (2, 4, 1), (3, 7, 1)],
        [(0, 7, 1.5), (1.5, 6, 0.5), (2, 4, 2)],
        [(0, 3, 0.75), (0.75, 3, 0.25), (1, 5, 1), (2, 7, 1), (3, 8, 1)],
        [(0, 7, 3), (3, 4, 1)],
    ],
    answer=[
        [(0, 9, 0.75), (0.75, 8, 0.25), (1, 7, 0.75), (1.75, 6, 0.25), (2, 5, 1), (3, 4, 1)],
        [(0, 5, 0.75), (0.75, 4, 0.25), (1, 3, 0.75), (1.75, 2, 0.25), (2, 1, 2)],
        [(0, 2, 1), (1, 4, 1), (2, 7, 1), (3, 9, 1)],
        [(0, 8, 1), (1, 6, 1), (2, 7, 2)],
    ],
    chords=(0, 4, 3, 0),
    bridge=(5, 1, 3, 4),
)


def bake(out):
    bake_piece(out, PIECE)
