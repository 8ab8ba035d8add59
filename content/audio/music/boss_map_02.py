"""The second boss's music: fast violins in D phrygian, the flat second biting, over brass stabs, a
pulsing bass and a galloping kit with ride cymbal. The theme saws between the tonic and the flat second;
the answer leaps an octave and tumbles down through the scale."""

from audio.music.compose import Piece, bake_piece

PIECE = Piece(
    name="BossMap_02",
    bpm=144,
    key=62,
    mode="phrygian",
    lead=40,  # violin
    second=61,  # brass section
    harmony=(61, "stab"),
    colour=(48, "pad"),
    bass=(33, "pulse"),  # fingered bass
    drums="charge",
    theme=[
        [(0, 0, 0.5), (0.5, 1, 0.5), (1, 0, 0.5), (1.5, 1, 0.5), (2, 2, 1), (3, 1, 1)],
        [(0, 0, 0.5), (0.5, 1, 0.5), (1, 0, 0.5), (1.5, -2, 0.5), (2, -1, 2)],
        [(0, 4, 0.5), (0.5, 5, 0.5), (1, 4, 0.5), (1.5, 5, 0.5), (2, 6, 1), (3, 5, 1)],
        [(0, 4, 1), (1, 2, 1), (2, 1, 2)],
    ],
    answer=[
        [(0, 0, 0.5), (0.5, 7, 1.5), (2, 6, 0.5), (2.5, 5, 0.5), (3, 4, 1)],
        [(0, 3, 0.5), (0.5, 2, 0.5), (1, 1, 1), (2, 0, 2)],
        [(0, 2, 0.5), (0.5, 9, 1.5), (2, 8, 0.5), (2.5, 7, 0.5), (3, 6, 1)],
        [(0, 5, 1), (1, 4, 1), (2, 1, 2)],
    ],
    chords=(0, 1, 0, 6),
    bridge=(5, 6, 1, 0),
)


def bake(out):
    bake_piece(out, PIECE)
