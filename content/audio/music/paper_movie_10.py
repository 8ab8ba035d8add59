"""The last page: a trumpet singing out in B flat major over choir and full strings, a tuba bass and
timpani with cymbals. The theme is the title's leap grown proud; the answer rises to the top of the
range and comes down to rest on the tonic like a book closing."""

from audio.music.compose import Piece, bake_piece

PIECE = Piece(
    name="PaperMovie_10",
    bpm=80,
    key=58,
    mode="major",
    lead=56,  # trumpet
    second=48,  # strings
    harmony=(52, "pad"),  # choir
    colour=(48, "arp"),
    bass=(58, "root"),  # tuba
    drums="anthem",
    theme=[
        [(0, 0, 1), (1, 4, 1), (2, 7, 2)],
        [(0, 6, 1), (1, 5, 0.5), (1.5, 4, 0.5), (2, 5, 2)],
        [(0, 4, 1), (1, 5, 1), (2, 6, 1), (3, 7, 1)],
        [(0, 8, 2), (2, 7, 1), (3, 6, 1)],
    ],
    answer=[
        [(0, 9, 2), (2, 8, 1), (3, 7, 1)],
        [(0, 5, 1), (1, 6, 1), (2, 7, 2)],
        [(0, 4, 1.5), (1.5, 5, 0.5), (2, 3, 1), (3, 2, 1)],
        [(0, 1, 2), (2, 0, 2)],
    ],
    chords=(0, 4, 5, 3),
    bridge=(3, 0, 1, 4),
)


def bake(out):
    bake_piece(out, PIECE)
