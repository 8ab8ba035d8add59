"""The first boss's music: trombones hammering a C harmonic minor theme over string stabs, a driving
bass pulse in eighths and war drums with toms. The theme stamps on the tonic and lunges up to the sixth;
the answer climbs the leading tone in a rush and crashes down."""

from audio.music.compose import Piece, bake_piece

PIECE = Piece(
    name="BossMap_01",
    bpm=132,
    key=60,
    mode="harmonic",
    lead=57,  # trombone
    second=61,  # brass section
    harmony=(48, "stab"),
    colour=(48, "arp"),
    bass=(43, "pulse"),
    drums="war",
    theme=[
        [(0, 0, 0.5), (0.5, 0, 0.5), (1, 2, 1), (2, 0, 0.5), (2.5, 5, 1.5)],
        [(0, 4, 1), (1, 3, 0.5), (1.5, 2, 0.5), (2, 1, 1), (3, -1, 1)],
        [(0, 0, 0.5), (0.5, 0, 0.5), (1, 2, 1), (2, 4, 0.5), (2.5, 7, 1.5)],
        [(0, 6, 1), (1, 5, 1), (2, 4, 2)],
    ],
    answer=[
        [(0, 4, 0.5), (0.5, 5, 0.5), (1, 6, 0.5), (1.5, 7, 0.5), (2, 8, 2)],
        [(0, 7, 1), (1, 6, 1), (2, 5, 1), (3, 4, 1)],
        [(0, 2, 0.5), (0.5, 3, 0.5), (1, 4, 0.5), (1.5, 5, 0.5), (2, 6, 2)],
        [(0, 4, 1), (1, 1, 1), (2, -1, 2)],
    ],
    chords=(0, 5, 0, 4),
    bridge=(3, 4, 5, 4),
)


def bake(out):
    bake_piece(out, PIECE)
