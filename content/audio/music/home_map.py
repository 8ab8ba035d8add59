"""The village's music: a skipping recorder tune in G major with a lilt, strummed guitar broken into
eighths, an accordion holding the chords, plucked bass walking and hand drums with a tambourine. The
theme hops and turns like a dance at the well; the answer hangs on the high note before coming down."""

from audio.music.compose import Piece, bake_piece

PIECE = Piece(
    name="HomeMap",
    bpm=108,
    key=67,
    mode="major",
    lead=74,  # recorder
    second=21,  # accordion
    harmony=(24, "arp"),  # nylon guitar
    colour=(21, "stab"),  # accordion
    bass=(32, "walk"),  # acoustic bass
    drums="village",
    swing=0.12,
    theme=[
        [(0, 4, 0.5), (0.5, 2, 0.5), (1, 0, 1), (2, 2, 0.5), (2.5, 4, 0.5), (3, 7, 1)],
        [(0, 6, 0.5), (0.5, 5, 0.5), (1, 4, 1), (2, 3, 0.5), (2.5, 2, 0.5), (3, 1, 1)],
        [(0, 2, 0.5), (0.5, 3, 0.5), (1, 4, 1), (2, 5, 0.5), (2.5, 4, 0.5), (3, 2, 1)],
        [(0, 1, 1.5), (1.5, 2, 0.5), (2, 0, 2)],
    ],
    answer=[
        [(0, 7, 2), (2, 8, 0.5), (2.5, 7, 0.5), (3, 6, 1)],
        [(0, 5, 1.5), (1.5, 4, 0.5), (2, 3, 1), (3, 4, 1)],
        [(0, 7, 1), (1, 9, 1), (2, 8, 0.5), (2.5, 7, 0.5), (3, 6, 1)],
        [(0, 4, 1), (1, 5, 0.5), (1.5, 6, 0.5), (2, 4, 2)],
    ],
    chords=(0, 4, 3, 4),
    bridge=(3, 4, 5, 1),
)


def bake(out):
    bake_piece(out, PIECE)
