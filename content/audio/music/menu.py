"""The title's music: a broad horn call in D major over held strings and rippling harp, cello and bass
walking below, timpani and a soft side drum marching. It promises the journey: the theme leaps up a
sixth and settles; the answer climbs in steps to the top and turns for home."""

from audio.music.compose import Piece, bake_piece

PIECE = Piece(
    name="Menu",
    bpm=92,
    key=62,
    mode="major",
    lead=60,  # French horn
    second=40,  # violin
    harmony=(48, "pad"),  # strings
    colour=(46, "arp"),  # harp
    bass=(43, "root"),  # contrabass
    drums="march",
    theme=[
        [(0, 0, 1), (1, 4, 1), (2, 5, 1.5), (3.5, 4, 0.5)],
        [(0, 2, 2), (2, 3, 1), (3, 1, 1)],
        [(0, 0, 1), (1, 4, 1), (2, 7, 1.5), (3.5, 6, 0.5)],
        [(0, 4, 3), (3, 4, 0.5), (3.5, 6, 0.5)],
    ],
    answer=[
        [(0, 7, 1.5), (1.5, 6, 0.5), (2, 5, 1), (3, 4, 1)],
        [(0, 5, 1), (1, 6, 1), (2, 7, 1), (3, 8, 1)],
        [(0, 9, 2), (2, 8, 0.5), (2.5, 7, 0.5), (3, 6, 1)],
        [(0, 4, 2), (2, 1, 1), (3, -1, 1)],
    ],
    chords=(0, 3, 5, 4),
    bridge=(3, 4, 5, 4),
)


def bake(out):
    bake_piece(out, PIECE)
