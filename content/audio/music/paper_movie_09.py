"""A tense page: an English horn creeping in E dorian over plucked strings, vibraphone colour and a
bassoon bass walking on tiptoe; woodblocks tick like a clock. The theme circles a few notes as if
looking over its shoulder; the answer breaks out upward and is pulled back."""

from audio.music.compose import Piece, bake_piece

PIECE = Piece(
    name="PaperMovie_09",
    bpm=88,
    key=64,
    mode="dorian",
    lead=69,  # English horn
    second=11,  # vibraphone
    harmony=(45, "stab"),  # pizzicato strings
    colour=(11, "pad"),
    bass=(70, "walk"),  # bassoon
    drums="clock",
    theme=[
        [(0, 0, 0.5), (0.5, 1, 0.5), (1, 2, 1), (2, 1, 0.5), (2.5, 0, 0.5), (3, -1, 1)],
        [(0, 0, 0.5), (0.5, 1, 0.5), (1, 2, 1), (2, 4, 1.5), (3.5, 3, 0.5)],
        [(0, 2, 0.5), (0.5, 3, 0.5), (1, 4, 1), (2, 3, 0.5), (2.5, 2, 0.5), (3, 1, 1)],
        [(0, 0, 2), (2, -2, 1), (3, -1, 1)],
    ],
    answer=[
        [(0, 4, 1), (1, 5, 1), (2, 7, 1.5), (3.5, 6, 0.5)],
        [(0, 5, 1), (1, 4, 1), (2, 3, 2)],
        [(0, 4, 1), (1, 5, 1), (2, 6, 1), (3, 8, 1)],
        [(0, 7, 1.5), (1.5, 5, 0.5), (2, 4, 2)],
    ],
    chords=(0, 3, 0, 4),
    bridge=(2, 3, 5, 4),
)


def bake(out):
    bake_piece(out, PIECE)
