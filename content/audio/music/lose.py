"""The defeat: a lone cello in D minor over a quiet string pad and slow harp, a bass that barely moves
and a muffled drum like a heartbeat. The theme falls by steps and stops short; the answer lifts once,
as if to try again, and sinks back."""

from audio.music.compose import Piece, bake_piece

PIECE = Piece(
    name="Lose",
    bpm=64,
    key=62,
    mode="minor",
    lead=42,  # cello
    second=68,  # oboe
    harmony=(49, "pad"),  # slow strings
    colour=(46, "arp"),  # harp
    bass=(43, "root"),
    drums="lament",
    theme=[
        [(0, 4, 2), (2, 3, 1), (3, 2, 1)],
        [(0, 1, 2), (2, 0, 1.5), (3.5, -1, 0.5)],
        [(0, 0, 1), (1, 2, 1), (2, 3, 1.5), (3.5, 2, 0.5)],
        [(0, 1, 4)],
    ],
    answer=[
        [(0, 2, 1), (1, 4, 1), (2, 5, 2)],
        [(0, 4, 1.5), (1.5, 3, 0.5), (2, 2, 2)],
        [(0, 3, 1), (1, 2, 1), (2, 1, 1), (3, 0, 1)],
        [(0, -1, 2), (2, 0, 2)],
    ],
    chords=(0, 3, 5, 4),
    bridge=(3, 0, 1, 4),
)


def bake(out):
    bake_piece(out, PIECE)
