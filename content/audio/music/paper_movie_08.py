"""A darker page of the story: a clarinet in A minor over a hushed choir and music-box celesta, cello
roots and a slow low drum like distant thunder. The theme sighs down from the fifth; the answer climbs
against it and falls back, unresolved."""

from audio.music.compose import Piece, bake_piece

PIECE = Piece(
    name="PaperMovie_08",
    bpm=72,
    key=69,
    mode="minor",
    lead=71,  # clarinet
    second=42,  # cello
    harmony=(52, "pad"),  # choir
    colour=(8, "arp"),  # celesta
    bass=(43, "root"),
    drums="dusk",
    theme=[
        [(0, 4, 1.5), (1.5, 3, 0.5), (2, 2, 1), (3, 0, 1)],
        [(0, 1, 1), (1, 2, 0.5), (1.5, 1, 0.5), (2, -1, 2)],
        [(0, 0, 1), (1, 2, 1), (2, 4, 1), (3, 5, 1)],
        [(0, 4, 2), (2, 3, 1), (3, 1, 1)],
    ],
    answer=[
        [(0, 2, 1), (1, 3, 1), (2, 4, 1.5), (3.5, 5, 0.5)],
        [(0, 6, 2), (2, 5, 1), (3, 4, 1)],
        [(0, 5, 1.5), (1.5, 4, 0.5), (2, 3, 1), (3, 2, 1)],
        [(0, 1, 3), (3, -1, 1)],
    ],
    chords=(0, 5, 3, 4),
    bridge=(5, 2, 3, 4),
)


def bake(out):
    bake_piece(out, PIECE)
